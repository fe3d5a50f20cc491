#include "AnalysisWindow.h"

#include "core/clients/CurrentClient.h"
#include "ui/windows/DesignFont.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvex {

AnalysisWindow::AnalysisWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm27", QSize(1245, 628), CatalogueWindow::Analysis}, context, look, client, parent)
    , m_summary(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Orvex Scan"));
    m_summary->setObjectName(QStringLiteral("Souhrn")); // summary of the measurement shown
    m_summary->setFont(designFont(12));
    m_summary->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    connect(&client, &CurrentClient::clientChanged, this, &AnalysisWindow::showMeasurement);
    connect(&client, &CurrentClient::measurementChanged, this, &AnalysisWindow::showMeasurement);
    showMeasurement();
}

void AnalysisWindow::showMeasurement()
{
    const VysledkyklientSc &record = m_client.KlientdataSc();
    m_summary->setText(FATisk(34) + QString::number(record.measurementCount()) + QLatin1Char('\n')
                       + FATisk(31) + QLatin1Char(' ') + FATisk(32) + m_client.DatumKleint());
}

} // namespace orvex
