// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowsFixture.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "core/text/DateTimeValue.h"
#include "core/text/MessageNumbers.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/GraphView.h"
#include "core/text/TextHelpers.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/WindowsColor.h"
#include "ui/widgets/RadioGroup.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QAccessible>
#include <QListWidget>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

using Record = ResultsRecord;

const QString ResultsPath = ResultsFile::pathFor(QStringLiteral("197503051"));
const QDateTime FirstScan(QDate(2026, 1, 1), QTime(9, 30, 0));

// The program in English with a client of `measurements` stored measurements, slot k measured k days
// before the newest, every strength 0; the limit 80 and 5 minutes per frequency.
struct AnalysisFixture : WindowsFixture
{
    explicit AnalysisFixture(int measurements, const QStringList &appearance = {})
    {
        const qint32 english = 1;
        env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&english), 4));
        if (!appearance.isEmpty())
            env.putLines(Setting::Appearance.path, appearance);
        start();
        Record record;
        record.makeEmpty(DateTimeValue::fromDateTime(FirstScan));
        record.selection(1, 1) = quint8(measurements);
        for (int slot = 1; slot <= Record::Slots; ++slot) {
            record.writeStandardCodes(slot);
            record.date(slot) = DateTimeValue::fromDateTime(FirstScan.addDays(Record::Slots - slot));
        }
        client.replaceResultsRecord(record);
        save();
        client.setResultsPath(ResultsPath);
    }

    void save()
    {
        if (!ResultsFile::write(env.files(), ResultsPath, client.resultsRecord()).ok())
            qFatal("the results file cannot be written");
    }

    AnalysisWindow &window() const { return windows().analysisWindow(); }

    template<typename T = QWidget>
    T *at(const char *name) const
    {
        T *found = window().findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The analysis window has no control %s of the expected kind", name);
        return found;
    }

    QStringList lines(const char *list) const
    {
        const QAbstractItemModel *lines = at<QAbstractItemView>(list)->model();
        QStringList result;
        for (int i = 0; i < lines->rowCount(); ++i)
            result << lines->index(i, 0).data().toString();
        return result;
    }

    QString text(const char *name) const
    {
        if (auto *edit = window().findChild<QLineEdit *>(QLatin1String(name)))
            return edit->text();
        return at<QLabel>(name)->text();
    }

    void strength(int band, int slot, int row, int percent)
    {
        changeRecord([=](Record &record) { record.band(band, slot, row, 2) = quint16(percent); });
    }

    // The output list of a slot in memory.
    void outputs(int slot, const QList<std::array<double, 3>> &entries)
    {
        changeRecord([&](Record &record) {
            for (int row = 1; row <= entries.size(); ++row) {
                for (int col = 1; col <= 3; ++col)
                    record.out(slot, row, col) = entries.at(row - 1)[col - 1];
            }
            record.out(slot, Record::OutCountRow, 1) = entries.size();
        });
    }

    // The output list of a slot as the results file holds it.
    QList<std::array<double, 3>> onDisk(int slot, const QString &path = ResultsPath) const
    {
        Record stored;
        const auto read = ResultsFile::read(env.files(), path, stored);
        if (!read || *read != ResultsFile::Found::Read)
            qFatal("the results file cannot be read");
        QList<std::array<double, 3>> entries;
        for (int row = 1; row <= int(stored.out(slot, Record::OutCountRow, 1)); ++row)
            entries.append({stored.out(slot, row, 1), stored.out(slot, row, 2), stored.out(slot, row, 3)});
        return entries;
    }

    void open() { main().openAnalysis(); }
    void choose(int range, int zoom)
    {
        at<RadioGroup>("RozsahFrekvenci")->setItemIndex(range);
        at<RadioGroup>("RozsahFrekvenciDetail")->setItemIndex(zoom);
    }
    void pick(int row) { at<QListWidget>("Frequency")->setCurrentRow(row); }
    void press(const char *button) { at<GlassButton>(button)->click(); }
};

QStringList dates(const AnalysisFixture &f, const char *prefix)
{
    QStringList texts;
    for (int i = 1; i <= 10; ++i)
        texts << f.text((QByteArray(prefix) + QByteArray::number(i)).constData());
    return texts;
}

} // namespace

class TestAnalysisWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheFirstMeasurement();
    void pagesOfTwentyFive();
    void pagesOfSeventy();
    void followsTheCurrentClient();
    void findingsOfRangeAndZoom();
    void findingsOrder();
    void limitForTheRunOnly();
    void insertOneAndTheView();
    void insertionLimits();
    void insertEverything();
    void deleteAndMinutes();
    void minutesEditorClosesOnReorder();
    void nothingSavedWhileAnotherClientLoads_data();
    void nothingSavedWhileAnotherClientLoads();
    void restartAfterAScanKeepsEachSlotsList();
    void saveFailureKeepsTheChange();
    void transferSortsAndRefreshesTheMainWindow();
    void layoutFollowsTheWidth();
    void pathogenView();
    void colours();
    void graphAtPixelRatioTwo();
    void smallerWindowsOnce();
};

// Whatever measurement was chosen when the window closed, it opens on measurement 1 with the graph,
// the lists and shownSlot all on it.
void TestAnalysisWindow::opensOnTheFirstMeasurement()
{
    AnalysisFixture f(3);
    f.strength(4, 1, 10, 90);
    f.strength(4, 3, 20, 95);
    f.client.selectMeasurement(3);
    f.open();

    QVERIFY(f.window().isVisible());
    QCOMPARE(f.window().objectName(), QStringLiteral("TForm27"));
    QCOMPARE(f.window().shownSlot(), 1);
    QCOMPARE(f.client.shownSlot(), 1);
    QCOMPARE(f.client.resultsRecord().selection(1, 2), 1);
    QCOMPARE(f.lines("Frequency"), QStringList{QStringLiteral("    10 k          90 % ")});
    const GraphView *graph = f.at<GraphView>("PaintBox1");
    QCOMPARE(graph->curve()[9].y(), 277 - 245); // row 10 at 90 % of 272
    QCOMPARE(graph->limit(), 80);
    QCOMPARE(f.text("Celkovytime"), QStringLiteral("80 %"));
    QCOMPARE(f.at<GlassButton>("Zavrit")->text(), QStringLiteral("Transfer"));
    QCOMPARE(f.at<GlassButton>("PrenosBt")->text(), QStringLiteral("Close Overview"));
}

void TestAnalysisWindow::pagesOfTwentyFive()
{
    AnalysisFixture f(25);
    f.strength(4, 21, 1, 99);
    f.open();
    auto *pages = f.at<QScrollBar>("DesiScr");
    QCOMPARE(pages->maximum(), 3);
    QCOMPARE(f.text("DesiTxtx"), QStringLiteral(" 1..10"));
    QCOMPARE(f.text("Pocetmereni"), QStringLiteral("Total number of measurements: 25"));

    pages->setValue(3);
    QCOMPARE(f.text("DesiTxtx"), QStringLiteral("21..30"));
    const QStringList shown = dates(f, "Datum");
    QVERIFY(!shown.at(4).isEmpty());
    QCOMPARE(shown.mid(5), QStringList(5, QString()));
    QCOMPARE(dates(f, "DDatum").mid(5), QStringList(5, QString()));
    QCOMPARE(f.window().shownSlot(), 21);
    QCOMPARE(f.text("Volbamereni"), QStringLiteral("Selected measurement: 21"));
    QCOMPARE(f.lines("Frequency").size(), 1);

    // An item beyond the last measurement falls back to the page's first.
    f.window().pageMeasurementChosen(4);
    QCOMPARE(f.window().shownSlot(), 25);
    QCOMPARE(f.at<RadioGroup>("Zvolenemereni")->itemIndex(), 4);
    f.window().pageMeasurementChosen(7);
    QCOMPARE(f.window().shownSlot(), 21);
    QCOMPARE(f.client.resultsRecord().selection(1, 2), 21);
    QCOMPARE(f.at<RadioGroup>("Zvolenemereni")->itemIndex(), 0);
    QCOMPARE(f.client.shownDateTime(), f.text("Zedne"));
}

void TestAnalysisWindow::pagesOfSeventy()
{
    AnalysisFixture f(70);
    f.open();
    auto *pages = f.at<QScrollBar>("DesiScr");
    QCOMPARE(pages->maximum(), 7);
    pages->setValue(7);
    QCOMPARE(f.text("DesiTxtx"), QStringLiteral("61..70"));
    QVERIFY(!dates(f, "Datum").contains(QString()));
    QCOMPARE(f.window().shownSlot(), 61);
}

