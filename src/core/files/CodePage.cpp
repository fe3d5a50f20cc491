#include "CodePage.h"

#include "CodePageChoice.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace orvex::CodePage {

namespace {

using DecodeTable = std::array<char16_t, 256>;

// The code page is an 8-bit one: every byte is one character, so its 256 characters are looked up
// once and every later text is decoded from that table, without a converter per file.
DecodeTable decodeTable(const QString &codePage)
{
    DecodeTable characters{};
    QByteArray all(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte)
        all[byte] = char(byte);
    QStringDecoder decoder(codePage.toLatin1().constData());
    const QString decoded = decoder.isValid() ? decoder.decode(all) : QString();
    for (int byte = 0; byte < 256; ++byte)
        characters[byte] = decoded.size() == 256 ? decoded.at(byte).unicode() : char16_t(byte);
    return characters;
}

struct Current
{
    QString name;
    DecodeTable table;
};

Current &current()
{
    static Current page = [] {
        const QString name = sessionCodePage(AutomaticCodePage);
        return Current{name, decodeTable(name)};
    }();
    return page;
}

} // namespace

QString name()
{
    return current().name;
}

void use(const QString &codePage)
{
    current() = Current{codePage, decodeTable(codePage)};
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    QStringEncoder encoder(name().toLatin1().constData());
    // Each character on its own, so one that the code page lacks becomes exactly one "?".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        qsizetype len = (c.isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString one = text.mid(i, len);
        i += len - 1;
        QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(one)) : QByteArray();
        if (encoder.hasError() || bytes.size() != 1 || bytes.at(0) == '?' || bytes.at(0) == '\x1a') {
            // The error sticks to the encoder; start a fresh one for the rest.
            encoder = QStringEncoder(name().toLatin1().constData());
            bytes = "?";
        }
        out.append(bytes);
    }
    return out;
}

bool holds(QChar c)
{
    return c == QLatin1Char('?') || (!c.isSurrogate() && encode(QString(c)) != "?");
}

QString decode(const QByteArray &bytes)
{
    const DecodeTable &table = current().table;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table[quint8(byte)]);
    return text;
}

QString decodeMarked(const QByteArray &bytes)
{
    // Without a hint of the first character only a byte-order mark decides.
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*marked).decode(bytes);
    return decode(bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += encode(line);
        out += "\r\n";
    }
    return out;
}

} // namespace orvex::CodePage
