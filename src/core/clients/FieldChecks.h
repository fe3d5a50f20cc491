// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// The record window's fields that are checked when the user leaves them.
enum class CheckedField { Day, Month, Year, Phone, Email };

// What a check makes of a field's text.
struct FieldVerdict
{
    bool accepted = true;
    QString text;    // what the field shows afterwards: the text as completed, or the reset text
    int message = 0; // catalogue message when refused
};

// Day and month: a single character gets a leading "0" first. Refused dates go back to their
// placeholder ("88", "8888"), a refused phone or e-mail to empty.
FieldVerdict checkField(CheckedField field, const QString &text);

} // namespace orvex
