// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace orvex {

class FileStore;

// One client of the register as the finder lists it.
struct ClientListing
{
    QString recordPath; // program path of the record file
    QString surname;
    QString firstName;
    QString birthDate; // "DD.MM.YYYY" as the record holds it
    QString town;      // first address line
    bool animal = false;
    double newestMeasurement = 0; // date-time of slot 1; 0 when the client has none
    QString searchKey;            // surname, first name and town folded for matching
};

// Every client record of the register directory, read once and kept by file time: a listing is read
// again only when its record or results file changed, so the register can be listed at every opening.
// Files that are not client records are skipped.
class ClientIndex
{
public:
    enum class Order { ByName, ByNewestMeasurement };

    // Called with (files done, files in all) while listing; may be called from the listing thread.
    using Progress = std::function<void(int done, int total)>;

    // The register as it is now; listings of unchanged files come from the cache.
    QList<ClientListing> list(const FileStore &files, const QString &registerDir, const Progress &progress = {});

    // The listings whose name or town contains the text, without regard to case or accents.
    static QList<ClientListing> filter(const QList<ClientListing> &all, const QString &text);
    static void sort(QList<ClientListing> &listings, Order order);
    // Text folded the way searchKey is: lower case, accents removed.
    static QString fold(const QString &text);

private:
    struct Cached
    {
        QDateTime recordTime;
        qint64 recordSize = -1;
        QDateTime resultsTime;
        QString resultsName; // the results file's name in the client data directory
        bool isClient = false;
        ClientListing listing;
    };

    // The listing of a record file; false when it is no client record.
    static bool readListing(const QFileInfo &info, const QString &path, ClientListing &listing, QString &resultsName);

    QHash<QString, Cached> m_cache; // by record path
};

} // namespace orvex