void TestAnalysisWindow::followsTheCurrentClient()
{
    AnalysisFixture f(2);
    f.open();
    QCOMPARE(f.lines("Frequency"), QStringList());

    // A new scan: the main window stores it and refreshes its lists.
    f.strength(4, 1, 5, 87);
    f.main().fillResultLists();
    QCOMPARE(f.lines("Frequency"), QStringList{QStringLiteral("      5 k          87 % ")});

    // Graph pressed again while open.
    f.strength(4, 1, 6, 88);
    f.open();
    QCOMPARE(f.lines("Frequency").size(), 2);

    // Another client: while its record loads, nothing of the old one is shown or written under its name.
    f.window().pageMeasurementChosen(1);
    f.strength(4, 2, 1, 99);
    f.press("vlozitAll"); // the output list has entries, so each start of the window saves
    const QByteArray before = f.env.get(ResultsPath);
    const QString otherPath = ResultsFile::pathFor(QStringLiteral("198001011"));
    f.client.adopt(LoadedClient{otherPath, QStringLiteral("198001011"), {}, {}, {}, true});
    QVERIFY(!f.window().isVisible());
    QVERIFY(!f.env.files().exists(otherPath));
    QCOMPARE(f.env.get(ResultsPath), before);

    // Its record is loaded and announced: the window is back on it.
    f.changeRecord([](Record &record) {
        record.band(4, 1, 5, 2) = 0;
        record.band(4, 1, 6, 2) = 0;
        record.selection(1, 2) = 1;
    });
    if (!ResultsFile::write(f.env.files(), otherPath, f.client.resultsRecord()).ok())
        QFAIL("the other client's results file cannot be written");
    f.main().fillResultLists();
    QVERIFY(f.window().isVisible());
    QCOMPARE(f.lines("Frequency"), QStringList());

    // No client at all: nothing to show.
    f.client.forget();
    QVERIFY(!f.window().isVisible());
}

void TestAnalysisWindow::findingsOfRangeAndZoom()
{
    AnalysisFixture f(1);
    f.strength(1, 1, 201, 90);
    f.strength(1, 1, 300, 85);
    f.strength(1, 1, 523, 81);
    f.strength(2, 1, 1, 95);
    f.open();

    f.choose(0, 0);
    QCOMPARE(f.at<RadioGroup>("RozsahFrekvenciDetail")->count(), 11);
    QCOMPARE(f.lines("Frequency").size(), 3);
    QCOMPARE(f.text("PocetNalezu"), QStringLiteral("3"));
    QCOMPARE(f.text("PocetNalezuAll"), QStringLiteral("4"));
    QCOMPARE(f.text("CelkovyTime11"), QStringLiteral("15"));
    QCOMPARE(f.text("CelkovyTime1"), QStringLiteral("20"));

    f.choose(0, 3); // 2.00 to 2.99 Hz
    QCOMPARE(f.lines("Frequency"), (QStringList{QStringLiteral("  2.00          90 % "),
                                                 QStringLiteral("  2.99          85 % ")}));
    QCOMPARE(f.at<GraphView>("PaintBox1")->curve()[0].y(), 277 - 245);

    f.choose(1, 0); // a new range starts unzoomed
    QCOMPARE(f.at<RadioGroup>("RozsahFrekvenciDetail")->itemIndex(), 0);
    QCOMPARE(f.at<RadioGroup>("RozsahFrekvenciDetail")->count(), 10);
    QCOMPARE(f.lines("Frequency"), QStringList{QStringLiteral("  10.0            95 % ")});

    f.at<QScrollBar>("VychoziCas")->setValue(12);
    QCOMPARE(f.text("CelkovyTime1"), QStringLiteral("48"));
}

void TestAnalysisWindow::findingsOrder()
{
    AnalysisFixture f(1);
    const int strengths[] = {85, 95, 85, 99, 95};
    for (int i = 0; i < 5; ++i)
        f.strength(4, 1, i + 1, strengths[i]);
    f.open();
    f.press("PrepinacP");
    QCOMPARE(f.window().findingsOrder(), 1);
    QStringList codes;
    for (const QString &line : f.lines("Frequency"))
        codes << line.left(9).trimmed();
    QCOMPARE(codes, (QStringList{"4 k", "2 k", "5 k", "1 k", "3 k"}));
    f.press("PrepinacP"); // pressed again: still by strength
    QCOMPARE(f.lines("Frequency").first().left(9).trimmed(), QStringLiteral("4 k"));
    f.press("PrepinacF");
    QCOMPARE(f.lines("Frequency").first().left(9).trimmed(), QStringLiteral("1 k"));
}

