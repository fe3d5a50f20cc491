#include "CurrentClient.h"

namespace orvex {

CurrentClient::CurrentClient(QObject *parent)
    : QObject(parent)
{
}

void CurrentClient::forget()
{
    m_recordPath.clear();
    m_resultsPath.clear();
    m_loaded = LoadedClient();
    emit clientChanged();
}

void CurrentClient::adopt(const LoadedClient &loaded)
{
    m_loaded = loaded;
    m_resultsPath = loaded.loadedResultsPath;
    emit clientChanged();
}

void CurrentClient::chooseMeasurement(int shownSlot, const QString &shownDateTime)
{
    m_shownSlot = shownSlot;
    m_shownDateTime = shownDateTime;
    emit measurementChanged();
}

void CurrentClient::storeOutputList(int slot, const ResultsRecord::OutputRows &rows)
{
    m_resultsRecord.setOutputRows(slot, rows);
    emit outputListChanged();
}

} // namespace orvex
