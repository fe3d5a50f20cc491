// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestEnvironment.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/main/ProgramWindows.h"
#include "ui/main/MainWindow.h"

#include <QWidget>
#include <memory>

namespace orvex::test {

// The program's six windows over a fresh test drive root. Put files into env, then start(): the
// main window's start-up runs with the scripted dialogs and instant waits. Terminating the program
// is only counted.
class WindowsFixture
{
public:
    WindowsFixture();
    ~WindowsFixture();

    void start();
    // Ends the program's windows and starts them again on the same drive: the next start.
    void restart();
    // Starts with the sample client, scans it and opens every window as it is shown: the main,
    // record, analysis, settings, appearance, language, data location and progress windows.
    QList<const QWidget *> startWithEveryWindow();

    ProgramWindows &windows() const { return *m_windows; }
    MainWindow &main() const { return m_windows->main(); }

    // A control of the main window by its name; a missing control fails the test run loudly.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = main().findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The main window has no control %s of the expected kind", name);
        return found;
    }

    // Changes the current client's results record in memory, as a load or a scan replaces it.
    template<typename Change>
    void changeRecord(Change change)
    {
        ResultsRecord record;
        record.copyFrom(client.resultsRecord());
        change(record);
        client.replaceResultsRecord(record);
    }

    TestEnvironment env;
    Look look;
    CurrentClient client;
    int terminations = 0;

private:
    std::unique_ptr<ProgramWindows> m_windows;
};

} // namespace orvex::test
