// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

namespace orvex {

// What the user chose for this program on this computer, kept apart from the data it works on:
// one "key=value" line each, in UTF-8, in the user's configuration directory.
struct UserConfig
{
    QString dataLocation; // empty: decided afresh at every start
    QString codePage;     // empty: automatic
};

// A missing or unreadable file gives the empty configuration.
UserConfig readUserConfig(const QString &file);
Outcome writeUserConfig(const QString &file, const UserConfig &config);

} // namespace orvex
