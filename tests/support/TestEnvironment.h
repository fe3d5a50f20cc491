// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "InstantWaits.h"
#include "RecordedProblems.h"
#include "ScriptedDialogs.h"
#include "core/files/SettingFiles.h"
#include "core/procedures/AppContext.h"

#include <QMap>
#include <QTemporaryDir>
#include <memory>

namespace orvex::test {

// For a step that prepares a test or a benchmark outside a test function: one that fails stops the
// program, since what follows would measure nothing.
void require(const Outcome &outcome);

// A fresh, empty drive root in a temporary directory with a manual clock, a seeded generator,
// instant waits and scripted dialogs. What the settings layer reports is recorded until a main
// window takes over telling it.
class TestEnvironment
{
public:
    TestEnvironment();

    AppContext &context() { return *m_context; }
    const FileStore &files() const { return m_context->files(); }
    FileStore &files() { return m_context->files(); }
    Settings &settings() { return m_context->settings(); }
    QString root() const { return m_dir.path(); }

    // Writes raw bytes or CR LF lines (code page) at a program path, creating directories.
    void put(const QString &path, const QByteArray &bytes);
    void putLines(const QString &path, const QStringList &lines);
    void putFlag(const QString &path) { put(path, QByteArray()); }
    QByteArray get(const QString &path) const;
    // Every file under the drive root (native path relative to the root -> bytes), hidden ones too.
    QMap<QString, QByteArray> snapshot() const;

    QTemporaryDir m_dir;
    ManualClock clock;
    MersenneRandom random;
    InstantWaits waits;
    ScriptedDialogs dialogs;
    RecordedProblems problems;

private:
    std::unique_ptr<AppContext> m_context;
};

// A drive root with the data directory, as the start-up leaves it.
struct DataDirectory : TestEnvironment
{
    DataDirectory() { require(files().makeDir(Dirs::Data)); }
};

} // namespace orvex::test
