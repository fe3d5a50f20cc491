// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CaptionFit.h"
#include "support/GeneratedPractice.h"
#include "support/WindowsFixture.h"
#include "core/files/SettingFiles.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/clients/ClientFinderDialog.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/settings/AppearanceWindow.h"
#include "ui/settings/DataLocationWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/widgets/GlassButton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// Stored as one byte in the FontScale setting, so 12 fits in a quint8.
constexpr quint8 LargestFontSize = 12; // the top of the settings window's font size bar
const QString FirstRecord = QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\Dvořák1 Jiří 05031975.txt");

// The program at the largest font size in one language, with a client of three measurements open.
struct LargestFontFixture : WindowsFixture
{
    explicit LargestFontFixture(qint32 language)
    {
        generatePractice(env, 1, 3);
        // The language goes in as the four raw bytes of the qint32, in host byte order. For
        // example, 1 is stored as the value 1 in a four-byte field.
        env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&language), sizeof language));
        env.put(Setting::FontScale.path, QByteArray(1, char(LargestFontSize)));
        start();
        main().show();
        // The file dialog answer is queued before the click, so the dialog that the Otevrit button
        // opens returns this record at once.
        env.dialogs.files.enqueue(FirstRecord);
        click(main(), "Otevrit");
    }

    static void click(QWidget &window, const char *name)
    {
        auto *found = window.findChild<QWidget *>(QLatin1String(name));
        if (!found)
            qFatal("The window has no control %s", name);
        // Clicks 6 pixels in from the left edge, at half the height. For a control 30 pixels tall,
        // that is (6, 15).
        QTest::mouseClick(found, Qt::LeftButton, {}, QPoint(6, found->height() / 2));
    }

    // What the window cuts, each line prefixed with the window's name.
    static QStringList cutIn(const QWidget &window)
    {
        // cutCaptions gives one line per cut caption; the window's object name is prefixed so the
        // final report shows where each one is.
        QStringList cut = cutCaptions(window);
        for (QString &line : cut)
            line.prepend(window.objectName() + QLatin1String(": "));
        return cut;
    }
};

} // namespace

class TestCaptionFit : public QObject
{
    Q_OBJECT

private slots:
    void everyCaptionFitsAtTheLargestFontSize_data();
    void everyCaptionFitsAtTheLargestFontSize();
};

void TestCaptionFit::everyCaptionFitsAtTheLargestFontSize_data()
{
    QTest::addColumn<qint32>("language");
    const char *names[] = {"cs", "en", "de", "sv", "ru"};
    // The row index itself is the stored language, so the order of names decides which language
    // each row tests.
    for (qint32 language = 0; language < qint32(std::size(names)); ++language)
        QTest::newRow(names[language]) << language;
}

void TestCaptionFit::everyCaptionFitsAtTheLargestFontSize()
{
    QFETCH(qint32, language);
    LargestFontFixture f(language);
    // Confirms the queued record was opened before any window is inspected.
    QVERIFY(!f.client.recordPath().isEmpty());
    QStringList cut = f.cutIn(f.main());

    f.click(f.main(), "EditN");
    QVERIFY(f.windows().recordWindow().isVisible());
    cut << f.cutIn(f.windows().recordWindow());
    // Each window is inspected while visible and hidden before the next one is opened from the
    // same parent.
    f.windows().recordWindow().hide();

    AnalysisWindow &analysis = f.windows().analysisWindow();
    f.click(f.main(), "GrafEdit");
    QVERIFY(analysis.isVisible());
    // The analysis window is checked twice: once as opened, and again after its extra parts are
    // shown.
    cut << f.cutIn(analysis);
    f.click(analysis, "vlozitAll"); // the findings in view into the output list
    f.click(analysis, "AntropieTl"); // the measurement history over the graph
    analysis.findChild<QWidget *>(QStringLiteral("Panel5"))->show(); // the minutes editor
    cut << f.cutIn(analysis);
    f.click(analysis, "Progress");
    QVERIFY(f.windows().progressWindow().isVisible());
    cut << f.cutIn(f.windows().progressWindow());
    f.windows().progressWindow().hide();
    f.click(analysis, "Zavrit"); // back to the main window, which shows the output list now
    cut << f.cutIn(f.main());

    SettingsWindow &settings = f.windows().settingsWindow();
    f.click(f.main(), "Adresar");
    QVERIFY(settings.isVisible());
    cut << f.cutIn(settings);
    f.click(settings, "ResetAll");
    QVERIFY(f.windows().appearanceWindow().isVisible());
    cut << f.cutIn(f.windows().appearanceWindow());
    f.windows().appearanceWindow().hide();
    f.click(settings, "Image1");
    QVERIFY(f.windows().languageWindow().isVisible());
    cut << f.cutIn(f.windows().languageWindow());
    f.windows().languageWindow().hide();
    f.click(settings, "DataPlace");
    QVERIFY(f.windows().dataLocationWindow().isVisible());
    cut << f.cutIn(f.windows().dataLocationWindow());

    // The finder is built by hand with the fixture's files, dialogs and language, parented to the
    // main window.
    ClientIndex index;
    ClientFinderDialog finder(f.env.files(), f.env.dialogs, index, language, &f.main()); // as the main window opens it
    QSignalSpy listed(&finder, &ClientFinderDialog::listed);
    finder.startListing(QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\"));
    // Showing it before the listed signal could catch an empty list; the wait gives up after five
    // seconds and fails the row.
    QVERIFY(listed.wait(5000));
    finder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finder));
    cut << f.cutIn(finder);

    // Every cut line is printed before the check, so a failure report names each caption, not only
    // the total.
    for (const QString &line : std::as_const(cut))
        qWarning("cut: %s", qPrintable(line));
    QVERIFY2(cut.isEmpty(), "captions are cut, each named above");
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