void TestAnalysisWindow::limitForTheRunOnly()
{
    AnalysisFixture f(1);
    f.strength(4, 1, 1, 50);
    f.open();
    QCOMPARE(f.lines("Frequency").size(), 0);
    f.at<QScrollBar>("nastav_limit")->setValue(50);
    QCOMPARE(f.text("limit_ukazatel"), QStringLiteral("50"));
    QCOMPARE(f.lines("Frequency").size(), 1);
    QCOMPARE(f.client.displayLimit(), 50);
    QCOMPARE(f.at<GraphView>("PaintBox1")->limit(), 50);
    QVERIFY(f.at<QScrollBar>("nastav_limit")->isEnabled());
    QVERIFY(!f.env.files().exists(Setting::Limit.path));
}

void TestAnalysisWindow::insertOneAndTheView()
{
    AnalysisFixture f(1);
    f.strength(1, 1, 526, 87);  // 5.25 Hz
    f.strength(4, 1, 125, 90);  // 125 kHz
    f.strength(4, 1, 700, 95);
    f.open();
    QVERIFY(!f.at<GlassButton>("vlozit")->isEnabled());
    f.pick(0);
    QVERIFY(f.at<GlassButton>("vlozit")->isEnabled());
    f.press("vlozit");
    QVERIFY(!f.at<GlassButton>("vlozit")->isEnabled());
    QCOMPARE(f.lines("FrequencyOUT"), QStringList{QStringLiteral("  125   kHz      5 min.      90 % ")});
    QCOMPARE(f.onDisk(1), (QList<std::array<double, 3>>{{125000, 90, 5}}));
    QCOMPARE(f.text("PocetNalezuOut"), QStringLiteral("1"));
    QVERIFY(f.at<GlassButton>("Samazat1")->isEnabled());

    // A rebuilt list has no picked row: ">" takes nothing, not the new list's first finding.
    f.pick(0);
    f.choose(0, 0);
    f.press("vlozit");
    QCOMPARE(f.onDisk(1).size(), 1);

    f.press("vlozitAll");
    QCOMPARE(f.lines("FrequencyOUT").last(), QStringLiteral(" 5.25   Hz        5 min.      87 % "));
    QCOMPARE(f.text("CelkovytimeC"), QStringLiteral("10"));
    QCOMPARE(f.onDisk(1).size(), 2);
}

void TestAnalysisWindow::insertionLimits()
{
    AnalysisFixture f(1);
    f.changeRecord([](Record &record) {
        for (int row = 1; row <= 198; ++row)
            record.out(1, row, 1) = row;
        record.out(1, Record::OutCountRow, 1) = 198;
    });
    f.strength(4, 1, 1, 90);
    f.strength(4, 1, 2, 90);
    f.strength(4, 1, 3, 90);
    f.open();

    f.press("vlozitAll"); // three do not fit
    QCOMPARE(f.env.dialogs.infos, QStringList{f.window().catalogueText(Msg::ProgramFull)});
    QCOMPARE(f.onDisk(1).size(), 198);

    f.at<RadioGroup>("RozsahFrekvenciDetail")->setItemIndex(1);
    f.at<QScrollBar>("nastav_limit")->setValue(91);
    f.strength(4, 1, 3, 0);
    f.at<QScrollBar>("nastav_limit")->setValue(90); // two findings now
    f.press("vlozitAll");
    QCOMPARE(f.onDisk(1).size(), 200);
    QCOMPARE(f.env.dialogs.infos.size(), 1);

    f.pick(0);
    f.press("vlozit");
    QCOMPARE(f.env.dialogs.infos.size(), 2);
    QCOMPARE(f.onDisk(1).size(), 200);
}

