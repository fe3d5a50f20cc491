#include "core/files/DriveMap.h"
#include "ui/windows/Look.h"
#include "ui/windows/QtDialogs.h"
#include "ui/windows/QtTranslations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvex;

namespace {

// Answers the next message box with its No button once it shows, noting its button captions.
void answerNoWhenShown(QStringList *captions)
{
    QTimer::singleShot(0, [captions] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *captions = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
        box->button(QMessageBox::No)->click();
    });
}

} // namespace

class TestDialogLanguage : public QObject
{
    Q_OBJECT

private slots:
    void standardButtonsSpeakTheLanguage_data();
    void standardButtonsSpeakTheLanguage();
    void questionNamingItsAnswersLabelsTheButtons();
};

void TestDialogLanguage::standardButtonsSpeakTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("yes");
    QTest::newRow("cs") << 0 << QStringLiteral("&Ano");
    QTest::newRow("de") << 2 << QStringLiteral("&Ja");
    QTest::newRow("sv") << 3 << QStringLiteral("&Ja");
    QTest::newRow("ru") << 4 << QStringLiteral("&Да");
}

void TestDialogLanguage::standardButtonsSpeakTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, yes);
    QVERIFY(installQtTranslations(*QCoreApplication::instance(), language));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
}

void TestDialogLanguage::questionNamingItsAnswersLabelsTheButtons()
{
    const Look look;
    QtDialogs dialogs{DriveMap(QDir::tempPath()), look, LocationEnvironment::fromSystem({})};
    QStringList captions;
    answerNoWhenShown(&captions);
    QVERIFY(!dialogs.question(QStringLiteral("Přidat ke stávajícím datům?   Přidat - Yes. Přepsat - No.")));
    QCOMPARE(captions, (QStringList{QStringLiteral("Přidat"), QStringLiteral("Přepsat")}));

    // Other questions keep the standard buttons.
    answerNoWhenShown(&captions);
    QVERIFY(!dialogs.question(QStringLiteral("Are you sure you want to quit?")));
    QCOMPARE(captions.size(), 2);
    QVERIFY(captions.first() != QStringLiteral("Přidat"));
}

QTEST_MAIN(TestDialogLanguage)
#include "tst_dialoglanguage.moc"
