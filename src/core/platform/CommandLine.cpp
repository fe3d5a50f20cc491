// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "core/text/QtTranslations.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <optional>

namespace orvex {

namespace {

const QString ProgramName = QStringLiteral("orvex-scan"); // as typed, and as the package installs it
const QString DataOption = QStringLiteral("data");
const QString BackupOption = QStringLiteral("backup");
const QString RestoreOption = QStringLiteral("restore");
const QString YesOption = QStringLiteral("yes");
// The passphrase is never an option's value itself: other users see a command line.
const QString PassphraseFileOption = QStringLiteral("passphrase-file");
const QString NoEncryptionOption = QStringLiteral("no-encryption");
// Qt's own options. --help-all, added with --help, is answered with the same help.
const QString HelpOption = QStringLiteral("help");
const QString HelpAllOption = QStringLiteral("help-all");
const QString VersionOption = QStringLiteral("version");
const QString DirectoryValue = QStringLiteral("DIR");
const QString FileValue = QStringLiteral("FILE");
const QString PassphraseFileValue = QStringLiteral("PFILE");

// Why the program answers the command line instead of running, and the option or argument concerned.
struct Answer
{
    enum Kind {
        ParserError, // Qt's parser has the text
        Help,
        Version,
        UnknownArgument,
        RepeatedOption,
        ArchiveMissing,
        BackupAndRestore,
        YesWithoutQuestion,
        DataFolderMissing,
        PassphraseFileWithoutArchive,
        NoEncryptionWithoutBackup,
        PassphraseFileAndNoEncryption,
    } kind;
    QString subject = {};
};

// The program's options, then Qt's help and version options. The options' texts are read from the
// catalogue only for a reply: a start needs their names alone.
void addOptions(QCommandLineParser &parser, std::optional<int> language)
{
    const auto text = [language](int index) {
        return language ? Catalogue::instance().text(index, *language) : QString();
    };
    parser.setApplicationDescription(text(Msg::ApplicationDescription));
    parser.addOption({DataOption, text(Msg::DataOptionHelp), DirectoryValue});
    parser.addOption({BackupOption, text(Msg::BackupOptionHelp), FileValue});
    parser.addOption({RestoreOption, text(Msg::RestoreOptionHelp), FileValue});
    parser.addOption({YesOption, text(Msg::YesOptionHelp)});
    parser.addOption({PassphraseFileOption, text(Msg::PassphraseFileOptionHelp), PassphraseFileValue});
    parser.addOption({NoEncryptionOption, text(Msg::NoEncryptionOptionHelp)});
    parser.addHelpOption();
    parser.addVersionOption();
}

// What the parsed arguments ask to be answered; nothing when the program is to run.
std::optional<Answer> answerTo(const QCommandLineParser &parser, bool parsed)
{
    if (!parsed)
        return Answer{Answer::ParserError};
    if (parser.isSet(HelpOption) || parser.isSet(HelpAllOption))
        return Answer{Answer::Help};
    if (parser.isSet(VersionOption))
        return Answer{Answer::Version};
    if (!parser.positionalArguments().isEmpty())
        return Answer{Answer::UnknownArgument, parser.positionalArguments().constFirst()};
    for (const QString &option : {DataOption, BackupOption, RestoreOption, PassphraseFileOption}) {
        if (parser.values(option).size() > 1)
            return Answer{Answer::RepeatedOption, option};
    }
    for (const QString &option : {BackupOption, RestoreOption}) {
        if (parser.isSet(option) && parser.value(option).isEmpty())
            return Answer{Answer::ArchiveMissing, option};
    }
    if (parser.isSet(BackupOption) && parser.isSet(RestoreOption))
        return Answer{Answer::BackupAndRestore};
    if (parser.isSet(YesOption) && !parser.isSet(RestoreOption) && !parser.isSet(DataOption))
        return Answer{Answer::YesWithoutQuestion};
    // A mistyped or unmounted folder would otherwise become a new, empty practice without a word.
    if (const QString data = parser.value(DataOption);
        !data.isEmpty() && !QFileInfo::exists(data) && !parser.isSet(YesOption))
        return Answer{Answer::DataFolderMissing, data};
    if (parser.isSet(PassphraseFileOption) && !parser.isSet(BackupOption) && !parser.isSet(RestoreOption))
        return Answer{Answer::PassphraseFileWithoutArchive};
    if (parser.isSet(NoEncryptionOption) && !parser.isSet(BackupOption))
        return Answer{Answer::NoEncryptionWithoutBackup};
    if (parser.isSet(NoEncryptionOption) && parser.isSet(PassphraseFileOption))
        return Answer{Answer::PassphraseFileAndNoEncryption};
    return std::nullopt;
}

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

// The usage line names the program as it is typed, not the path it was started by.
QString helpText(const QCommandLineParser &parser, const QString &startedAs)
{
    QString help = parser.helpText();
    const qsizetype at = help.left(help.indexOf(QLatin1Char('\n'))).indexOf(startedAs);
    if (!startedAs.isEmpty() && at >= 0)
        help.replace(at, startedAs.size(), ProgramName);
    return help;
}

CommandLine replyTo(const Answer &answer, const QCommandLineParser &parser, int language, const QString &startedAs)
{
    const auto text = [language](int index) { return Catalogue::instance().text(index, language); };
    switch (answer.kind) {
    case Answer::ParserError:
        return failure(parser.errorText());
    case Answer::Help:
        return reply(helpText(parser, startedAs));
    case Answer::Version:
        return reply(QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(ORVEX_VERSION)));
    case Answer::UnknownArgument:
        return failure(text(Msg::UnknownArgument).arg(answer.subject));
    case Answer::RepeatedOption:
        return failure(text(Msg::OptionRepeated).arg(answer.subject));
    case Answer::ArchiveMissing:
        return failure(text(Msg::OptionNeedsArchive).arg(answer.subject));
    case Answer::BackupAndRestore:
        return failure(text(Msg::BackupOrRestore));
    case Answer::YesWithoutQuestion:
        return failure(text(Msg::YesConfirms));
    case Answer::DataFolderMissing:
        return failure(text(Msg::DataFolderMissing).arg(answer.subject));
    case Answer::PassphraseFileWithoutArchive:
        return failure(text(Msg::PassphraseFileNeedsArchive));
    case Answer::NoEncryptionWithoutBackup:
        return failure(text(Msg::NoEncryptionOnlyForBackup));
    case Answer::PassphraseFileAndNoEncryption:
        return failure(text(Msg::NoEncryptionOrPassphrase));
    }
    return {};
}

CommandLine readOptions(const QCommandLineParser &parser)
{
    CommandLine line;
    line.dataLocation = parser.value(DataOption);
    if (parser.isSet(BackupOption)) {
        line.task = CommandLine::Task::Backup;
        line.archive = parser.value(BackupOption);
        line.unencrypted = parser.isSet(NoEncryptionOption);
    } else if (parser.isSet(RestoreOption)) {
        line.task = CommandLine::Task::Restore;
        line.archive = parser.value(RestoreOption);
        line.confirmed = parser.isSet(YesOption);
    }
    line.passphraseFile = parser.value(PassphraseFileOption);
    return line;
}

} // namespace

QStringList dataArguments(const QString &place)
{
    // The user has been asked already, even should the place be a folder yet to be made.
    return {QStringLiteral("--") + DataOption, place, QStringLiteral("--") + YesOption};
}

CommandLine parseCommandLine(const QStringList &arguments, const ReplyLanguage &replyLanguage)
{
    QCommandLineParser plain;
    addOptions(plain, std::nullopt);
    if (!answerTo(plain, plain.parse(arguments)))
        return readOptions(plain);

    // A reply: the arguments are parsed again with every text in the language, Qt's own included.
    const int language = replyLanguage(plain.value(DataOption));
    const QtTranslations qtTexts(language);
    QCommandLineParser described;
    addOptions(described, language);
    const bool parsed = described.parse(arguments);
    return replyTo(*answerTo(described, parsed), described, language, arguments.value(0));
}

} // namespace orvex
