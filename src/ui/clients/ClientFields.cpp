// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientFields.h"

#include "core/clients/ClientRecordFile.h"
#include "core/text/MessageNumbers.h"
#include "ui/windows/DesignedWindow.h"

#include <QLabel>
#include <QLineEdit>

namespace orvex {

namespace {

// Maximum lengths of the date fields. The month uses DayLength as well, so day and month take two
// characters and the year takes four.
constexpr int DayLength = 2;
constexpr int YearLength = 4;

// The label is a child of parent, which owns and deletes it. Its object name is copied from the C
// string as it stands.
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
    // 32767 is QLineEdit's own default maximum length, so fields given no limit behave as a plain
    // line edit.
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(at);
    e->setMaxLength(maxLength);
    // An editable field starts empty and ignores the placeholder. A shown-only field gets the
    // placeholder as real text, not as placeholderText, and is disabled so it cannot be typed in.
    if (!editable) {
        e->setText(placeholder);
        e->setEnabled(false);
    }
    return e;
}

} // namespace

void ClientFields::build(QWidget *p, const ClientFieldsLayout &at)
{
    // The pointers have no initial values and are set only here, so build must run before fill or
    // setCaptions. Each call creates a new set of controls on the parent.
    const bool e = at.editable;
    personLabel = label(p, "PersonL", at.personLabel);
    firstNameEdit = field(p, "Jmeno", at.firstNameEdit, e);
    surnameEdit = field(p, "Prijmeni", at.surnameEdit, e);
    letterEdit = field(p, "JmenoFix", at.letterEdit, e);
    birthDayLabel = label(p, "Datum_den_popis", at.birthDayLabel);
    birthMonthLabel = label(p, "Datum_mesic_popis", at.birthMonthLabel);
    birthYearLabel = label(p, "Datum_rok_popis", at.birthYearLabel);
    // The date captions are always created and only hidden when the layout says so, so setCaptions
    // can set their text without a null check.
    for (QLabel *caption : {birthDayLabel, birthMonthLabel, birthYearLabel})
        caption->setVisible(at.dateCaptions);
    birthDateLabel = label(p, "Datum_popis", at.birthDateLabel);
    // The placeholders fill each date field to its maximum length: two characters for day and
    // month, four for year.
    const QString day = QStringLiteral("88"), year = QStringLiteral("8888");
    birthDayEdit = field(p, "Datum_naroz_den", at.birthDayEdit, e, DayLength, day);
    birthMonthEdit = field(p, "Datum_naroz_mesic", at.birthMonthEdit, e, DayLength, day);
    birthYearEdit = field(p, "Datum_naroz_rok", at.birthYearEdit, e, YearLength, year);
    addressLabel = label(p, "Bydliste_popis", at.addressLabel);
    address1Edit = field(p, "Bydliste1", at.address1Edit, e);
    address2Edit = field(p, "Bydliste2", at.address2Edit, e);
    noteLabel = label(p, "Poznamka_popis", at.noteLabel);
    note1Edit = field(p, "Poznamka1", at.note1Edit, e);
    note2Edit = field(p, "Poznamka2", at.note2Edit, e);
    phoneLabel = label(p, "Telefon_popis", at.phoneLabel);
    phoneEdit = field(p, "Telefon", at.phoneEdit, e);
    emailLabel = label(p, "Email_Popis", at.emailLabel);
    emailEdit = field(p, "Email", at.emailEdit, e);
}

void ClientFields::fill(const ClientRecord &record)
{
    // Every edit is given the record's value, even an empty one, so no text from a previously
    // shown client remains. In shown-only fields this also replaces the placeholder.
    surnameEdit->setText(record.surname);
    firstNameEdit->setText(record.firstName);
    birthDayEdit->setText(record.birthDay());
    birthMonthEdit->setText(record.birthMonth());
    birthYearEdit->setText(record.birthYear());
    address1Edit->setText(record.address1);
    address2Edit->setText(record.address2);
    note1Edit->setText(record.note1);
    note2Edit->setText(record.note2);
    letterEdit->setText(record.letter);
    phoneEdit->setText(record.phone);
    emailEdit->setText(record.email);
}

void ClientFields::setCaptions(const DesignedWindow &window)
{
    // Each caption is paired with its catalogue index and set in one loop. personLabel is not in
    // this table and gets no text here.
    const std::pair<QLabel *, int> captions[] = {
        {birthDateLabel, Msg::Birth},       {birthDayLabel, Msg::Day},   {birthMonthLabel, Msg::Month},
        {birthYearLabel, Msg::Year},    {addressLabel, Msg::Residence}, {noteLabel, Msg::Note},
        {phoneLabel, Msg::Telephone}, {emailLabel, Msg::Email},
    };
    for (const auto &[caption, index] : captions)
        caption->setText(window.catalogueText(index));
    // The edits have no caption of their own, so each gets an accessible name from the catalogue.
    // This lets screen readers tell the two address lines and the two note lines apart.
    const std::pair<QLineEdit *, int> names[] = {
        {firstNameEdit, Msg::NameFirstName}, {surnameEdit, Msg::NameSurname}, {letterEdit, Msg::NameLetter},
        {birthDayEdit, Msg::NameBirthDay}, {birthMonthEdit, Msg::NameBirthMonth}, {birthYearEdit, Msg::NameBirthYear},
        {address1Edit, Msg::NameAddress1}, {address2Edit, Msg::NameAddress2}, {note1Edit, Msg::NameNote1},
        {note2Edit, Msg::NameNote2}, {phoneEdit, Msg::NamePhone}, {emailEdit, Msg::NameEmail},
    };
    for (const auto &[field, index] : names)
        field->setAccessibleName(window.catalogueText(index));
}

} // namespace orvex
