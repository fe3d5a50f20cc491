// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurrentClient.h"

namespace orvex {

CurrentClient::CurrentClient(QObject *parent)
    : QObject(parent)
{
}

void CurrentClient::setRegisterDirectory(const QString &directory)
{
    m_registerDirectory = directory;
    emit registerDirectoryChanged();
}

void CurrentClient::chooseRecord(const QString &recordPath)
{
    m_recordPath = recordPath;
    emit recordChosen();
}

void CurrentClient::markSavedInRecordWindow()
{
    // The flag is only ever set to 1 here. Nothing in this class clears it, and forget() leaves it
    // as it is.
    m_savedInRecordWindow = 1;
    // Like chooseRecord and setOpenedWithOpen, this signals recordChosen.
    emit recordChosen();
}

void CurrentClient::setOpenedWithOpen(bool opened)
{
    m_openedWithOpen = opened;
    emit recordChosen();
}

void CurrentClient::setResultsPath(const QString &resultsPath)
{
    m_resultsPath = resultsPath;
    emit resultsPathChanged();
}

void CurrentClient::forget()
{
    m_recordPath.clear();
    m_resultsPath.clear();
    // The register directory, the results record, the shown slot, the display limit and the saved
    // flag are kept. Only the paths and what the record told are cleared.
    m_loaded = LoadedClient();
    emit clientChanged();
}

void CurrentClient::adopt(const LoadedClient &loaded)
{
    m_loaded = loaded;
    // The results path comes from the loaded client and replaces any path set with setResultsPath.
    // Only clientChanged is emitted, not resultsPathChanged.
    m_resultsPath = loaded.resultsPath;
    emit clientChanged();
}

void CurrentClient::replaceResultsRecord(const ResultsRecord &record)
{
    // Passing the class's own results record skips the copy but still signals. This lets a change
    // made in place be announced.
    if (&record != &m_resultsRecord)
        m_resultsRecord.copyFrom(record);
    emit resultsRecordChanged();
}

void CurrentClient::selectMeasurement(int slot)
{
    // The slot is stored in one byte, so a value outside 0..255 wraps.
    m_resultsRecord.selection(1, 2) = quint8(slot);
    emit resultsRecordChanged();
}

void CurrentClient::selectMeasurementGroup(int slot)
{
    m_resultsRecord.selection(1, 2) = quint8(slot);
    // Both the group start (column 3) and the selection (column 2) get the same slot, before a
    // single signal.
    m_resultsRecord.selection(1, 3) = quint8(slot);
    emit resultsRecordChanged();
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

void CurrentClient::setDisplayLimit(int percent)
{
    m_displayLimit = percent;
    emit displayLimitChanged();
}

} // namespace orvex
