// SPDX-License-Identifier: GPL-3.0-or-later
// Runs what the crash test kills at random moments, over a drive root:
//   orvex-crash-child DRIVE_ROOT GENERATION     the save paths of one generation
//   orvex-crash-child restore DRIVE_ROOT ARCHIVE  a restore of the archive; before it switches over it
//                                                 says "switching" and waits for a line on its input
#include "RestoreRounds.h"
#include "SavePaths.h"

#include "core/files/FileStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// From here on every moment is a moment within the work.
void say(const char *line)
{
    fputs(line, stdout);
    fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "restore") == 0) {
        orvex::FileStore files{orvex::DriveMap(QString::fromLocal8Bit(argv[2]))};
        say("ready\n");
        const bool restored = orvex::crash::RestoreRounds::restore(files, QString::fromLocal8Bit(argv[3]), [] {
            say("switching\n");
            char go[8];
            if (!fgets(go, sizeof go, stdin))
                std::exit(1);
        });
        return restored ? 0 : 1;
    }
    if (argc != 3)
        return 2;
    orvex::FileStore files{orvex::DriveMap(QString::fromLocal8Bit(argv[1]))};
    orvex::crash::SavePaths::prepare(files);
    say("ready\n");
    return orvex::crash::SavePaths::saveAll(files, QByteArray(argv[2]).toInt()) ? 0 : 1;
}