void TestAnalysisWindow::insertEverything()
{
    AnalysisFixture f(3);
    f.strength(4, 1, 7, 80);
    f.strength(1, 1, 784, 90); // 7.83 Hz
    f.strength(3, 1, 1, 100);  // 100 Hz
    f.strength(2, 1, 5, 79);   // below the limit
    f.strength(1, 1, 2, 85);   // 0.01 Hz
    f.open();
    f.choose(2, 4); // the zoom does not matter

    f.env.dialogs.answers.enqueue(false);
    f.press("vlozitAllAll");
    QCOMPARE(f.env.dialogs.questions, QStringList{QStringLiteral("Add the findings of all bands to the program?")});
    QCOMPARE(f.onDisk(1).size(), 0);

    f.env.dialogs.answers.enqueue(true);
    f.press("vlozitAllAll");
    const QList<std::array<double, 3>> expected{{0.01, 85, 5}, {7.83, 90, 5}, {100, 100, 5}, {7000, 80, 5}};
    QCOMPARE(f.onDisk(1), expected);
    QCOMPARE(f.lines("FrequencyOUT"), (QStringList{QStringLiteral(" 0.01   Hz        5 min.      85 % "),
                                                    QStringLiteral(" 7.83   Hz        5 min.      90 % "),
                                                    QStringLiteral("   100  Hz        5 min.      100 % "),
                                                    QStringLiteral("      7   kHz      5 min.      80 % ")}));
    QCOMPARE(f.env.dialogs.infos, QStringList());

    // 199 entries and four findings: one goes in, then the program is full.
    f.changeRecord([](Record &record) { record.out(1, Record::OutCountRow, 1) = 199; });
    f.open();
    f.env.dialogs.answers.enqueue(true);
    f.press("vlozitAllAll");
    QCOMPARE(f.onDisk(1).size(), 200);
    QCOMPARE(f.onDisk(1).last()[0], 0.01);
    QCOMPARE(f.env.dialogs.infos, QStringList{f.window().catalogueText(Msg::ProgramFull)});
}

void TestAnalysisWindow::deleteAndMinutes()
{
    AnalysisFixture f(1);
    const int strengths[] = {70, 95, 60, 80};
    for (int i = 0; i < 4; ++i)
        f.strength(3, 1, i + 1, strengths[i]);
    f.open();
    f.at<QScrollBar>("nastav_limit")->setValue(50);
    f.choose(2, 0);
    f.press("vlozitAll");
    QCOMPARE(f.onDisk(1).size(), 4);

    f.press("PrepinacOUTP"); // by strength
    f.at<QListWidget>("FrequencyOUT")->setCurrentRow(0);
    f.press("Samazat1"); // the last one goes, the weakest, not the selected
    QList<double> percents;
    for (const auto &entry : f.onDisk(1))
        percents << entry[1];
    QCOMPARE(percents, (QList<double>{95, 80, 70}));

    f.at<QListWidget>("FrequencyOUT")->setCurrentRow(1);
    f.window().outputEntryClicked();
    QVERIFY(f.at<QWidget>("Panel5")->isVisibleTo(&f.window()));
    QCOMPARE(f.at<QScrollBar>("VychoziCas1")->value(), 5);
    f.at<QScrollBar>("VychoziCas1")->setValue(0);
    QCOMPARE(f.text("VychoziCasC1"), QStringLiteral("0"));
    f.press("VychoziCasOK");
    QVERIFY(!f.at<QWidget>("Panel5")->isVisibleTo(&f.window()));
    QCOMPARE(f.onDisk(1).at(1)[2], 0.0);
    QCOMPARE(f.text("CelkovytimeC"), QStringLiteral("10"));

    f.env.dialogs.answers.enqueue(false);
    f.press("SmazatAll");
    QCOMPARE(f.onDisk(1).size(), 3);
    f.env.dialogs.answers.enqueue(true);
    f.press("SmazatAll");
    QCOMPARE(f.env.dialogs.questions.last(),
             QStringLiteral("Do you want to delete all entries of the program?"));
    QCOMPARE(f.onDisk(1).size(), 0);
    QCOMPARE(f.lines("FrequencyOUT"), QStringList());
    QVERIFY(!f.at<GlassButton>("Samazat1")->isEnabled());
    QCOMPARE(f.client.resultsRecord().out(1, Record::OutCountRow, 1), 0.0);
}

