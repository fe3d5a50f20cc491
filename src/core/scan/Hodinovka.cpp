/*
 * Converts scan-register records to and from fixed-size byte blocks, and reads or appends the
 * register file that holds them one after another. Each block starts with a length byte and the
 * name in the code page, and holds a little-endian double at byte 88. read splits the whole file
 * into blocks, or sets m_damage and gives nothing. append reads the whole file, adds one block and
 * writes it all back. A missing file reads as an empty list, and append creates it.
 */
#include "Hodinovka.h"

#include "core/files/CodePage.h"

#include <QtEndian>
#include <cstring>

namespace orvex {

QByteArray Hodinovka::encode() const
{
    QByteArray out(Size, '\0');
    const QByteArray name = CodePage::encode(Hjmeno.left(MaxName)).left(MaxName);
    out[0] = char(quint8(name.size()));
    std::memcpy(out.data() + 1, name.constData(), size_t(name.size()));
    qToLittleEndian(Hhodina, out.data() + 88);
    return out;
}

Hodinovka Hodinovka::decode(const char *bytes)
{
    Hodinovka record;
    // A damaged length byte is held to MaxName, the most encode writes.
    const int length = qMin(int(quint8(bytes[0])), MaxName);
    record.Hjmeno = CodePage::decode(QByteArray(bytes + 1, length));
    record.Hhodina = qFromLittleEndian<double>(bytes + 88);
    return record;
}

HodinovkaRegister::HodinovkaRegister(const FileStore &files, QString path)
    : m_files(files)
    , m_path(std::move(path))
{
}

std::optional<QList<Hodinovka>> HodinovkaRegister::read() const
{
    m_damage.clear();
    if (!m_files.exists(m_path))
        return QList<Hodinovka>();
    const auto bytes = m_files.read(m_path);
    if (!bytes) {
        m_damage = QStringLiteral("The scan register %1 cannot be read.").arg(m_path);
        return std::nullopt;
    }
    if (bytes->size() % Hodinovka::Size != 0) {
        m_damage = QStringLiteral("The scan register %1 is damaged (%2 bytes is not a whole number of "
                                  "%3-byte records). It was left unchanged.")
                       .arg(m_path).arg(bytes->size()).arg(Hodinovka::Size);
        return std::nullopt;
    }
    QList<Hodinovka> records;
    records.reserve(bytes->size() / Hodinovka::Size);
    for (qsizetype at = 0; at < bytes->size(); at += Hodinovka::Size)
        records << Hodinovka::decode(bytes->constData() + at);
    return records;
}

bool HodinovkaRegister::append(const Hodinovka &record) const
{
    QByteArray out;
    if (m_files.exists(m_path)) {
        const auto bytes = m_files.read(m_path);
        // A file whose size is not whole blocks is left as it is rather than appended to.
        if (!bytes || bytes->size() % Hodinovka::Size != 0)
            return false;
        out = *bytes;
    }
    out += record.encode();
    return m_files.write(m_path, out);
}

} // namespace orvex
