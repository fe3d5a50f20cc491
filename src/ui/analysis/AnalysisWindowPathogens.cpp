// The pathogen view of the analysis window: the output list matched against the pathogen list.
#include "AnalysisWindow.h"

#include "core/analysis/PathogenLookup.h"
#include "ui/windows/AppContext.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"

#include <QListWidget>
#include <QSlider>

namespace orvex {

namespace {

constexpr int CloseGap = 25;
// A list line has no tab stops: a tab of the by-pathogen lines stands as blanks.
const QString TabAsBlanks(4, QLatin1Char(' '));

} // namespace

// Panel6 sits at the right edge of the pathogen list.
void AnalysisWindow::placePathogenView()
{
    ui.FrequencyOUTPatog->move(0, ui.FrequencyOUTPatog->y());
    ui.Panel6->move(ui.FrequencyOUTPatog->x() + ui.FrequencyOUTPatog->width() - ui.ClosePatogeny->width() - CloseGap,
                    ui.Panel6->y());
}

void AnalysisWindow::hidePathogenView()
{
    hidePart(ui.FrequencyOUTPatog, ui.PatogenyTl);
    hidePart(ui.Panel6, ui.PatogenyTl);
}

void AnalysisWindow::PatogenyTlClick()
{
    ui.SeradPatogeny->setValue(1);
    ui.FrequencyOUTPatog->show();
    ui.FrequencyOUTPatog->raise();
    ui.Panel6->show();
    ui.Panel6->raise();
    ui.FrequencyOUTPatog->setFocus(Qt::OtherFocusReason);
    FrequencyOUTPatogeny();
}

void AnalysisWindow::SeradPatogenyChange()
{
    if (m_startujihotovo)
        FrequencyOUTPatogeny();
}

void AnalysisWindow::ClosePatogenyClick()
{
    hidePathogenView();
}

void AnalysisWindow::FrequencyOUTPatogeny()
{
    const int n = OutputList::count(m_VVHLOUT);
    if (m_enableExport)
        m_enableExport(n > 0);
    if (n == 0)
        return;
    ui.FrequencyOUTPatog->clear();
    QList<PathogenLookup::Entry> entries;
    for (int i = 1; i <= n; ++i) {
        const OutputList::Entry entry = OutputList::entry(m_VVHLOUT, i);
        entries << PathogenLookup::Entry{entry.hz, entry.percent};
    }
    const auto grouping = ui.SeradPatogeny->value() == 1 ? PathogenLookup::Grouping::ByEntry
                                                          : PathogenLookup::Grouping::ByPathogen;
    const PathogenLookup::Result result = PathogenLookup::run(m_context.files(), entries, grouping);
    QStringList lines = result.lines;
    lines.replaceInStrings(QStringLiteral("\t"), TabAsBlanks);
    ui.FrequencyOUTPatog->addItems(lines);
    if (result.problem)
        report(*result.problem);
}

} // namespace orvex
