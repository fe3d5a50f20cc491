#pragma once

#include "TestEnvironment.h"
#include "core/main/Session.h"
#include "ui/main/MainWindows.h"
#include "ui/main/TForm1.h"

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

    MainWindows &windows() const { return *m_windows; }
    TForm1 &main() const { return m_windows->main(); }

    // A control of the main window by its name; a missing control fails the test run loudly.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = main().findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The main window has no control %s of the expected kind", name);
        return found;
    }

    TestEnvironment env;
    Session session;
    int terminations = 0;

private:
    std::unique_ptr<MainWindows> m_windows;
};

} // namespace orvex::test
