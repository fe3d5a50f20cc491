// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveCheck.h"

#include "PracticeFolders.h"
#include "ZipHandle.h"
#include "core/files/CodePage.h"
#include "core/files/SettingFiles.h"

#include <QHash>
#include <QSet>
#include <QVersionNumber>

#include <limits>

#include <sys/stat.h>

namespace orvex::ArchiveCheck {

namespace {

// A manifest lists a practice's files in a few megabytes; more is no manifest of ours.
constexpr qint64 MaxManifestBytes = qint64(64) << 20;
// The register setting file holds one path.
constexpr qint64 MaxRegisterSettingBytes = 4096;

Error unreadable(const QString &archivePath, const QString &reason)
{
    return Error{Problem::ArchiveUnreadable, archivePath, reason};
}

// An entry the library would not open: without the passphrase, with a wrong one, or damaged.
Error unopened(zip_error_t *error, const QString &archivePath)
{
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOPASSWD:
        return Error{Problem::PassphraseNeeded, archivePath, {}};
    case ZIP_ER_WRONGPASSWD:
        return Error{Problem::WrongPassphrase, archivePath, {}};
    default:
        return unreadable(archivePath, zipErrorText(error));
    }
}

// How the entries are encrypted: all alike, with the method the program writes, or none at all.
// A mixture would let a crafted archive slip plain entries into an encrypted backup.
class EncryptionOfEntries
{
public:
    void add(const zip_stat_t &stat)
    {
        const zip_uint16_t method = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) ? stat.encryption_method : ZIP_EM_NONE;
        (method == ZIP_EM_NONE ? m_plain : method == ZIP_EM_AES_256 ? m_encrypted : m_foreign) = true;
    }
    bool uniform() const { return !m_foreign && !(m_plain && m_encrypted); }
    bool encrypted() const { return m_encrypted; }

private:
    bool m_plain = false;
    bool m_encrypted = false;
    bool m_foreign = false;
};

// The whole of a small entry, which must hold exactly size bytes.
Expected<QByteArray> readEntry(zip_t *archive, zip_uint64_t index, qint64 size, const QString &archivePath)
{
    ZipFileHandle file(zip_fopen_index(archive, index, 0));
    if (!file)
        return unopened(zip_get_error(archive), archivePath);
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + done, zip_uint64_t(size - done));
        if (got <= 0)
            return unreadable(archivePath, got < 0 ? zipErrorText(zip_file_get_error(file.get())) : QString());
        done += got;
    }
    char extra;
    if (zip_fread(file.get(), &extra, 1) != 0) // longer than stated, or its checksum fails at the end
        return unreadable(archivePath, zipErrorText(zip_file_get_error(file.get())));
    return bytes;
}

bool isLinkOrDevice(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    if (system != ZIP_OPSYS_UNIX)
        return false; // no links or devices in the other systems' attributes
    const zip_uint32_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

// The folders a restore may replace: the data directory, the therapy folder, and the register
// directory that the archive's own settings name.
Expected<QStringList> replaceableRoots(zip_t *archive, const QString &archivePath)
{
    QStringList roots{PracticeFolders::entryName(Dirs::Data), PracticeFolders::entryName(Dirs::Therapy)};
    const QString settingEntry = PracticeFolders::entryName(Setting::RegisterDir.path);
    zip_stat_t stat;
    const zip_int64_t index = zip_name_locate(archive, settingEntry.toUtf8().constData(), ZIP_FL_NOCASE);
    QStringList lines;
    if (index >= 0 && zip_stat_index(archive, zip_uint64_t(index), 0, &stat) == 0
        && stat.size <= zip_uint64_t(MaxRegisterSettingBytes)) {
        const Expected<QByteArray> bytes = readEntry(archive, zip_uint64_t(index), qint64(stat.size), archivePath);
        if (!bytes)
            return bytes.error();
        lines = CodePage::splitLines(CodePage::decode(*bytes));
    }
    roots << PracticeFolders::entryName(PracticeFolders::registerDirFrom(lines));
    return roots;
}

Outcome checkRoots(const QStringList &roots, const QStringList &replaceable)
{
    for (const QString &root : roots) {
        if (!PracticeFolders::isSafeEntryName(root) || !replaceable.contains(root, Qt::CaseInsensitive))
            return Error{Problem::EntryUnsafeName, root, QString()};
        for (const QString &other : roots) {
            if (&other != &root && PracticeFolders::isWithin(root, other))
                return Error{Problem::EntryUnsafeName, root, QString()};
        }
    }
    return Outcome::success();
}

bool withinRoots(const QString &name, const QStringList &roots)
{
    for (const QString &root : roots) {
        if (PracticeFolders::isWithin(name, root))
            return true;
    }
    return false;
}

} // namespace

