// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace orvex {

// The captions a question names for its answers, as in "Add to the data?  Add - Yes. Replace - No.":
// the box labels its Yes and No buttons with them, so that the buttons read as the text does.
struct AnswerNames
{
    QString yes;
    QString no;
};

// The names at the end of the text, or none when the text names no answers.
std::optional<AnswerNames> answerNames(const QString &question);

} // namespace orvex
