// The export of the main window and the sibling programs it hands the programme to.
#include "MainWindow.h"

#include "core/clients/CurrentClient.h"
#include "core/export/ExportProcedure.h"
#include "ui/windows/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>

namespace orvex {

namespace {

const QString FrequencyTool = QStringLiteral("C:\\Fendro\\Fendro.exe");
const QString Generator = QStringLiteral("c:\\WinOrvet\\RIR GENER.exe");
const QString FrequencyToolPage = QStringLiteral("https://www.orvex-scan.eu/fendro");

// Short waits that let the export's files settle before a program reads them, and the program start.
constexpr int WaitsBeforeStart = 2;
constexpr int WaitsAfterStart = 6;

// Catalogue messages of the protocols.
constexpr int BirthdateCaption = 8;
constexpr int DateCaption = 9;
constexpr int OverallTimeCaption = 12;
constexpr int MinutesCaption = 16;
constexpr int ProtocolCaption = 26;
constexpr int FindingsCaption = 39;
constexpr int FrequencyCaption = 164;
// The program's own messages of the sibling programs (%1 the program or page).
constexpr int GeneratorMissing = 9304;
constexpr int ProgramNotStarted = 9305;

} // namespace

// The trace mode's step messages, each shown until the user closes it.
class MainWindow::ExportTrace final : public ExportObserver
{
public:
    explicit ExportTrace(Dialogs &dialogs)
        : m_dialogs(dialogs)
    {
    }

    void trace(const QString &step) override { m_dialogs.information(step); }

private:
    Dialogs &m_dialogs;
};

void MainWindow::connectExportCommands()
{
    connect(ui.ExportTl, &GlassButton::clicked, this, &MainWindow::ExportTlClick);
    connect(ui.FQToolopen, &GlassButton::clicked, this, &MainWindow::FQToolopenClick);
    connect(ui.FrequGENER, &GlassButton::clicked, this, &MainWindow::FrequGENERClick);
}

ExportRequest MainWindow::exportRequest() const
{
    ExportRequest request;
    request.PRSAdresaData = m_client.PRSAdresaData();
    request.PRSAdresaAkt = m_client.PRSAdresaAkt();
    request.AdresaAkt = m_client.AdresaAkt();
    request.PodadrJm = m_client.PodadrJm();
    request.ExportFr = m_client.ExportFr();
    request.client = {ui.Jmeno->text(),           ui.Prijmeni->text(),          ui.JmenoFix->text(),
                      ui.Datum_naroz_den->text(), ui.Datum_naroz_mesic->text(), ui.Datum_naroz_rok->text(),
                      ui.Bydliste1->text(),       ui.Bydliste2->text(),         ui.Poznamka1->text(),
                      ui.Poznamka2->text(),       ui.Telefon->text(),           ui.Email->text()};
    request.captions = {FATisk(BirthdateCaption), FATisk(DateCaption),     FATisk(OverallTimeCaption),
                        FATisk(MinutesCaption),   FATisk(ProtocolCaption), FATisk(FindingsCaption),
                        FATisk(FrequencyCaption)};
    request.Celkovytime = ui.Celkovytime->text();
    request.CekTimeOut = m_CekTimeOut;
    request.blocks = ProgramFiles::Blocks(ui.detail_samost3->itemIndex());
    request.pricist = ui.pricist->value();
    request.PlusRife = ui.PlusRife->value();
    request.UlozenoOK = ui.UlozenoOK->isChecked();
    return request;
}

void MainWindow::ExportTlClick()
{
    // The export waits with pending events processed: no second one, no scan and no client change
    // may start meanwhile. Afterwards the commands are usable again as before, whatever the export
    // wrote.
    const BusyState::Scope busy(m_context.busy());
    ExportTrace trace(m_context.dialogs());
    ExportProcedure procedure(m_context.files(), m_context.settings(), m_context.waits(), m_context.clock(),
                                    trace);
    const ExportResult result = procedure.run(exportRequest(), m_client.KlientdataSc());
    switch (result.status) {
    case ExportStatus::Exported:
        ui.UlozenoOK->setChecked(true);
        break;
    case ExportStatus::Failed:
        ui.UlozenoOK->setChecked(false);
        report(*result.error);
        break;
    case ExportStatus::NothingToExport:
        break;
    }
}

void MainWindow::startSibling(const QString &program)
{
    const BusyState::Scope busy(m_context.busy());
    // The program reads what the export writes: the shown list goes first.
    if (m_commands->isAvailable(ui.ExportTl)) {
        ExportTlClick();
        for (int i = 0; i < WaitsBeforeStart; ++i)
            TimerSouborAll();
    }
    if (!m_context.files().exists(program)) {
        m_context.dialogs().information(FATisk(GeneratorMissing).arg(program));
        return;
    }
    openExternally(program);
    for (int i = 0; i < WaitsAfterStart; ++i)
        TimerSouborAll();
}

void MainWindow::openExternally(const QString &target)
{
    if (!m_context.dialogs().openExternally(target))
        m_context.dialogs().information(FATisk(ProgramNotStarted).arg(target));
}

void MainWindow::FQToolopenClick()
{
    ui.FQToolopen->hide();
    if (m_context.files().exists(FrequencyTool))
        startSibling(FrequencyTool);
    else
        openExternally(FrequencyToolPage);
    ui.FQToolopen->show();
}

void MainWindow::FrequGENERClick()
{
    ui.FrequGENER->hide();
    startSibling(Generator);
    ui.FrequGENER->show();
}

} // namespace orvex
