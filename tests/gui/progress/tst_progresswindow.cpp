// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SampleClient.h"
#include "support/WindowsFixture.h"
#include "core/files/SettingFiles.h"
#include "core/text/DateTimeValue.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/progress/ProgressChartView.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

using Record = ResultsRecord;

// The oldest measurement's time; the newer ones follow it at weekly steps.
const QDateTime FirstScan(QDate(2026, 1, 5), QTime(9, 30, 0));
// Slots 1 to 3 are filled, and this count is written into selection(1, 1).
constexpr int Measurements = 3;
constexpr int Hz150Row = 51; // band 3

// The program in English with the sample client open: three measurements a week apart whose
// 150 Hz strength rises from 60 to 90 per cent; the newest has an output list of 150 Hz and 7.83 Hz.
struct ProgressFixture : WindowsFixture
{
    // English is chosen before start so that every window is built in English.
    ProgressFixture()
    {
        const qint32 english = 1;
        // The language setting is a 4-byte integer written in host byte order.
        env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&english), 4));
        registerSampleClient(env);
        start();
        Record record;
        record.makeEmpty(DateTimeValue::fromDateTime(FirstScan));
        record.selection(1, 1) = Measurements;
        for (int slot = 1; slot <= Measurements; ++slot) {
            record.writeStandardCodes(slot);
            // Slot 1 is newest: slot 1 is FirstScan plus 14 days, slot 2 plus 7, slot 3 FirstScan
            // itself.
            record.date(slot) = DateTimeValue::fromDateTime(FirstScan.addDays(7 * (Measurements - slot)));
            // 150 Hz strength falls with the slot number: 90, 75, 60.
            record.band(3, slot, Hz150Row, 2) = quint16(90 - 15 * (slot - 1));
            // The same 85 in every slot at band 4, row 120: the 120 kHz finding picked in several
            // tests.
            record.band(4, slot, 120, 2) = 85;
        }
        // Each output entry is frequency, strength and a third figure.
        const double entries[][3] = {{150, 90, 10}, {7.83, 40, 5}};
        for (int row = 1; row <= 2; ++row) {
            for (int col = 1; col <= 3; ++col)
                record.out(1, row, col) = entries[row - 1][col - 1];
        }
        // The count row tells how many output rows are in use.
        record.out(1, Record::OutCountRow, 1) = 2;
        // The file and the in-memory record hold the same measurements, and measurement 1 is
        // shown.
        client.chooseRecord(RecordPath);
        client.setResultsPath(ResultsPath);
        if (!ResultsFile::write(env.files(), ResultsPath, record).ok())
            qFatal("the results file cannot be written");
        client.replaceResultsRecord(record);
        client.chooseMeasurement(1, QString());
    }

    ProgressWindow &window() const { return windows().progressWindow(); }

    // Finds a control by object name and kind. qFatal stops the run at once if it is missing or of
    // another kind, instead of crashing later on null.
    template<typename T = QWidget>
    T *at(const char *name) const
    {
        T *found = window().findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The progress window has no control %s of the expected kind", name);
        return found;
    }

    QTableWidget *table() const { return at<QTableWidget>("ProgressTable"); }
    QStringList header() const
    {
        QStringList texts;
        for (int c = 0; c < table()->columnCount(); ++c)
            texts << table()->horizontalHeaderItem(c)->text();
        return texts;
    }
    QStringList column(int c) const
    {
        QStringList texts;
        // Assumes every cell holds an item; an empty cell would be a null dereference.
        for (int r = 0; r < table()->rowCount(); ++r)
            texts << table()->item(r, c)->text();
        return texts;
    }
    // Types into the frequency picker as a user would, ending with Return.
    void type(const QString &text)
    {
        QComboBox *picker = at<QComboBox>("ProgressFrequency");
        picker->setFocus();
        picker->setEditText(text);
        QTest::keyClick(picker, Qt::Key_Return);
    }
};

} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowOpensItWithTheFigures();
    void noClientNoProgress();
    void picksFromTheOutputListAndTheFindings();
    void typedFrequency_data();
    void typedFrequency();
    void analysisWindowOpensItOnThePickedFinding();
    void keyboardAndScreenReader();
    void followsTheShownMeasurementsOutputList();
};

