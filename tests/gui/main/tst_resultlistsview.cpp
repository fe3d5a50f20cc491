// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowsFixture.h"
#include "core/text/Catalogue.h"
#include "core/text/DateTimeValue.h"
#include "core/text/MessageNumbers.h"
#include "core/text/LocaleFormat.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "ui/widgets/GlassButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// Results file that the fixture writes and hands to the client; the failure test erases it or
// clears the client's path to it.
const QString ResultsPath = ResultsFile::pathFor(QStringLiteral("197503051"));
// Fixed measurement time stored as slot 1's date; the selection test dates slot 2 one day earlier,
// so its caption can only come from slot 2.
const QDateTime Measured(QDate(2026, 3, 9), QTime(14, 35, 12));

// Rules that frame each list header: 18 underscores for the four band lists and 36 for the output
// list.
const QString BandRule = QString(18, QLatin1Char('_'));
const QString OutputRule = QString(36, QLatin1Char('_'));

// One output-list row, written by setOutputs into columns 1, 2 and 3 of a record row: frequency in
// Hz, strength in percent, duration in minutes.
struct Entry
{
    double hz, percent, minutes;
};

// Four rows totalling 4 × 30 = 120 minutes, with frequencies that exercise the two-decimal,
// one-decimal, whole-Hz and kHz formats; 125000 Hz is listed as "125 kHz".
const Entry ExampleEntries[] = {{7.83, 85, 30}, {33.5, 85, 30}, {728, 85, 30}, {125000, 85, 30}};

// The window in English over a drive root whose client has one stored measurement with all
// strengths 0; the test fills in what it needs and refreshes.
struct ListsFixture : WindowsFixture
{
    // The language is stored before start() so the window comes up in English; the record is then
    // both written to disk and given to the client, so each test begins with one stored
    // measurement in slot 1.
    ListsFixture()
    {
        const qint32 english = 1;
        // The language setting is a 4-byte native qint32 holding 1.
        env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&english), 4));
        start();
        ResultsRecord record;
        record.makeEmpty(DateTimeValue::fromDateTime(env.clock.now()));
        // Marks slot 1 as the selected measurement; its band strengths stay 0 from makeEmpty.
        record.selection(1, 1) = 1;
        record.date(1) = DateTimeValue::fromDateTime(Measured);
        // qFatal ends the whole run, because every test expects this file to exist until it
        // deletes it.
        if (!ResultsFile::write(env.files(), ResultsPath, record).ok())
            qFatal("the results file cannot be written");
        client.replaceResultsRecord(record);
        client.setResultsPath(ResultsPath);
    }

    void setLimit(int percent)
    {
        // The limit is stored as a single byte, so only values that fit a char round-trip;
        // applySettings makes the window read it before the next fill.
        env.put(Setting::Limit.path, QByteArray(1, char(percent)));
        main().applySettings();
    }

    // Fills rows 1..n of the given output slot and writes n into OutCountRow; rows beyond n keep
    // whatever they held before.
    void setOutputs(int slot, const QList<Entry> &entries)
    {
        changeRecord([&](ResultsRecord &record) {
            for (int i = 0; i < entries.size(); ++i) {
                record.out(slot, i + 1, 1) = entries.at(i).hz;
                record.out(slot, i + 1, 2) = entries.at(i).percent;
                record.out(slot, i + 1, 3) = entries.at(i).minutes;
            }
            record.out(slot, ResultsRecord::OutCountRow, 1) = entries.size();
        });
    }

    // Returns every item text of the named list in display order, header lines included.
    QStringList lines(const char *list) const
    {
        const QListWidget *widget = control<QListWidget>(list);
        QStringList result;
        for (int i = 0; i < widget->count(); ++i)
            result << widget->item(i)->text();
        return result;
    }

    QString text(const char *edit) const { return control<QLineEdit>(edit)->text(); }
};

// Every band list starts with these six lines, so findings begin at index 6; that is why the tests
// use mid(6) and expect findings + 6 lines.
QStringList bandHeader(const QString &range, const QString &columns)
{
    return {BandRule, range, QString(), QStringLiteral("  Frequency:"), columns, BandRule};
}

// The output list has the same six-line header shape, but with the longer rule and a three-column
// caption.
const QStringList OutputHeader{OutputRule,
                               QStringLiteral(" 0 - 1000 kHz"),
                               QString(),
                               QStringLiteral("  Frequency:"),
                               QStringLiteral("  Hz / kHz        min.          %"),
                               OutputRule};

} // namespace

class TestResultListsView : public QObject
{
    Q_OBJECT

private slots:
    void limitZeroListsEveryRow();
    void listsTheFindingsOfTheSelectedMeasurement();
    void outputListWithEntries();
    void outputListNotShown_data();
    void outputListNotShown();
    void stopsWithListsUnchanged_data();
    void stopsWithListsUnchanged();
};

