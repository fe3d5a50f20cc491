#include "ClientRecordWindow.h"
#include "core/text/MessageNumbers.h"

#include "ui/windows/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/text/Catalogue.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/windows/DesignFont.h"
#include "ui/widgets/GlassButton.h"
#include "ui/windows/WindowScaling.h"
#include "ui/widgets/WindowsColor.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>

namespace orvex {

namespace {

const QString VariantIcon = Dirs::Companion + QStringLiteral("\\Orvex TherapyVV.ico");

const QColor Silver(192, 192, 192);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Grey(128, 128, 128);

} // namespace

// FormCreate: captions and fonts once; an empty form for a new person.
ClientRecordWindow::ClientRecordWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm2", QSize(413, 459), CatalogueWindow::ClientRecord}, context, look, client, parent)
{
    ui = buildRecordControls(this);
    m_commands = new CommandGate(context.busy(), {ui.Save, ui.BtDelete}, this);
    for (QLineEdit *field : {ui.Datum_naroz_den, ui.Datum_naroz_mesic, ui.Datum_naroz_rok, ui.Telefon, ui.Email})
        field->installEventFilter(this);
    connectFields();

    setWindowColor(Silver);

    applyFontSizes();
    clearForm();
    takeSnapshot();
    applyCaptions();
    m_context.settings().remove(Setting::Animal);
    showMode();
    m_commands->setAvailable(ui.Save, false);
}

void ClientRecordWindow::applyFontSizes()
{
    for (GlassButton *command : ui.commands())
        setPointSize(command, m_look.ScaleFontTXT);
    for (QLabel *label : ui.labels())
        setPointSize(label, m_look.ScaleFontTXT);
    for (QLineEdit *field : ui.enterChain())
        setPointSize(field, m_look.ScaleFontTXTSec);
}

void ClientRecordWindow::applyCaptions()
{
    setWindowTitle(FATisk(Msg::RecordWindowTitle) + QStringLiteral(" / Edit"));
    ui.setCaptions(*this);
    ui.Save->setText(FATisk(Msg::RecordSave));
    ui.Novy->setText(FATisk(Msg::NewCommand));
    ui.Edit->setText(QStringLiteral("Edit"));
    ui.Konec->setText(FATisk(Msg::RecordEnd));
    ui.BtDelete->setText(QStringLiteral("Delete"));
    nameControls({
        {ui.Zvire, Msg::NamePersonOrAnimal}, // its caption is one letter
        {ui.Novy, Msg::NameNewClient},       // the Russian caption begins with a Latin letter
        {ui.Edit, Msg::NameEditClient},      // fixed English captions
        {ui.BtDelete, Msg::NameDeleteClient},
    });
}

// The variant and dark markers choose the colour; the global appearance may replace it.
void ClientRecordWindow::applyLook()
{
    applyVariantLook({Silver, Navy, Teal, Grey}, VariantIcon);
    const Appearance &look = m_look.appearance;
    if (!m_context.settings().flag(Setting::AppearanceRecordWindow))
        return;
    if (look.WindowsColorT)
        setWindowColor(fromWindowsColor(look.WindowsColorT));
    if (look.TlacitkoColorT) {
        for (GlassButton *command : ui.commands())
            command->setGlowColor(fromWindowsColor(look.TlacitkoColorT));
    }
}

void ClientRecordWindow::LanguageClick()
{
    m_AdresaAkt.clear();
    applyLook();
    bool loaded = false;
    if (!m_client.PRSAdresaAkt().isEmpty()) {
        m_AdresaAkt = m_client.PRSAdresaAkt();
        TimerSouborAllClick();
        loaded = nactiClick();
    }
    (loaded ? ui.Poznamka1 : ui.Jmeno)->setFocus();
    m_commands->setAvailable(ui.Save, loaded);
    WindowScaling::centreOnScreen(this);
}

void ClientRecordWindow::NovyClick()
{
    m_AdresaAkt.clear();
    m_Editedit = false;
    m_EditJm = false;
    clearForm();
    takeSnapshot();
    m_context.settings().remove(Setting::Animal);
    showMode();
    ui.Jmeno->setFocus();
    m_commands->setAvailable(ui.Save, false);
}

void ClientRecordWindow::ZvireClick()
{
    Settings &settings = m_context.settings();
    settings.setFlag(Setting::Animal, !settings.flag(Setting::Animal));
    showMode();
}

void ClientRecordWindow::KonecClick()
{
    close();
}

void ClientRecordWindow::TimerSouborAllClick()
{
    m_context.waits().shortWait();
}

void ClientRecordWindow::clearForm()
{
    for (QLineEdit *field : ui.enterChain())
        field->clear();
    ui.Datum_naroz_den->setText(QStringLiteral("88"));
    ui.Datum_naroz_mesic->setText(QStringLiteral("88"));
    ui.Datum_naroz_rok->setText(QStringLiteral("8888"));
}

ClientIdentity ClientRecordWindow::identity() const
{
    return {ui.Prijmeni->text(),        ui.Jmeno->text(),           ui.JmenoFix->text(),
            ui.Datum_naroz_den->text(), ui.Datum_naroz_mesic->text(), ui.Datum_naroz_rok->text()};
}

void ClientRecordWindow::showIdentity(const ClientIdentity &id)
{
    ui.Prijmeni->setText(id.surname);
    ui.Jmeno->setText(id.firstName);
    ui.JmenoFix->setText(id.letter);
    ui.Datum_naroz_den->setText(id.day);
    ui.Datum_naroz_mesic->setText(id.month);
    ui.Datum_naroz_rok->setText(id.year);
}

void ClientRecordWindow::takeSnapshot()
{
    m_snapshot = identity();
}

// The mode is the marker file, shared with the main window.
void ClientRecordWindow::setAnimalMode(bool animal)
{
    m_context.settings().setFlag(Setting::Animal, animal);
    TimerSouborAllClick();
    showMode();
}

void ClientRecordWindow::showMode()
{
    ui.PersonL->setText(FATisk(m_context.settings().flag(Setting::Animal) ? Msg::AnimalName : Msg::PersonName));
}

} // namespace orvex