void TestProgressWindow::mainWindowOpensItWithTheFigures()
{
    ProgressFixture f;
    // The button is clicked on the main window.
    QTest::mouseClick(f.control<GlassButton>("Progress"), Qt::LeftButton);
    QVERIFY(f.window().isVisible());
    QCOMPARE(f.control<GlassButton>("Progress")->text(), QStringLiteral("Progress"));
    QVERIFY(f.window().windowTitle().startsWith(QStringLiteral("Progress over time")));
    QCOMPARE(f.header(), (QStringList{"No.", "Date", u"Band 1–1000 kHz"_qs, u"Band 100–999 Hz"_qs,
                                      u"Band 10.0–99.9 Hz"_qs, u"Band 0.00–9.99 Hz"_qs, "Minutes",
                                      "Strength of 150 Hz (%)"}));
    // Rows run from newest to oldest.
    QCOMPARE(f.column(0), (QStringList{"1", "2", "3"})); // newest first, as the lists run
    QCOMPARE(f.column(3), (QStringList{"1", "0", "0"})); // 60 and 75 % stay below the limit of 80
    QCOMPARE(f.column(2), (QStringList{"1", "1", "1"}));
    // Minutes appear only for the newest measurement: 15, the sum of its entries' third figures,
    // 10 + 5.
    QCOMPARE(f.column(6), (QStringList{"15", "0", "0"}));
    QCOMPARE(f.column(7), (QStringList{"90", "75", "60"}));
    const auto *findings = f.at<ProgressChartView>("ProgressFindings");
    // Four curves, matching the four legend items; the fourth has a point for each measurement.
    QCOMPARE(findings->chart().curves.size(), 4);
    QCOMPARE(findings->chart().curves.at(3).size(), Measurements);
    // The legend stands above the plot: no curve or dot beneath it.
    const int legendBottom = findings->legendItems().last().bottom();
    QCOMPARE(findings->legendItems().size(), 4);
    for (const QList<QPoint> &curve : findings->chart().curves) {
        for (const QPoint &point : curve)
            QVERIFY(point.y() + findings->legendHeight() - 4 > legendBottom); // the dot's radius included
    }
    // No legend item is clipped by the view.
    for (const QRect &item : findings->legendItems())
        QVERIFY(findings->rect().contains(item));
    QVERIFY(f.at<ProgressChartView>("ProgressStrength")->chart().limit.has_value());
}

void TestProgressWindow::noClientNoProgress()
{
    ProgressFixture f;
    // Forgets the open client before the click, so there is no measurement to show.
    f.client.forget();
    QTest::mouseClick(f.control<GlassButton>("Progress"), Qt::LeftButton);
    QVERIFY(!f.window().isVisible());
    QCOMPARE(f.env.dialogs.infos, QStringList{QStringLiteral("No client with a measurement is open.")});
}

// The output entries come first, then the findings at the limit by strength, each frequency once.
void TestProgressWindow::picksFromTheOutputListAndTheFindings()
{
    ProgressFixture f;
    f.window().open();
    QComboBox *picker = f.at<QComboBox>("ProgressFrequency");
    QStringList items;
    for (int i = 0; i < picker->count(); ++i)
        items << picker->itemText(i);
    // The output entries come in list order, then an empty separator item, then the findings.
    QCOMPARE(items, (QStringList{"150 Hz   90 %", "7.83 Hz   40 %", QString(), "120 kHz   85 %"}));
    picker->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, so the user's pick is emitted by hand.
    emit picker->activated(3);
    QCOMPARE(f.window().followed(), std::optional(Progress::fromCode(4, 120)));
    QCOMPARE(f.header().last(), QStringLiteral("Strength of 120 kHz (%)"));
    // The 120 kHz strength is the same 85 in all three measurements.
    QCOMPARE(f.column(7), (QStringList{"85", "85", "85"}));
}

void TestProgressWindow::typedFrequency_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("followed"); // empty: refused
    // A decimal comma is read like a point.
    QTest::newRow("Hz with a decimal comma") << "7,83 Hz" << "7.83 Hz";
    QTest::newRow("kHz") << "120k" << "120 kHz";
    QTest::newRow("an entry's text") << "150 Hz   90 %" << "150 Hz";
    QTest::newRow("no number") << "abc" << "";
    QTest::newRow("beyond the bands") << "2000 kHz" << "";
    // At each band edge, and either side of it.
    QTest::newRow("under 9.995 Hz") << "9.99499" << "9.99 Hz";
    QTest::newRow("9.995 Hz") << "9.995" << "10.0 Hz";
    QTest::newRow("under 99.95 Hz") << "99.9499" << "99.9 Hz";
    QTest::newRow("99.95 Hz") << "99.95" << "100 Hz";
    QTest::newRow("under 999.5 Hz") << "999.499" << "999 Hz";
    QTest::newRow("999.5 Hz") << "999.5" << "1 kHz";
    QTest::newRow("under 1000.5 kHz") << "1000.499 kHz" << "1000 kHz";
    // 1000.5 kHz rounds past the top of the highest band and is refused.
    QTest::newRow("1000.5 kHz") << "1000.5 kHz" << "";
}

