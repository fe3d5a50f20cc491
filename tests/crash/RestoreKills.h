// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStore.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <random>

namespace orvex::crash {

// Kills restores of a backup with SIGKILL, half of them at a random moment of the whole restore and
// half within its switch-over, and after each runs what the next start runs first. That must leave
// the old practice or the restored one in use, each complete in every folder, the data a switch
// replaced kept whole beside it, and no journal or unpacked copy behind.
class RestoreKills
{
public:
    RestoreKills(const QString &root, const QString &child, quint32 seed);

    // Backs up the two generations the rounds restore in turn, and times a restore left to finish
    // and its switch-over; false when one fails.
    bool calibrate(QString *problem);
    // One round over the practice in use; false with the problem when the check fails.
    bool round(QString *problem);

    int kills() const { return m_kills; }
    int switchKills() const { return m_switchKills; }
    int oldInUse() const { return m_oldInUse; }
    int newInUse() const { return m_newInUse; }

private:
    bool runChild(int generation, bool atSwitch, qint64 delayUs, bool *killed, QString *problem);
    bool checkNextStart(int restored, QString *problem);

    FileStore m_files;
    QString m_child;
    std::mt19937 m_random;
    QTemporaryDir m_archives;
    QProcess m_process;
    int m_generationInUse = 1;
    qint64 m_wholeUs = 0;
    qint64 m_switchUs = 0;
    qint64 m_lastRunUs = 0;
    int m_kills = 0;
    int m_switchKills = 0;
    int m_oldInUse = 0;
    int m_newInUse = 0;
};

} // namespace orvex::crash
