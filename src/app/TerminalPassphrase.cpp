// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalPassphrase.h"

#include <QByteArray>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace orvex::TerminalPassphrase {

bool available()
{
    return ::isatty(STDIN_FILENO) == 1;
}

std::optional<QString> ask(const QString &prompt)
{
    termios before;
    const bool terminal = ::tcgetattr(STDIN_FILENO, &before) == 0;
    if (terminal) {
        termios silent = before;
        silent.c_lflag &= tcflag_t(~ECHO);
        silent.c_lflag |= ECHONL; // the line end still shows, so the next output starts a line
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    // Only now: what is typed after the prompt shows is never echoed.
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    QByteArray line;
    char c = 0;
    ssize_t got = 0;
    while ((got = ::read(STDIN_FILENO, &c, 1)) == 1 && c != '\n')
        line.append(c);
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
    if (got != 1 && line.isEmpty())
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    const QString typed = QString::fromLocal8Bit(line);
    line.fill('\0');
    return typed;
}

} // namespace orvex::TerminalPassphrase
