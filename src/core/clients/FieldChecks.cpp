// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldChecks.h"
#include "core/text/MessageNumbers.h"

namespace orvex {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9'); // ASCII only: the number goes into files
}

bool dayAccepted(const QString &t)
{
    // The day needs two digits with the first one from 0 to 3. "00" and 32..39 are then refused.
    // Every day 01..31 passes whatever the month.
    if (t.size() != 2 || t[0] < QLatin1Char('0') || t[0] > QLatin1Char('3') || !isDigit(t[1]))
        return false;
    return t != QLatin1String("00") && !(t[0] == QLatin1Char('3') && t[1] > QLatin1Char('1'));
}

bool monthAccepted(const QString &t)
{
    // The pattern below checks the first character: 01..09 or 10..12.
    if (t.size() != 2 || !isDigit(t[1]))
        return false;
    return (t[0] == QLatin1Char('0') && t[1] != QLatin1Char('0'))
        || (t[0] == QLatin1Char('1') && t[1] <= QLatin1Char('2'));
}

bool yearAccepted(const QString &t)
{
    // Only the years 1900 to 2099 pass.
    return t.size() == 4 && (t.startsWith(QLatin1String("19")) || t.startsWith(QLatin1String("20")))
        && isDigit(t[2]) && isDigit(t[3]);
}

bool phoneAccepted(const QString &t)
{
    if (t.isEmpty())
        return true;
    // At least nine characters are needed, a leading "+" or digit, then digits only. "+123456789"
    // passes, "12345678" is too short.
    if (t.size() < 9 || !(t[0] == QLatin1Char('+') || isDigit(t[0])))
        return false;
    for (qsizetype i = 1; i < t.size(); ++i) {
        if (!isDigit(t[i]))
            return false;
    }
    return true;
}

bool emailAccepted(const QString &t)
{
    // Five or more characters with a dot and an at sign anywhere pass, so "a.b@c" is accepted.
    // Empty means not given.
    return t.isEmpty() || (t.size() >= 5 && t.contains(QLatin1Char('.')) && t.contains(QLatin1Char('@')));
}

QString withLeadingZero(const QString &t)
{
    // Only one-character text is padded: "7" becomes "07". Empty text stays empty and is then
    // refused.
    return t.size() == 1 ? QLatin1Char('0') + t : t;
}

FieldVerdict verdict(bool accepted, const QString &text, const QString &reset, int message)
{
    // A refused field shows the reset text, not what was typed. An accepted field shows the padded
    // text.
    return accepted ? FieldVerdict{true, text, 0} : FieldVerdict{false, reset, message};
}

} // namespace

FieldVerdict checkField(CheckedField field, const QString &text)
{
    const QString datePlaceholder = QStringLiteral("88");
    switch (field) {
    case CheckedField::Day: {
        const QString day = withLeadingZero(text);
        return verdict(dayAccepted(day), day, datePlaceholder, Msg::BadDay);
    }
    case CheckedField::Month: {
        const QString month = withLeadingZero(text);
        return verdict(monthAccepted(month), month, datePlaceholder, Msg::BadMonth);
    }
    case CheckedField::Year:
        return verdict(yearAccepted(text), text, QStringLiteral("8888"), Msg::BadYear);
    case CheckedField::Phone:
        return verdict(phoneAccepted(text), text, QString(), Msg::BadPhone);
    case CheckedField::Email:
        return verdict(emailAccepted(text), text, QString(), Msg::BadEmail);
    }
    // Reached only for a value outside the enum. Such text is accepted unchanged.
    return {true, text, 0};
}

} // namespace orvex
