// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, on arguments of any content: the first byte picks the language of a reply, the
// rest are the arguments, cut at the byte 0xFF. Whatever they are, the program runs or replies.
#include "FuzzDrive.h"
#include "core/platform/CommandLine.h"
#include "core/text/Catalogue.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    // The translators of a reply are installed on the application, as in the program.
    static int argc = 1;
    static char name[] = "orvex-scan";
    static char *argv[] = {name, nullptr};
    static const QCoreApplication application(argc, argv);
    if (size == 0)
        return 0;
    const int language = data[0] % Catalogue::LanguageCount;
    QStringList arguments{QStringLiteral("orvex-scan")};
    for (const QByteArray &argument : fuzz::input(data + 1, size - 1).split('\xff'))
        arguments << QString::fromUtf8(argument);
    const CommandLine line = parseCommandLine(arguments, [language](const QString &) { return language; });
    // A failure is one line; a run has no reply.
    if (line.failed && (line.reply.isEmpty() || !line.reply.endsWith(QLatin1Char('\n'))))
        __builtin_trap();
    return 0;
}
