// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progress.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace orvex {

// The progress figures as a table in the chosen language, for screen readers beside the graphs
// and for the report: a row per measurement, newest first as the lists run, the bands in the main
// window's order.
struct ProgressTable
{
    QStringList header;      // No., Date, the bands by range, Minutes[, Strength of the frequency]
    QList<QStringList> rows;
};

// The strength column is there when a frequency is followed; `strengths` runs as `measurements`,
// oldest first.
struct FollowedFrequency
{
    Progress::Frequency frequency;
    QList<Progress::Strength> strengths;
};

ProgressTable progressTable(const QList<Progress::Measurement> &measurements,
                            const std::optional<FollowedFrequency> &followed, int language);

// A measurement's date and time to the minute; a dash when the stored value is no date.
QString progressDate(const std::optional<double> &date);

} // namespace orvex
