// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/report/MeasurementReport.h"

#include <QByteArray>

class QPagedPaintDevice;

namespace orvex {

class ResultsRecord;

// Lays a measurement report out on A4 pages: the heading, each band's graph at the limit with its
// findings, the therapy programme and the pathogens, flowing onto further pages as needed.
namespace ReportLayout {

void render(QPagedPaintDevice &device, const MeasurementReport &report, const ResultsRecord &record,
            int language);

// The report as a PDF document (Qt's own writer), ready for the file layer.
QByteArray pdf(const MeasurementReport &report, const ResultsRecord &record, int language);

} // namespace ReportLayout

} // namespace orvex
