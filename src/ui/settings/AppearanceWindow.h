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

    void StartClick();         // captions; empty fields and no colour, whatever is stored
    void UlozClick();          // store and end the program
    void VychoziNastavClick(); // back to the built-in look and end the program
    void KonecClick();         // close; nothing is written

private:
    void applyAccessibleNames();
    RadioGroup *colourChoice(const char *name, int y);

    QLabel *NameWindowL;
    QLineEdit *NameWindow;
    QLabel *NadpisWindowL;
    QLineEdit *NadpisWindow;
    QLabel *AdrLogoL;
    QLineEdit *AdrLogo;
    QLabel *WindowsColorL;
    RadioGroup *WindowsColor;
    QLabel *Image1; // colours under WindowsColor
    QLabel *FrekvencyColorL;
    RadioGroup *FrekvencyColor1;
    RadioGroup *FrekvencyColor2;
    QLabel *Image2; // colours under the side colours
    QLabel *TlacitkaColorL;
    RadioGroup *TlacitkaColor;
    GlassButton *Uloz;
    GlassButton *VychoziNastav;
    GlassButton *Konec;

    std::function<void()> m_endProgram;
};

} // namespace orvex
