// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataLocationWindow.h"

#include "core/files/CodePage.h"
#include "core/files/CodePageChoice.h"
#include "core/files/PrivateModes.h"
#include "core/files/WinePrefix.h"
#include "core/platform/CommandLine.h"
#include "core/platform/LocationLock.h"
#include "core/text/CatalogueLanguage.h"
#include "core/text/PluralForms.h"
#include "core/text/MessageNumbers.h"
#include "ui/widgets/GlassButton.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/ControlPlacement.h"
#include "ui/windows/ErrorText.h"
#include "ui/windows/Look.h"
#include "ui/windows/WindowScaling.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace orvex {

namespace {

// Left edge and width shared by the place field, the found text and the rows of commands.
constexpr int Left = 8;
constexpr int Width = 504;
constexpr int CommandWidth = 160;
// What may choose the location over the remembered one, as the user sets it.
const QString DataOptionName = QStringLiteral("--data");
// The session variable's name, shown when it decides the location instead of the remembered one.
const QString DrivesVariableName = QStringLiteral("ORVEX_DRIVES");

using ControlPlacement::make;

// What chose this run's location: the --data it was started with, and the variables of its session.
LocationEnvironment runEnvironment()
{
    // The arguments were read at the start already: no reply, so none needs a language.
    const auto noReply = [](const QString &) { return CatalogueLanguage::English; };
    // Only the data option is taken from the arguments. fromSystem() adds the session's variables
    // to it.
    return LocationEnvironment::fromSystem(parseCommandLine(QCoreApplication::arguments(), noReply).dataLocation);
}

GlassButton *command(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    return make<GlassButton>(parent, name, x, y, w, h);
}

} // namespace

// The run's environment is read once, when the window is built. The directory chooser returns an
// empty string when the dialog is cancelled, and consider() ignores that.
DataLocationWindow::DataLocationWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"DataLocationWindow", QSize(520, 300), CatalogueWindow::Main}, context, look, client, parent)
    , m_environment(runEnvironment())
    , m_chooseDirectory(
          [this](const QString &start) { return QFileDialog::getExistingDirectory(this, QString(), start); })
{
    m_placeCaption = make<QLabel>(this, "DataPlaceCaption", Left, 8, Width, 18);
    m_place = make<QLineEdit>(this, "DataPlace", Left, 28, Width, 23);
    m_place->setReadOnly(true);
    m_chooseAnother = command(this, "ChooseDataPlace", Left, 58, CommandWidth, 25);
    m_newEmpty = command(this, "NewDataPlace", Left + CommandWidth + 8, 58, CommandWidth, 25);
    m_found = make<QLabel>(this, "DataFound", Left, 90, Width, 40);
    m_found->setWordWrap(true);
    // Narrower than the other rows, leaving room for the make-private command to its right.
    m_privacy = make<QLabel>(this, "DataPrivacy", Left, 134, Width - CommandWidth - 8, 40);
    m_privacy->setWordWrap(true);
    m_makePrivate = command(this, "MakeDataPrivate", Left + Width - CommandWidth, 141, CommandWidth, 25);
    m_codePageCaption = make<QLabel>(this, "CodePageCaption", Left, 190, 250, 18);
    m_codePage = make<QComboBox>(this, "CodePageChoice", Left + 256, 188, 248, 23);
    m_use = command(this, "UseDataPlace", Left, 250, 240, 40);
    m_use->setLarge(true);
    m_close = command(this, "CloseDataPlace", Left + Width - 120, 250, 120, 40);
    m_placeCaption->setBuddy(m_place);
    m_codePageCaption->setBuddy(m_codePage);
    connect(m_chooseAnother, &GlassButton::clicked, this, &DataLocationWindow::chooseAnotherClick);
    connect(m_newEmpty, &GlassButton::clicked, this, &DataLocationWindow::newEmptyClick);
    connect(m_use, &GlassButton::clicked, this, &DataLocationWindow::useClick);
    connect(m_makePrivate, &GlassButton::clicked, this, &DataLocationWindow::makePrivateClick);
    connect(m_close, &GlassButton::clicked, this, &QWidget::close);
    setKeyboardOrder({m_place, m_chooseAnother, m_newEmpty, m_makePrivate, m_codePage, m_use, m_close},
                     m_chooseAnother);
    setKeyCommands({m_use}, {m_close});
}

