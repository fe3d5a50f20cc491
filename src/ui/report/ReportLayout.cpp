#include "ReportLayout.h"

#include "core/analysis/GraphGeometry.h"
#include "core/text/Catalogue.h"
#include "ui/analysis/GraphView.h"
#include "ui/windows/DesignFont.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace orvex {

namespace {

constexpr int PdfResolution = 300;   // dots per inch of the PDF's coordinates
constexpr int MarginMm = 15;
constexpr int GraphWidth = 1245;     // the analysis window's graph surface, drawn scaled to the page
constexpr int GraphHeight = 330;
constexpr int FindingColumns = 4;
constexpr int ProgrammeColumns = 2;
constexpr int PageNumberText = 9532;

// Writes the report top to bottom, starting a new page when the next piece does not fit.
class Flow
{
public:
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

    void gap(int points) { m_y += pixels(points); }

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

    // Lines in columns, filled row by row, so a long list keeps its order when read across.
    void columns(const QStringList &lines, int columns, int points)
    {
        const QFont font = fontOf(points, false);
        const int height = QFontMetrics(font, &m_device).lineSpacing();
        const int columnWidth = m_area.width() / columns;
        m_painter.setFont(font);
        for (int first = 0; first < lines.size(); first += columns) {
            room(height);
            for (int c = 0; c < columns && first + c < lines.size(); ++c) {
                m_painter.drawText(QRect(m_area.left() + c * columnWidth, m_y, columnWidth, height),
                                   Qt::AlignLeft | Qt::AlignVCenter, lines.at(first + c).trimmed());
            }
            m_y += height;
        }
    }

    int graphHeight() const { return m_area.width() * GraphHeight / GraphWidth; }

    // A heading stays on the page of the graph that follows it.
    void keepWithGraph(int headingPoints) { room(pixels(headingPoints * 2) + graphHeight()); }

    void graph(const VysledkyklientSc &record, int slot, int band, int limit)
    {
        const int height = graphHeight();
        room(height);
        GraphView view;
        view.resize(GraphWidth, GraphHeight);
        view.setLimit(limit);
        view.showCurve(GraphGeometry::curve(record, {slot, band, 0}, view.size()), band, 0);
        // Drawn as on the screen, so its labels keep their size beside the curve; at the page's
        // width that is about 170 dots per inch.
        QImage image(view.size(), QImage::Format_RGB32);
        {
            QPainter graph(&image);
            view.paint(graph);
        }
        m_painter.drawImage(QRect(m_area.left(), m_y, m_area.width(), height), image);
        m_y += height;
    }

    void finish() { pageNumber(); }

private:
    int pixels(int points) const { return points * m_device.logicalDpiY() / 72; }

    QFont fontOf(int points, bool bold) const
    {
        QFont font = designFont(points);
        font.setBold(bold);
        return font;
    }

    void room(int height)
    {
        if (m_y + height <= m_area.bottom() - pixels(12))
            return;
        pageNumber();
        m_device.newPage();
        ++m_pageNumber;
        m_y = m_area.top();
    }

    void pageNumber()
    {
        const QFont font = fontOf(8, false);
        m_painter.setFont(font);
        m_painter.drawText(QRect(m_area.left(), m_area.bottom() - pixels(10), m_area.width(), pixels(10)),
                           Qt::AlignRight | Qt::AlignVCenter,
                           Catalogue::instance().text(PageNumberText, m_language).arg(m_pageNumber));
    }

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    int m_language;
    QRect m_area;
    int m_y = 0;
    int m_pageNumber = 1;
};

} // namespace

void ReportLayout::render(QPagedPaintDevice &device, const MeasurementReport &report, const VysledkyklientSc &record,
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
        flow.keepWithGraph(11);
        flow.text(band.heading, 11, true);
        flow.graph(record, report.slot, band.band, report.limit);
        flow.columns(band.findings, FindingColumns, 8);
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
    flow.finish();
}

QByteArray ReportLayout::pdf(const MeasurementReport &report, const VysledkyklientSc &record, int language)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(report.title + QStringLiteral(" - ") + report.client);
        writer.setCreator(QStringLiteral("Orvex Scan " ORVEX_VERSION));
        render(writer, report, record, language);
    }
    return bytes;
}

} // namespace orvex
