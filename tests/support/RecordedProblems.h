// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/Settings.h"

#include <QList>
#include <QMetaType>

namespace orvex::test {

// Keeps what the settings layer reports when no window listens.
class RecordedProblems final : public SettingsObserver
{
public:
    void settingsProblem(const Error &error) override { errors << error; }

    QList<Error> errors;
};

} // namespace orvex::test

Q_DECLARE_METATYPE(orvex::Problem)
