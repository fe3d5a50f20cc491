// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressTable.h"

#include "core/text/Catalogue.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"
#include "core/text/MessageNumbers.h"
#include "core/text/ScreenNumbers.h"

namespace orvex {

// Gives the dash when no date is stored; otherwise it turns the stored number into a date and time
// with DateTimeValue, then joins the locale's short date and short time with one space.
QString progressDate(const std::optional<double> &date)
{
    if (!date)
        return QStringLiteral("—");
    const QDateTime when = DateTimeValue::toDateTime(*date);
    return LocaleFormat::shortDate(when.date()) + QLatin1Char(' ') + LocaleFormat::shortTime(when.time());
}

// The header is built in the same order as each row's cells are added, so the columns line up:
// number, date, one band column for each entry of ShownOrder, minutes, then strength only when a
// frequency is followed.
ProgressTable progressTable(const QList<Progress::Measurement> &measurements,
                            const std::optional<FollowedFrequency> &followed, int language)
{
    const auto text = [language](int index) { return Catalogue::instance().text(index, language); };
    ProgressTable table;
    table.header << text(Msg::ColumnNumber) << text(Msg::ColumnDate);
    for (const int band : Progress::ShownOrder)
        table.header << text(Msg::ColumnBand).arg(Progress::bandName(band, language));
    table.header << text(Msg::ColumnMinutes);
    if (followed)
        table.header << text(Msg::ColumnStrength).arg(ScreenNumbers::ofLanguage(language).line(followed->frequency.text()));
    // Runs from the last measurement to the first, so the newest comes first; i stays the index
    // into measurements and is also used to pick the strength at the same place.
    for (qsizetype i = measurements.size() - 1; i >= 0; --i) {
        const Progress::Measurement &m = measurements.at(i);
        QStringList row{QString::number(m.slot), progressDate(m.date)};
        for (const int band : Progress::ShownOrder)
            row << QString::number(m.findings.at(band - 1));
        row << QString::number(m.minutes);
        // When strengths is shorter than measurements, the rows for indexes past its end get no
        // strength cell.
        if (followed && i < followed->strengths.size())
            row << QString::number(followed->strengths.at(i).percent);
        table.rows << row;
    }
    return table;
}

} // namespace orvex
