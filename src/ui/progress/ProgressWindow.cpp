// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindow.h"

#include "ProgressChartView.h"
#include "core/analysis/Findings.h"
#include "core/analysis/OutputList.h"
#include "core/analysis/ProgressGeometry.h"
#include "core/analysis/ProgressTable.h"
#include "core/clients/CurrentClient.h"
#include "core/files/Settings.h"
#include "core/text/MessageNumbers.h"
#include "core/text/ScreenNumbers.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/WindowsColor.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/Look.h"
#include "ui/windows/WindowScaling.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace orvex {

namespace {

constexpr QSize DesignSize(1245, 640);
constexpr int Spacing = 6;
// The three charts share their column's height 3:2:3, and the charts' column takes 5 of every 9
// parts of the width beside the table's 4.
constexpr int FindingsStretch = 3;
constexpr int MinutesStretch = 2;
constexpr int StrengthStretch = 3;
constexpr int ChartsStretch = 5;
constexpr int TableStretch = 4;
const QColor DesignGrey(192, 192, 192);

// A frequency is kept in a picker entry's data as a QPoint of band and row. frequencyOf reads it
// back, so the two must stay exact inverses.
QPoint choiceData(const Progress::Frequency &frequency)
{
    return {frequency.band, frequency.row};
}

Progress::Frequency frequencyOf(const QVariant &data)
{
    const QPoint point = data.toPoint();
    return {point.x(), point.y()};
}

template<typename T>
T *named(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

ProgressWindow::ProgressWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"ProgressWindow", DesignSize, CatalogueWindow::Main}, context, look, client, parent)
{
    buildControls();
    applyTexts();
    // A stored colour of zero takes the design grey instead.
    const quint32 color = m_look.appearance.windowColour;
    setWindowColor(color ? fromWindowsColor(color) : DesignGrey);

    connect(m_show, &GlassButton::clicked, this, &ProgressWindow::showFrequency);
    connect(m_close, &GlassButton::clicked, this, &QWidget::hide);
    // activated fires only on a user's choice, so fillChoices setting the current index does not
    // start a second refresh through follow.
    connect(m_frequency, &QComboBox::activated, this, [this](int index) {
        follow(frequencyOf(m_frequency->itemData(index)));
    });
    // Changes to the client, measurement or output list rebuild the picker and graphs only while
    // the window is shown. A hidden window is rebuilt by open() when it is next shown.
    const auto followClient = [this] {
        if (!isVisible())
            return;
        fillChoices();
        refresh();
    };
    connect(&m_client, &CurrentClient::clientChanged, this, [this, followClient] {
        // A new client drops the followed frequency, so fillChoices falls back to the first of
        // that client's choices.
        m_followed.reset();
        followClient();
    });
    connect(&m_client, &CurrentClient::measurementChanged, this, followClient);
    connect(&m_client, &CurrentClient::outputListChanged, this, followClient);

    setKeyboardOrder({m_frequency, m_show, m_table, m_close}, m_frequency);
    setKeyCommands({m_show}, {m_close});
}

void ProgressWindow::buildControls()
{
    m_frequencyCaption = named(new QLabel(this), "ProgressFrequencyCaption");
    m_frequency = named(new QComboBox(this), "ProgressFrequency");
    // The box is editable so a frequency can be typed, but NoInsert keeps typed text out of the
    // list. showFrequency reads that text.
    m_frequency->setEditable(true);
    m_frequency->setInsertPolicy(QComboBox::NoInsert);
    m_frequency->setMinimumContentsLength(18);
    m_frequencyCaption->setBuddy(m_frequency);
    m_show = named(new GlassButton(this), "ProgressShow");
    m_close = named(new GlassButton(this), "ProgressClose");
    for (GlassButton *button : {m_show, m_close})
        button->setMinimumSize(110, 28);

    m_findingsTitle = named(new QLabel(this), "ProgressFindingsTitle");
    m_minutesTitle = named(new QLabel(this), "ProgressMinutesTitle");
    m_strengthTitle = named(new QLabel(this), "ProgressStrengthTitle");
    m_findingsChart = named(new ProgressChartView(this), "ProgressFindings");
    m_minutesChart = named(new ProgressChartView(this), "ProgressMinutes");
    m_strengthChart = named(new ProgressChartView(this), "ProgressStrength");
    m_findingsTitle->setBuddy(m_findingsChart);
    m_minutesTitle->setBuddy(m_minutesChart);
    m_strengthTitle->setBuddy(m_strengthChart);

    m_table = named(new QTableWidget(this), "ProgressTable");
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false); // Tab leaves the table for the next control
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *top = new QHBoxLayout;
    top->addWidget(m_frequencyCaption);
    top->addWidget(m_frequency, 1);
    top->addWidget(m_show);
    top->addStretch(2);
    top->addWidget(m_close);

    auto *charts = new QVBoxLayout;
    charts->setSpacing(2);
    charts->addWidget(m_findingsTitle);
    charts->addWidget(m_findingsChart, FindingsStretch);
    charts->addSpacing(Spacing);
    charts->addWidget(m_minutesTitle);
    charts->addWidget(m_minutesChart, MinutesStretch);
    charts->addSpacing(Spacing);
    charts->addWidget(m_strengthTitle);
    charts->addWidget(m_strengthChart, StrengthStretch);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    grid->setSpacing(Spacing);
    // The picker row spans both columns. Below it, the charts and the table share row 1, which
    // takes all spare height.
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addLayout(charts, 1, 0);
    grid->addWidget(m_table, 1, 1);
    grid->setColumnStretch(0, ChartsStretch);
    grid->setColumnStretch(1, TableStretch);
    grid->setRowStretch(1, 1);
}

