// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/RandomSource.h"
#include "core/text/Rounding.h"
#include "core/scan/ScanConstants.h"
#include "core/scan/ScanMeasurement.h"
#include "core/scan/ScanOverrides.h"
#include "core/scan/ScanSlot.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <cmath>

using namespace orvex;
using Record = ResultsRecord;

namespace {

// Hands out the queued values and records what range was asked for.
class ScriptedRandom final : public RandomSource
{
public:
    void seed(quint64) override {}
    // Records every range asked for and returns the queued values in order, then 0 once the queue
    // is empty. seed is ignored, so the values stay as scripted.
    quint64 below(quint64 n) override
    {
        ranges << n;
        return values.isEmpty() ? 0 : values.dequeue();
    }

    QQueue<quint64> values;
    QList<quint64> ranges;
};

int firstRow(int band)
{
    // Band 1 is checked from row 2, since row 1 of band 1 must end at 0.
    return band == 1 ? 2 : 1;
}

// The largest strength a fresh draw can give a row: K × e^(-x) for x just above 0.
int freshMaximum(const ScanConstants &c, int band, int row)
{
    // Band 5 uses B and the other bands use A. From row 600 on, band 4 tapers linearly from P/10.7
    // × 100 to half of it at row 1000: P = 10 gives 93.46 at row 600, the A of the P = 10 constant
    // rows, and round(46.73) = 47 at row 1000.
    long double K = band == 5 ? c.B : c.A;
    if (band == 4 && row >= 600)
        K = (1400 - row) / 800.0L * c.preparedSensitivity / 10.7L * 100.0L;
    return int(roundHalfEven(K));
}

ScanSlot freshSlot(const ScanConstants &c, RandomSource &random)
{
    ScanSlot slot;
    // Band 1 row 1 is given a nonzero strength after prepareFromCodes, so the test can see measure
    // reset it.
    slot.prepareFromCodes();
    slot.strength(1, 1) = 77; // must end at 0
    // The last argument true selects the fresh measurement; the varied test passes false.
    ScanMeasurement::measure(slot, c, random, true);
    return slot;
}

} // namespace

class TestScanEngine : public QObject
{
    Q_OBJECT

private slots:
    void constants_data();
    void constants();
    void draw_data();
    void draw();
    void drawFitsADoubleForEveryBaseSensitivity();
    void freshMeasurement();
    void variedMeasurementStaysWithinItsBounds();
    void overrides_data();
    void overrides();
};

void TestScanEngine::constants_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("C");
    QTest::addColumn<int>("P");
    QTest::addColumn<qint64>("E1");
    QTest::addColumn<qint64>("E2");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");

    // Position 0 gives P = 0 and larger exponents; from position 4 on the constants stop changing.
    // C = 4 changes only the exponents.
    QTest::newRow("position 0") << 0 << 2 << 0 << qint64(1250000) << qint64(345000) << 0.0 << 0.0;
    QTest::newRow("position 3") << 3 << 2 << 9 << qint64(350000) << qint64(75000) << 84.11214953271028
                                << 40.54054054054054;
    QTest::newRow("position 4") << 4 << 2 << 10 << qint64(250000) << qint64(45000) << 93.45794392523365
                                << 45.04504504504504;
    QTest::newRow("position 10") << 10 << 2 << 10 << qint64(250000) << qint64(45000) << 93.45794392523365
                                 << 45.04504504504504;
    QTest::newRow("position 100") << 100 << 2 << 10 << qint64(250000) << qint64(45000) << 93.45794392523365
                                  << 45.04504504504504;
    QTest::newRow("C = 4") << 50 << 4 << 10 << qint64(400000) << qint64(60000) << 93.45794392523365
                           << 45.04504504504504;
}

void TestScanEngine::constants()
{
    QFETCH(int, position);
    QFETCH(int, C);
    QFETCH(int, P);
    QFETCH(qint64, E1);
    QFETCH(qint64, E2);
    QFETCH(double, A);
    QFETCH(double, B);

    const auto c = ScanConstants::compute(position, C);
    QCOMPARE(c.preparedSensitivity, P);
    // largeBaseSensitivity is C × 25000, i.e. 50000 for C = 2.
    QCOMPARE(c.largeBaseSensitivity, qint64(C) * 25000);
    QCOMPARE(c.hertzExponent.E, E1);
    QCOMPARE(c.kiloHertzExponent.E, E2);
    // A and B are compared with a tolerance of 1e-9 rather than exactly, since they are long
    // double values.
    QVERIFY(std::fabs(double(c.A) - A) < 1e-9);
    QVERIFY(std::fabs(double(c.B) - B) < 1e-9);
}

