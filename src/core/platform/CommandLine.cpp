#include "CommandLine.h"

#include <QCommandLineParser>

namespace orvex {

namespace {

// The command line is answered before the data, and with it the chosen language, is found, and on
// a terminal beside Qt's own English option texts: its help and its errors stay English.
const QString DataOption = QStringLiteral("data");
const QString BackupOption = QStringLiteral("backup");
const QString RestoreOption = QStringLiteral("restore");
const QString YesOption = QStringLiteral("yes");

CommandLine failure(const QString &line)
{
    CommandLine failed;
    failed.reply = line + QLatin1Char('\n');
    failed.failed = true;
    return failed;
}

CommandLine reply(const QString &text)
{
    CommandLine answered;
    answered.reply = text;
    return answered;
}

// Why the options cannot be followed; empty when they can.
QString conflict(const QCommandLineParser &parser)
{
    for (const QString &option : {DataOption, BackupOption, RestoreOption}) {
        if (parser.values(option).size() > 1)
            return QStringLiteral("The option --%1 is given more than once.").arg(option);
    }
    for (const QString &option : {BackupOption, RestoreOption}) {
        if (parser.isSet(option) && parser.value(option).isEmpty())
            return QStringLiteral("The option --%1 needs the archive's file name.").arg(option);
    }
    if (parser.isSet(BackupOption) && parser.isSet(RestoreOption))
        return QStringLiteral("Give either --backup or --restore, not both.");
    if (parser.isSet(YesOption) && !parser.isSet(RestoreOption))
        return QStringLiteral("The option --yes only confirms --restore.");
    return {};
}

} // namespace

void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Client register, scan and therapy programs for frequency therapy."));
    parser.addOption({DataOption,
                      QStringLiteral("Use the data in DIR: a Wine prefix, a folder copied from a Windows PC "
                                     "(holding DuzIdUzu9 and OrvexTherapy) or a new empty folder."),
                      QStringLiteral("DIR")});
    parser.addOption({BackupOption,
                      QStringLiteral("Back up the practice into the zip archive FILE and end, showing no window."),
                      QStringLiteral("FILE")});
    parser.addOption({RestoreOption,
                      QStringLiteral("Check the backup FILE and say what it holds and replaces, showing no window; "
                                     "with --yes, restore it."),
                      QStringLiteral("FILE")});
    parser.addOption({YesOption, QStringLiteral("Confirm --restore: the data in use is replaced and kept under a dated name.")});
}

CommandLine readOptions(const QCommandLineParser &parser)
{
    CommandLine line;
    line.dataLocation = parser.value(DataOption);
    if (parser.isSet(BackupOption)) {
        line.task = CommandLine::Task::Backup;
        line.archive = parser.value(BackupOption);
    } else if (parser.isSet(RestoreOption)) {
        line.task = CommandLine::Task::Restore;
        line.archive = parser.value(RestoreOption);
        line.confirmed = parser.isSet(YesOption);
    }
    return line;
}

QStringList dataArguments(const QString &place)
{
    return {QStringLiteral("--") + DataOption, place};
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    if (parser.isSet(help))
        return reply(parser.helpText());
    if (parser.isSet(version))
        return reply(QStringLiteral("orvex-scan %1\n").arg(QStringLiteral(ORVEX_VERSION)));
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("Unknown argument: %1").arg(parser.positionalArguments().constFirst()));
    if (const QString why = conflict(parser); !why.isEmpty())
        return failure(why);
    return readOptions(parser);
}

} // namespace orvex
