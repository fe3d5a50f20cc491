// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clients/ClientRecordFile.h"
#include "support/SampleClient.h"

#include <QtTest>

using orvex::ClientRecord;
using orvex::test::RecordPath;

namespace {

// The sample client with every field of the record filled: an animal with a letter.
ClientRecord everyFieldFilled()
{
    // Starts from the sample client and overwrites most fields; surname, first name, birth date
    // and resultsBaseName stay as sampleClient gives them, and the expected bytes below show the
    // last two as 05.03.1975 and 197503051.
    ClientRecord r = orvex::test::sampleClient();
    r.address1 = QStringLiteral("Dlouhá 12");
    r.address2 = QStringLiteral("Brno");
    r.note1 = QStringLiteral("note one");
    r.note2 = QStringLiteral("note two");
    // A true animal flag is written as the text A on the eighth record line; with false that line
    // is empty, as checked at the end of the first test.
    r.animal = true;
    r.savedDate = QStringLiteral("10.03.2026");
    r.letter = QStringLiteral("B");
    r.recordBaseName = QStringLiteral("Nováková Jana B 05031975");
    r.exportSubdir = QStringLiteral("Nováková Jana B 1975");
    r.exportPrefix = QStringLiteral("FNovJB");
    r.phone = QStringLiteral("+420123456789");
    r.email = QStringLiteral("jana@example.cz");
    return r;
}

// Compares the sixteen values a record file stores, one by one; the read tests use it to check
// that every line landed in its own field.
bool sameRecord(const ClientRecord &a, const ClientRecord &b)
{
    return a.surname == b.surname && a.firstName == b.firstName && a.birthDate == b.birthDate
        && a.address1 == b.address1 && a.address2 == b.address2 && a.note1 == b.note1 && a.note2 == b.note2
        && a.animal == b.animal && a.savedDate == b.savedDate && a.letter == b.letter
        && a.recordBaseName == b.recordBaseName && a.exportSubdir == b.exportSubdir
        && a.exportPrefix == b.exportPrefix && a.resultsBaseName == b.resultsBaseName && a.phone == b.phone
        && a.email == b.email;
}

} // namespace

class TestClientRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void writesTwentyFiveLinesInTheCodePage();
    void roundTrip();
    void shortAndLfOnlyFiles_data();
    void shortAndLfOnlyFiles();
    void birthDateParts_data();
    void birthDateParts();
    void missingFile();
};

// Writes the filled record and compares the raw bytes: code-page text, CR LF after each line, 25
// lines in all.
void TestClientRecordFile::writesTwentyFiveLinesInTheCodePage()
{
    orvex::test::TestEnvironment env;
    env.put(RecordPath, QByteArray()); // the register directory exists
    // ok() is checked first, so a failed write shows up here rather than as a byte mismatch.
    QVERIFY(orvex::writeClientRecord(env.files(), RecordPath, everyFieldFilled()).ok());

    // Seventeen filled lines in field order, with an empty twelfth line between the record base
    // name and the export subdirectory; then eight empty lines pad the file, 17 + 8 = 25.
    const QByteArray expected = "Nov\xE1kov\xE1\r\n"
                                "Jana\r\n"
                                "05.03.1975\r\n"
                                "Dlouh\xE1 12\r\n"
                                "Brno\r\n"
                                "note one\r\n"
                                "note two\r\n"
                                "A\r\n"
                                "10.03.2026\r\n"
                                "B\r\n"
                                "Nov\xE1kov\xE1 Jana B 05031975\r\n"
                                "\r\n"
                                "Nov\xE1kov\xE1 Jana B 1975\r\n"
                                "FNovJB\r\n"
                                "197503051\r\n"
                                "+420123456789\r\n"
                                "jana@example.cz\r\n"
                                "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    QCOMPARE(env.get(RecordPath), expected);

    ClientRecord person = everyFieldFilled();
    person.animal = false;
    // clientRecordLines yields the same 25 lines as text; with animal false, index 7 is an empty
    // string instead of A.
    QCOMPARE(orvex::clientRecordLines(person).size(), 25);
    QCOMPARE(orvex::clientRecordLines(person).at(7), QString());
}

