// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DriveMap.h"
#include "ui/windows/Look.h"
#include "ui/windows/QtDialogs.h"
#include "core/text/QtTranslations.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace orvex;

namespace {

// Answers the next message box with its No button once it shows, noting its button captions.
void answerNoWhenShown(QStringList *captions)
{
    // Checks that a QtTranslations object installs Qt's translations for the standard buttons and
    // the file dialog that QtDialogs shows, and that nothing remains installed once it is
    // destroyed. Both helpers post a zero-delay timer before a modal call. The timer fires inside
    // the dialog's own event loop, finds the dialog as the active modal widget, copies its texts
    // and closes it, so the call returns. A question whose text names its two answers gets them as
    // captions instead of Yes and No.
    QTimer::singleShot(0, [captions] {
        // The timer runs once the modal loop has started, so the box is the active modal widget by
        // then; if none is, it does nothing.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *captions = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
        // Clicking No ends the modal loop, so question() returns false.
        box->button(QMessageBox::No)->click();
    });
}

// Closes the next file dialog once it shows, noting what it says: its title, the labels, the
// buttons and the first column of its list.
void cancelFileDialogWhenShown(QStringList *texts)
{
    QTimer::singleShot(0, [texts] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // If no model is found, the last entry is left empty.
        const auto *model = dialog->findChild<QFileSystemModel *>();
        *texts = {dialog->windowTitle(),
                  dialog->labelText(QFileDialog::LookIn),
                  dialog->labelText(QFileDialog::FileName),
                  dialog->labelText(QFileDialog::FileType),
                  dialog->labelText(QFileDialog::Accept),
                  dialog->labelText(QFileDialog::Reject),
                  model ? model->headerData(0, Qt::Horizontal).toString() : QString()};
        // reject() closes the dialog as Cancel does, so openFile returns an empty path.
        dialog->reject();
    });
}

} // namespace

class TestDialogLanguage : public QObject
{
    Q_OBJECT

private slots:
    void standardButtonsSpeakTheLanguage_data();
    void standardButtonsSpeakTheLanguage();
    void fileDialogSpeaksTheLanguage_data();
    void fileDialogSpeaksTheLanguage();
    void questionNamingItsAnswersLabelsTheButtons();
};

void TestDialogLanguage::standardButtonsSpeakTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("buttons"); // Yes, No, OK, Cancel
    // Each language after another, so that one left installed would answer for the next.
    QTest::newRow("cs") << 0 << QStringList{"&Ano", "&Ne", "OK", "Zrušit"};
    QTest::newRow("de") << 2 << QStringList{"&Ja", "&Nein", "OK", "Abbrechen"};
    QTest::newRow("sv") << 3 << QStringList{"&Ja", "&Nej", "OK", "Avbryt"};
    QTest::newRow("ru") << 4 << QStringList{"&Да", "&Нет", "OK", "Отмена"};
    QTest::newRow("en") << 1 << QStringList{"&Yes", "&No", "OK", "Cancel"};
    // Language 7 has no translation and gets the English source texts.
    QTest::newRow("no such language") << 7 << QStringList{"&Yes", "&No", "OK", "Cancel"};
}

void TestDialogLanguage::standardButtonsSpeakTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, buttons);
    const QStringList english{"&Yes", "&No", "OK", "Cancel"};
    const auto standardTexts = [&english] {
        QStringList texts;
        for (const QString &source : english)
            texts << QCoreApplication::translate("QPlatformTheme", qPrintable(source));
        return texts;
    };
    {
        // Scoped so that its destruction before the final comparison can be checked.
        const QtTranslations translations(language);
        QCOMPARE(standardTexts(), buttons);

        // The box the user answers.
        const Look look;
        QtDialogs dialogs{DriveMap(QDir::tempPath()), look, LocationEnvironment::fromSystem({})};
        QStringList captions;
        answerNoWhenShown(&captions);
        // The helper clicks No, so question returns false and captions holds the Yes and No texts
        // the box showed.
        QVERIFY(!dialogs.question(QStringLiteral("?")));
        QCOMPARE(captions, buttons.mid(0, 2));
    }
    QCOMPARE(standardTexts(), english); // nothing is left installed
}

void TestDialogLanguage::fileDialogSpeaksTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts"); // title, labels, buttons, first column
    QTest::newRow("cs") << 0
                        << QStringList{"Otevřít", "Hledat v:", "Název &souboru:", "Soubory typu:", "&Otevřít", "Zrušit",
                                       "Název"};
    QTest::newRow("de") << 2
                        << QStringList{"Öffnen", "Suchen in:", "Datei&name:", "Dateien des Typs:", "&Öffnen",
                                       "Abbrechen", "Name"};
    QTest::newRow("sv") << 3
                        << QStringList{"Öppna", "Leta i:", "Fil&namn:", "Filer av typen:", "&Öppna", "Avbryt", "Namn"};
    QTest::newRow("ru") << 4
                        << QStringList{"Открыть", "Перейти к:", "&Имя файла:", "Типы файлов:", "&Открыть", "Отмена",
                                       "Имя"};
    QTest::newRow("en") << 1
                        << QStringList{"Open", "Look in:", "File &name:", "Files of type:", "&Open", "Cancel", "Name"};
}

void TestDialogLanguage::fileDialogSpeaksTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    QTemporaryDir root;
    // Installed for the whole test, so the dialog built below is shown in this language.
    const QtTranslations translations(language);
    const Look look;
    QtDialogs dialogs{DriveMap(root.path()), look, LocationEnvironment::fromSystem({})};
    QStringList shown;
    cancelFileDialogWhenShown(&shown);
    // The helper cancels the dialog, so no path comes back; the texts it showed are compared with
    // the row.
    QVERIFY(dialogs.openFile(QStringLiteral("C:\\"), QStringLiteral("*.txt")).isEmpty());
    QCOMPARE(shown, texts);
}

void TestDialogLanguage::questionNamingItsAnswersLabelsTheButtons()
{
    const Look look;
    QtDialogs dialogs{DriveMap(QDir::tempPath()), look, LocationEnvironment::fromSystem({})};
    QStringList captions;
    answerNoWhenShown(&captions);
    // The text ends with two answers in the form "A - Yes. B - No.", and the buttons are captioned
    // A and B.
    QVERIFY(!dialogs.question(QStringLiteral("Přidat ke stávajícím datům?   Přidat - Yes. Přepsat - No.")));
    QCOMPARE(captions, (QStringList{QStringLiteral("Přidat"), QStringLiteral("Přepsat")}));

    // Other questions keep the standard buttons.
    answerNoWhenShown(&captions);
    // Without that ending, the buttons keep their standard captions.
    QVERIFY(!dialogs.question(QStringLiteral("Are you sure you want to quit?")));
    QCOMPARE(captions.size(), 2);
    QVERIFY(captions.first() != QStringLiteral("Přidat"));
}

QTEST_MAIN(TestDialogLanguage)
#include "tst_dialoglanguage.moc"
