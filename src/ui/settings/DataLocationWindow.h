// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/DataLocation.h"
#include "core/files/UserConfig.h"
#include "ui/windows/DesignedWindow.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace orvex {

class GlassButton;

// Where the program's data lives and the code page of its files: shows both, lets the user choose
// another location (a Wine prefix, a folder copied from a Windows PC, a new empty one) and code page,
// says what a location holds and whether other accounts can read it, remembers the choice and restarts
// on it. Nothing is moved, copied or deleted; a new location is made, and one others can read is made
// private, only after the user's yes.
class DataLocationWindow : public DesignedWindow
{
    Q_OBJECT

public:
    DataLocationWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);

    // The directory dialog: the chosen directory, empty when cancelled.
    using DirectoryChooser = std::function<QString(const QString &start)>;
    void setDirectoryChooser(DirectoryChooser choose) { m_chooseDirectory = std::move(choose); }
    // Ends the program, to be started anew with the arguments.
    using Restart = std::function<void(const QStringList &arguments)>;
    void setRestart(Restart restart) { m_restart = std::move(restart); }
    void setEnvironment(LocationEnvironment environment) { m_environment = std::move(environment); }

    // Fills the window afresh and shows it.
    void open();
    void chooseAnotherClick();
    void newEmptyClick();
    void useClick();
    void makePrivateClick();

private:
    void applyCaptions();
    // The place as the user knows it: the prefix, the copied folder or the drive root.
    QString currentPlace() const;
    // What chose this run's location over the remembered one ("--data", "ORVEX_DRIVES"); empty: nothing.
    QString overridingChoice() const;
    void consider(const QString &place, bool mustBeEmpty);
    QString surveyText(const LocationSurvey &survey) const;
    // The place shown: the chosen one, or the one in use.
    QString shownPlace() const;
    // Says whether other accounts can read the shown place, and offers to make it private if so.
    void showPrivacy();

    QLabel *m_placeCaption;
    QLineEdit *m_place;
    GlassButton *m_chooseAnother;
    GlassButton *m_newEmpty;
    QLabel *m_found;
    QLabel *m_privacy;
    GlassButton *m_makePrivate;
    QLabel *m_codePageCaption;
    QComboBox *m_codePage;
    GlassButton *m_use;
    GlassButton *m_close;

    LocationEnvironment m_environment;
    UserConfig m_config;
    QString m_chosenPlace; // empty: the current one stays
    DirectoryChooser m_chooseDirectory;
    Restart m_restart;
};

} // namespace orvex