void DataLocationWindow::applyCaptions()
{
    setWindowTitle(catalogueText(Msg::DataLocationTitle));
    m_placeCaption->setText(catalogueText(Msg::DataLocationPlace));
    m_chooseAnother->setText(catalogueText(Msg::ChooseAnotherLocation));
    m_newEmpty->setText(catalogueText(Msg::NewEmptyLocation));
    m_codePageCaption->setText(catalogueText(Msg::CodePage));
    m_use->setText(catalogueText(Msg::UseAndRestart));
    m_close->setText(catalogueText(Msg::Close));
    m_makePrivate->setText(catalogueText(Msg::MakePrivate));
    m_place->setAccessibleName(catalogueText(Msg::NameDataLocation));
    m_codePage->setAccessibleName(catalogueText(Msg::NameCodePage));
    m_found->setAccessibleName(catalogueText(Msg::NameLocationFound));
    for (GlassButton *button : {m_chooseAnother, m_newEmpty, m_makePrivate, m_use, m_close})
        button->setAccessibleName(button->text());

    // The list is cleared first so that repeated openings do not add the items twice. The first
    // item stores AutomaticCodePage and shows the session's code page; each offered page stores
    // its own name.
    m_codePage->clear();
    m_codePage->addItem(catalogueText(Msg::AutomaticCodePage).arg(sessionCodePage(AutomaticCodePage)),
                        AutomaticCodePage);
    for (const QString &page : offeredCodePages())
        m_codePage->addItem(page, page);
}

