// The Scan command of the main window: locks the commands, lets the scan run, reports and refreshes.
#include "TForm1.h"

#include "core/foundation/AppContext.h"
#include "core/main/ScanProcedure.h"
#include "core/main/Session.h"
#include "ui/foundation/GlassButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace orvex {

namespace {

// Catalogue messages of the end of a scan.
constexpr int ScanDone = 51;
constexpr int ScanTooSoon = 107;
constexpr int UseOpenNextTime = 121;

// Between the two texts of a refusal when the client was not chosen with Open.
const QString RefusalGap(37, QLatin1Char(' '));

} // namespace

// Shows the scan's progress in the step label and clears the lists before a new measurement.
class TForm1::ScanDisplay final : public ScanObserver
{
public:
    explicit ScanDisplay(TForm1 &form)
        : m_form(form)
    {
    }

    void step(const QString &name) override { m_form.showStep(name); }

    void clearDisplay() override
    {
        m_form.ui.Edit3->clear();
        m_form.ui.Edit4->clear();
        m_form.clearResultLists();
    }

private:
    TForm1 &m_form;
};

void TForm1::showStep(const QString &name)
{
    ui.PocitdlSCAN->setText(name);
    ui.PocitdlSCAN->show();
}

void TForm1::hideStep()
{
    ui.PocitdlSCAN->clear();
    ui.PocitdlSCAN->hide();
}

void TForm1::TlacitkoClick()
{
    // The scan waits with pending events processed: nothing else may start meanwhile.
    for (GlassButton *command : {ui.Tlacitko, ui.GrafEdit, ui.FQToolopen, ui.ExportTl, ui.FrequGENER, ui.Otevrit,
                                 ui.Novy, ui.BtDelete, ui.EditN, ui.Konec, ui.Adresar})
        command->setEnabled(false);
    showStep(QString());
    showToday();

    ScanDisplay display(*this);
    const ScanRequest request{m_session.SoubAdrdatIdent, m_session.SoubAdrdat, m_session.PRSAdresaData,
                              ui.nastav_citlivost->value()};
    const ScanOutcome outcome = ScanProcedure(m_context, display).run(request, m_session.KlientdataSc);
    hideStep();

    switch (outcome) {
    case ScanOutcome::Stored:
    case ScanOutcome::NotStored:
        m_context.dialogs().information(FATisk(ScanDone));
        ZapsatFrClick();
        QCoreApplication::processEvents();
        GrafEditClick();
        break;
    case ScanOutcome::Refused:
        m_context.dialogs().information(m_otevrsoubor ? FATisk(ScanTooSoon)
                                                      : FATisk(ScanTooSoon) + RefusalGap + FATisk(UseOpenNextTime));
        [[fallthrough]];
    case ScanOutcome::Failed: // the scan has named the file
        // The lists and their commands return to the stored measurement.
        ZapsatFrClick();
        break;
    }

    // One scan per load.
    ui.Tlacitko->setEnabled(false);
    for (GlassButton *command : {ui.Otevrit, ui.Novy, ui.BtDelete, ui.EditN, ui.Konec, ui.Adresar})
        command->setEnabled(true);
}

} // namespace orvex
