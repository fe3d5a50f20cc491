// SPDX-License-Identifier: GPL-3.0-or-later
// The save of the settings window: the numbers, the export directory, the options, the
// after-settings refresh, the register directory, then the restart question.
#include "SettingsWindow.h"

#include "core/procedures/AppContext.h"
#include "ui/windows/ErrorText.h"
#include "core/settings/SettingsChecks.h"
#include "core/text/MessageNumbers.h"
#include "ui/widgets/GlassButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace orvex {

namespace {

// Between the refused field's name and why it was refused.
const QString FieldSeparator = QStringLiteral(": ");

} // namespace

void SettingsWindow::save()
{
    Settings &settings = m_context.settings();
    // A wrong COM number is refused before anything is written, even when the field was not left.
    if (!ui.comPortEdit->text().isEmpty() && !SettingsChecks::isComPort(ui.comPortEdit->text())) {
        checkComPort();
        return;
    }
    ui.saveButton->setVisible(false); // no second save while this one waits
    SettingsValues values = shownValues();
    // A write that fails is reported by the settings layer; the save stops there.
    bool written = SettingsStore::writeNumbers(settings, values) && saveExportDirectory();
    if (written) {
        confirmFirmware(values);
        written = SettingsStore::writeOptions(settings, values);
    }
    if (!written) {
        ui.saveButton->setVisible(true);
        return;
    }
    m_context.waits().shortWait();
    m_main.applySettings();

    const RegisterStep registerStep =
        !ui.registerDirectoryEdit->isHidden() ? saveRegisterDirectory() : RegisterStep::Saved;
    ui.saveButton->setVisible(true);
    if (registerStep == RegisterStep::Refused)
        return;
    close();
    if (registerStep == RegisterStep::EndRequested)
        m_main.endProgram(); // the user restarts the computer: no second question
    else
        m_main.quit();
}

bool SettingsWindow::saveExportDirectory()
{
    Settings &settings = m_context.settings();
    const Expected<QString> directory =
        SettingsChecks::directoryToStore(m_context.files(), ui.exportDirectoryEdit->text());
    if (!directory) {
        refuseDirectory(text(Msg::NameExportDirectory) + FieldSeparator, directory.error(), ui.exportDirectoryEdit,
                        SettingsStore::storedLine(settings, Setting::ExportDir));
        return false;
    }
    ui.exportDirectoryEdit->setText(*directory);
    return SettingsStore::writeExportDirectory(settings, *directory, ui.exportSubdirsBox->isChecked());
}

void SettingsWindow::refuseDirectory(const QString &prefix, const Error &why, QLineEdit *field, const QString &stored)
{
    m_context.dialogs().information(prefix + errorText(why, m_language));
    field->setText(stored);
    field->setFocus();
}

void SettingsWindow::confirmFirmware(SettingsValues &values)
{
    if (SettingsStore::needsFirmwareConfirmation(m_context.settings(), values)
        && !m_context.dialogs().question(text(Msg::NewFirmwareQuestion))) {
        values.newFirmware = false;
        ui.newFirmwareBox->setChecked(false);
    }
}

SettingsWindow::RegisterStep SettingsWindow::saveRegisterDirectory()
{
    Settings &settings = m_context.settings();
    const Expected<QString> directory =
        SettingsChecks::directoryToStore(m_context.files(), ui.registerDirectoryEdit->text());
    bool refused = !directory;
    if (refused) {
        refuseDirectory(text(Msg::NameRegisterDirectory) + FieldSeparator, directory.error(), ui.registerDirectoryEdit,
                        SettingsStore::storedLine(settings, Setting::RegisterDir));
    } else {
        ui.registerDirectoryEdit->setText(*directory);
        refused = !SettingsStore::writeRegisterDirectory(settings, *directory);
    }
    // The current client may not be in the register any more: the next start opens none.
    settings.remove(Setting::CurrentRecord);
    if (refused)
        return RegisterStep::Refused;
    if (!m_context.dialogs().question(text(Msg::RegisterMovedQuestion)))
        return RegisterStep::Saved;
    QCoreApplication::processEvents();
    return RegisterStep::EndRequested;
}

} // namespace orvex
