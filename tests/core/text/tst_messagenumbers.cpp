// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Error.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace orvex;

namespace {

// The homes of the catalogue numbers: the named texts and the failures whose values are numbers.
const QStringList NumberHomes = {QStringLiteral("src/core/text/MessageNumbers.h"),
                                 QStringLiteral("src/core/platform/Error.h")};

// Every "Name = number" of the homes, read from their source, so that a name added later is checked
// without a list to keep beside it. FileFault::None (0) says there is no text, so it is left out.
QList<std::pair<QString, int>> namedNumbers()
{
    static const QRegularExpression named(QStringLiteral(R"(^\s*(?:inline constexpr int\s+)?(\w+)\s*=\s*(\d+)\s*[,;])"),
                                          QRegularExpression::MultilineOption);
    QList<std::pair<QString, int>> numbers;
    for (const QString &home : NumberHomes) {
        QFile file(QStringLiteral(ORVEX_SOURCE_DIR "/") + home);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : named.globalMatch(source)) {
            const int number = match.captured(2).toInt();
            if (number != 0)
                numbers.append({match.captured(1), number});
        }
    }
    return numbers;
}

} // namespace

class TestMessageNumbers : public QObject
{
    Q_OBJECT

private slots:
    void readsTheNamesTheProgramUses_data();
    void readsTheNamesTheProgramUses();
    void everyNamedNumberHasEveryLanguage_data();
    void everyNamedNumberHasEveryLanguage();
};

// The reading of the sources finds what the compiler sees, in each home and section.
void TestMessageNumbers::readsTheNamesTheProgramUses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("caption") << "TotalTime" << Msg::TotalTime;
    QTest::newRow("settings window") << "SettingsClose" << Msg::SettingsClose;
    QTest::newRow("last in Msg") << "NameLocationFound" << Msg::NameLocationFound;
    QTest::newRow("problem") << "FileUnreadable" << int(Problem::FileUnreadable);
    QTest::newRow("old number in problem") << "DirectoryMissing" << int(Problem::DirectoryMissing);
    QTest::newRow("file fault") << "Unrecognised" << int(FileFault::Unrecognised);
}

void TestMessageNumbers::readsTheNamesTheProgramUses()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QVERIFY(namedNumbers().contains(std::pair(name, number)));
}

void TestMessageNumbers::everyNamedNumberHasEveryLanguage_data()
{
    QTest::addColumn<int>("number");
    for (const auto &[name, number] : namedNumbers())
        QTest::newRow(qPrintable(name)) << number;
}

void TestMessageNumbers::everyNamedNumberHasEveryLanguage()
{
    QFETCH(int, number);
    for (int language = 0; language < Catalogue::LanguageCount; ++language) {
        const QString text = Catalogue::instance().text(number, language);
        QVERIFY2(text != Catalogue::missingText() && !text.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1 in language %2").arg(number).arg(language)));
    }
}

QTEST_GUILESS_MAIN(TestMessageNumbers)
#include "tst_messagenumbers.moc"