void TestScanEngine::draw_data()
{
    QTest::addColumn<qint64>("E");
    QTest::addColumn<double>("K");
    QTest::addColumn<quint64>("R");
    QTest::addColumn<int>("expected");

    const double A = 93.45794392523365;
    const double B = 45.04504504504504;
    // R = 0 is the largest x, R = E - 1 the smallest.
    QTest::newRow("E1, R = 0") << qint64(250000) << A << quint64(0) << 0;
    QTest::newRow("E1, R = E - 1") << qint64(250000) << A << quint64(249999) << 93;
    QTest::newRow("E2, R = 0") << qint64(45000) << A << quint64(0) << 1;
    QTest::newRow("E2, R = E - 1") << qint64(45000) << A << quint64(44999) << 93;
    QTest::newRow("E2 with B, R = 0") << qint64(45000) << B << quint64(0) << 1;
    QTest::newRow("E2 with B, R = E - 1") << qint64(45000) << B << quint64(44999) << 45;
    // The rows fit x = (E − R) × 0.0001. Here x = 1 and 93.46 × e^-1 = 34.38, giving 34. With E2
    // and R = 0, x = 4.5 and 93.46 × e^-4.5 ≈ 1.04, giving 1.
    QTest::newRow("x = 1") << qint64(250000) << A << quint64(240000) << 34;
    // With E = 0 the draw is K itself: ties go to the even neighbour.
    QTest::newRow("2.5 to even") << qint64(0) << 2.5 << quint64(0) << 2;
    QTest::newRow("3.5 to even") << qint64(0) << 3.5 << quint64(0) << 4;
}

void TestScanEngine::draw()
{
    QFETCH(qint64, E);
    QFETCH(double, K);
    QFETCH(quint64, R);
    QFETCH(int, expected);

    ScriptedRandom random;
    random.values << R;
    // The draw asks the random source for exactly one value, below E.
    QCOMPARE(ScanMeasurement::draw(random, DrawRange(E), K), expected);
    QCOMPARE(random.ranges, QList<quint64>{quint64(E)});
}

// Where long double is only as wide as double (ARM64), e^(E × 0.0001) alone overflows from a base
// sensitivity of about 12 on; the draw must not form it.
void TestScanEngine::drawFitsADoubleForEveryBaseSensitivity()
{
    for (int C = 1; C <= 255; ++C) {
        for (const int position : {0, 50, 100}) {
            const ScanConstants c = ScanConstants::compute(position, C);
            for (const qint64 E : {c.hertzExponent.E, c.kiloHertzExponent.E}) {
                for (const qint64 R : {qint64(0), E / 2, E - 1}) {
                    // drawFactor is checked apart from K. Multiplied by A, it must be a finite
                    // value from 0 to A for every base sensitivity and both exponents, at the
                    // largest, middle and smallest R.
                    const double strength = ScanMeasurement::drawFactor<double>(R, E) * double(c.A);
                    QVERIFY2(
                        std::isfinite(strength) && strength >= 0.0 && strength <= double(c.A),
                        qPrintable(QStringLiteral("C %1, position %2, E %3, R %4").arg(C).arg(position).arg(E).arg(R)));
                }
            }
        }
    }
}

void TestScanEngine::freshMeasurement()
{
    MersenneRandom random;
    // A fixed seed makes the drawn values, and so the share checked below, the same on every run.
    random.seed(20260310);
    const auto c = ScanConstants::compute(50, 2);
    qint64 lowRows = 0;
    qint64 zeroRows = 0;
    for (int scan = 0; scan < 20; ++scan) {
        const ScanSlot slot = freshSlot(c, random);
        QCOMPARE(slot.strength(1, 1), quint16(0));
        for (int b = 1; b <= Record::Bands; ++b) {
            for (int row = firstRow(b); row <= Record::BandCounts[b - 1]; ++row) {
                const int s = slot.strength(b, row);
                QVERIFY2(s <= freshMaximum(c, b, row),
                         qPrintable(QStringLiteral("band %1 row %2: %3").arg(b).arg(row).arg(s)));
                if (b <= 3) {
                    ++lowRows;
                    // If bands 1 to 3 draw with E1 = 250000, x runs up to 25. A row rounds to 0
                    // once A × e^-x < 0.5, i.e. x > ln(186.9) ≈ 5.23, which is about 79 % of x
                    // when R is spread evenly.
                    zeroRows += s == 0;
                } else {
                    QVERIFY(s >= 1); // x is at most 4.5 in bands 4 and 5
                }
            }
        }
    }
    const double zeroShare = double(zeroRows) / lowRows;
    QVERIFY2(zeroShare > 0.75 && zeroShare < 0.83, qPrintable(QString::number(zeroShare)));
}