void ProgressWindow::applyTexts()
{
    m_frequencyCaption->setText(catalogueText(Msg::Frequency));
    m_show->setText(catalogueText(Msg::ShowCommand));
    m_close->setText(catalogueText(Msg::Close));
    nameControls({{m_frequency, Msg::NameFollowedFrequency},
                  {m_table, Msg::NameProgressTable},
                  {m_findingsChart, Msg::NameFindingsGraph},
                  {m_minutesChart, Msg::NameMinutesGraph},
                  {m_strengthChart, Msg::NameStrengthGraph}});
    m_frequency->lineEdit()->setAccessibleName(catalogueText(Msg::NameFollowedFrequency));
    m_table->horizontalHeader()->setAccessibleName(catalogueText(Msg::NameColumnHeadings));
    m_table->verticalHeader()->setAccessibleName(catalogueText(Msg::NameRowHeadings));
    // The table's own corner button, which would select every row.
    if (auto *corner = m_table->findChild<QAbstractButton *>())
        corner->setAccessibleName(catalogueText(Msg::NameSelectAll));
}

int ProgressWindow::limit() const
{
    return m_client.displayLimit();
}

void ProgressWindow::open(std::optional<Progress::Frequency> frequency)
{
    m_followed = frequency;
    fillChoices();
    refresh();
    // The window is centred only when it is not already shown, so an open window keeps its place
    // when opened again.
    if (!isVisible())
        WindowScaling::centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

// The shown measurement's output entries, then its findings at the limit by strength; each
// frequency once. The followed one is selected, or the first when none is followed yet.
void ProgressWindow::fillChoices()
{
    m_frequency->clear();
    const ResultsRecord &record = m_client.resultsRecord();
    const int slot = m_client.shownSlot();
    // There is nothing to offer without an open record, or when the shown slot is past the stored
    // measurements. The picker is then left empty.
    if (m_client.recordPath().isEmpty() || slot > record.measurementCount())
        return;
    QList<Progress::Frequency> added;
    // Adds each frequency only once, as its text, three spaces and the rounded percent; 47.6 shows
    // as 48 %. Frequencies already among the output entries are skipped when they come again as
    // findings.
    const auto add = [this, &added](const Progress::Frequency &frequency, double percent) {
        if (added.contains(frequency))
            return;
        added << frequency;
        m_frequency->addItem(QStringLiteral("%1   %2 %").arg(frequency.text()).arg(qRound(percent)),
                             choiceData(frequency));
    };
    const OutputList::Rows rows = record.outputRows(slot);
    // Output entries are numbered from 1. An entry whose Hz matches no band frequency is left out.
    for (int index = 1; index <= OutputList::count(rows); ++index) {
        const OutputList::Entry entry = OutputList::entry(rows, index);
        if (const std::optional<Progress::Frequency> frequency = Progress::locate(entry.hz))
            add(*frequency, entry.percent);
    }
    // The number of output entries marks where the separator goes between the two groups.
    const qsizetype outputs = added.size();
    QList<std::pair<int, Findings::Finding>> findings;
    for (int band = 1; band <= Progress::Bands; ++band) {
        for (const Findings::Finding &finding : Findings::build(record, {slot, band, 0, limit()}))
            findings.append({band, finding});
    }
    // A stable sort by strength, strongest first, keeps equal strengths in band order and then in
    // the order the findings were built.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const auto &a, const auto &b) { return a.second.strength > b.second.strength; });
    // A separator is added only when both groups have entries; it sits right after the last output
    // entry.
    if (outputs > 0 && !findings.isEmpty())
        m_frequency->insertSeparator(int(outputs));
    for (const auto &[band, finding] : std::as_const(findings))
        add(Progress::fromCode(band, finding.code), finding.strength);

    if (!m_followed && !added.isEmpty())
        m_followed = added.first();
    // A followed frequency that is not among this measurement's choices stays followed and is
    // shown as typed text.
    const int index = m_followed ? m_frequency->findData(choiceData(*m_followed)) : -1;
    if (index >= 0)
        m_frequency->setCurrentIndex(index);
    else
        m_frequency->setEditText(m_followed ? m_followed->text() : QString());
}

void ProgressWindow::showFrequency()
{
    // After a choice, the picker's text matches its entry exactly, so the entry's data is used.
    // Otherwise the text is parsed as a typed frequency, and only text that is neither is refused,
    // trimmed, in the message.
    const QString typed = m_frequency->currentText();
    const int index = m_frequency->findText(typed);
    if (index >= 0) {
        follow(frequencyOf(m_frequency->itemData(index)));
        return;
    }
    if (const std::optional<Progress::Frequency> frequency = Progress::parse(typed)) {
        follow(frequency);
        return;
    }
    m_context.dialogs().information(catalogueText(Msg::NoBandFrequency).arg(typed.trimmed()));
}

void ProgressWindow::follow(std::optional<Progress::Frequency> frequency)
{
    m_followed = frequency;
    refresh();
}

void ProgressWindow::refresh()
{
    const int percent = limit();
    const ResultsRecord &record = m_client.resultsRecord();
    const bool open = !m_client.recordPath().isEmpty();
    setWindowTitle(open ? catalogueText(Msg::ProgressTitle) + QStringLiteral(" - ") + m_client.recordBaseName()
                        : catalogueText(Msg::ProgressTitle));
    // Without an open record every chart and the table get an empty list of measurements.
    const QList<Progress::Measurement> measurements = open ? Progress::measurements(record, percent)
                                                           : QList<Progress::Measurement>{};

    QStringList bands;
    // The band names label the findings chart's legend in the order the bands are shown.
    for (const int band : Progress::ShownOrder)
        bands << Progress::bandName(band, m_look.language);
    m_findingsTitle->setText(catalogueText(Msg::ProgressFindings).arg(percent));
    // Each layout keeps its own copy of the figures, so a chart can be laid out again on any later
    // resize after this call has returned.
    m_findingsChart->showChart([measurements](QSize s) { return ProgressGeometry::findings(measurements, s); },
                               bands);
    m_minutesTitle->setText(catalogueText(Msg::ProgressMinutes));
    m_minutesChart->showChart([measurements](QSize s) { return ProgressGeometry::minutes(measurements, s); });

    std::optional<FollowedFrequency> followed;
    // A frequency is drawn only for an open record. With none, the strength chart gets no
    // strengths and a plain title.
    if (m_followed && open)
        followed = FollowedFrequency{*m_followed, Progress::strengths(record, *m_followed)};
    const QList<Progress::Strength> strengths = followed ? followed->strengths : QList<Progress::Strength>{};
    m_strengthTitle->setText(followed
                                 ? catalogueText(Msg::ProgressStrength)
                                       .arg(ScreenNumbers::ofLanguage(m_look.language).line(followed->frequency.text()))
                                       .arg(percent)
                                 : catalogueText(Msg::NameStrengthGraph));
    // The note asks for a frequency only when there are measurements but none is followed. With no
    // measurements, or with a followed frequency, there is no note.
    m_strengthChart->showChart(
        [strengths, percent](QSize s) { return ProgressGeometry::strength(strengths, percent, s); }, {},
        followed || measurements.isEmpty() ? QString() : catalogueText(Msg::ChooseFrequency));

    const ProgressTable table = progressTable(measurements, followed, m_look.language);
    // clear() removes the headers as well as the cells, so the table is built fresh from the new
    // figures each time.
    m_table->clear();
    m_table->setColumnCount(int(table.header.size()));
    m_table->setHorizontalHeaderLabels(table.header);
    m_table->setRowCount(int(table.rows.size()));
    for (int row = 0; row < table.rows.size(); ++row) {
        for (int column = 0; column < table.rows.at(row).size(); ++column) {
            auto *cell = new QTableWidgetItem(table.rows.at(row).at(column));
            // Every column except column 1 is right-aligned for numbers.
            if (column != 1)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, cell);
        }
    }
    // Scrolls to the bottom so the newest measurement is in view.
    if (m_table->rowCount() > 0) // the newest measurement in view, as in the history
        m_table->scrollToBottom();
}

} // namespace orvex
