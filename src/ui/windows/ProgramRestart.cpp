// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramRestart.h"

#include <QCoreApplication>
#include <QProcess>

#include <optional>

namespace orvex::ProgramRestart {

namespace {

std::optional<QStringList> &requested()
{
    // A function-local static holds the request for the whole run; a second request replaces the
    // earlier arguments.
    static std::optional<QStringList> arguments;
    return arguments;
}

} // namespace

void request(const QStringList &arguments)
{
    requested() = arguments;
}

bool isRequested()
{
    return requested().has_value();
}

bool startIfRequested()
{
    // With no restart requested there is nothing to start, and that counts as success.
    if (!requested())
        return true;
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), *requested());
}

} // namespace orvex::ProgramRestart
