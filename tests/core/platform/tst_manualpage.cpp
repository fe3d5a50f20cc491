// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page lists every option as --help does, in the same order and words: an option added
// to the command line or reworded fails here until the manual says the same.
#include "core/platform/CommandLine.h"
#include "core/text/CatalogueLanguage.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace orvex;

namespace {

// One option as "names<TAB>description", in plain words: "--data DIR<TAB>Use the data in DIR: …".
QString option(QString names, const QString &description)
{
    names.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    return names.simplified() + QLatin1Char('\t') + description.simplified();
}

// The options of the English help: an option line starts two blanks in, its description follows
// after two blanks or more and goes on in the indented lines below.
QStringList helpOptions()
{
    const QString help = parseCommandLine({QStringLiteral("orvex-scan"), QStringLiteral("--help")},
                                          [](const QString &) { return CatalogueLanguage::English; })
                             .reply;
    const QStringList lines = help.section(QStringLiteral("Options:\n"), 1).split(QLatin1Char('\n'));
    static const QRegularExpression columns(QStringLiteral("^  (-\\S.*?)(?:\\s{2,}(.*))?$"));
    QStringList options;
    QString names, description;
    for (const QString &line : lines) {
        const QRegularExpressionMatch start = columns.match(line);
        if (start.hasMatch() || line.trimmed().isEmpty()) {
            if (!names.isEmpty())
                options << option(names, description);
            names = start.captured(1);
            description = start.captured(2);
            if (line.trimmed().isEmpty())
                break;
        } else {
            description += QLatin1Char(' ') + line;
        }
    }
    if (!names.isEmpty())
        options << option(names, description);
    return options;
}

// The manual's text without its font changes and escapes.
QString plain(QString roff)
{
    static const QRegularExpression fonts(QStringLiteral("\\\\f[BIRP]"));
    return roff.remove(fonts).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// The manual's OPTIONS section: each option a ".TP" paragraph of its names, then its description.
QStringList manualOptions()
{
    QFile manual(QStringLiteral(ORVEX_MANUAL_PAGE));
    if (!manual.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("the manual page cannot be read")};
    const QStringList lines = QString::fromUtf8(manual.readAll()).split(QLatin1Char('\n'));
    QStringList options;
    QString names, description;
    bool inOptions = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String(".SH")) || line == QLatin1String(".TP")) {
            if (!names.isEmpty())
                options << option(names, description);
            names.clear();
            description.clear();
        }
        if (line.startsWith(QLatin1String(".SH"))) {
            inOptions = line == QLatin1String(".SH OPTIONS");
        } else if (!inOptions || line == QLatin1String(".TP")) {
            continue;
        } else if (names.isEmpty()) {
            names = plain(line);
        } else {
            description += QLatin1Char(' ') + plain(line);
        }
    }
    return options;
}

} // namespace

class TestManualPage : public QObject
{
    Q_OBJECT

private slots:
    void optionsAreTheHelpsOptions();
};

void TestManualPage::optionsAreTheHelpsOptions()
{
    const QStringList help = helpOptions();
    QVERIFY(!help.isEmpty());
    for (const QString &entry : help)
        QVERIFY2(!entry.startsWith(QLatin1Char('\t')) && !entry.endsWith(QLatin1Char('\t')), qPrintable(entry));
    QCOMPARE(manualOptions(), help);
}

QTEST_GUILESS_MAIN(TestManualPage)
#include "tst_manualpage.moc"