// A re-sort moves the entry the minutes editor was opened on: the editor closes rather than set the
// minutes of the entry that takes its row.
void TestAnalysisWindow::minutesEditorClosesOnReorder()
{
    AnalysisFixture f(1);
    f.outputs(1, {{1000, 80, 5}, {2000, 95, 5}});
    f.save();
    f.open();
    f.at<QListWidget>("FrequencyOUT")->setCurrentRow(0);
    f.window().outputEntryClicked();
    f.at<QScrollBar>("VychoziCas1")->setValue(9);

    f.press("PrepinacOUTP"); // by strength: the entry moves to the second row
    QVERIFY(!f.at<QWidget>("Panel5")->isVisibleTo(&f.window()));
    f.press("VychoziCasOK");

    QCOMPARE(f.onDisk(1), (QList<std::array<double, 3>>{{2000, 95, 5}, {1000, 80, 5}}));
}

void TestAnalysisWindow::nothingSavedWhileAnotherClientLoads_data()
{
    QTest::addColumn<QByteArray>("command");
    for (const char *command : {"vlozitAll", "vlozitAllAll", "SmazatAll", "PrepinacOUTP", "PrepinacOUTPF",
                                "VychoziCasOK", "Zavrit"})
        QTest::newRow(command) << QByteArray(command);
    QTest::newRow("window frame") << QByteArray();
}

// The window comes back on another client and pauses before it loads that client's lists: a command
// pressed in the pause finds the previous client's list and must not save it under the new client.
void TestAnalysisWindow::nothingSavedWhileAnotherClientLoads()
{
    QFETCH(QByteArray, command);
    AnalysisFixture f(1);
    f.strength(4, 1, 1, 90);
    f.outputs(1, {{2000, 95, 5}});
    f.save();
    f.open();
    f.at<QListWidget>("FrequencyOUT")->setCurrentRow(0);
    f.window().outputEntryClicked(); // the minutes editor open on the previous client's entry
    f.at<QScrollBar>("VychoziCas1")->setValue(1);

    const QString otherPath = ResultsFile::pathFor(QStringLiteral("198001011"));
    f.client.adopt(LoadedClient{otherPath, QStringLiteral("198001011"), {}, {}, {}, true});
    f.strength(4, 1, 1, 0);
    f.outputs(1, {{7.83, 80, 12}});
    if (!ResultsFile::write(f.env.files(), otherPath, f.client.resultsRecord()).ok())
        QFAIL("the other client's results file cannot be written");
    const QList<std::array<double, 3>> ownList{{7.83, 80, 12}};
    f.env.dialogs.answers << true << true;
    f.env.waits.duringNextWait([&] {
        if (command.isEmpty())
            f.window().close();
        else
            f.press(command.constData());
    });

    f.main().fillResultLists(); // its record is announced: the window starts on it

    QCOMPARE(f.onDisk(1, otherPath), ownList);
    QCOMPARE(f.env.dialogs.questions, QStringList());
    QVERIFY(f.window().isVisible());
    QCOMPARE(f.lines("FrequencyOUT").size(), 1);
    QCOMPARE(f.onDisk(1), (QList<std::array<double, 3>>{{2000, 95, 5}}));
    // Ready: the commands are back, and the minutes editor no longer points into the list before.
    QVERIFY(f.at<GlassButton>("Zavrit")->isEnabled());
    QVERIFY(f.at<GlassButton>("VychoziCasOK")->isEnabled());
    f.press("VychoziCasOK");
    QCOMPARE(f.onDisk(1, otherPath), ownList);
}

// A scan moves the list with its measurement to slot 2 and restarts the window on the new slot 1;
// a command pressed in its pause must not save slot 2's list into slot 1, and later inserts go to
// slot 1 only.
void TestAnalysisWindow::restartAfterAScanKeepsEachSlotsList()
{
    AnalysisFixture f(1);
    f.strength(4, 1, 1, 90);
    const QList<std::array<double, 3>> previous{{2000, 95, 5}};
    f.outputs(1, previous);
    f.save();
    f.open();

    f.changeRecord([](Record &record) { record.selection(1, 1) = 2; });
    f.outputs(2, previous);
    f.outputs(1, {});
    f.save();
    f.env.waits.duringNextWait([&] { f.press("vlozitAll"); });
    f.open();

    QCOMPARE(f.onDisk(1), (QList<std::array<double, 3>>{}));
    QCOMPARE(f.onDisk(2), previous);
    f.press("vlozitAll");
    QCOMPARE(f.onDisk(1), (QList<std::array<double, 3>>{{1000, 90, 5}}));
    QCOMPARE(f.onDisk(2), previous);
}

