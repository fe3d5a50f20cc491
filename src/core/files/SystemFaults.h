// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

namespace orvex {

// The reason behind a system error number, in the terms the messages use.
FileFault faultOf(int systemError);

// The failure of a file operation the system refused with the error number: the system's text as
// the detail, and the reason when it is one the messages put in their own words.
Error systemFailure(Problem what, const QString &path, int systemError);

} // namespace orvex