// Each opening rereads the stored configuration and forgets any place chosen earlier, so the
// window starts from the current location. A note is appended when an option or variable outranks
// the remembered place.
void DataLocationWindow::open()
{
    applyCaptions();
    m_config = readUserConfig(m_environment.configFile());
    m_chosenPlace.clear();
    m_place->setText(currentPlace());
    m_found->setText(surveyText(surveyLocation(currentPlace(), m_environment)));
    if (const QString overrider = overridingChoice(); !overrider.isEmpty())
        m_found->setText(m_found->text() + QLatin1Char(' ') + catalogueText(Msg::LocationOverridden).arg(currentPlace(), overrider));
    showPrivacy();
    // A stored code page that is not offered gives findData() -1, and std::max turns that into 0,
    // the automatic item.
    m_codePage->setCurrentIndex(std::max(0, m_codePage->findData(m_config.codePage)));
    WindowScaling::centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

QString DataLocationWindow::overridingChoice() const
{
    // The data option counts as overriding only when it differs from the remembered location after
    // cleanPath(), so "/data/" and "/data" match.
    if (!m_environment.dataOption.isEmpty()
        && QDir::cleanPath(m_environment.dataOption) != QDir::cleanPath(m_config.dataLocation))
        return DataOptionName;
    // The drives variable is named only when no data option was given.
    if (m_environment.dataOption.isEmpty() && !m_environment.drivesVariable.isEmpty())
        return DrivesVariableName;
    return {};
}

// The drive root itself, unless it lies in a Wine prefix. Otherwise it is the prefix, or, for a
// linked prefix, the folder its c: link points to.
QString DataLocationWindow::currentPlace() const
{
    const QString root = m_context.files().drives().root();
    const QString prefix = WinePrefix::prefixOf(root);
    if (prefix.isEmpty())
        return root;
    // A prefix of our own that leads to a copied drive C stands for that folder.
    if (m_environment.isLinkedPrefix(prefix))
        return QFileInfo(root + QStringLiteral("/c:")).symLinkTarget();
    return prefix;
}

QString DataLocationWindow::surveyText(const LocationSurvey &survey) const
{
    // Counts use the language's plural forms for clients and measurements.
    const QString clients = PluralForms::counted(survey.clients, Msg::CountClients, m_look.language);
    const QString measurements = PluralForms::counted(survey.measurements, Msg::CountMeasurements, m_look.language);
    switch (survey.kind) {
    case PlaceKind::WinePrefix:
        return catalogueText(Msg::FoundPrefix).arg(clients, measurements);
    case PlaceKind::DriveC:
        return catalogueText(Msg::FoundCopied).arg(clients, measurements);
    case PlaceKind::DriveRoot:
        return catalogueText(Msg::FoundDrives).arg(clients, measurements);
    case PlaceKind::Empty:
        return catalogueText(Msg::FoundEmpty);
    // An unrecognised place yields an empty text.
    case PlaceKind::Unrecognised:
        break;
    }
    return {};
}

// An empty place, such as a cancelled dialog, changes nothing. A place that is unrecognised, or
// not empty when an empty one is required, shows the error and keeps any earlier choice.
void DataLocationWindow::consider(const QString &place, bool mustBeEmpty)
{
    if (place.isEmpty())
        return;
    const LocationSurvey survey = surveyLocation(place, m_environment);
    if (survey.kind == PlaceKind::Unrecognised || (mustBeEmpty && survey.kind != PlaceKind::Empty)) {
        m_found->setText(errorText(Error{Problem::LocationUnrecognised, QDir::toNativeSeparators(place), {}},
                                   m_look.language));
        return;
    }
    // Stored cleaned, so useClick's comparison with the current place is not thrown off by
    // trailing separators.
    m_chosenPlace = QDir::cleanPath(place);
    m_place->setText(m_chosenPlace);
    m_found->setText(surveyText(survey));
    showPrivacy();
}

QString DataLocationWindow::shownPlace() const
{
    return m_chosenPlace.isEmpty() ? currentPlace() : m_chosenPlace;
}

// Shows no text for a place that is not an existing folder. The make-private command is visible
// only when the folder is open to others.
void DataLocationWindow::showPrivacy()
{
    const QString place = shownPlace();
    const bool there = QFileInfo(place).isDir();
    const bool open = there && PrivateModes::openToOthers(place);
    m_privacy->setText(!there ? QString()
                       : open ? catalogueText(Msg::LocationOpenToOthers)
                              : catalogueText(Msg::LocationPrivate));
    m_privacy->setAccessibleName(m_privacy->text());
    m_makePrivate->setVisible(open);
}

void DataLocationWindow::makePrivateClick()
{
    const QString place = shownPlace();
    if (!m_context.dialogs().question(catalogueText(Msg::MakePrivateQuestion).arg(QDir::toNativeSeparators(place))))
        return;
    // The privacy line is refreshed whether or not making the folder private worked.
    if (const Outcome outcome = PrivateModes::makePrivate(place); !outcome.ok())
        report(outcome.error());
    showPrivacy();
}

void DataLocationWindow::chooseAnotherClick()
{
    consider(m_chooseDirectory(currentPlace()), false);
}

void DataLocationWindow::newEmptyClick()
{
    consider(m_chooseDirectory(m_environment.home), true);
}

void DataLocationWindow::useClick()
{
    const QString codePage = m_codePage->currentData().toString();
    // Choosing the current place again counts as no change.
    const bool placeChanged = !m_chosenPlace.isEmpty() && m_chosenPlace != currentPlace();
    // With neither the place nor the code page changed, the window just closes, without a question
    // or a restart.
    if (!placeChanged && codePage == m_config.codePage) {
        close();
        return;
    }
    if (placeChanged) {
        // Another window on the chosen location would have the same files open twice.
        LocationEnvironment chosen = m_environment;
        chosen.dataOption = m_chosenPlace;
        const auto root = foreseenStartingRoot(chosen, {});
        if (const Outcome free = root ? LocationLock::checkFree(root->driveRoot) : Outcome::success(); !free.ok()) {
            report(free.error());
            return;
        }
    }
    // Only the restart is promised while a variable of the session overrides the choice at every start.
    const QString question = !placeChanged
        ? catalogueText(Msg::CodePageQuestion).arg(chosenCodePage({}, codePage, LocaleVariables::fromSystem()))
        : !m_environment.drivesVariable.isEmpty()
        ? catalogueText(Msg::LocationQuestionOverridden).arg(m_chosenPlace, currentPlace(), DrivesVariableName)
        : catalogueText(Msg::LocationQuestion).arg(m_chosenPlace, currentPlace());
    if (!m_context.dialogs().question(question))
        return;
    // Changes go into a copy, so m_config stays as read if writing fails.
    UserConfig config = m_config;
    config.codePage = codePage;
    if (placeChanged)
        config.dataLocation = m_chosenPlace;
    if (const Outcome outcome = writeUserConfig(m_environment.configFile(), config); !outcome.ok()) {
        report(outcome.error());
        return;
    }
    m_config = config;
    // The chosen place rides on the command line too, above any variable the session may set.
    m_restart(placeChanged ? dataArguments(m_chosenPlace) : QCoreApplication::arguments().mid(1));
}

} // namespace orvex
