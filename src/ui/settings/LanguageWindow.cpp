// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageWindow.h"

#include "core/procedures/AppContext.h"
#include "core/settings/LanguageChoice.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/WindowsColor.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/Look.h"
#include "ui/windows/ProgramRestart.h"
#include "ui/windows/WindowScaling.h"

#include <QCoreApplication>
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
    // Lightness below 100 on Qt's 0–255 scale counts as dark and gets white text: a grey of
    // lightness 64 gets white, while the white default list gets black.
    pal.setColor(QPalette::WindowText, color.lightness() < 100 ? Qt::white : Qt::black);
    list->setPalette(pal);
    // Without auto-fill the Window colour set above would not be painted behind the list.
    list->setAutoFillBackground(true);
}

} // namespace

// The desktop locator defaults to the user's desktop directory; setDesktopLocator can replace it
// any time before applyChoice places the manual.
LanguageWindow::LanguageWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm9", QSize(296, 420), CatalogueWindow::Main}, context, look, client, parent)
    , m_desktop([] { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); })
{
    // Each language is named in its own words, whatever the current one.
    QStringList names;
    for (int language = 0; language < Catalogue::LanguageCount; ++language)
        names << catalogueText(Msg::LanguageNames + language);
    // One column with one entry per catalogue language, in catalogue order, so the item index is
    // the very language number that applyChoice stores.
    languageList = new RadioGroup(names, 1, this);
    languageList->setObjectName(QStringLiteral("Language"));
    languageList->setAccessibleName(catalogueText(Msg::LanguageChoice));
    setWindowTitle(catalogueText(Msg::LanguageChoice));
    languageList->setGeometry(24, 24, 248, 300);
    setPointSize(languageList, ListPointSize);
    okButton = new GlassButton(this);
    okButton->setObjectName(QStringLiteral("OK"));
    okButton->setGeometry(24, 348, 160, 48);
    okButton->setLarge(true);
    okButton->setText(catalogueText(Msg::DialogOk));
    closeButton = new GlassButton(this);
    closeButton->setObjectName(QStringLiteral("X"));
    closeButton->setGeometry(200, 348, 72, 48);
    closeButton->setText(QStringLiteral("X"));
    closeButton->setAccessibleName(catalogueText(Msg::Close));
    connect(okButton, &GlassButton::clicked, this, &LanguageWindow::applyChoice);
    connect(closeButton, &GlassButton::clicked, this, &LanguageWindow::closeWithoutSaving);
    setKeyboardOrder({languageList, okButton, closeButton});
    // Enter presses OK and Escape presses X.
    setKeyCommands({okButton}, {closeButton});
    applyLook();
    WindowScaling::centreOnScreen(this);
}

// Once, at creation: the main window has read the appearance file by then.
void LanguageWindow::applyLook()
{
    // Starts from the fixed variant look with a list colour that follows the dark flag; only when
    // the appearance file exists do its colours replace these, and a zero colour leaves that part
    // unchanged.
    const Settings &settings = m_context.settings();
    const QColor greyText = palette().color(QPalette::Disabled, QPalette::WindowText);
    const bool dark = settings.flag(Setting::DarkColor);
    applyVariantLook({Silver, greyText, Silver, greyText}, VariantIcon);
    setListColor(languageList, dark ? greyText : QColor(Qt::white));
    // Without the appearance file the variant colours set above stay.
    if (!m_context.files().exists(Setting::Appearance.path))
        return;
    const Appearance &look = m_look.appearance;
    if (look.windowColour)
        setWindowColor(fromWindowsColor(look.windowColour));
    if (look.listColour)
        setListColor(languageList, fromWindowsColor(look.listColour));
}

void LanguageWindow::applyChoice()
{
    const int language = languageList->itemIndex();
    // No item chosen (index below 0): the dialog just closes and nothing is stored.
    if (language < 0) {
        close();
        return;
    }
    if (!LanguageChoice::write(m_context.settings(), language))
        return; // reported by the settings layer
    // The language is already stored when placing the manual fails; the error is reported and the
    // dialog stays open without asking about a restart.
    if (const Outcome placed = LanguageChoice::placeManual(m_context.files(), m_desktop(), language); !placed.ok()) {
        report(placed.error());
        return;
    }
    // The windows are built in their language: the new one applies from a new start.
    if (!m_context.dialogs().question(Catalogue::instance().text(Msg::LanguageRestartQuestion, language))) {
        // Declining the restart keeps the stored language, which then applies from the next start
        // anyway; the question itself was asked in the chosen language, not the current one.
        close();
        return;
    }
    // Index 0 of the arguments is the program itself, so only the rest are handed on for the new
    // start.
    ProgramRestart::request(QCoreApplication::arguments().mid(1));
    // m_endProgram is called without a check, so setProgramEnd must have been called before OK can
    // be used.
    m_endProgram();
}

void LanguageWindow::closeWithoutSaving()
{
    // Nothing is written to the settings.
    close();
}

} // namespace orvex
