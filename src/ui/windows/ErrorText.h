// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

namespace orvex {

// The catalogue text of a core failure in the language, with the file and the detail filled in.
QString errorText(const Error &error, int language);

} // namespace orvex
