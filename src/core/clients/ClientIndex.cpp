// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientIndex.h"

#include "ClientLoading.h"
#include "ClientRecordFile.h"
#include "core/files/CodePage.h"
#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orvex {

namespace {

const QString RecordExtension = QStringLiteral(".txt");
const QString ResultsExtension = QStringLiteral(".scp");
// A client record is a few hundred bytes; anything far larger is not one and is not read.
constexpr qint64 LargestRecord = 64 * 1024;

} // namespace

QString ClientIndex::fold(const QString &text)
{
    // Decomposed, the accents are marks of their own and drop out; letters of other scripts stay.
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        switch (c.unicode()) {
        case u'ł': folded += QLatin1Char('l'); break;
        case u'ø': folded += QLatin1Char('o'); break;
        case u'đ': folded += QLatin1Char('d'); break;
        case u'ß': folded += QLatin1String("ss"); break;
        default: folded += c;
        }
    }
    return folded;
}

QList<ClientListing> ClientIndex::list(const FileStore &files, const QString &registerDir, const Progress &progress)
{
    // A store of its own: the listing may run beside the window thread's file work.
    const FileStore store(files.drives());
    QString dir = registerDir;
    if (!dir.endsWith(QLatin1Char('\\')) && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('\\');
    // Both directories are mapped once; their entries are then found by the names the listing gives,
    // so thousands of records cost one directory listing each and not a path mapping per file.
    const QFileInfoList records = QDir(store.nativePath(dir))
                                      .entryInfoList({QLatin1Char('*') + RecordExtension}, QDir::Files | QDir::Hidden);
    const QDir resultsDir(store.nativePath(Dirs::ClientData));
    QHash<QString, QString> resultsByName; // lower case -> as on disk, since names match without case
    for (const QString &name : resultsDir.entryList(QDir::Files | QDir::Hidden))
        resultsByName.insert(name.toLower(), name);

    QHash<QString, Cached> fresh;
    fresh.reserve(records.size());
    QList<ClientListing> listings;
    listings.reserve(records.size());
    int done = 0;
    for (const QFileInfo &info : records) {
        const QString path = dir + info.fileName();
        Cached entry = m_cache.value(path);
        const bool recordSame = entry.recordSize == info.size() && entry.recordTime == info.lastModified();
        if (!recordSame) {
            entry = Cached();
            entry.recordSize = info.size();
            entry.recordTime = info.lastModified();
            entry.isClient = readListing(info, path, entry.listing, entry.resultsName);
        }
        if (entry.isClient) {
            const QString onDisk = resultsByName.value(entry.resultsName.toLower());
            const QDateTime resultsTime = onDisk.isEmpty() ? QDateTime() : QFileInfo(resultsDir, onDisk).lastModified();
            if (!recordSame || entry.resultsTime != resultsTime) {
                entry.resultsTime = resultsTime;
                entry.listing.newestMeasurement =
                    onDisk.isEmpty() ? 0
                                     : ResultsFile::newestMeasurement(store, Dirs::ClientData + QLatin1Char('\\') + onDisk)
                                           .value_or(0);
            }
            listings.append(entry.listing);
        }
        fresh.insert(path, entry);
        if (progress)
            progress(++done, int(records.size()));
    }
    m_cache.swap(fresh); // records deleted meanwhile leave the cache
    return listings;
}

bool ClientIndex::readListing(const QFileInfo &info, const QString &path, ClientListing &listing, QString &resultsName)
{
    if (info.size() > LargestRecord)
        return false;
    QFile file(info.absoluteFilePath());
    // Unbuffered: a record is read in one call, without a read buffer allocated per file.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const ClientRecord record = clientRecordFromLines(CodePage::splitLines(CodePage::decode(file.read(info.size()))));
    if (record.surname.trimmed().isEmpty() || record.resultsBaseName.isEmpty()
        || !ClientLoading::isUsableName(record.resultsBaseName))
        return false;
    listing.recordPath = path;
    listing.surname = record.surname;
    listing.firstName = record.firstName;
    listing.birthDate = record.birthDate;
    listing.town = record.address1;
    listing.animal = record.animal;
    listing.searchKey = fold(record.surname + QLatin1Char(' ') + record.firstName + QLatin1Char(' ') + record.address1);
    resultsName = record.resultsBaseName + ResultsExtension;
    return true;
}

QList<ClientListing> ClientIndex::filter(const QList<ClientListing> &all, const QString &text)
{
    const QStringList words = fold(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return all;
    QList<ClientListing> matching;
    for (const ClientListing &listing : all) {
        if (std::all_of(words.cbegin(), words.cend(),
                        [&listing](const QString &word) { return listing.searchKey.contains(word); }))
            matching.append(listing);
    }
    return matching;
}

void ClientIndex::sort(QList<ClientListing> &listings, Order order)
{
    const auto byName = [](const ClientListing &a, const ClientListing &b) {
        const int surname = QString::localeAwareCompare(a.surname, b.surname);
        if (surname != 0)
            return surname < 0;
        return QString::localeAwareCompare(a.firstName, b.firstName) < 0;
    };
    if (order == Order::ByName) {
        std::stable_sort(listings.begin(), listings.end(), byName);
        return;
    }
    std::stable_sort(listings.begin(), listings.end(), [&byName](const ClientListing &a, const ClientListing &b) {
        if (a.newestMeasurement != b.newestMeasurement)
            return a.newestMeasurement > b.newestMeasurement; // newest first
        return byName(a, b);
    });
}

} // namespace orvex
