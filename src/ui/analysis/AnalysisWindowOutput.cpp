// The output list of the analysis window: insertions, order, minutes, deletions and saving.
#include "AnalysisWindow.h"

#include "core/analysis/AnalysisSave.h"
#include "core/analysis/BandView.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <cmath>

namespace orvex {

namespace {

// Catalogue questions of the output list.
constexpr int ReallyAddAll = 2710;
constexpr int ReallyDeleteAll = 2709;

const QString Max200 = QStringLiteral("Max. 200");

} // namespace

void AnalysisWindow::showFull()
{
    m_context.dialogs().information(Max200);
}

void AnalysisWindow::insertFindings(const QList<Findings::Finding> &findings, bool block)
{
    QList<OutputList::Entry> entries;
    entries.reserve(findings.size());
    for (const Findings::Finding &finding : findings)
        entries << OutputList::fromFinding(band(), finding, ui.VychoziCas->value());
    if (block ? OutputList::insertBlock(m_VVHLOUT, entries) : OutputList::insertAll(m_VVHLOUT, entries))
        showFull();
}

void AnalysisWindow::vlozitClick()
{
    if (m_Pozadavek > 0 && m_Pozadavek <= m_findings.size()) {
        const OutputList::Entry entry =
            OutputList::fromFinding(band(), m_findings.at(m_Pozadavek - 1), ui.VychoziCas->value());
        if (OutputList::insertOne(m_VVHLOUT, entry))
            showFull();
        else
            FrequencyOUTtiskClick();
    } else if (OutputList::count(m_VVHLOUT) >= VysledkyklientSc::MaxOutputs) {
        showFull();
    }
    m_commands->setAvailable(ui.vlozit, false);
}

void AnalysisWindow::vlozitAllClick()
{
    const bool full = OutputList::count(m_VVHLOUT) >= VysledkyklientSc::MaxOutputs;
    if (ui.Frequency->count() > 0 && !full) {
        insertFindings(m_findings, true);
        FrequencyOUTtiskClick();
    } else if (full) {
        showFull();
    }
    m_commands->setAvailable(ui.vlozit, false);
}

void AnalysisWindow::vlozitAllAllClick()
{
    if (!m_context.dialogs().question(FATisk(ReallyAddAll)))
        return;
    QList<OutputList::Entry> entries;
    for (int b = 1; b <= BandView::ShownBands; ++b) {
        for (const Findings::Finding &finding : Findings::build(m_client.KlientdataSc(), {m_Aktz, b, 0, limit()}))
            entries << OutputList::fromFinding(b, finding, ui.VychoziCas->value());
    }
    if (OutputList::insertAll(m_VVHLOUT, entries))
        showFull();
    FrequencyOUTtiskClick();
    m_commands->setAvailable(ui.vlozit, false);
}

void AnalysisWindow::clearOutputDisplay()
{
    ui.FrequencyOUT->clear();
    ui.CelkovytimeC->clear();
    ui.PocetNalezuOut->clear();
}

void AnalysisWindow::FrequencyOUTtiskClick()
{
    TlUlozClick();
    clearOutputDisplay();
    const int n = OutputList::count(m_VVHLOUT);
    if (n == 0)
        return;
    m_commands->setAvailable({ui.Samazat1, ui.PatogenyTl, ui.PrepinacOUTP, ui.PrepinacOUTPF}, true);
    ui.PocetNalezuOut->setText(QString::number(n));
    ZapsatCelkovytimeC();
    QStringList lines;
    lines.reserve(n);
    for (int i = 1; i <= n; ++i)
        lines << OutputList::line(OutputList::entry(m_VVHLOUT, i));
    ui.FrequencyOUT->addItems(lines);
}

void AnalysisWindow::ZapsatCelkovytimeC()
{
    ui.CelkovytimeC->setText(QString::number(OutputList::totalMinutes(m_VVHLOUT)));
}

// The whole record goes to the file after every change. The list in the record keeps the change even
// when the file cannot be written; the next change writes it again.
void AnalysisWindow::TlUlozClick()
{
    const QString path = m_client.PRSAdresaData();
    if (path.isEmpty())
        return;
    m_client.setSoubAdrdat(path);
    {
        const QScopedValueRollback<bool> own(m_ownChange, true);
        m_client.storeOutputList(m_Aktz, m_VVHLOUT);
    }
    if (const Outcome failed = AnalysisSave::TlUloz(m_context.files(), path, m_client.KlientdataSc()))
        report(*failed);
}

void AnalysisWindow::setPrepinacOUT(int position)
{
    if (m_PrepinacOUT == position)
        return;
    m_PrepinacOUT = position;
    if (m_startujihotovo)
        FrSeraditOUT();
}

void AnalysisWindow::FrSeraditOUT()
{
    if (!m_startujihotovo)
        return;
    OutputList::sort(m_VVHLOUT, m_PrepinacOUT == 1 ? OutputList::Order::ByStrength : OutputList::Order::ByFrequency);
    hideMinutesEditor(); // its entry has moved
    FrequencyOUTtiskClick();
}

void AnalysisWindow::PrepinacOUTPClick()
{
    if (m_PrepinacOUT == 1)
        setPrepinacOUT(2);
    setPrepinacOUT(1);
}

void AnalysisWindow::PrepinacOUTPFClick()
{
    if (m_PrepinacOUT == 2)
        setPrepinacOUT(1);
    setPrepinacOUT(2);
}

void AnalysisWindow::FrequencyOUTClick()
{
    const int row = ui.FrequencyOUT->currentRow();
    if (row < 0)
        return;
    m_PozadavekOUT = row + 1;
    const double minutes = OutputList::entry(m_VVHLOUT, m_PozadavekOUT).minutes;
    ui.VychoziCas1->setValue(std::isfinite(minutes) ? int(minutes) : 0);
    VychoziCas1Change();
    ui.Panel5->show();
}

void AnalysisWindow::VychoziCas1Change()
{
    ui.VychoziCasC1->setText(QString::number(ui.VychoziCas1->value()));
}

void AnalysisWindow::VychoziCasOKClick()
{
    if (m_PozadavekOUT > 0 && m_PozadavekOUT <= OutputList::count(m_VVHLOUT)) {
        OutputList::setMinutes(m_VVHLOUT, m_PozadavekOUT, ui.VychoziCas1->value());
        FrequencyOUTtiskClick();
    }
    hideMinutesEditor();
}

void AnalysisWindow::hideMinutesEditor()
{
    m_PozadavekOUT = 0;
    hidePart(ui.Panel5, ui.FrequencyOUT);
}

void AnalysisWindow::Samazat1Click()
{
    OutputList::deleteLast(m_VVHLOUT);
    if (OutputList::count(m_VVHLOUT) > 0) {
        FrequencyOUTtiskClick();
    } else {
        clearOutputDisplay();
        m_commands->setAvailable({ui.Samazat1, ui.PatogenyTl, ui.PrepinacOUTP, ui.PrepinacOUTPF}, false);
        TlUlozClick();
    }
    hideMinutesEditor();
}

void AnalysisWindow::SmazatAllClick()
{
    if (m_context.dialogs().question(FATisk(ReallyDeleteAll))) {
        OutputList::clear(m_VVHLOUT);
        clearOutputDisplay();
        m_commands->setAvailable({ui.Samazat1, ui.PatogenyTl}, false);
        m_commands->setAvailable({ui.PrepinacOUTP, ui.PrepinacOUTPF}, true);
        TlUlozClick();
    }
    hideMinutesEditor();
}

} // namespace orvex
