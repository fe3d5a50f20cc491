// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerNames.h"

#include <QRegularExpression>

namespace orvex {

std::optional<AnswerNames> answerNames(const QString &question)
{
    // "<name> - Yes. <name> - No." closing the text; a name holds no sentence end.
    static const QRegularExpression pattern(QStringLiteral(
        "(?:^|[.?!:]\\s*)([^\\s.?!:][^.?!:]*?)\\s+-\\s+Yes\\.\\s*([^\\s.?!:][^.?!:]*?)\\s+-\\s+No\\.?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(question);
    if (!match.hasMatch())
        return std::nullopt;
    return AnswerNames{match.captured(1), match.captured(2)};
}

} // namespace orvex
