// The record window's file commands: load, save, choose and delete a client record. The decisions
// and the file formats are in core; this file shows what they need and report.
#include "ClientRecordWindow.h"
#include "core/text/MessageNumbers.h"

#include "core/clients/RecordSave.h"
#include "ui/windows/AppContext.h"
#include "core/text/LocaleFormat.h"
#include "core/clients/ClientLoading.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/widgets/GlassButton.h"

#include <QLineEdit>

namespace orvex {

namespace {

const QString RecordFilter = QStringLiteral("*.txt");

bool samePath(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0; // file names match without regard to case
}

} // namespace

void ClientRecordWindow::EeditClick()
{
    ui.Edit->hide();
    m_AdresaAkt.clear();
    const QString chosen = m_context.dialogs().openFile(m_client.PRSAdresaDBZ(), RecordFilter);
    if (!chosen.isEmpty()) {
        m_AdresaAkt = chosen;
        TimerSouborAllClick();
        nactiClick();
    }
    ui.Edit->show();
}

bool ClientRecordWindow::nactiClick()
{
    const auto record = ClientLoading::readRecord(m_context.files(), m_AdresaAkt);
    if (!record) {
        report(record.error());
        return false;
    }
    m_Editedit = true;
    m_EditJm = false;
    clearForm();
    ui.fill(*record);
    m_AdresaAkt = record->recordBaseName;
    m_PodadrJm = record->exportSubdir;
    m_ExportFr = record->exportPrefix;
    m_SoubAdrdat = record->resultsBaseName;
    TimerSouborAllClick();
    m_AdresaAktPom = m_AdresaAkt;
    takeSnapshot();
    setAnimalMode(record->animal);
    return true;
}

void ClientRecordWindow::SaveClick()
{
    ui.Save->hide();
    const ClientIdentity id = normalizedIdentity(identity());
    showIdentity(id);

    Settings &settings = m_context.settings();
    RecordSave::Request request;
    request.form = {id,
                    ui.Bydliste1->text(),
                    ui.Bydliste2->text(),
                    ui.Poznamka1->text(),
                    ui.Poznamka2->text(),
                    ui.Telefon->text(),
                    ui.Email->text()};
    if (m_Editedit)
        request.loaded = RecordSave::Loaded{m_snapshot, m_AdresaAktPom, m_PodadrJm, m_ExportFr, m_SoubAdrdat};
    request.asciiMode = settings.flag(Setting::AsciiNames);
    request.animal = settings.flag(Setting::Animal);
    request.savedDate = LocaleFormat::shortDate(m_context.clock().now().date());
    request.registerDir = m_client.PRSAdresaDBZ();

    const RecordSave::Plan plan = RecordSave::plan(m_context.files(), request);
    m_EditJm = plan.EditJm;
    if (plan.refusal) {
        report(*plan.refusal);
        ui.Save->show();
        return;
    }
    const Outcome outcome = RecordSave::carryOut(m_context.files(), m_context.waits(), plan);
    if (outcome)
        report(*outcome);
    if (!RecordSave::saved(outcome)) {
        ui.Save->show();
        return;
    }

    m_AdresaAkt = plan.AdresaAkt;
    m_client.chooseRecord(plan.recordPath);
    m_client.setResultsPath(QString());
    m_client.markSavedInRecordWindow();
    m_context.waits().tickWait(1);
    ui.Save->show();
    close();
    if (m_loadClient)
        m_loadClient();
}

void ClientRecordWindow::BtDeleteClick()
{
    const QString chosen = m_context.dialogs().openFile(m_client.PRSAdresaDBZ(), RecordFilter);
    if (!chosen.isEmpty()) {
        if (samePath(chosen, m_client.PRSAdresaAkt())) {
            m_context.dialogs().information(FATisk(Msg::CurrentNotDeletable));
        } else {
            m_AdresaAkt = chosen;
            if (nactiClick()) {
                TimerSouborAllClick();
                deleteClientFiles(chosen);
            }
        }
    }
    close();
}

// The files go by the names the record gives (lines 11 and 15), which must stay inside their
// directories, must name the chosen file itself (not a copy's original) and must not name the
// current client's record or results.
void ClientRecordWindow::deleteClientFiles(const QString &chosen)
{
    const QString recordPath = m_client.PRSAdresaDBZ() + m_AdresaAkt + QStringLiteral(".txt");
    if (!isSafeFileName(m_AdresaAkt) || !isSafeFileName(m_SoubAdrdat)) {
        report({Problem::DeleteUnsafeNames, chosen, QString()});
        return;
    }
    if (!samePath(recordPath, chosen)) {
        report({Problem::DeleteStrayCopy, chosen, m_AdresaAkt});
        return;
    }
    if (m_SoubAdrdat.compare(m_client.SoubAdrdatIdent(), Qt::CaseInsensitive) == 0) {
        report({Problem::DeleteCurrentResults, chosen, QString()});
        return;
    }
    if (samePath(recordPath, m_client.PRSAdresaAkt())) {
        m_context.dialogs().information(FATisk(Msg::CurrentNotDeletable));
        return;
    }
    const QString question = ui.Prijmeni->text() + QLatin1Char(' ') + ui.Jmeno->text() + QStringLiteral(" - ")
        + FATisk(Msg::DeleteCommand) + QLatin1Char('?');
    if (!m_context.dialogs().question(question))
        return;

    for (const QString &path : {recordPath, Dirs::clientDataFile(m_SoubAdrdat, QStringLiteral(".dat")),
                                Dirs::clientDataFile(m_SoubAdrdat, QStringLiteral(".dtt")),
                                Dirs::clientDataFile(m_SoubAdrdat, QStringLiteral(".scp"))}) {
        if (const auto failed = m_context.files().erase(path))
            report(*failed);
    }
}

} // namespace orvex
