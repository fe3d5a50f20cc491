// SPDX-License-Identifier: GPL-3.0-or-later
// orvex-startup-timer COMMAND [ARGUMENTS...]: starts the command and prints the milliseconds from
// its start to the first top-level window it maps on the X display, the window's size and the
// processor time the command used until it was ended, as "<ms> <width>x<height> <cpu ms>". The
// command is ended once its window is mapped. Start-up as the user sees it: the loading of the
// libraries and everything the program does before its window appears. On a busy machine the
// processor time is the steadier figure.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int TimeoutMs = 20000;

using Clock = std::chrono::steady_clock;

// Waits for a top-level window to be mapped; false on timeout or when the program ends first.
bool waitForMap(Display *display, pid_t program, XMapEvent &mapped)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = event.xmap;
                return true;
            }
        }
        if (waitpid(program, nullptr, WNOHANG) == program)
            return false;
        poll(&connection, 1, 10);
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvex-startup-timer COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "orvex-startup-timer: no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    XMapEvent mapped{};
    const bool shown = program > 0 && waitForMap(display, program, mapped);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    int width = 0;
    int height = 0;
    XWindowAttributes attributes;
    if (shown && XGetWindowAttributes(display, mapped.window, &attributes)) {
        width = attributes.width;
        height = attributes.height;
    }
    double cpuMs = 0;
    if (program > 0) {
        kill(program, SIGTERM);
        rusage usage{};
        wait4(program, nullptr, 0, &usage);
        cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    }
    XCloseDisplay(display);
    if (!shown) {
        std::fprintf(stderr, "orvex-startup-timer: no window was mapped\n");
        return 1;
    }
    std::printf("%.1f %dx%d %.1f\n", ms, width, height, cpuMs);
    return 0;
}
