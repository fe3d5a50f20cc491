// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scan/ScanRules.h"

#include <QtTest>

using namespace orvex;

namespace {

const QString Client = QStringLiteral("197503051");
// A day count that halves and doubles exactly, so that "now − limit" is the value the rules compute.
constexpr double Now = 46091.5;
// Far below the resolution that matters (a tenth of a second) and far above the rounding of a day count.
constexpr double Step = 1e-6;

} // namespace

// Each repeat-measurement rule at its limit: a scan exactly on it counts as within, one a step
// earlier does not, one a step later does.
class TestScanRules : public QObject
{
    Q_OBJECT

private slots:
    void freshScan_data();
    void freshScan();
    void freshScanLooksAtThisClientOnly();
    void repeatGap_data();
    void repeatGap();
    void repeatGapLooksAtThisClientOnly();
};

void TestScanRules::freshScan_data()
{
    QTest::addColumn<double>("daysAgo"); // of the client's last fresh scan
    QTest::addColumn<bool>("noneWithin12Days");
    QTest::addColumn<bool>("noneWithin1Day");
    QTest::newRow("12 days and a step ago") << 12.0 + Step << true << true;
    QTest::newRow("exactly 12 days ago") << 12.0 << false << true;
    QTest::newRow("a step under 12 days ago") << 12.0 - Step << false << true;
    QTest::newRow("1 day and a step ago") << 1.0 + Step << false << true;
    QTest::newRow("exactly 1 day ago") << 1.0 << false << false;
    QTest::newRow("a step under 1 day ago") << 1.0 - Step << false << false;
    QTest::newRow("this very moment") << 0.0 << false << false;
}

void TestScanRules::freshScan()
{
    QFETCH(double, daysAgo);
    QFETCH(bool, noneWithin12Days);
    QFETCH(bool, noneWithin1Day);
    const ScanRules::FreshScan result = ScanRules::freshScan({{Client, Now - daysAgo}}, Client, Now);
    QCOMPARE(result.noScanWithin12Days, noneWithin12Days);
    QCOMPARE(result.noScanWithinADay, noneWithin1Day);
}

void TestScanRules::freshScanLooksAtThisClientOnly()
{
    // Identities match exactly: another client, or a name that only contains this one, is no scan of it.
    const QList<ScanRegisterRecord> records{{QStringLiteral("197503052"), Now}, {QStringLiteral("X197503051"), Now}};
    const ScanRules::FreshScan result = ScanRules::freshScan(records, Client, Now);
    QVERIFY(result.noScanWithin12Days);
    QVERIFY(result.noScanWithinADay);
    // The newest of several records decides.
    const ScanRules::FreshScan older = ScanRules::freshScan({{Client, Now - 20}, {Client, Now - 2}}, Client, Now);
    QVERIFY(!older.noScanWithin12Days);
    QVERIFY(older.noScanWithinADay);
}

void TestScanRules::repeatGap_data()
{
    QTest::addColumn<int>("units"); // K, from the tuning file
    QTest::addColumn<double>("daysAgo");
    QTest::addColumn<bool>("passed");
    QTest::newRow("K 1, 0.007 days and a step ago") << 1 << 0.007 + Step << true;
    QTest::newRow("K 1, exactly 0.007 days ago") << 1 << 0.007 << false;
    QTest::newRow("K 1, a step under 0.007 days ago") << 1 << 0.007 - Step << false;
    QTest::newRow("K 2, 0.014 days and a step ago") << 2 << 0.014 + Step << true;
    QTest::newRow("K 2, exactly 0.014 days ago") << 2 << 0.014 << false;
    QTest::newRow("K 2, a step under 0.014 days ago") << 2 << 0.014 - Step << false;
    QTest::newRow("K 0, a step ago") << 0 << Step << true;
    QTest::newRow("K 0, this very moment") << 0 << 0.0 << false;
    QTest::newRow("K 0, a step ahead (clock turned back)") << 0 << -Step << false;
}

void TestScanRules::repeatGap()
{
    QFETCH(int, units);
    QFETCH(double, daysAgo);
    QFETCH(bool, passed);
    QCOMPARE(ScanRules::repeatGapPassed({{Client, Now - daysAgo}}, Client, Now, units), passed);
}

void TestScanRules::repeatGapLooksAtThisClientOnly()
{
    QVERIFY(ScanRules::repeatGapPassed({{QStringLiteral("197503052"), Now}}, Client, Now, 1));
    QVERIFY(ScanRules::repeatGapPassed({}, Client, Now, 1));
    QVERIFY(!ScanRules::repeatGapPassed({{Client, Now - 1}, {Client, Now}}, Client, Now, 1));
}

QTEST_APPLESS_MAIN(TestScanRules)
#include "tst_scanrules.moc"
