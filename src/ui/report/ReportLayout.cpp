// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportLayout.h"

#include "core/analysis/GraphGeometry.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "ui/analysis/GraphView.h"
#include "ui/progress/ProgressChartView.h"
#include "ui/windows/DesignFont.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace orvex {

namespace {

constexpr int PdfResolution = 300;   // dots per inch of the PDF's coordinates
// Margin on every side of the page. The Flow constructor converts it to device pixels: at 300 dots
// per inch, int(15 / 25.4 * 300) = 177.
constexpr int MarginMm = 15;
constexpr int GraphWidth = 1245;     // the analysis window's graph surface, drawn scaled to the page
constexpr int GraphHeight = 330;
constexpr int ProgressGraphWidth = 900; // narrower than the band graphs: their dates stay legible
constexpr int ProgressGraphHeight = 300;
constexpr int TableGap = 12;        // points between the table's columns
// The band findings are set four to a row, and the programme (below) two to a row.
constexpr int FindingColumns = 4;
constexpr int ProgrammeColumns = 2;

// Writes the report top to bottom, starting a new page when the next piece does not fit.
class Flow
{
public:
    // The writable area is the painter's viewport shrunk by the margin on all four sides. Every
    // piece starts at m_y, which only grows until a page break resets it to the area's top.
    Flow(QPagedPaintDevice &device, QPainter &painter, int language)
        : m_device(device)
        , m_painter(painter)
        , m_language(language)
    {
        const QRect full = painter.viewport();
        const int margin = int(MarginMm / 25.4 * device.logicalDpiY());
        m_area = full.adjusted(margin, margin, -margin, -margin);
        m_y = m_area.top();
    }

    int width() const { return m_area.width(); }

    // Points are converted at the device's vertical resolution. At 300 dots per inch, gap(6)
    // advances 6 * 300 / 72 = 25 pixels.
    void gap(int points) { m_y += pixels(points); }

    // One line in a band one line-spacing high, vertically centred. The page breaks first when
    // that band would not fit above the footer room.
    void text(const QString &line, int points, bool bold = false)
    {
        const QFont font = fontOf(points, bold);
        const int height = QFontMetrics(font, &m_device).lineSpacing();
        room(height);
        m_painter.setFont(font);
        m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                           line);
        m_y += height;
    }

    // Lines in columns, filled row by row, so a long list keeps its order when read across. A list
    // continued on the next page repeats its heading there.
    void columns(const QStringList &lines, int columns, int points, const QString &heading = {},
                 int headingPoints = 0)
    {
        const QFont font = fontOf(points, false);
        const int height = QFontMetrics(font, &m_device).lineSpacing();
        // Columns share the area's width evenly, and every line is clipped to its own column.
        const int columnWidth = m_area.width() / columns;
        m_painter.setFont(font);
        // Each pass draws one row. Ten lines in four columns give rows of 4, 4 and 2.
        for (int first = 0; first < lines.size(); first += columns) {
            // room() is true only when it just started a page, so the heading is repeated at the
            // top of the new page. text() leaves the bold heading font set, hence the font is
            // reset after it.
            if (room(height) && !heading.isEmpty()) {
                text(heading, headingPoints, true);
                m_painter.setFont(font);
            }
            for (int c = 0; c < columns && first + c < lines.size(); ++c) {
                m_painter.drawText(QRect(m_area.left() + c * columnWidth, m_y, columnWidth, height),
                                   Qt::AlignLeft | Qt::AlignVCenter, lines.at(first + c).trimmed());
            }
            m_y += height;
        }
    }

    // The screen graph's aspect ratio kept at the page width. For an area 2126 pixels wide, that
    // is 2126 * 330 / 1245 = 563.
    int graphHeight() const { return m_area.width() * GraphHeight / GraphWidth; }

    // A heading stays on the page of the graph that follows it.
    void keepWithGraph(int headingPoints) { room(pixels(headingPoints * 2) + graphHeight()); }