// With limit 0, every row passes at 0 %, which exposes each band's full extent: for example,
// Frequency2 runs from 100 to 999, which is 900 rows.
void TestResultListsView::limitZeroListsEveryRow()
{
    ListsFixture f;
    f.setLimit(0);
    const int waitsBefore = f.env.waits.listWaits;

    f.main().fillResultLists();

    // The five waits are one for each of the four band lists and one for the output list.
    QCOMPARE(f.env.waits.listWaits - waitsBefore, 5); // one before each list
    // Each tuple holds the list name, the count edit, the expected number of findings, and the
    // first and last finding lines.
    const std::tuple<const char *, const char *, int, QString, QString> bands[] = {
        {"Frequency", "Cas_celk", 1000, QStringLiteral("      1        0 % "), QStringLiteral("1000        0 % ")},
        {"Frequency2", "Cas_celk2", 900, QStringLiteral("  100        0 % "), QStringLiteral("  999        0 % ")},
        {"Frequency1", "Cas_celk1", 900, QStringLiteral("  10.0        0 % "), QStringLiteral("  99.9        0 % ")},
        {"Frequency3", "Cas_celk3", 1000, QStringLiteral("  0.00        0 % "), QStringLiteral("  9.99        0 % ")},
    };
    for (const auto &[list, count, findings, first, last] : bands) {
        const QStringList lines = f.lines(list);
        QCOMPARE(lines.size(), findings + 6);
        QCOMPARE(lines.at(6), first);
        QCOMPARE(lines.last(), last);
        QCOMPARE(f.text(count), QString::number(findings));
    }
    QCOMPARE(f.lines("Frequency").mid(0, 6),
             bandHeader(QStringLiteral(" 1 kHz - 1000 kHz"), QStringLiteral("  kHz          %")));
    QCOMPARE(f.lines("Frequency3").mid(0, 6),
             bandHeader(QStringLiteral(" 1 -10 Hz"), QStringLiteral("  Hz            %")));
    // Limitime shows the current limit followed by " %".
    QCOMPARE(f.text("Limitime"), QStringLiteral("0 %"));
}

// The lists, the caption and the shared selection follow selectionBytes[1][2], not slot 1.
void TestResultListsView::listsTheFindingsOfTheSelectedMeasurement()
{
    ListsFixture f;
    // Both selection cells point to slot 2, and findings go into slot 2; the single row written to
    // slot 1 must not appear.
    f.changeRecord([](ResultsRecord &record) {
        record.selection(1, 1) = 2;
        record.selection(1, 2) = 2;
        record.date(2) = DateTimeValue::fromDateTime(Measured.addDays(-1));
        record.band(4, 2, 5, 2) = 80;    // 5 kHz, at the limit
        record.band(4, 2, 6, 2) = 79;    // below it
        record.band(4, 2, 1000, 2) = 95; // 1000 kHz
        record.band(1, 2, 784, 2) = 90;  // 7.83 Hz
        record.band(4, 1, 7, 2) = 95;    // slot 1 is not shown
    });
    // With a limit of 80, the value 80 passes and 79 does not, so the kHz list holds only 5 and
    // 1000.
    f.setLimit(80);
    // Pre-checked so that the later assertion proves the fill unchecks it.
    f.control<QCheckBox>("UlozenoOK")->setChecked(true);

    f.main().fillResultLists();

    QCOMPARE(f.lines("Frequency").mid(6),
             (QStringList{QStringLiteral("      5        80 % "), QStringLiteral("1000        95 % ")}));
    QCOMPARE(f.text("Cas_celk"), QStringLiteral("2"));
    QCOMPARE(f.lines("Frequency3").mid(6), QStringList{QStringLiteral("  7.83        90 % ")});
    QCOMPARE(f.text("Cas_celk3"), QStringLiteral("1"));
    QCOMPARE(f.lines("Frequency2").size(), 6);
    QCOMPARE(f.text("Cas_celk2"), QStringLiteral("0"));

    const QString date = LocaleFormat::dateTime(Measured.addDays(-1));
    QCOMPARE(f.text("Edit3"), QStringLiteral("   Measurement of: "));
    QCOMPARE(f.text("Edit4"), QStringLiteral("   ") + date);
    // The client records the same slot and formatted date that the caption shows.
    QCOMPARE(f.client.shownSlot(), 2);
    QCOMPARE(f.client.shownDateTime(), date);
    QVERIFY(!f.control<QCheckBox>("UlozenoOK")->isChecked());
    for (const char *name : {"GrafEdit", "FQToolopen", "FrequGENER"})
        QVERIFY2(f.control<GlassButton>(name)->isEnabled(), name);
    QVERIFY(f.control<QLabel>("PocitdlSCAN")->isHidden());
}

