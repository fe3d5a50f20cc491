// SPDX-License-Identifier: GPL-3.0-or-later
// The result lists of the main window: the findings of the selected measurement per band, and its
// output list with minutes.
#include "MainWindow.h"
#include "core/text/MessageNumbers.h"

#include "ui/windows/FitText.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/results/ResultLists.h"
#include "core/clients/CurrentClient.h"
#include "core/text/ScreenNumbers.h"
#include "ui/windows/Look.h"
#include "ui/widgets/GlassButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <limits>

namespace orvex {

namespace {

// A list of a thousand lines in one go: one layout pass and one repaint. The rows are laid out
// before the repaint, so that the list is not drawn once more when its scroll bar appears.
void fill(QListWidget *list, const QStringList &lines)
{
    list->setUpdatesEnabled(false);
    list->addItems(lines);
    fitToField(list);
    list->doItemsLayout();
    list->setUpdatesEnabled(true);
}

} // namespace

void MainWindow::showLimit()
{
    ui.limitEdit->setText(QString::number(m_client.displayLimit()) + QStringLiteral(" %"));
}

void MainWindow::clearResultLists()
{
    for (QListWidget *list : ui.lists())
        list->clear();
    for (QLineEdit *count : ui.countEdits())
        count->clear();
    ui.totalTimeEdit->clear();
    m_outputMinutes = 0;
}

void MainWindow::fillResultLists()
{
    showLimit();
    m_outputMinutes = 0;
    if (m_client.resultsPath().isEmpty()) {
        showNotice(QStringLiteral("No Address DatKlCest 5"));
        return;
    }
    showStep(QStringLiteral("Read SoubAdrdat"));
    hideStep();
    // The lists show the record in memory; the file only has to be there.
    if (!m_context.files().exists(m_client.resultsPath())) {
        showNotice(QStringLiteral("Error Data to ZapsatFr"));
        return;
    }
    clearResultLists();

    const ResultsRecord &record = m_client.resultsRecord();
    const int shownSlot = record.selectedSlot();
    m_client.chooseMeasurement(shownSlot, ResultLists::measurementDate(record, shownSlot));
    const QString caption = catalogueText(Msg::Frequency);
    const ScreenNumbers numbers = ScreenNumbers::ofLanguage(m_look.language);

    const std::pair<QListWidget *, QLineEdit *> bands[] = {
        {ui.band1List, ui.band1CountEdit}, {ui.band2List, ui.band2CountEdit}, {ui.band3List, ui.band3CountEdit},
        {ui.band4List, ui.band4CountEdit}};
    // Highest band first, as the panel reads from left to right.
    for (int band = 4; band >= 1; --band) {
        m_context.waits().listWait();
        const auto [list, count] = bands[band - 1];
        const ResultLists::BandList findings = ResultLists::bandList(record, shownSlot, band, m_client.displayLimit(), caption);
        fill(list, numbers.lines(findings.lines));
        count->setText(QString::number(findings.findings));
    }

    m_context.waits().listWait();
    const ResultLists::OutputList output = ResultLists::outputList(record, shownSlot, caption);
    m_commands->setAvailable(ui.exportButton, output.entries > 0);
    if (output.entries > 0) {
        ui.outputCountEdit->setText(QString::number(output.entries));
        fill(ui.outputList, numbers.lines(output.lines));
    }
    // The export keeps 16 bits; a larger sum is held at the top rather than wrapped to a small one.
    m_outputMinutes = quint16(qBound<qint64>(0, output.totalMinutes, std::numeric_limits<quint16>::max()));
    ui.totalTimeEdit->setText(QString::number(output.totalMinutes));

    ui.measurementHeadingEdit->setText(QStringLiteral("   ") + catalogueText(Msg::LastMeasurement) + QLatin1Char(' ')
                                       + catalogueText(Msg::FromDate));
    ui.measurementDateEdit->setText(QStringLiteral("   ") + m_client.shownDateTime());
    for (QLineEdit *heading : {ui.measurementHeadingEdit, ui.measurementDateEdit})
        fitToField(heading);

    ui.exportedBox->setChecked(false);
    m_commands->setAvailable({ui.graphButton, ui.frequencyToolButton, ui.generatorButton}, true);
    exportMeasurement();
}

} // namespace orvex
