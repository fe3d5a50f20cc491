// SPDX-License-Identifier: GPL-3.0-or-later
// The export of the main window and the sibling programs it hands the programme to.
#include "MainWindow.h"
#include "ProcedureDisplay.h"

#include "core/clients/CurrentClient.h"
#include "core/export/ExportProcedure.h"
#include "core/text/MessageNumbers.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>

namespace orvex {

namespace {

// The frequency tool is started from this fixed path when it exists. Otherwise its web page is
// opened instead.
const QString FrequencyTool = QStringLiteral("C:\\Fendro\\Fendro.exe");
const QString Generator = QStringLiteral("c:\\WinOrvet\\RIR GENER.exe");
const QString FrequencyToolPage = QStringLiteral("https://www.orvex-scan.eu/fendro");

// Short waits that let the export's files settle before a program reads them, and the program start.
constexpr int WaitsBeforeStart = 2;
// Each count is a number of shortWait calls. With 2 and 6, a start that exports first waits 8
// short waits before returning.
constexpr int WaitsAfterStart = 6;

} // namespace

void MainWindow::connectExportCommands()
{
    connect(ui.exportButton, &GlassButton::clicked, this, &MainWindow::exportMeasurement);
    connect(ui.frequencyToolButton, &GlassButton::clicked, this, &MainWindow::openFrequencyTool);
    connect(ui.generatorButton, &GlassButton::clicked, this, &MainWindow::startGenerator);
}

// The export input is read from the client's paths and from the fields as the window shows them
// now.
ExportRequest MainWindow::exportRequest() const
{
    ExportRequest request;
    request.resultsPath = m_client.resultsPath();
    request.recordPath = m_client.recordPath();
    request.recordBaseName = m_client.recordBaseName();
    request.exportSubdir = m_client.exportSubdir();
    request.exportPrefix = m_client.exportPrefix();
    request.client = {ui.firstNameEdit->text(),           ui.surnameEdit->text(),          ui.letterEdit->text(),
                      ui.birthDayEdit->text(), ui.birthMonthEdit->text(), ui.birthYearEdit->text(),
                      ui.address1Edit->text(),       ui.address2Edit->text(),         ui.note1Edit->text(),
                      ui.note2Edit->text(),       ui.phoneEdit->text(),           ui.emailEdit->text()};
    // The captions are catalogue texts, so the exported files carry the window's current language.
    request.captions = {catalogueText(Msg::Birthdate), catalogueText(Msg::Date), catalogueText(Msg::TotalTime),
                        catalogueText(Msg::Minutes), catalogueText(Msg::Protocol), catalogueText(Msg::FindingsCount),
                        catalogueText(Msg::Frequency)};
    request.totalTimeText = ui.totalTimeEdit->text();
    // This is the total of the output list held within 16 bits by fillResultLists. The unclamped
    // total travels as totalTimeText.
    request.outputMinutes = m_outputMinutes;
    // The radio group's item index is cast straight into the blocks enumeration, so the item order
    // must match the enumerator order.
    request.blocks = ProgramFiles::Blocks(ui.blocksChoice->itemIndex());
    request.plusMinutes = ui.plusMinutesBar->value();
    request.exportMinutes = ui.exportMinutesBar->value();
    request.exportedAlready = ui.exportedBox->isChecked();
    return request;
}

void MainWindow::exportMeasurement()
{
    // The export waits with pending events processed: no second one, no scan and no client change
    // may start meanwhile. Afterwards the commands are usable again as before, whatever the export
    // wrote.
    const BusyState::Scope busy(m_context.busy());
    ProcedureDisplay display(*this);
    const Expected<ExportDone> exported =
        ExportProcedure(m_context.services(), display).run(exportRequest(), m_client.resultsRecord());
    // A failed export unticks Exported and reports the error. A result with any status other than
    // Exported leaves the box as it was.
    if (!exported) {
        ui.exportedBox->setChecked(false);
        report(exported.error());
    } else if (exported->status == ExportStatus::Exported) {
        ui.exportedBox->setChecked(true);
    }
}

void MainWindow::startSibling(const QString &program)
{
    const BusyState::Scope busy(m_context.busy());
    // The program reads what the export writes: the shown list goes first.
    if (m_commands->isAvailable(ui.exportButton)) {
        exportMeasurement();
        for (int i = 0; i < WaitsBeforeStart; ++i)
            shortWait();
    }
    // Checked after the export, so the export still runs when the program is missing.
    if (!m_context.files().exists(program)) {
        // The missing program's path is placed into the message.
        m_context.dialogs().information(catalogueText(Msg::GeneratorMissing).arg(program));
        return;
    }
    openExternally(program);
    // These waits run while the busy scope still holds, so no other procedure starts during the
    // program start.
    for (int i = 0; i < WaitsAfterStart; ++i)
        shortWait();
}

void MainWindow::openExternally(const QString &target)
{
    if (const Outcome opened = m_context.dialogs().openExternally(target); !opened.ok())
        report(opened.error());
}

void MainWindow::openFrequencyTool()
{
    // The button is hidden while the start and its waits run, so it cannot be pressed again. It is
    // shown again on every path.
    ui.frequencyToolButton->hide();
    // When the tool is not installed, its page is opened and no export runs.
    if (m_context.files().exists(FrequencyTool))
        startSibling(FrequencyTool);
    else
        openExternally(FrequencyToolPage);
    ui.frequencyToolButton->show();
}

void MainWindow::startGenerator()
{
    ui.generatorButton->hide();
    // The generator has no fallback: startSibling tells the user when it is missing.
    startSibling(Generator);
    ui.generatorButton->show();
}

} // namespace orvex
