// SPDX-License-Identifier: GPL-3.0-or-later
// The client finder over a register of 5,000 clients: listing the record files from disk (beside a
// baseline that only reads the same files with plain POSIX calls), and one keystroke of the filter.
#include "PosixRead.h"
#include "core/clients/ClientIndex.h"
#include "core/clients/ClientRecordFile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Clients = 5000;
const QString Register = QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\");

struct Register5000
{
    orvex::test::TestEnvironment env;
    QStringList nativePaths;

    Register5000()
    {
        const QStringList surnames{u"Nováková"_qs, u"Dvořák"_qs, QStringLiteral("Svoboda"), u"Černá"_qs,
                                   QStringLiteral("Procházka"), u"Müller"_qs, QStringLiteral("Kowalski")};
        QDir().mkpath(env.files().nativePath(Register));
        for (int i = 0; i < Clients; ++i) {
            orvex::ClientRecord r;
            r.surname = surnames.at(i % surnames.size());
            r.firstName = QStringLiteral("Client%1").arg(i);
            r.birthDate = QStringLiteral("05.03.1975");
            r.address1 = QStringLiteral("Town %1").arg(i % 97);
            r.recordBaseName = r.surname + QLatin1Char(' ') + r.firstName + QStringLiteral(" 05031975");
            r.exportSubdir = r.recordBaseName;
            r.exportPrefix = QStringLiteral("F");
            r.resultsBaseName = QStringLiteral("1975030%1").arg(i);
            const QString path = Register + r.recordBaseName + QStringLiteral(".txt");
            orvex::test::require(orvex::writeClientRecord(env.files(), path, r));
            nativePaths << env.files().nativePath(path);
        }
    }
};

Register5000 &register5000()
{
    static Register5000 files;
    return files;
}

void BM_FinderScan(benchmark::State &state)
{
    Register5000 &r = register5000();
    for (auto _ : state) {
        orvex::ClientIndex index; // a first opening: nothing cached
        benchmark::DoNotOptimize(index.list(r.env.files(), Register));
    }
    state.SetItemsProcessed(state.iterations() * Clients);
}
BENCHMARK(BM_FinderScan)->Unit(benchmark::kMillisecond);

// The floor of the listing: the directory listed and every record file read, nothing parsed.
void BM_FinderScanReadBaseline(benchmark::State &state)
{
    Register5000 &r = register5000();
    std::vector<char> buffer(4096);
    for (auto _ : state) {
        const QDir dir(r.env.files().nativePath(Register));
        size_t bytes = 0;
        for (const QString &name : dir.entryList(QDir::Files))
            bytes += posixRead(QFile::encodeName(dir.filePath(name)).constData(), buffer);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * Clients);
}
BENCHMARK(BM_FinderScanReadBaseline)->Unit(benchmark::kMillisecond);

// One keystroke: the cached register filtered by the text typed so far and sorted for display.
void BM_FinderFilter(benchmark::State &state)
{
    Register5000 &r = register5000();
    orvex::ClientIndex index;
    const QList<orvex::ClientListing> all = index.list(r.env.files(), Register);
    for (auto _ : state) {
        QList<orvex::ClientListing> shown = orvex::ClientIndex::filter(all, QStringLiteral("nova"));
        orvex::ClientIndex::sort(shown, orvex::ClientIndex::Order::ByName);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_FinderFilter)->Unit(benchmark::kMillisecond);

} // namespace