void TestClientRecordFile::roundTrip()
{
    orvex::test::TestEnvironment env;
    env.put(RecordPath, QByteArray());
    // The written file is read back and compared with the record that produced it, so writer and
    // reader agree on every stored field.
    QVERIFY(orvex::writeClientRecord(env.files(), RecordPath, everyFieldFilled()).ok());
    const auto read = orvex::readClientRecord(env.files(), RecordPath);
    QVERIFY(read);
    QVERIFY(sameRecord(*read, everyFieldFilled()));
}

// Input may stop after the fifteenth line or use bare LF; each row says whether the phone and
// e-mail lines are present.
void TestClientRecordFile::shortAndLfOnlyFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("hasContact"); // lines 16 and 17 present

    // Fifteen LF-ended lines that match everyFieldFilled up to resultsBaseName; the rows vary only
    // the line ends and what follows.
    const QByteArray fifteen = "Nov\xE1kov\xE1\nJana\n05.03.1975\nDlouh\xE1 12\nBrno\nnote one\nnote two\nA\n"
                               "10.03.2026\nB\nNov\xE1kov\xE1 Jana B 05031975\n\nNov\xE1kov\xE1 Jana B 1975\n"
                               "FNovJB\n197503051\n";
    // fifteen is const and replace edits in place, so a copy is made; every LF becomes CR LF.
    QTest::newRow("15 lines, CR LF") << QByteArray(fifteen).replace("\n", "\r\n") << false;
    // chopped(1) drops the final LF, so the last line has no terminator and must still be read as
    // resultsBaseName.
    QTest::newRow("15 lines, no final line end") << fifteen.chopped(1) << false;
    QTest::newRow("LF only, extra lines ignored")
        << fifteen + "+420123456789\njana@example.cz\nline 18\nline 19\n" << true;
}

void TestClientRecordFile::shortAndLfOnlyFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, hasContact);

    orvex::test::TestEnvironment env;
    env.put(RecordPath, content);
    const auto read = orvex::readClientRecord(env.files(), RecordPath);
    QVERIFY(read);

    // Missing phone and e-mail lines read as empty strings; every other field must match as if the
    // file were complete.
    ClientRecord expected = everyFieldFilled();
    if (!hasContact) {
        expected.phone.clear();
        expected.email.clear();
    }
    QVERIFY(sameRecord(*read, expected));
}

// Each row gives the third record line and the three parts it splits into; the placeholder
// 88.88.8888 comes back as is, and a short or empty line leaves the missing parts empty.
void TestClientRecordFile::birthDateParts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");

    QTest::newRow("date") << "05.03.1975" << "05" << "03" << "1975";
    QTest::newRow("not given") << "88.88.8888" << "88" << "88" << "8888";
    QTest::newRow("short line") << "05.03" << "05" << "03" << "";
    QTest::newRow("empty line") << "" << "" << "" << "";
}

void TestClientRecordFile::birthDateParts()
{
    QFETCH(QString, line);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);

    orvex::test::TestEnvironment env;
    // Only the birth date line matters; the two X lines fill the surname and first name.
    env.putLines(RecordPath, {QStringLiteral("X"), QStringLiteral("X"), line});
    const auto read = orvex::readClientRecord(env.files(), RecordPath);
    QVERIFY(read);
    QCOMPARE(read->birthDay(), day);
    QCOMPARE(read->birthMonth(), month);
    QCOMPARE(read->birthYear(), year);
    // With no eighth line the animal flag reads false, and with no fifteenth line resultsBaseName
    // stays empty.
    QVERIFY(!read->animal);
    QVERIFY(read->resultsBaseName.isEmpty());
}

void TestClientRecordFile::missingFile()
{
    orvex::test::TestEnvironment env;
    // A file that was never put yields an empty result, not a record with empty fields.
    QVERIFY(!orvex::readClientRecord(env.files(), RecordPath));
}

QTEST_GUILESS_MAIN(TestClientRecordFile)
#include "tst_clientrecordfile.moc"
