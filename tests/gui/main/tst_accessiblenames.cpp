#include "support/WindowsFixture.h"
#include "core/files/SettingFiles.h"
#include "ui/clients/ClientRecordWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// The operated controls of a window that a screen reader would announce without a name.
QStringList unnamed(const QWidget &window)
{
    QStringList missing;
    QList<QWidget *> controls;
    for (QLineEdit *w : window.findChildren<QLineEdit *>())
        controls << w;
    for (QListWidget *w : window.findChildren<QListWidget *>())
        controls << w;
    for (QCheckBox *w : window.findChildren<QCheckBox *>())
        controls << w;
    for (QScrollBar *w : window.findChildren<QScrollBar *>()) {
        if (!qobject_cast<QAbstractScrollArea *>(w->parentWidget()->parentWidget())) // a list's own bar
            controls << w;
    }
    for (QWidget *control : controls) {
        if (control->window() != &window)
            continue; // a control of another window that belongs to this one
        const auto *box = qobject_cast<QCheckBox *>(control);
        if (control->accessibleName().trimmed().isEmpty() && !(box && !box->text().isEmpty()))
            missing << control->objectName();
    }
    return missing;
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
};

void TestAccessibleNames::everyControlHasAName_data()
{
    QTest::addColumn<qint32>("language");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("animalSwitch");
    QTest::newRow("Czech") << qint32(0) << QStringLiteral("Jméno") << QStringLiteral("Osoba nebo zvíře");
    QTest::newRow("English") << qint32(1) << QStringLiteral("First name") << QStringLiteral("Person or animal");
    QTest::newRow("German") << qint32(2) << QStringLiteral("Vorname") << QStringLiteral("Person oder Tier");
}

void TestAccessibleNames::everyControlHasAName()
{
    QFETCH(qint32, language);
    QFETCH(QString, firstName);
    QFETCH(QString, animalSwitch);
    WindowsFixture f;
    f.env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&language), 4));
    f.start();
    ClientRecordWindow &record = f.windows().recordWindow();
    record.LanguageClick();

    QCOMPARE(unnamed(f.main()), QStringList());
    QCOMPARE(unnamed(record), QStringList());
    QCOMPARE(f.control<QLineEdit>("Jmeno")->accessibleName(), firstName);
    QCOMPARE(record.findChild<QLineEdit *>("Jmeno")->accessibleName(), firstName);
    QCOMPARE(record.findChild<QWidget *>("Zvire")->accessibleName(), animalSwitch); // its caption is "A"
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
