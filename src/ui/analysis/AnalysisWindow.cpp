#include "AnalysisWindow.h"

#include "core/text/Catalogue.h"
#include "ui/windows/Session.h"
#include "ui/windows/DesignFont.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvex {

AnalysisWindow::AnalysisWindow(AppContext &context, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_session(session)
    , m_summary(new QLabel(this))
{
    setObjectName(QStringLiteral("Form27"));
    setFont(designFont(8));
    setWindowTitle(QStringLiteral("Orvex Scan"));
    resize(1245, 628);
    m_summary->setObjectName(QStringLiteral("Souhrn")); // summary of the measurement shown
    m_summary->setFont(designFont(12));
    m_summary->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
}

QString AnalysisWindow::FATisk(int index) const
{
    return Catalogue::instance().text(index, m_session.Languagem, CatalogueWindow::Analysis);
}

void AnalysisWindow::showEvent(QShowEvent *event)
{
    const VysledkyklientSc &record = m_session.KlientdataSc;
    m_summary->setText(FATisk(34) + QString::number(record.measurementCount()) + QLatin1Char('\n')
                       + FATisk(31) + QLatin1Char(' ') + FATisk(32) + m_session.DatumKleint);
    QWidget::showEvent(event);
}

} // namespace orvex