Expected<Checked> check(zip_t *archive, const QString &archivePath, qint64 maxUnpackedBytes)
{
    Checked checked;
    std::optional<zip_uint64_t> manifestIndex;
    qint64 manifestSize = 0;
    QHash<QString, Entry> archived; // by name, folders with their trailing "/"
    QSet<QString> foldedNames;      // names match without regard to case on the drives
    EncryptionOfEntries encryption;

    // A zip of something else is told as such before its entries are judged.
    if (zip_name_locate(archive, Manifest::EntryName.toUtf8().constData(), 0) < 0)
        return Error{Problem::ManifestMissing, archivePath, QString()};

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_uint64_t index = 0; index < zip_uint64_t(qMax<zip_int64_t>(count, 0)); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive, index, 0, &stat) != 0)
            return unreadable(archivePath, zipErrorText(zip_get_error(archive)));
        encryption.add(stat);
        const QString name = QString::fromUtf8(stat.name);
        const qint64 size = qint64(qMin<zip_uint64_t>(stat.size, zip_uint64_t(std::numeric_limits<qint64>::max())));
        if (name == Manifest::EntryName) {
            manifestIndex = index;
            manifestSize = size;
            continue;
        }
        if (!PracticeFolders::isSafeEntryName(name))
            return Error{Problem::EntryUnsafeName, name, QString()};
        if (isLinkOrDevice(archive, index))
            return Error{Problem::EntryNotPlainFile, name, QString()};
        QString folded = name.toLower();
        if (folded.endsWith(QLatin1Char('/')))
            folded.chop(1);
        if (foldedNames.contains(folded))
            return Error{Problem::ManifestMismatch, name, QStringLiteral("2×")};
        foldedNames.insert(folded);
        if (size > maxUnpackedBytes - checked.unpackedBytes)
            return Error{Problem::ArchiveTooLarge, archivePath,
                         QString::number(maxUnpackedBytes >> 20)};
        checked.unpackedBytes += size;
        archived.insert(name, Entry{index, name, size, {}});
    }

    if (!encryption.uniform())
        return Error{Problem::EncryptionMixed, archivePath, QString()};
    checked.encrypted = encryption.encrypted();

    if (!manifestIndex || manifestSize > MaxManifestBytes)
        return Error{Problem::ManifestMissing, archivePath, QString()};
    const Expected<QByteArray> json = readEntry(archive, *manifestIndex, manifestSize, archivePath);
    if (!json)
        return json.error();
    const std::optional<Manifest> manifest = Manifest::fromJson(*json);
    if (!manifest)
        return Error{Problem::ManifestMissing, archivePath, QString()};
    if (manifest->format > Manifest::CurrentFormat
        || QVersionNumber::fromString(manifest->programVersion)
               > QVersionNumber::fromString(QStringLiteral(ORVEX_VERSION)))
        return Error{Problem::BackupTooNew, archivePath, manifest->programVersion};
    checked.manifest = *manifest;

    const Expected<QStringList> replaceable = replaceableRoots(archive, archivePath);
    if (!replaceable)
        return replaceable.error();
    if (const Outcome safe = checkRoots(manifest->roots, *replaceable); !safe.ok())
        return safe.error();

    // The manifest and the archive list the same folders and files, each file with its size.
    for (const QString &dir : manifest->dirs) {
        const auto it = archived.constFind(dir + QLatin1Char('/'));
        if (it == archived.cend())
            return Error{Problem::ManifestMismatch, dir, QString()};
        if (!withinRoots(dir, manifest->roots))
            return Error{Problem::EntryUnsafeName, dir, QString()};
        checked.dirs << *it;
        archived.erase(it);
    }
    for (const Manifest::File &file : manifest->files) {
        const auto it = archived.constFind(file.name);
        if (it == archived.cend())
            return Error{Problem::ManifestMismatch, file.name, QString()};
        if (it->size != file.size)
            return Error{Problem::ManifestMismatch, file.name,
                         QStringLiteral("%1 B ≠ %2 B").arg(it->size).arg(file.size)};
        if (!withinRoots(file.name, manifest->roots))
            return Error{Problem::EntryUnsafeName, file.name, QString()};
        checked.files << Entry{it->index, file.name, file.size, file.sha256};
        archived.erase(it);
    }
    if (!archived.isEmpty())
        return Error{Problem::ManifestMismatch, archived.cbegin().key(), QString()};
    return checked;
}

} // namespace orvex::ArchiveCheck
