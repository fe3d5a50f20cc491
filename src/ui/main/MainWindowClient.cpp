// SPDX-License-Identifier: GPL-3.0-or-later
// The current client of the main window: the client commands of the left column and the display
// of the client load.
#include "MainWindow.h"
#include "ProcedureDisplay.h"
#include "core/text/MessageNumbers.h"

#include "core/clients/ClientLoadProcedure.h"
#include "core/clients/ClientRecordFile.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/text/LocaleFormat.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/widgets/GlassButton.h"
#include "ui/settings/SettingsWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace orvex {

void MainWindow::connectClientCommands()
{
    connect(ui.openButton, &GlassButton::clicked, this, &MainWindow::openClient);
    connect(ui.newButton, &GlassButton::clicked, this, &MainWindow::newClient);
    connect(ui.editButton, &GlassButton::clicked, this, &MainWindow::editClient);
    connect(ui.deleteButton, &GlassButton::clicked, this, &MainWindow::deleteClient);
    connect(ui.settingsButton, &GlassButton::clicked, this, &MainWindow::openSettings);
}

void MainWindow::showToday()
{
    // The date comes from the context clock, so each client command shows the current day.
    ui.todayEdit->setText(LocaleFormat::shortDate(m_context.clock().now().date()));
}

// Modeless, in front.
ClientRecordWindow &MainWindow::showRecordWindow()
{
    m_recordWindow->show();
    m_recordWindow->activateWindow();
    return *m_recordWindow;
}

void MainWindow::openClient()
{
    showToday();
    // Focus is remembered before the chooser dialog takes it, and handed back after the busy scope
    // has ended.
    QWidget *focus = focusWidget();
    {
        // Busy while the chooser is open, so events processed during the dialog start no scan,
        // export or load.
        const BusyState::Scope busy(m_context.busy());
        const QString chosen = m_context.dialogs().chooseClient(m_client.registerDirectory());
        // An empty choice leaves the current client, its settings and its display untouched.
        if (!chosen.isEmpty()) {
            applySettings();
            m_client.chooseRecord(chosen);
            // This flag later decides whether a refused scan adds the hint to use Open next time.
            m_client.setOpenedWithOpen(true);
            loadClient();
        }
    }
    returnFocus(focus);
}

// The current client stays current until the record window saves and triggers the load.
void MainWindow::newClient()
{
    showToday();
    // The last export setting is dropped, so no earlier export is taken as this client's.
    m_context.settings().remove(Setting::LastExport);
    m_client.setOpenedWithOpen(false);
    applySettings();
    ClientRecordWindow &record = showRecordWindow();
    record.prepare();
    record.newClient();
}

void MainWindow::editClient()
{
    showToday();
    m_context.settings().remove(Setting::LastExport);
    m_client.setOpenedWithOpen(false);
    ClientRecordWindow &record = showRecordWindow();
    record.prepare();
    // With a current record file on disk, the window edits it as it stands. Without one, the
    // record window asks for a record to load.
    if (!m_context.files().exists(Setting::CurrentRecord.path))
        record.chooseAndLoadRecord(); // no current client: ask for one
}

void MainWindow::deleteClient()
{
    showToday();
    ClientRecordWindow &record = showRecordWindow();
    record.prepare();
    record.deleteClient();
}

void MainWindow::openSettings()
{
    SettingsWindow &settings = m_settingsWindow();
    settings.show();
    settings.activateWindow();
    // The fields are refilled from the settings files each time the window is opened, after it is
    // shown.
    settings.fillFromFiles();
}

void MainWindow::loadClient()
{
    // The load waits with pending events processed: no scan, export or other load may start meanwhile.
    const BusyState::Scope busy(m_context.busy());
    ProcedureDisplay display(*this);
    // The display receives the load's steps, notices, record and measurements. The outcome is used
    // only for the Scan button.
    const ClientLoadOutcome outcome = ClientLoadProcedure(m_context.services(), m_client, display).run();
    // NothingToLoad leaves the Scan button as it was. Any other outcome makes it usable only when
    // the load reports the client Scannable.
    if (outcome != ClientLoadOutcome::NothingToLoad)
        m_commands->setAvailable(ui.scanButton, outcome == ClientLoadOutcome::Scannable);
}

void MainWindow::resetClientDisplay()
{
    // The display's loadStarts runs this before a load shows a record. Only these fields and the
    // result lists are cleared here.
    for (QLineEdit *field : {ui.locationNoteEdit, ui.phoneEdit, ui.emailEdit, ui.measurementHeadingEdit, ui.measurementDateEdit, ui.letterEdit})
        field->clear();
    clearResultLists();
    // The commands that need a shown measurement stay off until fillResultLists makes them usable
    // again.
    m_commands->setAvailable({ui.exportButton, ui.graphButton, ui.frequencyToolButton, ui.generatorButton}, false);
    ui.exportedBox->setChecked(false);
}

} // namespace orvex
