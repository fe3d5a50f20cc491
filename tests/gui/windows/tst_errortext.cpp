// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/ErrorText.h"

#include <QtTest>

using namespace orvex;

namespace {

// The values are the language numbers errorText takes as its second argument; each row's expected
// sentence is in the language named here, as "full cs" with Czech expects the Czech wording.
enum Language { Czech = 0, English = 1, German = 2, Swedish = 3, Russian = 4 };

// One path serves every row, both inside the Error passed in and in the expected sentence, so each
// row also checks that the file is named.
const QString ResultsPath = QStringLiteral("C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp");

} // namespace

class TestErrorText : public QObject
{
    Q_OBJECT

private slots:
    void systemReasonInOurWords_data();
    void systemReasonInOurWords();
};

// A reason we know replaces the system's text; any other is given as the system's words; a detail
// of our own stays as it is. The file is named in every case.
void TestErrorText::systemReasonInOurWords_data()
{
    // Enums are stored in the rows as int and cast back to Problem and FileFault in
    // systemReasonInOurWords.
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    // DiskFull is a fault with its own wording; Unrecognised is the case where only the system's
    // detail can be shown.
    const int full = int(FileFault::DiskFull);
    const int other = int(FileFault::Unrecognised);
    const int write = int(Problem::FileUnwritable);
    const QString noSpace = QStringLiteral("No space left on device");
    const QString io = QStringLiteral("Input/output error");
    // A known fault drops the system's detail: "No space left on device" goes in, and only the
    // program's own sentence about free space comes out.
    QTest::newRow("full en") << write << noSpace << full << int(English)
                             << "The file " + ResultsPath
                                    + " cannot be written: there is not enough free space on the disk.";
    QTest::newRow("full cs") << write << noSpace << full << int(Czech)
                             << "Soubor " + ResultsPath + " nelze zapsat: na disku není dost volného místa.";
    QTest::newRow("denied de") << write << QStringLiteral("Permission denied") << int(FileFault::AccessDenied)
                               << int(German)
                               << "Die Datei " + ResultsPath + " kann nicht geschrieben werden: der Zugriff wurde "
                                  "verweigert (es fehlt die Berechtigung für die Datei oder den Ordner).";
    QTest::newRow("read-only sv") << write << QStringLiteral("Read-only file system") << int(FileFault::ReadOnly)
                                  << int(Swedish)
                                  << "Filen " + ResultsPath + " kan inte skrivas: enheten är skrivskyddad.";
    // FileUndeletable changes the opening verb of the sentence, not only the reason after the
    // path.
    QTest::newRow("missing ru") << int(Problem::FileUndeletable) << QStringLiteral("No such file or directory")
                                << int(FileFault::NotFound) << int(Russian)
                                << "Не удаётся удалить файл " + ResultsPath + ": файл или папка не существует.";
    // With ScanNotStored the reason goes in parentheses, and a second sentence says that no
    // measurement was stored.
    QTest::newRow("busy en, scan") << int(Problem::ScanNotStored) << QStringLiteral("Device or resource busy")
                                   << int(FileFault::InUse) << int(English)
                                   << "The file " + ResultsPath + " cannot be written (another program is using the "
                                      "file or folder). The scan was stopped; no measurement was stored.";
    // With an unrecognised fault the detail is quoted word for word; the quote marks differ by
    // language, as the rows below show.
    QTest::newRow("system's en") << write << io << other << int(English)
                                 << "The file " + ResultsPath + " cannot be written: the system reports: \"" + io
                                        + "\".";
    QTest::newRow("system's cs") << write << io << other << int(Czech)
                                 << "Soubor " + ResultsPath + " nelze zapsat: systém hlásí: „" + io + "“.";
    QTest::newRow("system's de") << write << io << other << int(German)
                                 << "Die Datei " + ResultsPath + " kann nicht geschrieben werden: das System meldet: „"
                                        + io + "“.";
    QTest::newRow("system's sv") << write << io << other << int(Swedish)
                                 << "Filen " + ResultsPath + " kan inte skrivas: systemet meddelar: ”" + io + "”.";
    QTest::newRow("system's ru") << write << io << other << int(Russian)
                                 << "Не удаётся записать файл " + ResultsPath + ": система сообщает: «" + io + "».";
    // FileFault::None keeps the detail as given, in parentheses, because the detail here is the
    // program's own figures rather than a system message.
    QTest::newRow("our detail") << int(Problem::ResultsDamaged) << QStringLiteral("12 B / 2444128 B")
                                << int(FileFault::None) << int(English)
                                << "The results file " + ResultsPath
                                       + " is damaged (12 B / 2444128 B). It was left unchanged.";
}

void TestErrorText::systemReasonInOurWords()
{
    QFETCH(int, what);
    QFETCH(QString, detail);
    QFETCH(int, fault);
    QFETCH(int, language);
    QFETCH(QString, expected);
    // The Error fields are set in order: problem, path, detail, fault. The comparison is exact, so
    // spacing and punctuation in the expected texts matter.
    QCOMPARE(errorText(Error{Problem(what), ResultsPath, detail, FileFault(fault)}, language), expected);
}

QTEST_MAIN(TestErrorText)
#include "tst_errortext.moc"
