// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordControls.h"
#include "core/clients/ClientNames.h"
#include "ui/windows/DesignedWindow.h"


#include <functional>

class QLineEdit;

namespace orvex {

class ClientDeletion;
class CommandGate;

// The client record window: enters, checks, saves, loads and deletes client records.
// Created hidden at program start, after the main window, and only shown and hidden afterwards.
class ClientRecordWindow : public DesignedWindow
{
    Q_OBJECT

public:
    ClientRecordWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);

    // The main window's client load, triggered once a save has made its client current.
    void setClientLoader(std::function<void()> load) { m_loadClient = std::move(load); }

    // Commands, in the order the main window and the buttons invoke them.
    void prepare();              // prepare on each opening: look, and the current client if any
    void newClient();            // empty form for a new client
    void chooseAndLoadRecord();  // choose a record file, then load it
    bool loadRecord();           // load the record file recordBaseName; false when it was refused
    void save();                 // write the record and hand the client to the main window
    void deleteClient();         // choose a client and delete its files
    void toggleAnimalMode();     // toggle person and animal mode
    void closeWithoutSaving();   // close without saving
    void shortWait();            // the short wait

    bool isEditing() const { return m_editing; }
    bool identityChanged() const { return m_identityChanged; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFontSizes();
    void applyCaptions();
    void applyLook();
    void connectFields();
    void clearForm();
    void takeSnapshot();
    ClientIdentity identity() const;
    void showIdentity(const ClientIdentity &identity);
    void setAnimalMode(bool animal);
    void showMode();
    void checkLeftField(QLineEdit *field);
    void deleteClientFiles(ClientDeletion &deletion, const QString &chosen);

    RecordControls ui;
    CommandGate *m_commands = nullptr; // the save, which loads the client, and the delete
    std::function<void()> m_loadClient;

    // Before a load the record file's path; after a load or save its base name (line 11).
    QString m_recordName;
    QString m_loadedRecordBaseName; // base name as loaded: the file a renaming save gives up
    QString m_resultsBaseName;      // results base name (line 15)
    QString m_exportSubdir;         // export sub-directory name (line 13)
    QString m_exportPrefix;         // export file prefix (line 14)
    bool m_editing = false;         // edit mode: the form holds a loaded client
    bool m_identityChanged = false; // the last save changed the identity
    ClientIdentity m_snapshot; // the identity as loaded (JmenoPom ... JmenoFixPom)
    bool m_checking = false;   // a field check is showing its message or refocusing
};

} // namespace orvex
