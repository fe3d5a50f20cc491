#include "CurrentClient.h"

namespace orvex {

CurrentClient::CurrentClient(QObject *parent)
    : QObject(parent)
{
}

void CurrentClient::forget()
{
    m_PRSAdresaAkt.clear();
    m_PRSAdresaData.clear();
    m_loaded = LoadedClient();
    emit clientChanged();
}

void CurrentClient::adopt(const LoadedClient &loaded)
{
    m_loaded = loaded;
    m_PRSAdresaData = loaded.SoubAdrdat;
    emit clientChanged();
}

void CurrentClient::chooseMeasurement(int Aktz, const QString &DatumKleint)
{
    m_Aktz = Aktz;
    m_DatumKleint = DatumKleint;
    emit measurementChanged();
}

void CurrentClient::storeOutputList(int slot, const VysledkyklientSc::OutputRows &rows)
{
    m_KlientdataSc.setOutputRows(slot, rows);
    emit outputListChanged();
}

} // namespace orvex