    // An off-screen graph view at the analysis window's surface size. The curve is computed for
    // that same size, so it lines up with the view's own labels, and image() then scales the whole
    // surface to the page width.
    void graph(const ResultsRecord &record, int slot, int band, int limit)
    {
        GraphView view;
        view.resize(GraphWidth, GraphHeight);
        view.setLimit(limit);
        view.setNumbers(ScreenNumbers::ofLanguage(m_language));
        view.showCurve(GraphGeometry::curve(record, {slot, band, 0}, view.size()), band, 0);
        image(view);
    }

    // A progress graph across the page.
    void progressGraph(const ProgressChartView::Layout &layout, const QStringList &names)
    {
        // The layout is computed by the caller's callable for the view's size. render() passes
        // lambdas that call ProgressGeometry with that size.
        ProgressChartView view;
        view.resize(ProgressGraphWidth, ProgressGraphHeight);
        view.showChart(layout, names);
        image(view);
    }

    // A table: each column as wide as its widest text, narrowed together when they do not fit.
    void table(const QStringList &header, const QList<QStringList> &rows, int points)
    {
        const QFont font = fontOf(points, false);
        const QFont bold = fontOf(points, true);
        const QFontMetrics metrics(font, &m_device);
        const QFontMetrics boldMetrics(bold, &m_device);
        const int gap = pixels(TableGap);
        QList<int> widths;
        // Each width starts as the bold caption plus one gap, so there is one column per header
        // caption. Cells beyond the header's count are ignored both here and when drawing.
        for (const QString &caption : header)
            widths << boldMetrics.horizontalAdvance(caption) + gap;
        for (const QStringList &row : rows) {
            for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
                widths[c] = std::max(widths.at(c), metrics.horizontalAdvance(row.at(c)) + gap);
        }
        const int total = std::accumulate(widths.cbegin(), widths.cend(), 0);
        // When too wide, every column is scaled by the same ratio. With a total of 2500 on a 2126
        // area, a 500 column becomes 500 * 2126 / 2500 = 425. Integer division can leave a few
        // pixels unused.
        if (total > m_area.width()) {
            for (int &width : widths)
                width = width * m_area.width() / total;
        }
        const int height = metrics.lineSpacing();
        // Each cell is right-aligned in its column less the gap, so the gap sits to the right of
        // every cell.
        const auto line = [&](const QStringList &cells, const QFont &cellFont) {
            room(height);
            m_painter.setFont(cellFont);
            int x = m_area.left();
            for (qsizetype c = 0; c < cells.size() && c < widths.size(); ++c) {
                m_painter.drawText(QRect(x, m_y, widths.at(c) - gap, height), Qt::AlignRight | Qt::AlignVCenter,
                                   cells.at(c));
                x += widths.at(c);
            }
            m_y += height;
        };
        // If this first header needs a new page, room() inside line() breaks the page before the
        // header is drawn, so the header is not doubled.
        line(header, bold);
        // A table continued on the next page repeats its header there.
        for (const QStringList &row : rows) {
            // After a break the header fits, so the row's own room() check inside line() does not
            // break again.
            if (room(height))
                line(header, bold);
            line(row, font);
        }
    }

    // The page being left is numbered before the new one starts, so each page carries its own
    // number.
    void pageBreak()
    {
        pageNumber();
        m_device.newPage();
        ++m_pageNumber;
        m_y = m_area.top();
    }

    // Only numbers the last page. It calls no newPage(), so no blank page trails the document.
    void finish() { pageNumber(); }

private:
    // One point is 1/72 inch. The integer division rounds down.
    int pixels(int points) const { return points * m_device.logicalDpiY() / 72; }

    QFont fontOf(int points, bool bold) const
    {
        QFont font = designFont(points);
        font.setBold(bold);
        return font;
    }

    // Starts a new page unless the height fits on this one; true when it did.
    bool room(int height)
    {
        // Twelve points above the area's bottom stay free for the page number, which pageNumber()
        // draws ten points high at the bottom.
        if (m_y + height <= m_area.bottom() - pixels(12))
            return false;
        pageBreak();
        return true;
    }