void TestProgressWindow::typedFrequency()
{
    QFETCH(QString, typed);
    QFETCH(QString, followed);
    ProgressFixture f;
    f.window().open();
    f.type(typed);
    // Enter presses "Show", which acts once its press is drawn.
    if (followed.isEmpty()) {
        // QTRY keeps the event loop running until the delayed Show has acted, or until it times
        // out.
        QTRY_COMPARE(f.env.dialogs.infos.size(), 1);
        QVERIFY(f.env.dialogs.infos.first().contains(typed));
        // A refused entry leaves the first output entry, followed since opening, in place.
        QCOMPARE(f.window().followed()->text(), QStringLiteral("150 Hz")); // what it followed before
    } else {
        QTRY_COMPARE(f.window().followed()->text(), followed);
        QCOMPARE(f.header().last(), QStringLiteral("Strength of %1 (%)").arg(followed));
        QVERIFY(f.env.dialogs.infos.isEmpty());
    }
}

void TestProgressWindow::analysisWindowOpensItOnThePickedFinding()
{
    ProgressFixture f;
    f.main().openAnalysis();
    AnalysisWindow &analysis = f.windows().analysisWindow();
    // Item index 3 is the fourth radio item.
    analysis.findChild<RadioGroup *>(QStringLiteral("RozsahFrekvenci"))->setItemIndex(3); // band 4
    // Row 0 of band 4 is its one finding, 120 kHz, written by the fixture.
    analysis.findChild<QListWidget *>(QStringLiteral("Frequency"))->setCurrentRow(0);
    QTest::mouseClick(analysis.findChild<GlassButton *>(QStringLiteral("Progress")), Qt::LeftButton);
    QVERIFY(f.window().isVisible());
    QCOMPARE(f.window().followed(), std::optional(Progress::fromCode(4, 120)));
    QCOMPARE(analysis.findChild<GlassButton *>(QStringLiteral("Progress"))->text(), QStringLiteral("Progress"));
}

void TestProgressWindow::keyboardAndScreenReader()
{
    ProgressFixture f;
    f.window().open();
    // Opening puts the focus on the frequency picker.
    QCOMPARE(f.window().focusWidget(), f.at<QComboBox>("ProgressFrequency"));
    for (const char *name : {"ProgressFrequency", "ProgressTable", "ProgressFindings", "ProgressMinutes",
                             "ProgressStrength"})
        QVERIFY2(!f.at(name)->accessibleName().isEmpty(), name);
    QCOMPARE(f.at("ProgressTable")->accessibleName(), QStringLiteral("Figures of the progress"));
    // Tab goes from the picker to Show, Table and Close, passing over the three charts.
    for (const char *next : {"ProgressShow", "ProgressTable", "ProgressClose"}) {
        QTest::keyClick(f.window().focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.window().focusWidget(), f.at(next));
    }
    // Escape closes the window; QTRY waits for the close to take effect.
    QTest::keyClick(&f.window(), Qt::Key_Escape);
    QTRY_VERIFY(!f.window().isVisible());
}

// An entry added in the analysis window is offered at once.
void TestProgressWindow::followsTheShownMeasurementsOutputList()
{
    ProgressFixture f;
    f.window().open();
    // A copy of measurement 1's output rows, changed and then stored through the client.
    Record::OutputRows rows = f.client.resultsRecord().outputRows(1);
    // A third entry is put after the two existing ones.
    rows[2] = {45.5, 88, 5};
    // The count row goes up to 3 to match.
    rows[Record::OutCountRow - 1][0] = 3;
    f.client.storeOutputList(1, rows);
    // The new entry takes index 2, before the separator.
    QCOMPARE(f.at<QComboBox>("ProgressFrequency")->itemText(2), QStringLiteral("45.5 Hz   88 %"));
    // The newest minutes rise from 15 to 20 with the new entry's 5.
    QCOMPARE(f.column(6).first(), QStringLiteral("20")); // the newest measurement
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
