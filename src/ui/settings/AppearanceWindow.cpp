// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppearanceWindow.h"

#include "ColourStrip.h"
#include "ui/windows/ControlPlacement.h"
#include "core/procedures/AppContext.h"
#include "core/settings/AppearanceFile.h"
#include "core/text/MessageNumbers.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/WindowScaling.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace orvex {

namespace {

const QColor Silver(192, 192, 192);

// Captions, fields, colour choices and strips share this left edge and StripWidth. That keeps
// every colour item over its own cell: 446 / 16 gives about 27.9 pixels per item.
constexpr int Left = 18;
constexpr int StripWidth = 446;
constexpr int StripHeight = 32;
constexpr int ChoiceHeight = 22;
constexpr int FieldHeight = 23;

using ControlPlacement::make;

// An 18-pixel-high caption across the full strip width.
QLabel *caption(QWidget *parent, const char *name, int y)
{
    return make<QLabel>(parent, name, Left, y, StripWidth, 18);
}

// The strip pixmap is drawn at the label's own size, so its cells match the choice's equal columns
// above it.
QLabel *strip(QWidget *parent, const char *name, int y)
{
    auto *image = make<QLabel>(parent, name, Left, y, StripWidth, StripHeight);
    image->setPixmap(colourStrip(image->size()));
    return image;
}

} // namespace

// Each colour choice sits directly above its strip: the window choice at 181 is 22 high and ends
// at 203, with its strip at 204. Both side choices, at 265 and 288, share the strip at 311. The
// button choice has no strip under it.
AppearanceWindow::AppearanceWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm28", QSize(482, 487), CatalogueWindow::Appearance}, context, look, client, parent)
{
    setWindowColor(Silver);

    setWindowTitle(catalogueText(Msg::NameAppearance));
    windowBarTextLabel = caption(this, "NameWindowL", 12);
    windowBarTextEdit = make<QLineEdit>(this, "NameWindow", Left, 31, StripWidth, FieldHeight);
    headingLabel = caption(this, "NadpisWindowL", 60);
    headingEdit = make<QLineEdit>(this, "NadpisWindow", Left, 79, StripWidth, FieldHeight);
    logoPathLabel = caption(this, "AdrLogoL", 108);
    logoPathEdit = make<QLineEdit>(this, "AdrLogo", Left, 127, StripWidth, FieldHeight);

    windowColourLabel = caption(this, "WindowsColorL", 162);
    windowColourChoice = colourChoice("WindowsColor", 181);
    windowColoursPicture = strip(this, "Image1", 204);
    sideColoursLabel = caption(this, "FrekvencyColorL", 246);
    listColourChoice = colourChoice("FrekvencyColor1", 265);
    outputColourChoice = colourChoice("FrekvencyColor2", 288);
    sideColoursPicture = strip(this, "Image2", 311);
    buttonColourLabel = caption(this, "TlacitkaColorL", 353);
    buttonColourChoice = colourChoice("TlacitkaColor", 372);

    saveButton = make<GlassButton>(this, "Uloz", Left, 420, 140, 44);
    saveButton->setLarge(true);
    defaultsButton = make<GlassButton>(this, "VychoziNastav", Left + 153, 420, 140, 44);
    // Aligned with the right edge of the strips: Left + 446 - 140.
    closeButton = make<GlassButton>(this, "Konec", Left + StripWidth - 140, 420, 140, 44);
    connect(saveButton, &GlassButton::clicked, this, &AppearanceWindow::save);
    connect(defaultsButton, &GlassButton::clicked, this, &AppearanceWindow::restoreDefaults);
    connect(closeButton, &GlassButton::clicked, this, &AppearanceWindow::closeWithoutSaving);
    setKeyboardOrder({windowBarTextEdit, headingEdit, logoPathEdit, windowColourChoice, listColourChoice,
                      outputColourChoice, buttonColourChoice, saveButton, defaultsButton, closeButton});
    setKeyCommands({saveButton}, {closeButton});
}