void TestScanEngine::variedMeasurementStaysWithinItsBounds()
{
    MersenneRandom random;
    random.seed(7);
    const auto c = ScanConstants::compute(50, 2);
    int weakRows = 0;
    int redrawn = 0;
    for (int scan = 0; scan < 10; ++scan) {
        ScanSlot before = freshSlot(c, random);
        // The edges of the rules: the smallest strong value, the cap and the largest stored value.
        before.strength(2, 10) = 5;
        before.strength(3, 10) = 94;
        before.strength(4, 10) = 95;
        ScanSlot after = before;
        ScanMeasurement::measure(after, c, random, false);
        QCOMPARE(after.strength(1, 1), quint16(0));
        for (int b = 1; b <= Record::Bands; ++b) {
            for (int row = firstRow(b); row <= Record::BandCounts[b - 1]; ++row) {
                const int v = before.strength(b, row);
                const int s = after.strength(b, row);
                const QString where = QStringLiteral("band %1 row %2: %3 -> %4").arg(b).arg(row).arg(v).arg(s);
                if (v >= 5) {
                    // A strong value may fall by a third of its excess over 4 and rise by a
                    // seventh of its room below 94, capped at 95. v = 5 allows 5 to 18, and v = 95
                    // allows 65 to 95.
                    const int lowest = v - int(roundHalfEven(100 / 300.0 * (v - 4)));
                    const int highest = std::min(95, v + int(roundHalfEven(100 / 700.0 * (94 - v))));
                    QVERIFY2(s >= lowest && s <= highest, qPrintable(where));
                } else {
                    ++weakRows;
                    // A weak value either fades by truncation or is drawn anew up to round(K). For
                    // example, 4 fades to 3 in bands 1 and 2 and to 1 in bands 3 to 5.
                    const int faded = int(std::trunc(v * (b <= 2 ? 0.777 : 0.333)));
                    if (s != faded) {
                        ++redrawn; // a new draw, without the taper of band 4
                        QVERIFY2(s <= int(roundHalfEven(double(b == 5 ? c.B : c.A))), qPrintable(where));
                    }
                }
            }
        }
    }
    // One weak row in ten is drawn anew; some of those draws land on the faded value.
    const double redrawShare = double(redrawn) / weakRows;
    QVERIFY2(redrawShare > 0.03 && redrawShare < 0.07, qPrintable(QString::number(redrawShare)));
}

void TestScanEngine::overrides_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("C");
    QTest::addColumn<int>("K");
    QTest::addColumn<int>("M");
    QTest::addColumn<bool>("usable");

    const QString c = QStringLiteral("C:\\DuzIdUzu9\\zSitl2Sc.dll");
    const QString k = QStringLiteral("C:\\DuzIdUzu9\\zPocHOD.dll");
    const QString m = QStringLiteral("C:\\DuzIdUzu9\\zPocEntrSc.dll");
    // With no setting file the defaults are C = 2, K = 1 and M = 30.
    QTest::newRow("missing files") << QString() << QByteArray() << 2 << 1 << 30 << true;
    QTest::newRow("C 4") << c << QByteArray("4\r\n") << 4 << 1 << 30 << true;
    QTest::newRow("C 0 is 1") << c << QByteArray("0\r\n") << 1 << 1 << 30 << true;
    // The value keeps only its low 8 bits, so 300 − 256 = 44 and −1 becomes 255. A base
    // sensitivity of 0 is raised to 1.
    QTest::newRow("C 300: low 8 bits") << c << QByteArray("300\r\n") << 44 << 1 << 30 << true;
    // Only the leading integer of the first line counts; spaces before it and text after it are
    // ignored.
    QTest::newRow("K 3, more text after it") << k << QByteArray(" 3 hours\r\n2\r\n") << 2 << 3 << 30 << true;
    QTest::newRow("M -1: low 8 bits") << m << QByteArray("-1") << 2 << 1 << 255 << true;
    // A value with no leading digits, or an empty file, makes the whole read fail with
    // ScanSettingDamaged naming that file.
    QTest::newRow("C abc") << c << QByteArray("abc\r\n") << 0 << 0 << 0 << false;
    QTest::newRow("M empty") << m << QByteArray() << 0 << 0 << 0 << false;
}

void TestScanEngine::overrides()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, C);
    QFETCH(int, K);
    QFETCH(int, M);
    QFETCH(bool, usable);

    test::TestEnvironment env;
    if (!file.isEmpty())
        env.put(file, content);
    // read returns the three settings, or one error naming the file at fault.
    const auto overrides = ScanOverrides::read(env.files());
    QCOMPARE(overrides.ok(), usable);
    if (usable) {
        QCOMPARE(overrides->baseSensitivity, C);
        QCOMPARE(overrides->repeatGapUnits, K);
        QCOMPARE(overrides->maxMeasurements, M);
    } else {
        QCOMPARE(overrides.error().what, Problem::ScanSettingDamaged);
        QCOMPARE(overrides.error().path, file);
    }
}

QTEST_GUILESS_MAIN(TestScanEngine)
#include "tst_scanengine.moc"
