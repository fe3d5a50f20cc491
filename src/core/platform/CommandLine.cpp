#include "CommandLine.h"

#include <QCommandLineParser>

namespace orvex {

namespace {

// The command line is answered before the data, and with it the chosen language, is found, and on
// a terminal beside Qt's own English option texts: its help and its errors stay English.
const QString DataOption = QStringLiteral("data");

} // namespace

void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Client register, scan and therapy programs for frequency therapy."));
    parser.addOption({DataOption,
                      QStringLiteral("Use the data in DIR: a Wine prefix, a folder copied from a Windows PC "
                                     "(holding DuzIdUzu9 and OrvexTherapy) or a new empty folder."),
                      QStringLiteral("DIR")});
}

CommandLine readOptions(const QCommandLineParser &parser)
{
    CommandLine line;
    line.dataLocation = parser.value(DataOption);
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
        return {{}, parser.errorText() + QLatin1Char('\n'), true};
    if (parser.isSet(help))
        return {{}, parser.helpText(), false};
    if (parser.isSet(version))
        return {{}, QStringLiteral("orvex-scan %1\n").arg(QStringLiteral(ORVEX_VERSION)), false};
    if (!parser.positionalArguments().isEmpty())
        return {{}, QStringLiteral("Unknown argument: %1\n").arg(parser.positionalArguments().constFirst()), true};
    return readOptions(parser);
}

} // namespace orvex
