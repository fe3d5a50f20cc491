// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orvex {

// Asks for the passphrase of a backup. For a new backup it is typed twice and its strength shown;
// the backup is also possible without encryption, as a choice of its own that says what it means.
// For a restore it is typed once. The passphrase lives in the fields only while the window does.
class PassphraseWindow : public QDialog
{
    Q_OBJECT

public:
    enum class Purpose { NewBackup, Restore };

    // archive: the encrypted archive a restore opens, as the user named it; unused for a new backup.
    PassphraseWindow(Purpose purpose, int language, const QString &archive = {}, QWidget *parent = nullptr);

    QString passphrase() const;
    bool unencrypted() const;

private:
    QString text(int index) const;
    void followInput();

    Purpose m_purpose;
    int m_language;
    QLineEdit *m_passphrase;
    QLineEdit *m_again = nullptr;
    QLabel *m_strength = nullptr;
    QProgressBar *m_strengthBar = nullptr;
    QLabel *m_differ = nullptr;
    QCheckBox *m_unencrypted = nullptr;
    QPushButton *m_confirm;
};

} // namespace orvex
