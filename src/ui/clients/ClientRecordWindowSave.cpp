// SPDX-License-Identifier: GPL-3.0-or-later
// The record window's file commands: load, save, choose and delete a client record. The decisions
// and the file formats are in core; this file shows what they need and report.
#include "ClientRecordWindow.h"
#include "core/text/MessageNumbers.h"

#include "core/clients/ClientDeletion.h"
#include "core/clients/RecordSave.h"
#include "core/procedures/AppContext.h"
#include "core/text/LocaleFormat.h"
#include "core/clients/ClientLoading.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/widgets/GlassButton.h"

#include <QLineEdit>

namespace orvex {

namespace {

// One filter for record files, used both when choosing a record to load and when choosing one to
// delete.
const QString RecordFilter = QStringLiteral("*.txt");

} // namespace

void ClientRecordWindow::chooseAndLoadRecord()
{
    // The button stays hidden while the dialog and the load run, so it cannot start a second
    // choice meanwhile.
    ui.chooseFileButton->hide();
    m_recordName.clear();
    const QString chosen = m_context.dialogs().openFile(m_client.registerDirectory(), RecordFilter);
    // An empty choice, as from a cancelled dialog, loads nothing and leaves the form as it was.
    if (!chosen.isEmpty()) {
        m_recordName = chosen;
        shortWait();
        loadRecord();
    }
    ui.chooseFileButton->show();
}

bool ClientRecordWindow::loadRecord()
{
    // Reads the file named by m_recordName, which each caller sets to a path just before; a
    // failure is reported and leaves the form untouched.
    const auto record = ClientLoading::readRecord(m_context.files(), m_recordName);
    if (!record) {
        report(record.error());
        return false;
    }
    m_editing = true;
    m_identityChanged = false;
    clearForm();
    ui.fill(*record);
    // From here m_recordName holds the record's base name rather than the path it was read from.
    m_recordName = record->recordBaseName;
    m_exportSubdir = record->exportSubdir;
    m_exportPrefix = record->exportPrefix;
    m_resultsBaseName = record->resultsBaseName;
    shortWait();
    // Kept apart from m_recordName so a save that renames the client still knows which file it
    // gives up.
    m_loadedRecordBaseName = m_recordName;
    takeSnapshot();
    setAnimalMode(record->animal);
    return true;
}

void ClientRecordWindow::save()
{
    ui.saveButton->hide();
    // The normalized identity is written back into the fields so the form shows exactly what is
    // saved.
    const ClientIdentity id = normalizedIdentity(identity());
    showIdentity(id);

    Settings &settings = m_context.settings();
    RecordSave::Request request;
    request.form = {id,
                    ui.address1Edit->text(),
                    ui.address2Edit->text(),
                    ui.note1Edit->text(),
                    ui.note2Edit->text(),
                    ui.phoneEdit->text(),
                    ui.emailEdit->text()};
    // Only edit mode sends the loaded snapshot and names; without them the plan treats the form as
    // a new record.
    if (m_editing)
        request.loaded =
            RecordSave::Loaded{m_snapshot, m_loadedRecordBaseName, m_exportSubdir, m_exportPrefix, m_resultsBaseName};
    request.asciiMode = settings.flag(Setting::AsciiNames);
    request.animal = settings.flag(Setting::Animal);
    request.savedDate = LocaleFormat::shortDate(m_context.clock().now().date());
    request.registerDir = m_client.registerDirectory();

    const RecordSave::Plan plan = RecordSave::plan(m_context.files(), request);
    // Stored before the refusal check, so identityChanged reports the plan's verdict even when the
    // save is refused.
    m_identityChanged = plan.identityChanged;
    if (plan.refusal) {
        report(*plan.refusal);
        ui.saveButton->show();
        return;
    }
    // An error from carrying out is reported, but only saved() decides whether the window goes on
    // as after a save.
    const Outcome outcome = RecordSave::carryOut(m_context.files(), m_context.waits(), plan);
    if (!outcome.ok())
        report(outcome.error());
    if (!RecordSave::saved(outcome)) {
        ui.saveButton->show();
        return;
    }

    // After a save the saved record becomes the current client, and its results path is cleared.
    m_recordName = plan.recordBaseName;
    m_client.chooseRecord(plan.recordPath);
    m_client.setResultsPath(QString());
    m_client.markSavedInRecordWindow();
    m_context.waits().tickWait(1);
    ui.saveButton->show();
    // The window closes before the loader runs, so the main window loads the client with this
    // window already closed.
    close();
    if (m_loadClient)
        m_loadClient();
}

void ClientRecordWindow::deleteClient()
{
    ClientDeletion deletion(m_context.services(), m_client);
    const QString chosen = m_context.dialogs().openFile(m_client.registerDirectory(), RecordFilter);
    if (!chosen.isEmpty()) {
        if (deletion.isCurrent(chosen)) {
            m_context.dialogs().information(catalogueText(Msg::CurrentNotDeletable));
        } else {
            m_recordName = chosen;
            // The chosen record is loaded into the form first, which sets the base names the
            // deletion needs and the names the question shows.
            if (loadRecord()) {
                shortWait();
                deleteClientFiles(deletion, chosen);
            }
        }
    }
    // The window closes whatever the outcome: cancelled choice, refusal, declined question or
    // deletion.
    close();
}

void ClientRecordWindow::deleteClientFiles(ClientDeletion &deletion, const QString &chosen)
{
    const Expected<QStringList> files = deletion.filesOf(chosen, m_recordName, m_resultsBaseName);
    if (!files) {
        report(files.error());
        return;
    }
    // A second current-client check, this time on the first file the deletion lists.
    if (deletion.isCurrent(files->first())) {
        m_context.dialogs().information(catalogueText(Msg::CurrentNotDeletable));
        return;
    }
    const QString question = ui.surnameEdit->text() + QLatin1Char(' ') + ui.firstNameEdit->text()
                             + QStringLiteral(": ") + catalogueText(Msg::ReallyDelete);
    if (!m_context.dialogs().question(question))
        return;
    // Each failure that run returns is reported in turn.
    for (const Error &failed : deletion.run(*files))
        report(failed);
}

} // namespace orvex
