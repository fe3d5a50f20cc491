// SPDX-License-Identifier: GPL-3.0-or-later
// The current client of the main window: the client commands of the left column and the display
// of the client load.
#include "MainWindow.h"
#include "core/text/MessageNumbers.h"

#include "core/clients/ClientLoadProcedure.h"
#include "core/clients/ClientRecordFile.h"
#include "ui/windows/AppContext.h"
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
    QWidget *focus = focusWidget();
    {
        const BusyState::Scope busy(m_context.busy());
        const QString chosen = m_context.dialogs().chooseClient(m_client.registerDirectory());
        if (!chosen.isEmpty()) {
            applySettings();
            m_client.chooseRecord(chosen);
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
    settings.fillFromFiles();
}

// Shows the load's steps and what it learnt in the client column.
class MainWindow::LoadDisplay final : public ClientLoadObserver
{
public:
    explicit LoadDisplay(MainWindow &form)
        : m_form(form)
    {
    }

    void step(const QString &name) override { m_form.showStep(name); }
    void stepDone() override { m_form.hideStep(); }
    void quietStep(const QString &name) override { m_form.ui.scanStepLabel->setText(name); }
    void notice(const QString &text) override { m_form.showNotice(text); }
    void problem(const Error &error) override { m_form.report(error); }

    // At start-up a client that is gone is simply not reopened.
    void recordMissing() override
    {
        if (!m_form.m_starting)
            m_form.m_context.dialogs().information(m_form.catalogueText(Msg::RecordMissing));
    }

    void loadStarts() override
    {
        m_form.applySettings();
        m_form.resetClientDisplay();
    }

    void showRecord(const ClientRecord &record) override { m_form.ui.fill(record); }

    void showSensitivity(int position, bool animal) override
    {
        m_form.ui.sensitivityBar->setValue(position);
        m_form.ui.personLabel->setText(m_form.catalogueText(animal ? Msg::AnimalName : Msg::PersonName));
    }

    void showMeasurements() override { m_form.fillResultLists(); }

private:
    MainWindow &m_form;
};

void MainWindow::loadClient()
{
    // The load waits with pending events processed: no scan, export or other load may start meanwhile.
    const BusyState::Scope busy(m_context.busy());
    LoadDisplay display(*this);
    const ClientLoadServices services{m_context.files(), m_context.settings(), m_context.waits(), m_context.clock()};
    const ClientLoadOutcome outcome = ClientLoadProcedure(services, m_client, display).run();
    if (outcome != ClientLoadOutcome::NothingToLoad)
        m_commands->setAvailable(ui.scanButton, outcome == ClientLoadOutcome::Scannable);
}

void MainWindow::resetClientDisplay()
{
    for (QLineEdit *field : {ui.locationNoteEdit, ui.phoneEdit, ui.emailEdit, ui.measurementHeadingEdit, ui.measurementDateEdit, ui.letterEdit})
        field->clear();
    clearResultLists();
    m_commands->setAvailable({ui.exportButton, ui.graphButton, ui.frequencyToolButton, ui.generatorButton}, false);
    ui.exportedBox->setChecked(false);
}

} // namespace orvex