// A save that fails is reported with the file's name; the lists in memory keep the change and the
// file keeps what it had.
void TestAnalysisWindow::saveFailureKeepsTheChange()
{
    AnalysisFixture f(1);
    f.strength(4, 1, 1, 90);
    f.open();
    const QString native = f.env.files().nativePath(ResultsPath);
    QVERIFY(QFile::remove(native));
    QVERIFY(QDir().mkdir(native)); // a directory where the file should be: no file can replace it

    f.pick(0);
    f.press("vlozit");
    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY(f.env.dialogs.infos.first().contains(ResultsPath));
    QCOMPARE(f.client.resultsRecord().out(1, Record::OutCountRow, 1), 1.0);
    QCOMPARE(f.lines("FrequencyOUT").size(), 1);
}

void TestAnalysisWindow::transferSortsAndRefreshesTheMainWindow()
{
    AnalysisFixture f(2);
    f.strength(4, 2, 1, 85);
    f.strength(4, 2, 2, 95);
    f.env.putFlag(Setting::SortOutputs.path);
    f.open();
    f.window().pageMeasurementChosen(1);
    f.press("vlozitAll");
    QCOMPARE(f.onDisk(2).first()[0], 1000.0);

    f.press("Zavrit");
    QVERIFY(!f.window().isVisible());
    QCOMPARE(f.onDisk(2).first()[0], 2000.0); // by strength
    Record stored;
    QVERIFY(ResultsFile::read(f.env.files(), ResultsPath, stored).ok());
    QCOMPARE(stored.selection(1, 2), 2);
    const QListWidget *mainList = f.control<QListWidget>("FrequencyOUT");
    QCOMPARE(mainList->count(), 6 + 2);
    QCOMPARE(f.control<QLineEdit>("PocetNalezuOut")->text(), QStringLiteral("2"));

    // Closed by its frame, the window hands the list over all the same.
    f.open();
    f.window().pageMeasurementChosen(1);
    f.press("Samazat1");
    f.window().close();
    QCOMPARE(f.control<QLineEdit>("PocetNalezuOut")->text(), QStringLiteral("1"));
}

void TestAnalysisWindow::layoutFollowsTheWidth()
{
    AnalysisFixture f(1);
    f.open();
    f.window().resize(1600, 700);
    QCoreApplication::processEvents();
    QCOMPARE(f.at<QWidget>("RozsahFrekvenci")->x(), 288);
    QCOMPARE(f.at<QWidget>("Panel3")->x(), 608);
    QCOMPARE(f.at<QWidget>("PaintBox1")->width(), 1600);
    QCOMPARE(f.at<QWidget>("PanelAntropie")->width(), 1600);
    QCOMPARE(f.at<QWidget>("Panel3")->height(), f.at<QWidget>("FrequencyOUT")->height());
    QCOMPARE(f.at<GraphView>("PaintBox1")->curve().back().x(), 30 + 1600 - 35);
}

void TestAnalysisWindow::pathogenView()
{
    AnalysisFixture f(1);
    f.env.putLines(Setting::PathogenList.path,
                   {QStringLiteral("700jjjmezerajjj800;Example"), QStringLiteral("900jjjmezerajjj950;Other")});
    f.strength(3, 1, 651, 90); // 750 Hz
    f.open();
    f.choose(2, 0);
    f.press("vlozitAll");
    auto *exportCommand = f.control<GlassButton>("ExportTl");
    exportCommand->setEnabled(false);

    f.press("PatogenyTl");
    QVERIFY(f.at<QWidget>("FrequencyOUTPatog")->isVisibleTo(&f.window()));
    QVERIFY(f.at<QWidget>("Panel6")->isVisibleTo(&f.window()));
    QCOMPARE(f.at<QWidget>("Panel6")->x(), 936 - 30 - 25);
    QCOMPARE(f.lines("FrequencyOUTPatog"),
             (QStringList{QStringLiteral(" 750.00   Hz        90 %"), QStringLiteral("Example; ")}));
    QVERIFY(exportCommand->isEnabled());

    // The lines are walked and picked by keyboard, and read out, as in any list.
    auto *matches = f.at<QAbstractItemView>("FrequencyOUTPatog");
    QTest::keyClick(matches, Qt::Key_Down);
    QTest::keyClick(matches, Qt::Key_Down);
    QCOMPARE(matches->currentIndex().row(), 1);
    QVERIFY(matches->selectionModel()->isRowSelected(1));
    QCOMPARE(QAccessible::queryAccessibleInterface(matches)->child(1)->text(QAccessible::Name),
             QStringLiteral("Example; "));

    f.at<QSlider>("SeradPatogeny")->setValue(2);
    QCOMPARE(f.lines("FrequencyOUTPatog"), QStringList{QStringLiteral("700     -     800 Hz   Example")});

    // A malformed line is reported; the lines before it stay.
    f.env.putLines(Setting::PathogenList.path, {QStringLiteral("700jjjmezerajjj800;Example"), QStringLiteral("x")});
    f.at<QSlider>("SeradPatogeny")->setValue(1);
    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY(f.lines("FrequencyOUTPatog").contains(QStringLiteral("Example; ")));

    f.press("ClosePatogeny");
    QVERIFY(!f.at<QWidget>("FrequencyOUTPatog")->isVisibleTo(&f.window()));

    // Without entries the lookup only switches the export off.
    f.env.dialogs.answers.enqueue(true);
    f.press("SmazatAll");
    f.window().lookUpPathogens();
    QVERIFY(!exportCommand->isEnabled());
}