    // A surface drawn as on the screen, so its labels keep their size beside the curves; at the
    // page's width that is about 170 dots per inch.
    template<typename View>
    void image(const View &view)
    {
        // The height that keeps the view's aspect ratio when it is stretched across the area.
        const int height = m_area.width() * view.height() / view.width();
        room(height);
        // The view is painted at its own pixel size, as on screen, and then scaled by drawImage().
        // The inner scope ends that painter before the image is drawn onto the page.
        QImage picture(view.size(), QImage::Format_RGB32);
        {
            QPainter surface(&picture);
            view.paint(surface);
        }
        m_painter.drawImage(QRect(m_area.left(), m_y, m_area.width(), height), picture);
        m_y += height;
    }

    void pageNumber()
    {
        // An 8-point number at the right of the band just above the area's bottom. The catalogue
        // text takes the page number as %1.
        const QFont font = fontOf(8, false);
        m_painter.setFont(font);
        m_painter.drawText(QRect(m_area.left(), m_area.bottom() - pixels(10), m_area.width(), pixels(10)),
                           Qt::AlignRight | Qt::AlignVCenter,
                           Catalogue::instance().text(Msg::ReportPage, m_language).arg(m_pageNumber));
    }

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    int m_language;
    QRect m_area;
    // Top of the next piece, in device pixels.
    int m_y = 0;
    int m_pageNumber = 1;
};

} // namespace

// The order is fixed: heading lines, then each band's heading, graph and findings. The programme
// with its total follows, and the pathogens only when there are any. The progress page comes last.
// One painter serves the whole run, and it ends when render returns.
void ReportLayout::render(QPagedPaintDevice &device, const MeasurementReport &report, const ResultsRecord &record,
                          int language)
{
    QPainter painter(&device);
    Flow flow(device, painter, language);
    flow.text(report.title, 16, true);
    flow.gap(4);
    flow.text(report.client, 11);
    flow.text(report.birthDate, 11);
    flow.text(report.measurement, 11);
    flow.gap(6);
    flow.text(report.findingsHeading, 12, true);
    for (const MeasurementReport::Band &band : report.bands) {
        flow.gap(6);
        // Reserves room for the band heading together with its graph before either is drawn, so
        // neither is left alone at the bottom of a page.
        flow.keepWithGraph(11);
        flow.text(band.heading, 11, true);
        flow.graph(record, report.slot, band.band, report.limit);
        flow.columns(band.findings, FindingColumns, 8, band.heading, 11);
    }
    flow.gap(10);
    flow.text(report.programmeHeading, 12, true);
    flow.columns(report.programme, ProgrammeColumns, 9);
    flow.text(report.total, 10, true);
    if (!report.pathogens.isEmpty()) {
        flow.gap(10);
        flow.text(report.pathogensHeading, 12, true);
        flow.columns(report.pathogens, 1, 8);
    }

    const MeasurementReport::ProgressPage &progress = report.progress;
    const QList<Progress::Measurement> &measurements = progress.measurements;
    // The progress part always opens on a page of its own, even when the first part ended near the
    // top of a page.
    flow.pageBreak();
    flow.text(progress.heading, 16, true);
    flow.gap(6);
    flow.text(progress.findingsHeading, 11, true);
    // The lambdas capture the measurements by reference. They are used only inside
    // progressGraph(), while the report is still alive.
    flow.progressGraph([&measurements](QSize s) { return ProgressGeometry::findings(measurements, s); },
                       progress.bandNames);
    flow.gap(6);
    flow.text(progress.minutesHeading, 11, true);
    // The minutes graph is given no band names.
    flow.progressGraph([&measurements](QSize s) { return ProgressGeometry::minutes(measurements, s); }, {});
    flow.gap(10);
    flow.table(progress.table.header, progress.table.rows, 8);
    flow.finish();
}

QByteArray ReportLayout::pdf(const MeasurementReport &report, const ResultsRecord &record, int language)
{
    QByteArray bytes;
    // The PDF is written into the byte array through a buffer, not into a file.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // No printer margins, so the painter's viewport is the whole A4 page and Flow applies its
        // own 15 mm margin.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(report.title + QStringLiteral(" - ") + report.client);
        writer.setCreator(QStringLiteral("Orvex Scan " ORVEX_VERSION));
        render(writer, report, record, language);
    }
    return bytes;
}

} // namespace orvex
