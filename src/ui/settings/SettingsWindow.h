// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsControls.h"
#include "core/settings/SettingsValues.h"
#include "ui/windows/DesignedWindow.h"

#include <functional>

namespace orvex {

class AppearanceWindow;
class DataLocationWindow;
class LanguageWindow;
class PracticeBackupCommands;

// The settings window: edits the settings files. Created hidden at program start, after the main
// window; each opening fills it afresh from the files, a save writes them and asks to restart.
class SettingsWindow : public DesignedWindow
{
    Q_OBJECT

public:
    // What a save asks of the main window.
    struct MainCommands
    {
        std::function<void()> applySettings; // the after-settings refresh
        std::function<void()> quit;          // the quit command, with its question
        std::function<void()> endProgram;    // a planned end, without a question
    };

    SettingsWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);

    void setMainCommands(MainCommands commands) { m_main = std::move(commands); }
    void setAppearanceWindow(AppearanceWindow *window) { m_appearanceWindow = window; }
    void setLanguageWindow(LanguageWindow *window) { m_languageWindow = window; }
    void setDataLocationWindow(DataLocationWindow *window) { m_dataLocationWindow = window; }
    void setBackupCommands(PracticeBackupCommands *commands) { m_backupCommands = commands; }

    // Commands, in the order the main window and the controls invoke them.
    void fillFromFiles();      // fill from the settings files
    void save();               // save
    void closeWithoutSaving(); // close without saving
    void checkComPort();       // check the COM port number
    void methodChosen();
    void showRegisterDirectory();
    void openLanguageWindow();
    void openAppearance();
    void openHelpDocument();
    void showScanAdvice();
    void showExportPathHelp();
    void showComputerSetup();
    void openDownloadPage();
    void DataPlaceClick();
    void backupPracticeClick();
    void restorePracticeClick();

    int language() const { return m_language; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString text(int index) const; // the catalogue in this window's own copy of the language
    void applyLook();
    void applyCaptions();
    void applyAccessibleNames();
    void showValues(const SettingsValues &values);
    SettingsValues shownValues() const;
    void openDocument(const QString &target);
    // Save steps (SettingsWindowSave.cpp).
    bool saveExportDirectory();
    void confirmFirmware(SettingsValues &values);
    enum class RegisterStep { Saved, Refused, EndRequested };
    RegisterStep saveRegisterDirectory();
    void refuseDirectory(const QString &prefix, const Error &why, QLineEdit *field, const QString &stored);

    SettingsControls ui;
    MainCommands m_main;
    AppearanceWindow *m_appearanceWindow = nullptr;
    LanguageWindow *m_languageWindow = nullptr;
    DataLocationWindow *m_dataLocationWindow = nullptr;
    PracticeBackupCommands *m_backupCommands = nullptr;
    int m_language = 0;     // read at every fill
    bool m_scaled = false;  // "Smaller windows" is applied once
    bool m_checkingCom = false;
};

} // namespace orvex