void TestResultListsView::outputListWithEntries()
{
    ListsFixture f;
    // Stores all four ExampleEntries in output slot 1.
    f.setOutputs(1, {std::begin(ExampleEntries), std::end(ExampleEntries)});

    f.main().fillResultLists();

    const QStringList entries{
        QStringLiteral("  7.83  Hz        30 min.      85 % "),
        QStringLiteral("  33.5  Hz        30 min.      85 % "),
        QStringLiteral("   728  Hz        30 min.      85 % "),
        QStringLiteral("  125   kHz      30 min.      85 % "),
    };
    QCOMPARE(f.lines("FrequencyOUT"), OutputHeader + entries);
    QCOMPARE(f.text("PocetNalezuOut"), QStringLiteral("4"));
    // Celkovytime and outputMinutes both hold the summed minutes: 30 + 30 + 30 + 30 = 120.
    QCOMPARE(f.text("Celkovytime"), QStringLiteral("120"));
    QCOMPARE(f.main().outputMinutes(), quint16(120));
    QVERIFY(f.control<GlassButton>("ExportTl")->isEnabled());
}

// A count of 0 or a count of 201 both leave the output list empty.
void TestResultListsView::outputListNotShown_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("no entries") << 0;
    QTest::newRow("count above 200") << 201;
}

// A list shown before is cleared, header included.
void TestResultListsView::outputListNotShown()
{
    QFETCH(int, count);
    ListsFixture f;
    f.setOutputs(1, {std::begin(ExampleEntries), std::end(ExampleEntries)});
    // The first fill shows the list, so the second fill must actively clear it rather than merely
    // leave it empty.
    f.main().fillResultLists();
    f.changeRecord([count](ResultsRecord &record) { record.out(1, ResultsRecord::OutCountRow, 1) = count; });

    f.main().fillResultLists();

    QCOMPARE(f.control<QListWidget>("FrequencyOUT")->count(), 0);
    QVERIFY(f.text("PocetNalezuOut").isEmpty());
    // The minutes total drops to 0 and export is disabled along with the list.
    QCOMPARE(f.text("Celkovytime"), QStringLiteral("0"));
    QCOMPARE(f.main().outputMinutes(), quint16(0));
    QVERIFY(!f.control<GlassButton>("ExportTl")->isEnabled());
}

void TestResultListsView::stopsWithListsUnchanged_data()
{
    QTest::addColumn<bool>("noPath");
    QTest::addColumn<QString>("message");
    // The expected notice is the catalogue text with the given code substituted into its
    // placeholder.
    const auto notice = [](int index, const char *code) {
        return Catalogue::instance().text(index, 1).arg(QLatin1String(code)); // the fixture's English
    };
    // The two failure cases are an empty results path and a results file erased from disk.
    QTest::newRow("no results path") << true << notice(Msg::NoResultsFileNamed, "No Address DatKlCest 5");
    QTest::newRow("results file missing") << false << notice(Msg::ResultsMissingNoShow, "Error Data to ZapsatFr");
}

void TestResultListsView::stopsWithListsUnchanged()
{
    QFETCH(bool, noPath);
    QFETCH(QString, message);
    ListsFixture f;
    // Limit 0 fills the band lists completely, so "unchanged" compares against non-trivial
    // content.
    f.setLimit(0);
    f.setOutputs(1, {std::begin(ExampleEntries), std::end(ExampleEntries)});
    f.main().fillResultLists();
    const char *const shown[] = {"Frequency", "Frequency2", "Frequency1", "Frequency3", "FrequencyOUT"};
    QList<QStringList> before;
    for (const char *list : shown)
        before << f.lines(list);
    // These edits would change the kHz list and empty the output list if the fill went ahead, so
    // unchanged lists prove that it stopped before listing.
    f.changeRecord([](ResultsRecord &record) {
        record.band(4, 1, 1, 2) = 50;
        record.out(1, ResultsRecord::OutCountRow, 1) = 0;
    });
    if (noPath)
        f.client.setResultsPath(QString());
    else
        QVERIFY(f.env.files().erase(ResultsPath).ok());
    // Clears earlier notices so that only this fill's message is compared, and only one is
    // expected.
    f.env.dialogs.infos.clear();

    f.main().fillResultLists();

    QCOMPARE(f.env.dialogs.infos, QStringList{message});
    QList<QStringList> after;
    for (const char *list : shown)
        after << f.lines(list);
    QCOMPARE(after, before);
    // The count still shows 4 from the first fill, not the 0 now stored in the record.
    QCOMPARE(f.text("PocetNalezuOut"), QStringLiteral("4"));
    QVERIFY(f.control<QLabel>("PocitdlSCAN")->isHidden());
}

// QTEST_MAIN runs each private slot as a test, feeding the _data rows; the .moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestResultListsView)
#include "tst_resultlistsview.moc"
