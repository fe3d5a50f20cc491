#include "ClientFields.h"

#include "core/clients/ClientRecordFile.h"
#include "core/text/MessageNumbers.h"
#include "ui/windows/DesignedWindow.h"

#include <QLabel>
#include <QLineEdit>

namespace orvex {

namespace {

constexpr int DayLength = 2;
constexpr int YearLength = 4;

QLabel *label(QWidget *parent, const char *name, const QRect &at)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(at);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// Shown only, the field cannot be changed and shows its placeholder until a client is loaded.
QLineEdit *field(QWidget *parent, const char *name, const QRect &at, bool editable, int maxLength = 32767,
                 const QString &placeholder = {})
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(at);
    e->setMaxLength(maxLength);
    if (!editable) {
        e->setText(placeholder);
        e->setEnabled(false);
    }
    return e;
}

} // namespace

void ClientFields::build(QWidget *p, const ClientFieldsLayout &at)
{
    const bool e = at.editable;
    PersonL = label(p, "PersonL", at.PersonL);
    Jmeno = field(p, "Jmeno", at.Jmeno, e);
    Prijmeni = field(p, "Prijmeni", at.Prijmeni, e);
    JmenoFix = field(p, "JmenoFix", at.JmenoFix, e);
    Datum_den_popis = label(p, "Datum_den_popis", at.Datum_den_popis);
    Datum_mesic_popis = label(p, "Datum_mesic_popis", at.Datum_mesic_popis);
    Datum_rok_popis = label(p, "Datum_rok_popis", at.Datum_rok_popis);
    for (QLabel *caption : {Datum_den_popis, Datum_mesic_popis, Datum_rok_popis})
        caption->setVisible(at.dateCaptions);
    Datum_popis = label(p, "Datum_popis", at.Datum_popis);
    const QString day = QStringLiteral("88"), year = QStringLiteral("8888");
    Datum_naroz_den = field(p, "Datum_naroz_den", at.Datum_naroz_den, e, DayLength, day);
    Datum_naroz_mesic = field(p, "Datum_naroz_mesic", at.Datum_naroz_mesic, e, DayLength, day);
    Datum_naroz_rok = field(p, "Datum_naroz_rok", at.Datum_naroz_rok, e, YearLength, year);
    Bydliste_popis = label(p, "Bydliste_popis", at.Bydliste_popis);
    Bydliste1 = field(p, "Bydliste1", at.Bydliste1, e);
    Bydliste2 = field(p, "Bydliste2", at.Bydliste2, e);
    Poznamka_popis = label(p, "Poznamka_popis", at.Poznamka_popis);
    Poznamka1 = field(p, "Poznamka1", at.Poznamka1, e);
    Poznamka2 = field(p, "Poznamka2", at.Poznamka2, e);
    Telefon_popis = label(p, "Telefon_popis", at.Telefon_popis);
    Telefon = field(p, "Telefon", at.Telefon, e);
    Email_Popis = label(p, "Email_Popis", at.Email_Popis);
    Email = field(p, "Email", at.Email, e);
}

void ClientFields::fill(const ClientRecord &record)
{
    Prijmeni->setText(record.surname);
    Jmeno->setText(record.firstName);
    Datum_naroz_den->setText(record.birthDay());
    Datum_naroz_mesic->setText(record.birthMonth());
    Datum_naroz_rok->setText(record.birthYear());
    Bydliste1->setText(record.address1);
    Bydliste2->setText(record.address2);
    Poznamka1->setText(record.note1);
    Poznamka2->setText(record.note2);
    JmenoFix->setText(record.letter);
    Telefon->setText(record.phone);
    Email->setText(record.email);
}

void ClientFields::setCaptions(const DesignedWindow &window)
{
    const std::pair<QLabel *, int> captions[] = {
        {Datum_popis, Msg::Birth},       {Datum_den_popis, Msg::Day},   {Datum_mesic_popis, Msg::Month},
        {Datum_rok_popis, Msg::Year},    {Bydliste_popis, Msg::Residence}, {Poznamka_popis, Msg::Note},
        {Telefon_popis, Msg::Telephone}, {Email_Popis, Msg::Email},
    };
    for (const auto &[caption, index] : captions)
        caption->setText(window.FATisk(index));
    const std::pair<QLineEdit *, int> names[] = {
        {Jmeno, Msg::NameFirstName},       {Prijmeni, Msg::NameSurname},        {JmenoFix, Msg::NameLetter},
        {Datum_naroz_den, Msg::NameBirthDay}, {Datum_naroz_mesic, Msg::NameBirthMonth},
        {Datum_naroz_rok, Msg::NameBirthYear}, {Bydliste1, Msg::NameAddress1},  {Bydliste2, Msg::NameAddress2},
        {Poznamka1, Msg::NameNote1},       {Poznamka2, Msg::NameNote2},         {Telefon, Msg::NamePhone},
        {Email, Msg::NameEmail},
    };
    for (const auto &[field, index] : names)
        field->setAccessibleName(window.FATisk(index));
}

} // namespace orvex
