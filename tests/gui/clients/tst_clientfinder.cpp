// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clients/ClientRecordFile.h"
#include "ui/clients/ClientFinderDialog.h"
#include "support/SampleClient.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace orvex;
using test::RegisterDirectory;

namespace {

// Language indices passed to the dialog. speaksTheChosenLanguage checks that 0 gives the Czech
// texts and 1 the English ones.
constexpr int Czech = 0;
constexpr int English = 1;

// Writes a register record for a client. Every client gets the same birth date and results base
// name, so only the names tell the clients apart. The register folder is created first, and a
// failed write aborts the run.
void addClient(test::TestEnvironment &env, const QString &surname, const QString &firstName)
{
    ClientRecord r;
    r.surname = surname;
    r.firstName = firstName;
    r.birthDate = QStringLiteral("01.02.1980");
    r.recordBaseName = surname + QLatin1Char(' ') + firstName + QStringLiteral(" 01021980");
    r.resultsBaseName = QStringLiteral("198002011");
    QDir().mkpath(env.files().nativePath(RegisterDirectory));
    if (!writeClientRecord(env.files(), RegisterDirectory + r.recordBaseName + QStringLiteral(".txt"), r).ok())
        qFatal("record not written");
}

struct Finder
{
    // The dialog member is built in the initialiser list from env and index. It is declared after
    // them, so both exist before it. Three clients and one text file that is not a record are put
    // in the register.
    explicit Finder(int language = English)
        : dialog(env.files(), env.dialogs, index, language)
    {
        addClient(env, u"Nováková"_qs, QStringLiteral("Jana"));
        addClient(env, QStringLiteral("Svoboda"), QStringLiteral("Petr"));
        addClient(env, QStringLiteral("Novotny"), QStringLiteral("Karel"));
        env.put(RegisterDirectory + QStringLiteral("readme.txt"), QByteArray("not a client\r\n"));
    }

    void list()
    {
        // The spy is created before listing starts, so a listed signal emitted quickly is not
        // missed. The wait allows up to five seconds.
        QSignalSpy listed(&dialog, &ClientFinderDialog::listed);
        dialog.startListing(RegisterDirectory);
        QVERIFY(listed.wait(5000));
    }

    template<typename T>
    T *control(const char *name) { return dialog.findChild<T *>(QLatin1String(name)); }

    test::TestEnvironment env;
    ClientIndex index;
    ClientFinderDialog dialog;
};

} // namespace

class TestClientFinder : public QObject
{
    Q_OBJECT

private slots:
    void listsEveryClientAndNarrowsAsTyped();
    void enterOpensTheChosenClient();
    void otherFileUsesTheFileDialog();
    void speaksTheChosenLanguage();
};

void TestClientFinder::listsEveryClientAndNarrowsAsTyped()
{
    Finder f;
    f.list();
    QCOMPARE(f.dialog.shown().size(), 3); // the foreign file is not a client
    QCOMPARE(f.control<QLabel>("PocetKlientu")->text(), QStringLiteral("Number of clients: 3"));

    // The lowercase, unaccented "novak" matches only the accented surname, which shows that the
    // search ignores case and accents. "NOV" then matches both surnames beginning with Nov.
    QTest::keyClicks(f.control<QLineEdit>("Hledat"), QStringLiteral("novak"));
    QCOMPARE(f.dialog.shown().size(), 1);
    QCOMPARE(f.dialog.shown().at(0).surname, u"Nováková"_qs);
    f.control<QLineEdit>("Hledat")->setText(QStringLiteral("NOV"));
    QCOMPARE(f.dialog.shown().size(), 2);
}

void TestClientFinder::enterOpensTheChosenClient()
{
    Finder f;
    f.list();
    QLineEdit *search = f.control<QLineEdit>("Hledat");
    QTest::keyClicks(search, QStringLiteral("svob"));
    // With one row left after filtering, Return in the search field accepts the dialog with that
    // client's record path.
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.dialog.chosen(), RegisterDirectory + QStringLiteral("Svoboda Petr 01021980.txt"));
}

void TestClientFinder::otherFileUsesTheFileDialog()
{
    Finder f;
    f.list();
    const QString elsewhere = QStringLiteral("D:\\Archive\\Old Client 01011950.txt");
    f.env.dialogs.files.enqueue(elsewhere);
    f.control<QPushButton>("JinySoubor")->click();
    // The fake file dialog opens in the register folder with the "*.txt" filter, recorded as
    // folder and filter joined by "|". Its queued answer becomes the chosen path unchanged.
    QCOMPARE(f.env.dialogs.fileDialogs, QStringList{RegisterDirectory + QStringLiteral("|*.txt")});
    QCOMPARE(f.dialog.chosen(), elsewhere);
}

void TestClientFinder::speaksTheChosenLanguage()
{
    Finder czech(Czech);
    QCOMPARE(czech.dialog.windowTitle(), QStringLiteral("Klienti"));
    QCOMPARE(czech.control<QPushButton>("JinySoubor")->text(), u"Jiný soubor…"_qs);
    Finder english(English);
    QCOMPARE(english.control<QRadioButton>("SeraditMereni")->text(), QStringLiteral("Sort by last measurement"));
}

QTEST_MAIN(TestClientFinder)
#include "tst_clientfinder.moc"