void TestAnalysisWindow::colours()
{
    {
        AnalysisFixture f(1);
        f.open();
        QCOMPARE(f.at<ColorPanel>("Panel1")->color(), QColor(192, 192, 192));
        QCOMPARE(f.window().palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(f.at<QListWidget>("Frequency")->palette().color(QPalette::Base), QColor(233, 233, 233));
        QCOMPARE(f.at<QLineEdit>("PocetNalezu")->palette().color(QPalette::Base), QColor(233, 233, 233));
    }
    // The appearance file: window colour 4, no list colour, field colour 2.
    AnalysisFixture f(1, {QStringLiteral("Name"), QString(), QString(), QStringLiteral("4"), QStringLiteral("0"),
                          QStringLiteral("2"), QString()});
    f.open();
    const QColor window = fromWindowsColor(TextHelpers::appearanceColour(QStringLiteral("4")));
    const QColor fields = fromWindowsColor(TextHelpers::appearanceColour(QStringLiteral("2")));
    QCOMPARE(f.at<ColorPanel>("PanelAntropie")->color(), window);
    QVERIFY(f.at<QListWidget>("FrequencyOUT")->palette().color(QPalette::Base) != QColor(233, 233, 233));
    QCOMPARE(f.at<QLineEdit>("CelkovytimeC")->palette().color(QPalette::Base), fields);
    QCOMPARE(f.at<ColorPanel>("Panel4")->color(), fields);
}

// The graph paints in logical pixels: on a surface of twice the pixels the lines lie at twice the
// coordinates, drawn with twice the pixels, not scaled up from a small picture.
void TestAnalysisWindow::graphAtPixelRatioTwo()
{
    AnalysisFixture f(1);
    f.strength(4, 1, 500, 100);
    f.open();
    const GraphView *graph = f.at<GraphView>("PaintBox1");
    QImage image(graph->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    {
        QPainter painter(&image);
        graph->paint(painter);
    }
    const int limitY = 277 - 217; // 80 % of 272, truncated
    QCOMPARE(image.pixelColor(2 * 300, 2 * limitY), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(2 * 300, 2 * limitY + 3), QColor(Qt::white)); // a line of 2 logical pixels
    const QPoint peak = graph->curve()[499];
    QCOMPARE(peak.y(), 5);
    QCOMPARE(image.pixelColor(2 * peak.x(), 2 * 20).blue(), 255); // the blue curve climbs to the top
}

// "Smaller windows" scales the window once, not again at every showing.
void TestAnalysisWindow::smallerWindowsOnce()
{
    AnalysisFixture f(1);
    f.env.putFlag(Setting::SmallerWindows.path);
    f.open();
    QCOMPARE(f.window().size(), QSize(973, 491));
    QCOMPARE(f.at<QWidget>("PaintBox1")->height(), 240);
    f.press("Zavrit");
    f.open();
    QCOMPARE(f.window().size(), QSize(973, 491));
    QCOMPARE(f.at<QWidget>("PaintBox1")->width(), 973);
}

QTEST_MAIN(TestAnalysisWindow)
#include "tst_analysiswindow.moc"
