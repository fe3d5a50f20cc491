// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodePage.h"

#include "CodePageChoice.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <atomic>
#include <memory>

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

// Each character's byte, looked up through the converter once (stored + 1; 0: not looked up yet).
using EncodeCache = std::array<std::atomic<quint16>, 0x10000>;

struct Current
{
    QString name;
    DecodeTable table;
    std::shared_ptr<EncodeCache> bytes = std::make_shared<EncodeCache>();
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

namespace {

// A character the code page lacks.
constexpr char Unheld = '?';

// The code page's byte for one character of the Basic Multilingual Plane, through its converter.
char convertOne(char16_t c)
{
    QStringEncoder encoder(name().toLatin1().constData());
    const QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(QStringView(&c, 1))) : QByteArray();
    if (encoder.hasError() || bytes.size() != 1 || bytes.at(0) == '\x1a')
        return Unheld;
    return bytes.at(0);
}

// Opening a converter costs far more than the text it converts, so each character goes through it
// once per code page and its byte is kept. Threads racing on an entry store the same byte.
char byteOf(char16_t c)
{
    std::atomic<quint16> &known = (*current().bytes)[c];
    quint16 stored = known.load(std::memory_order_relaxed);
    if (stored == 0) {
        stored = quint16(quint8(convertOne(c))) + 1;
        known.store(stored, std::memory_order_relaxed);
    }
    return char(stored - 1);
}

} // namespace

QByteArray encode(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    qsizetype length = 0;
    // Each character on its own, so one that the code page lacks becomes exactly one "?"; a
    // surrogate pair is one character no 8-bit code page holds.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            out[length++] = char(c);
        } else if (QChar::isSurrogate(c)) {
            out[length++] = Unheld;
            if (QChar::isHighSurrogate(c) && i + 1 < text.size())
                ++i;
        } else {
            out[length++] = byteOf(c);
        }
    }
    out.truncate(length);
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
