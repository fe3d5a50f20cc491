// Runs the save paths of one generation over a drive root; the crash test kills it at random moments.
//   orvex-crash-child DRIVE_ROOT GENERATION
#include "SavePaths.h"

#include "core/files/FileStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    orvex::FileStore files{orvex::DriveMap(QString::fromLocal8Bit(argv[1]))};
    orvex::crash::SavePaths::prepare(files);
    // Started: from here on every moment is a moment within the saves.
    fputs("ready\n", stdout);
    fflush(stdout);
    return orvex::crash::SavePaths::saveAll(files, QByteArray(argv[2]).toInt()) ? 0 : 1;
}
