// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windows/DesignedWindow.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace orvex {

class GlassButton;
class RadioGroup;

// The appearance window: window bar text, logo and four colours for every window, stored for the
// next start. Created hidden at program start; a save or the default settings end the program.
class AppearanceWindow : public DesignedWindow
{
    Q_OBJECT

public:
    AppearanceWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);

    // A planned end of the program, so that the next start applies the new look.
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }

    void prepare();            // captions; empty fields and no colour, whatever is stored
    void save();               // store and end the program
    void restoreDefaults();    // back to the built-in look and end the program
    void closeWithoutSaving(); // close; nothing is written

private:
    void applyAccessibleNames();
    RadioGroup *colourChoice(const char *name, int y);

    QLabel *windowBarTextLabel;
    QLineEdit *windowBarTextEdit;
    QLabel *headingLabel;
    QLineEdit *headingEdit;
    QLabel *logoPathLabel;
    QLineEdit *logoPathEdit;
    QLabel *windowColourLabel;
    RadioGroup *windowColourChoice;
    QLabel *windowColoursPicture; // colours under windowColourChoice
    QLabel *sideColoursLabel;
    RadioGroup *listColourChoice;
    RadioGroup *outputColourChoice;
    QLabel *sideColoursPicture; // colours under the side colours
    QLabel *buttonColourLabel;
    RadioGroup *buttonColourChoice;
    GlassButton *saveButton;
    GlassButton *defaultsButton;
    GlassButton *closeButton;

    std::function<void()> m_endProgram;
};

} // namespace orvex
