#include "AppearanceWindow.h"

#include "ColourStrip.h"
#include "ui/windows/ControlPlacement.h"
#include "ui/windows/AppContext.h"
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

constexpr int Left = 18;
constexpr int StripWidth = 446;
constexpr int StripHeight = 32;
constexpr int ChoiceHeight = 22;
constexpr int FieldHeight = 23;

using ControlPlacement::make;

QLabel *caption(QWidget *parent, const char *name, int y)
{
    return make<QLabel>(parent, name, Left, y, StripWidth, 18);
}

QLabel *strip(QWidget *parent, const char *name, int y)
{
    auto *image = make<QLabel>(parent, name, Left, y, StripWidth, StripHeight);
    image->setPixmap(colourStrip(image->size()));
    return image;
}

} // namespace

AppearanceWindow::AppearanceWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm28", QSize(482, 487), CatalogueWindow::Appearance}, context, look, client, parent)
{
    setWindowTitle(QStringLiteral("Global Settings"));
    setWindowColor(Silver);

    NameWindowL = caption(this, "NameWindowL", 12);
    NameWindow = make<QLineEdit>(this, "NameWindow", Left, 31, StripWidth, FieldHeight);
    NadpisWindowL = caption(this, "NadpisWindowL", 60);
    NadpisWindow = make<QLineEdit>(this, "NadpisWindow", Left, 79, StripWidth, FieldHeight);
    AdrLogoL = caption(this, "AdrLogoL", 108);
    AdrLogo = make<QLineEdit>(this, "AdrLogo", Left, 127, StripWidth, FieldHeight);

    WindowsColorL = caption(this, "WindowsColorL", 162);
    WindowsColor = colourChoice("WindowsColor", 181);
    Image1 = strip(this, "Image1", 204);
    FrekvencyColorL = caption(this, "FrekvencyColorL", 246);
    FrekvencyColor1 = colourChoice("FrekvencyColor1", 265);
    FrekvencyColor2 = colourChoice("FrekvencyColor2", 288);
    Image2 = strip(this, "Image2", 311);
    TlacitkaColorL = caption(this, "TlacitkaColorL", 353);
    TlacitkaColor = colourChoice("TlacitkaColor", 372);

    Uloz = make<GlassButton>(this, "Uloz", Left, 420, 140, 44);
    Uloz->setLarge(true);
    VychoziNastav = make<GlassButton>(this, "VychoziNastav", Left + 153, 420, 140, 44);
    Konec = make<GlassButton>(this, "Konec", Left + StripWidth - 140, 420, 140, 44);
    connect(Uloz, &GlassButton::clicked, this, &AppearanceWindow::UlozClick);
    connect(VychoziNastav, &GlassButton::clicked, this, &AppearanceWindow::VychoziNastavClick);
    connect(Konec, &GlassButton::clicked, this, &AppearanceWindow::KonecClick);
    setKeyboardOrder({NameWindow, NadpisWindow, AdrLogo, WindowsColor, FrekvencyColor1, FrekvencyColor2,
                      TlacitkaColor, Uloz, VychoziNastav, Konec});
    setKeyCommands({Uloz}, {Konec});
}

// Sixteen items without captions in one row, each over its colour in the strip.
RadioGroup *AppearanceWindow::colourChoice(const char *name, int y)
{
    auto *choice = new RadioGroup(QStringList(ColourItems, QString()), ColourItems, this);
    choice->setObjectName(QLatin1String(name));
    choice->setGeometry(Left, y, StripWidth, ChoiceHeight);
    choice->setFlat(true);
    choice->setItemIndex(0);
    auto *grid = static_cast<QGridLayout *>(choice->layout());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    for (int column = 0; column < ColourItems; ++column)
        grid->setColumnStretch(column, 1);
    return choice;
}

void AppearanceWindow::StartClick()
{
    NameWindowL->setText(FATisk(2701));
    NadpisWindowL->setText(FATisk(2702));
    AdrLogoL->setText(FATisk(2703));
    WindowsColorL->setText(FATisk(2704));
    FrekvencyColorL->setText(FATisk(2705));
    TlacitkaColorL->setText(FATisk(2707));
    Uloz->setText(FATisk(48));
    VychoziNastav->setText(FATisk(2706));
    Konec->setText(FATisk(419));
    applyAccessibleNames();
    for (RadioGroup *choice : {WindowsColor, FrekvencyColor1, FrekvencyColor2, TlacitkaColor})
        choice->setItemIndex(0);
    for (QLineEdit *field : {NameWindow, NadpisWindow, AdrLogo})
        field->clear();
    WindowScaling::centreOnScreen(this);
}

// The fields and colour choices are named by their captions; each colour item by its colour.
void AppearanceWindow::applyAccessibleNames()
{
    const std::pair<QWidget *, QLabel *> captioned[] = {
        {NameWindow, NameWindowL}, {NadpisWindow, NadpisWindowL}, {AdrLogo, AdrLogoL},
        {WindowsColor, WindowsColorL}, {TlacitkaColor, TlacitkaColorL}};
    for (const auto &[control, caption] : captioned)
        control->setAccessibleName(caption->text());
    // One caption stands above the two side window choices: the lists, then the fields.
    FrekvencyColor1->setAccessibleName(FrekvencyColorL->text() + QStringLiteral(" 1"));
    FrekvencyColor2->setAccessibleName(FrekvencyColorL->text() + QStringLiteral(" 2"));
    for (RadioGroup *choice : {WindowsColor, FrekvencyColor1, FrekvencyColor2, TlacitkaColor}) {
        for (int item = 0; item < choice->count(); ++item)
            choice->button(item)->setAccessibleName(FATisk(Msg::NameColour + item));
    }
}

void AppearanceWindow::UlozClick()
{
    const AppearanceChoice choice{NameWindow->text(),         NadpisWindow->text(),        AdrLogo->text(),
                                  WindowsColor->itemIndex(),  FrekvencyColor1->itemIndex(), FrekvencyColor2->itemIndex(),
                                  TlacitkaColor->itemIndex()};
    if (!AppearanceFile::write(m_context.settings(), choice)) // a failure is reported by the settings layer
        m_endProgram();
}

void AppearanceWindow::VychoziNastavClick()
{
    if (!AppearanceFile::reset(m_context.settings()))
        m_endProgram();
}

void AppearanceWindow::KonecClick()
{
    close();
}

} // namespace orvex
