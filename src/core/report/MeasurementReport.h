// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/Progress.h"
#include "core/analysis/ProgressTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvex {

class ResultsRecord;

// The printable report of one measurement, as texts in the chosen language: who, when, the
// findings of each band at the limit, the therapy programme with its total, the pathogens it
// meets and the client's progress over all measurements. The ui lays it out on A4 with a graph
// per band and the progress graphs; tests read it here.
struct MeasurementReport
{
    struct Band
    {
        int band = 1;
        QString heading;     // "Band 1: 0.01 - 9.99 Hz"
        QStringList findings; // the finding lines, or the "no findings" text
    };

    QString title;
    QString client;      // "Client: Nováková Jana"
    QString birthDate;   // "Birth date: 05.03.1975"
    QString measurement; // "Measurement of: 10.03.2026 10:00:00"
    QString findingsHeading; // "Findings from the limit of 80 %"
    int slot = 1;
    int limit = 80;
    QList<Band> bands; // 1 to 4
    QString programmeHeading;
    QStringList programme; // the output entries, or the "no entries" text
    QString total;         // "Total: 23 min"
    QString pathogensHeading;
    QStringList pathogens; // the lookup's lines by pathogen; empty when none is met

    // The "Progress" page: findings per band and minutes of every measurement, as graphs and table.
    struct ProgressPage
    {
        QString heading;
        QString findingsHeading; // "Findings from the limit of 80 % per band"
        QString minutesHeading;
        QStringList bandNames;   // the findings graph's legend, as its curves run
        QList<Progress::Measurement> measurements;
        ProgressTable table;
    };
    ProgressPage progress;
};

struct ReportRequest
{
    QString surname;
    QString firstName;
    QString birthDate;
    const ResultsRecord *record = nullptr;
    int slot = 1;
    int limit = 80;
    QString measurementDate; // shownDateTime
    QStringList pathogens;   // lines of the pathogen lookup by pathogen
    int language = 0;
};

MeasurementReport buildReport(const ReportRequest &request);

} // namespace orvex