// Sixteen items without captions in one row, each over its colour in the strip.
RadioGroup *AppearanceWindow::colourChoice(const char *name, int y)
{
    // Sixteen empty captions, one per colour item. Item 0, keep the built-in colour, is selected
    // first.
    auto *choice = new RadioGroup(QStringList(ColourItems, QString()), ColourItems, this);
    choice->setObjectName(QLatin1String(name));
    choice->setGeometry(Left, y, StripWidth, ChoiceHeight);
    choice->setFlat(true);
    choice->setItemIndex(0);
    // The group's layout is taken to be a grid. With no margins, no spacing and equal stretch, its
    // sixteen columns split the width evenly, just as colourStrip() splits its cells.
    auto *grid = static_cast<QGridLayout *>(choice->layout());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    for (int column = 0; column < ColourItems; ++column)
        grid->setColumnStretch(column, 1);
    return choice;
}

// Everything is set again on each preparation, so the window shows the current language's
// captions. It always starts empty, with item 0 in every choice, whatever is stored.
void AppearanceWindow::prepare()
{
    windowBarTextLabel->setText(catalogueText(Msg::WindowBarText));
    headingLabel->setText(catalogueText(Msg::HeadingText));
    logoPathLabel->setText(catalogueText(Msg::LogoPath));
    windowColourLabel->setText(catalogueText(Msg::MainWindowColour));
    sideColoursLabel->setText(catalogueText(Msg::SideWindowColour));
    buttonColourLabel->setText(catalogueText(Msg::ButtonColour));
    saveButton->setText(catalogueText(Msg::Save));
    defaultsButton->setText(catalogueText(Msg::DefaultLook));
    closeButton->setText(catalogueText(Msg::SettingsClose));
    // Called after the captions are set, because the accessible names copy the caption texts.
    applyAccessibleNames();
    for (RadioGroup *choice : {windowColourChoice, listColourChoice, outputColourChoice, buttonColourChoice})
        choice->setItemIndex(0);
    for (QLineEdit *field : {windowBarTextEdit, headingEdit, logoPathEdit})
        field->clear();
    WindowScaling::centreOnScreen(this);
}

// The fields and colour choices are named by their captions; each colour item by its colour.
void AppearanceWindow::applyAccessibleNames()
{
    // The side colours caption is left out here, because it stands above two choices that get
    // names of their own below.
    const std::pair<QWidget *, QLabel *> captioned[] = {
        {windowBarTextEdit, windowBarTextLabel}, {headingEdit, headingLabel}, {logoPathEdit, logoPathLabel},
        {windowColourChoice, windowColourLabel}, {buttonColourChoice, buttonColourLabel}};
    for (const auto &[control, caption] : captioned)
        control->setAccessibleName(caption->text());
    // One caption stands above the two side window choices: the lists, then the program.
    listColourChoice->setAccessibleName(catalogueText(Msg::NameListColour));
    outputColourChoice->setAccessibleName(catalogueText(Msg::NameOutputColour));
    for (RadioGroup *choice : {windowColourChoice, listColourChoice, outputColourChoice, buttonColourChoice}) {
        for (int item = 0; item < choice->count(); ++item)
            choice->button(item)->setAccessibleName(catalogueText(Msg::NameColour + item));
    }
}

void AppearanceWindow::save()
{
    // The three texts as typed and the four item indices, where 0 means keep the built-in colour.
    const AppearanceChoice choice{windowBarTextEdit->text(), headingEdit->text(),
                                  logoPathEdit->text(), windowColourChoice->itemIndex(),
                                  listColourChoice->itemIndex(), outputColourChoice->itemIndex(),
                                  buttonColourChoice->itemIndex()};
    // The program ends only when the write succeeded. On failure the window stays open with the
    // user's choices.
    if (AppearanceFile::write(m_context.settings(), choice)) // a failure is reported by the settings layer
        m_endProgram();
}

void AppearanceWindow::restoreDefaults()
{
    // As with save(): the program ends only when the reset succeeded.
    if (AppearanceFile::reset(m_context.settings()))
        m_endProgram();
}

void AppearanceWindow::closeWithoutSaving()
{
    // Nothing reaches the settings.
    close();
}

} // namespace orvex
