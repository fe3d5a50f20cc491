// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clients/ClientIndex.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace orvex {

class ClientListModel;
class Dialogs;
class FileStore;

// The client finder that "Open" shows: every client of the register in one list, narrowed as the
// user types, sorted by name or by the newest measurement. The register is read in the background
// and kept by file time, so it is read anew at every opening at little cost.
class ClientFinderDialog : public QDialog
{
    Q_OBJECT

public:
    ClientFinderDialog(const FileStore &files, Dialogs &fileDialogs, ClientIndex &index, int language,
                       QWidget *parent = nullptr);
    ~ClientFinderDialog() override;

    // Lists the register directory (program path) and returns the chosen record file; empty when
    // cancelled. "Other file…" falls back to the file dialog.
    QString choose(const QString &registerDir);

    // For the window's own use and for tests: the register as read, the listing shown.
    void startListing(const QString &registerDir);
    bool isListing() const { return m_listing; }
    const QString &chosen() const { return m_chosen; }
    const QList<ClientListing> &shown() const;

signals:
    void listed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString text(int index) const;
    void showListings();
    void openChosen();
    void openOtherFile();

    const FileStore &m_files;
    Dialogs &m_fileDialogs;
    ClientIndex &m_index;
    int m_language;
    QString m_registerDir;
    QList<ClientListing> m_all;
    bool m_listing = false;
    QString m_chosen;

    ClientListModel *m_model;
    QLineEdit *searchEdit;                 // search text
    QRadioButton *sortByNameButton;        // sort by name
    QRadioButton *sortByMeasurementButton; // sort by the newest measurement
    QTableView *clientTable;               // the clients
    QProgressBar *readingProgress;         // reading progress
    QLabel *shownCountLabel;               // number of clients shown
    QPushButton *openButton;               // open the chosen client
    QPushButton *otherFileButton;          // a record file elsewhere
    QPushButton *cancelButton;             // cancel
};

} // namespace orvex
