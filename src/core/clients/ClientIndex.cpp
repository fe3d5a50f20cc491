#include "ClientIndex.h"

#include "ClientLoading.h"
#include "ClientRecordFile.h"
#include "core/files/FileStore.h"
#include "core/results/ResultsFile.h"

#include <algorithm>

namespace orvex {

namespace {

const QString RecordExtension = QStringLiteral(".txt");
// A client record is a few hundred bytes; anything far larger is not one and is not read.
constexpr qint64 LargestRecord = 64 * 1024;

bool isRecordName(const QString &name)
{
    return name.endsWith(RecordExtension, Qt::CaseInsensitive) && name.size() > RecordExtension.size();
}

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

    QStringList names = store.fileNames(dir);
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString &n) { return !isRecordName(n); }),
                names.end());

    QHash<QString, Cached> fresh;
    fresh.reserve(names.size());
    QList<ClientListing> listings;
    listings.reserve(names.size());
    int done = 0;
    for (const QString &name : std::as_const(names)) {
        const QString path = dir + name;
        const qint64 size = store.size(path);
        const QDateTime time = store.lastModified(path);
        Cached entry = m_cache.value(path);
        const bool recordSame = entry.recordSize == size && entry.recordTime == time;
        if (!recordSame) {
            entry = Cached();
            entry.recordSize = size;
            entry.recordTime = time;
            const auto read = size <= LargestRecord ? std::optional(readClientRecord(store, path)) : std::nullopt;
            const ClientRecord *record = read && read->ok() ? &read->value() : nullptr;
            entry.isClient = record && !record->surname.trimmed().isEmpty() && !record->resultsBaseName.isEmpty()
                && ClientLoading::isUsableName(record->resultsBaseName);
            if (entry.isClient) {
                ClientListing &l = entry.listing;
                l.recordPath = path;
                l.surname = record->surname;
                l.firstName = record->firstName;
                l.birthDate = record->birthDate;
                l.town = record->address1;
                l.animal = record->animal;
                l.searchKey = fold(l.surname + QLatin1Char(' ') + l.firstName + QLatin1Char(' ') + l.town);
                entry.resultsPath = ResultsFile::pathFor(record->resultsBaseName);
            }
        }
        if (entry.isClient) {
            const QDateTime resultsTime = store.lastModified(entry.resultsPath);
            if (!recordSame || entry.resultsTime != resultsTime) {
                entry.resultsTime = resultsTime;
                entry.listing.newestMeasurement = ResultsFile::newestMeasurement(store, entry.resultsPath).value_or(0);
            }
            listings.append(entry.listing);
        }
        fresh.insert(path, entry);
        if (progress)
            progress(++done, int(names.size()));
    }
    m_cache.swap(fresh); // records deleted meanwhile leave the cache
    return listings;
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
