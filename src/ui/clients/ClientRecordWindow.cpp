// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientRecordWindow.h"
#include "core/text/MessageNumbers.h"

#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/text/Catalogue.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/FitText.h"
#include "ui/widgets/GlassButton.h"
#include "ui/windows/WindowScaling.h"
#include "ui/widgets/WindowsColor.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>

namespace orvex {

namespace {

// Icon path for the variant look, joined to the companion directory with a Windows separator;
// applyLook hands it to applyVariantLook.
const QString VariantIcon = Dirs::Companion + QStringLiteral("\\Orvex TherapyVV.ico");

// Silver is the starting window colour and, with the three below, the palette applyLook passes to
// applyVariantLook in this order.
const QColor Silver(192, 192, 192);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Grey(128, 128, 128);

} // namespace

// FormCreate: captions and fonts once; an empty form for a new person.
ClientRecordWindow::ClientRecordWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm2", QSize(413, 459), CatalogueWindow::ClientRecord}, context, look, client, parent)
{
    // The controls must exist before the command gate, the event filters and the connections below
    // refer to them.
    ui = buildRecordControls(this);
    m_commands = new CommandGate(context.busy(), {ui.saveButton, ui.deleteButton}, this);
    // Only these five fields are filtered: losing focus runs checkLeftField, which maps each of
    // them to its own check.
    for (QLineEdit *field : {ui.birthDayEdit, ui.birthMonthEdit, ui.birthYearEdit, ui.phoneEdit, ui.emailEdit})
        field->installEventFilter(this);
    // Connected before clearForm, so the identity fields' textChanged signals during clearing
    // already make Save available; the last line of the constructor takes that back.
    connectFields();

    setWindowColor(Silver);

    applyFontSizes();
    clearForm();
    // Records the cleared identity; loadRecord later replaces it with the identity as loaded.
    takeSnapshot();
    applyCaptions();
    // Removing the animal setting starts the form in person mode; showMode reads the same setting
    // for the heading.
    m_context.settings().remove(Setting::Animal);
    showMode();
    m_commands->setAvailable(ui.saveButton, false);
}

// Labels take the button point size, not the text size, so they match the commands; the fields
// take the text size.
void ClientRecordWindow::applyFontSizes()
{
    for (GlassButton *command : ui.commands())
        setPointSize(command, m_look.buttonPointSize);
    for (QLabel *label : ui.labels())
        setPointSize(label, m_look.buttonPointSize);
    for (QLineEdit *field : ui.enterChain())
        setPointSize(field, m_look.textPointSize);
}

void ClientRecordWindow::applyCaptions()
{
    setWindowTitle(catalogueText(Msg::RecordWindowTitle) + QStringLiteral(" / ") + catalogueText(Msg::EditCommand));
    ui.setCaptions(*this);
    ui.saveButton->setText(catalogueText(Msg::RecordSave));
    ui.newButton->setText(catalogueText(Msg::NewCommand));
    ui.chooseFileButton->setText(catalogueText(Msg::EditCommand));
    ui.closeButton->setText(catalogueText(Msg::RecordEnd));
    ui.deleteButton->setText(catalogueText(Msg::DeleteCommand));
    // The labels take the command size; some languages' captions are too long for them at the largest.
    for (QLabel *label : ui.labels())
        fitToField(label);
    nameControls({
        {ui.animalButton, Msg::NamePersonOrAnimal}, // its caption is one letter
        {ui.newButton, Msg::NameNewClient},         // the Russian caption begins with a Latin letter
        {ui.chooseFileButton, Msg::NameEditClient}, // fixed English captions
        {ui.deleteButton, Msg::NameDeleteClient},
    });
}

// The variant and dark markers choose the colour; the global appearance may replace it.
void ClientRecordWindow::applyLook()
{
    // The variant colours always apply first; the appearance below overrides them only when its
    // record-window flag is set.
    applyVariantLook({Silver, Navy, Teal, Grey}, VariantIcon);
    const Appearance &look = m_look.appearance;
    if (!m_context.settings().flag(Setting::AppearanceRecordWindow))
        return;
    // A zero colour leaves the variant's colour in place; any other value is converted from its
    // Windows form first.
    if (look.windowColour)
        setWindowColor(fromWindowsColor(look.windowColour));
    if (look.buttonGlowColour) {
        for (GlassButton *command : ui.commands())
            command->setGlowColor(fromWindowsColor(look.buttonGlowColour));
    }
}

void ClientRecordWindow::prepare()
{
    // Cleared so that, without a current client, no earlier record name carries into this opening.
    m_recordName.clear();
    applyLook();
    bool loaded = false;
    if (!m_client.recordPath().isEmpty()) {
        m_recordName = m_client.recordPath();
        shortWait();
        loaded = loadRecord();
    }
    (loaded ? ui.note1Edit : ui.firstNameEdit)->setFocus();
    // Save starts usable only for a loaded record; a new client must first change an identity
    // field.
    m_commands->setAvailable(ui.saveButton, loaded);
    WindowScaling::centreOnScreen(this);
}

void ClientRecordWindow::newClient()
{
    m_recordName.clear();
    // Leaving edit mode means the next save sends no loaded data and is treated as a new record.
    m_editing = false;
    m_identityChanged = false;
    clearForm();
    takeSnapshot();
    m_context.settings().remove(Setting::Animal);
    showMode();
    ui.firstNameEdit->setFocus();
    // clearForm's textChanged signals have just enabled Save; a fresh form waits for an identity
    // change instead.
    m_commands->setAvailable(ui.saveButton, false);
}

void ClientRecordWindow::toggleAnimalMode()
{
    Settings &settings = m_context.settings();
    settings.setFlag(Setting::Animal, !settings.flag(Setting::Animal));
    showMode();
}

void ClientRecordWindow::closeWithoutSaving()
{
    close();
}

void ClientRecordWindow::shortWait()
{
    m_context.waits().shortWait();
}

void ClientRecordWindow::clearForm()
{
    for (QLineEdit *field : ui.enterChain())
        field->clear();
    // The birth fields get fixed texts instead of staying empty, and these texts become part of
    // the snapshot taken after clearing.
    ui.birthDayEdit->setText(QStringLiteral("88"));
    ui.birthMonthEdit->setText(QStringLiteral("88"));
    ui.birthYearEdit->setText(QStringLiteral("8888"));
}

ClientIdentity ClientRecordWindow::identity() const
{
    // The order here must match ClientIdentity's members: surname, first name, letter, day, month,
    // year.
    return {ui.surnameEdit->text(),        ui.firstNameEdit->text(),           ui.letterEdit->text(),
            ui.birthDayEdit->text(), ui.birthMonthEdit->text(), ui.birthYearEdit->text()};
}

void ClientRecordWindow::showIdentity(const ClientIdentity &id)
{
    ui.surnameEdit->setText(id.surname);
    ui.firstNameEdit->setText(id.firstName);
    ui.letterEdit->setText(id.letter);
    ui.birthDayEdit->setText(id.day);
    ui.birthMonthEdit->setText(id.month);
    ui.birthYearEdit->setText(id.year);
}

void ClientRecordWindow::takeSnapshot()
{
    // save passes this snapshot as the identity as loaded whenever the form is in edit mode.
    m_snapshot = identity();
}

// The mode is the marker file, shared with the main window.
void ClientRecordWindow::setAnimalMode(bool animal)
{
    m_context.settings().setFlag(Setting::Animal, animal);
    shortWait();
    showMode();
}

void ClientRecordWindow::showMode()
{
    // The heading reads the setting on every call, so a change made elsewhere shows at the next
    // call.
    ui.personLabel->setText(
        catalogueText(m_context.settings().flag(Setting::Animal) ? Msg::AnimalName : Msg::PersonName));
}

} // namespace orvex
