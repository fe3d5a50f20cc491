// The result lists of the main window: the findings of the selected measurement per band, and its
// output list with minutes.
#include "MainWindow.h"
#include "core/text/MessageNumbers.h"

#include "ui/windows/FitText.h"
#include "ui/windows/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/results/ResultLists.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/widgets/GlassButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <limits>

namespace orvex {

namespace {

// A list of a thousand lines in one go: one layout pass and one repaint.
void fill(QListWidget *list, const QStringList &lines)
{
    list->setUpdatesEnabled(false);
    list->addItems(lines);
    list->setUpdatesEnabled(true);
}

} // namespace

void MainWindow::showLimit()
{
    ui.Limitime->setText(QString::number(m_LimitCate) + QStringLiteral(" %"));
}

void MainWindow::clearResultLists()
{
    for (QListWidget *list : ui.lists())
        list->clear();
    for (QLineEdit *count : ui.countEdits())
        count->clear();
    ui.Celkovytime->clear();
    m_CekTimeOut = 0;
}

void MainWindow::ZapsatFrClick()
{
    showLimit();
    m_CekTimeOut = 0;
    if (m_client.PRSAdresaData().isEmpty()) {
        m_context.dialogs().information(QStringLiteral("No Address DatKlCest 5"));
        return;
    }
    showStep(QStringLiteral("Read SoubAdrdat"));
    m_client.setSoubAdrdat(m_client.PRSAdresaData());
    hideStep();
    // The lists show the record in memory; the file only has to be there.
    if (!m_context.files().exists(m_client.SoubAdrdat())) {
        m_context.dialogs().information(QStringLiteral("Error Data to ZapsatFr"));
        return;
    }
    clearResultLists();

    const VysledkyklientSc &record = m_client.KlientdataSc();
    const int Aktz = record.selectedSlot();
    m_client.chooseMeasurement(Aktz, ResultLists::measurementDate(record, Aktz));
    const QString caption = FATisk(Msg::Frequency);

    const std::pair<QListWidget *, QLineEdit *> bands[] = {
        {ui.Frequency3, ui.Cas_celk3}, {ui.Frequency1, ui.Cas_celk1}, {ui.Frequency2, ui.Cas_celk2},
        {ui.Frequency, ui.Cas_celk}};
    // Highest band first, as the panel reads from left to right.
    for (int band = 4; band >= 1; --band) {
        m_context.waits().listWait();
        const auto [list, count] = bands[band - 1];
        const ResultLists::BandList findings = ResultLists::bandList(record, Aktz, band, m_LimitCate, caption);
        fill(list, findings.lines);
        count->setText(QString::number(findings.findings));
    }

    m_context.waits().listWait();
    const ResultLists::OutputList output = ResultLists::outputList(record, Aktz, caption);
    m_commands->setAvailable(ui.ExportTl, output.entries > 0);
    if (output.entries > 0) {
        ui.PocetNalezuOut->setText(QString::number(output.entries));
        fill(ui.FrequencyOUT, output.lines);
    }
    // The export keeps 16 bits; a larger sum is held at the top rather than wrapped to a small one.
    m_CekTimeOut = quint16(qBound<qint64>(0, output.totalMinutes, std::numeric_limits<quint16>::max()));
    ui.Celkovytime->setText(QString::number(output.totalMinutes));

    ui.Edit3->setText(QStringLiteral("   ") + FATisk(Msg::LastMeasurement) + QLatin1Char(' ') + FATisk(Msg::FromDate));
    ui.Edit4->setText(QStringLiteral("   ") + m_client.DatumKleint());
    for (QLineEdit *heading : {ui.Edit3, ui.Edit4})
        fitToField(heading);

    ui.UlozenoOK->setChecked(false);
    m_commands->setAvailable({ui.GrafEdit, ui.FQToolopen, ui.FrequGENER}, true);
    ExportTlClick();
}

} // namespace orvex
