// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windows/DesignedWindow.h"

#include <functional>

namespace orvex {

class GlassButton;
class RadioGroup;

// The language dialog: stores the chosen language for the next start, puts its manual on the
// desktop and ends the program. Created hidden at program start, after the main window.
class LanguageWindow : public DesignedWindow
{
    Q_OBJECT

public:
    LanguageWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);

    // A planned end of the program, so that the next start speaks the new language.
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }
    // Where the desktop is; by default the user's desktop directory.
    void setDesktopLocator(std::function<QString()> locate) { m_desktop = std::move(locate); }

    void applyChoice();
    void closeWithoutSaving();

private:
    void applyLook();

    RadioGroup *languageList;
    GlassButton *okButton;
    GlassButton *closeButton;

    std::function<void()> m_endProgram;
    std::function<QString()> m_desktop;
};

} // namespace orvex
