// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SampleClient.h"
#include "core/clients/ClientRecordFile.h"
#include "core/files/DriveMap.h"
#include "core/results/ResultsFile.h"

#include <QDirIterator>
#include <QMap>

namespace orvex::test {

// A practice as a practitioner's disk holds it: settings files, `clients` registered clients with a
// results file of `measurements` measurements each (strengths from the environment's generator),
// and a therapy folder with a protocol. Names hold letters beyond ASCII, as Czech names do.
inline void generatePractice(TestEnvironment &env, int clients, int measurements)
{
    env.put(Setting::Limit.path, QByteArray(1, char(80)));
    env.putLines(Setting::RegisterDir.path, {RegisterDirectory});
    env.putFlag(Setting::SortOutputs.path);
    env.putLines(QStringLiteral("C:\\OrvexTherapy\\Protokoly\\Souhrn.txt"), {QStringLiteral("Přehled")});
    require(env.files().makePath(QStringLiteral("C:\\DuzIdUzu9\\PicWorvet")));

    ResultsRecord results;
    for (int client = 1; client <= clients; ++client) {
        ClientRecord record;
        record.surname = QStringLiteral("Dvořák%1").arg(client);
        record.firstName = QStringLiteral("Jiří");
        record.birthDate = QStringLiteral("05.03.1975");
        record.recordBaseName = QStringLiteral("Dvořák%1 Jiří 05031975").arg(client);
        record.exportSubdir = record.recordBaseName;
        record.exportPrefix = QStringLiteral("FDvJ%1").arg(client);
        record.resultsBaseName = QStringLiteral("1975%1").arg(client, 5, 10, QLatin1Char('0'));
        const QString recordPath = RegisterDirectory + record.recordBaseName + QStringLiteral(".txt");
        env.put(recordPath, {});
        require(writeClientRecord(env.files(), recordPath, record));

        results.makeEmpty(46000.0);
        for (int slot = 1; slot <= measurements; ++slot) {
            results.writeStandardCodes(slot);
            results.writeBandCounts(slot);
            for (int band = 1; band <= ResultsRecord::Bands; ++band) {
                for (int row = 2; row <= ResultsRecord::BandCounts[band - 1]; ++row)
                    results.band(band, slot, row, 2) = quint16(env.random.below(96));
            }
            results.date(slot) = 46090.0 - slot;
        }
        results.selection(1, 1) = quint8(measurements);
        const QString resultsPath = ResultsFile::pathFor(record.resultsBaseName);
        env.put(resultsPath, {});
        require(ResultsFile::write(env.files(), resultsPath, results));
    }
}

// Every file (path -> bytes) and folder (path -> empty) below a folder, by native path relative to it.
inline QMap<QString, QByteArray> snapshot(const TestEnvironment &env, const QString &folder)
{
    QMap<QString, QByteArray> contents;
    const QString base = env.files().nativePath(folder);
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const QString relative = info.filePath().mid(base.size());
        if (info.isDir()) {
            contents.insert(relative + QLatin1Char('/'), {});
        } else {
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            contents.insert(relative, file.readAll());
        }
    }
    return contents;
}

} // namespace orvex::test
