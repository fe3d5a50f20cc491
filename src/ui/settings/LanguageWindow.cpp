#include "LanguageWindow.h"

#include "ui/windows/AppContext.h"
#include "core/settings/LanguageChoice.h"
#include "core/text/MessageNumbers.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/WindowsColor.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/Look.h"
#include "ui/windows/WindowScaling.h"

#include <QStandardPaths>

namespace orvex {

namespace {

const QString VariantIcon = Dirs::Companion + QStringLiteral("\\Orvex TherapyVV.ico");
const QColor Silver(192, 192, 192);
constexpr int ListPointSize = 12; // the five names read at a glance

// The names stay readable whatever colour the dialog itself has.
void setListColor(QWidget *list, const QColor &color)
{
    QPalette pal = list->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::WindowText, color.lightness() < 100 ? Qt::white : Qt::black);
    list->setPalette(pal);
    list->setAutoFillBackground(true);
}

} // namespace

LanguageWindow::LanguageWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm9", QSize(296, 420), CatalogueWindow::Main}, context, look, client, parent)
    , m_desktop([] { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); })
{
    // The dialog has no caption text; the item texts stay in their own languages.
    Language = new RadioGroup({QStringLiteral("Česky"), QStringLiteral("English"), QStringLiteral("Deutsche"),
                               QStringLiteral("Svenska"), QStringLiteral("Русский")},
                              1, this);
    Language->setObjectName(QStringLiteral("Language"));
    Language->setGeometry(24, 24, 248, 300);
    setPointSize(Language, ListPointSize);
    OK = new GlassButton(this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(24, 348, 160, 48);
    OK->setLarge(true);
    OK->setText(QStringLiteral("OK"));
    X = new GlassButton(this);
    X->setObjectName(QStringLiteral("X"));
    X->setGeometry(200, 348, 72, 48);
    X->setText(QStringLiteral("X"));
    X->setAccessibleName(FATisk(Msg::Close));
    connect(OK, &GlassButton::clicked, this, &LanguageWindow::OKClick);
    connect(X, &GlassButton::clicked, this, &LanguageWindow::XClick);
    setKeyboardOrder({Language, OK, X});
    setKeyCommands({OK}, {X});
    applyLook();
    WindowScaling::centreOnScreen(this);
}

// Once, at creation: the main window has read the appearance file by then.
void LanguageWindow::applyLook()
{
    const Settings &settings = m_context.settings();
    const QColor greyText = palette().color(QPalette::Disabled, QPalette::WindowText);
    const bool dark = settings.flag(Setting::DarkColor);
    applyVariantLook({Silver, greyText, Silver, greyText}, VariantIcon);
    setListColor(Language, dark ? greyText : QColor(Qt::white));
    if (!m_context.files().exists(Setting::Appearance.path))
        return;
    const Appearance &look = m_look.appearance;
    if (look.WindowsColorT)
        setWindowColor(fromWindowsColor(look.WindowsColorT));
    if (look.FrekvencyColor1T)
        setListColor(Language, fromWindowsColor(look.FrekvencyColor1T));
}

void LanguageWindow::OKClick()
{
    const int language = Language->itemIndex();
    if (language < 0) {
        close();
        return;
    }
    if (LanguageChoice::write(m_context.settings(), language))
        return; // reported by the settings layer
    if (const Outcome placed = LanguageChoice::placeManual(m_context.files(), m_desktop(), language)) {
        report(*placed);
        return;
    }
    m_endProgram();
}

void LanguageWindow::XClick()
{
    close();
}

} // namespace orvex
