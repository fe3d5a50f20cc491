// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanRegisterRecord.h"

#include "core/files/CodePage.h"

#include <QtEndian>
#include <cstring>

namespace orvex {

// Converts scan register records to and from their fixed 96-byte form, and reads and extends
// register files through FileStore. read splits the checked bytes into records. withRecord returns
// the existing bytes with one encoded record added at the end, and leaves the write to the caller,
// so nothing here changes a file. Both share readWhole, which reports a size that is not a
// multiple of 96 as damage instead of dropping the leftover bytes.
QByteArray ScanRegisterRecord::encode() const
{
    // Zero-filled, so the bytes between the name and offset 88 are zero padding.
    QByteArray out(Size, '\0');
    // Capped at 80 bytes, so the prefix byte and the text end by offset 81, before the time at 88.
    const QByteArray name = CodePage::encode(identity.left(MaxName)).left(MaxName);
    out[0] = char(quint8(name.size()));
    std::memcpy(out.data() + 1, name.constData(), size_t(name.size()));
    qToLittleEndian(scanTime, out.data() + 88);
    return out;
}

ScanRegisterRecord ScanRegisterRecord::decode(const char *bytes)
{
    ScanRegisterRecord record;
    // The prefix is clamped to 80, so a larger stored length never reads into the time field.
    const int length = qMin(int(quint8(bytes[0])), MaxName);
    record.identity = CodePage::decode(QByteArray(bytes + 1, length));
    record.scanTime = qFromLittleEndian<double>(bytes + 88);
    return record;
}

ScanRegisterFile::ScanRegisterFile(FileStore &files, QString path)
    : m_files(files)
    , m_path(std::move(path))
{
}

namespace {

// The register's bytes; a size that is not a whole number of records is damage.
Expected<QByteArray> readWhole(const FileStore &files, const QString &path)
{
    auto bytes = files.read(path);
    if (!bytes)
        return Error{Problem::RegisterUnreadable, path, bytes.error().detail, bytes.error().fault};
    // For example, 192 bytes give two records, and 200 bytes are reported as damage with the
    // detail "200 B".
    if (bytes->size() % ScanRegisterRecord::Size != 0)
        return Error{Problem::RegisterDamaged, path, QStringLiteral("%1 B").arg(bytes->size())};
    return bytes;
}

} // namespace

Expected<QList<ScanRegisterRecord>> ScanRegisterFile::read() const
{
    if (!m_files.exists(m_path))
        return QList<ScanRegisterRecord>();
    const auto bytes = readWhole(m_files, m_path);
    if (!bytes)
        return bytes.error();
    QList<ScanRegisterRecord> records;
    records.reserve(bytes->size() / ScanRegisterRecord::Size);
    for (qsizetype at = 0; at < bytes->size(); at += ScanRegisterRecord::Size)
        records << ScanRegisterRecord::decode(bytes->constData() + at);
    return records;
}

Expected<QByteArray> ScanRegisterFile::withRecord(const ScanRegisterRecord &record) const
{
    QByteArray out;
    if (m_files.exists(m_path)) {
        const auto bytes = readWhole(m_files, m_path);
        if (!bytes)
            return bytes.error();
        out = *bytes;
    }
    out += record.encode();
    return out;
}

} // namespace orvex
