// The findings of the analysis window: the list of the view, its order and the counters.
#include "AnalysisWindow.h"

#include "core/clients/CurrentClient.h"
#include "core/results/ResultLists.h"
#include "ui/widgets/GlassButton.h"
#include "ui/windows/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "ui/windows/FitText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace orvex {

namespace {

// Catalogue messages of the heading.
constexpr int LastMeasurement = 31;
constexpr int FromDate = 32;
constexpr int HeadingDateLength = 43;

const QString Indent = QStringLiteral("   ");

} // namespace

Findings::View AnalysisWindow::view() const
{
    return {m_Aktz, band(), zoom(), limit()};
}

void AnalysisWindow::FrequencyVyplClick()
{
    const BusyState::Scope busy(m_context.busy());
    TimerSouborGraf();
    ui.Celkovytime->setText(QString::number(limit()) + QStringLiteral(" %"));
    m_findings = Findings::build(m_client.KlientdataSc(), view());
    {
        const QScopedValueRollback<bool> own(m_ownChange, true);
        m_client.chooseMeasurement(m_Aktz, ResultLists::measurementDate(m_client.KlientdataSc(), m_Aktz));
    }
    ui.Edit3->setText(Indent + FATisk(LastMeasurement) + QLatin1Char(' ') + FATisk(FromDate));
    ui.Edit4->setText((Indent + m_client.DatumKleint()).left(HeadingDateLength));
    for (QLineEdit *heading : {ui.Edit3, ui.Edit4})
        fitToField(heading);
    TiskFrekvencyClick();
    PocetNalezuTlClick();
    QCoreApplication::processEvents();
}

void AnalysisWindow::TiskFrekvencyClick()
{
    QStringList lines;
    lines.reserve(m_findings.size());
    for (const Findings::Finding &finding : m_findings)
        lines << Findings::line(band(), finding);
    ui.Frequency->setUpdatesEnabled(false);
    ui.Frequency->clear();
    ui.Frequency->addItems(lines);
    ui.Frequency->setUpdatesEnabled(true);
}

void AnalysisWindow::PocetNalezuTlClick()
{
    const VysledkyklientSc &record = m_client.KlientdataSc();
    const int inView = Findings::count(record, view());
    const int inAll = Findings::countAll(record, m_Aktz, limit());
    const int minutes = ui.VychoziCas->value();
    ui.PocetNalezu->setText(QString::number(inView));
    ui.PocetNalezuAll->setText(QString::number(inAll));
    ui.CelkovyTime1->setText(QString::number(inAll * minutes));
    ui.CelkovyTime11->setText(QString::number(inView * minutes));
}

void AnalysisWindow::setPrepinac(int position)
{
    if (m_Prepinac == position)
        return;
    m_Prepinac = position;
    if (m_startujihotovo)
        FrSeradit();
}

void AnalysisWindow::FrSeradit()
{
    if (!m_startujihotovo)
        return;
    if (m_Prepinac == 1) {
        Findings::sortByStrength(m_findings);
        TiskFrekvencyClick();
    } else {
        FrequencyVyplClick();
    }
}

void AnalysisWindow::PrepinacPClick()
{
    if (m_Prepinac == 1)
        setPrepinac(2);
    setPrepinac(1);
}

void AnalysisWindow::PrepinacFClick()
{
    if (m_Prepinac == 2)
        setPrepinac(1);
    setPrepinac(2);
}

// The picked finding; a rebuilt list has none, so that ">" never takes a row the user no longer sees.
void AnalysisWindow::FrequencyClick()
{
    const QList<QListWidgetItem *> picked = ui.Frequency->selectedItems();
    m_Pozadavek = picked.isEmpty() ? 0 : ui.Frequency->row(picked.first()) + 1;
    m_commands->setAvailable(ui.vlozit, m_Pozadavek > 0);
}

void AnalysisWindow::VychoziCasChange()
{
    ui.VychoziCasC->setText(QString::number(ui.VychoziCas->value()));
    PocetNalezuTlClick();
}

} // namespace orvex
