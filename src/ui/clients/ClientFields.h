// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QLabel;
class QLineEdit;
class QWidget;

namespace orvex {

class DesignedWindow;
struct ClientRecord;

// Where the client fields stand in one window, and whether they are typed in or only shown.
struct ClientFieldsLayout
{
    QRect personLabel, firstNameEdit, surnameEdit, letterEdit;
    QRect birthDateLabel, birthDayLabel, birthMonthLabel, birthYearLabel;
    QRect birthDayEdit, birthMonthEdit, birthYearEdit;
    QRect addressLabel, address1Edit, address2Edit;
    QRect noteLabel, note1Edit, note2Edit;
    QRect phoneLabel, phoneEdit, emailLabel, emailEdit;
    bool editable = false;    // typed in (record window) or shown only (main window)
    bool dateCaptions = true; // the day, month and year captions are shown
};

// The client's personal fields with their captions, as the main window shows them and the record
// window edits them: one set of controls, each named as its object name.
struct ClientFields
{
    QLabel *personLabel;      // "name and surname" (or the animal's name and kind)
    QLineEdit *firstNameEdit; // first name; an animal's name
    QLineEdit *surnameEdit;   // surname; an animal's kind or character
    QLineEdit *letterEdit;    // distinguishing letter
    QLabel *birthDateLabel;    // birth date
    QLabel *birthDayLabel;     // day
    QLabel *birthMonthLabel;   // month
    QLabel *birthYearLabel;    // year
    QLineEdit *birthDayEdit;
    QLineEdit *birthMonthEdit;
    QLineEdit *birthYearEdit;
    QLabel *addressLabel; // residence
    QLineEdit *address1Edit;
    QLineEdit *address2Edit;
    QLabel *noteLabel; // note
    QLineEdit *note1Edit;
    QLineEdit *note2Edit;
    QLabel *phoneLabel;
    QLineEdit *phoneEdit;
    QLabel *emailLabel;
    QLineEdit *emailEdit;

    // Creates the controls on the parent where the layout puts them.
    void build(QWidget *parent, const ClientFieldsLayout &layout);
    // The record's fields as they stand in the file.
    void fill(const ClientRecord &record);
    // The captions in the window's language.
    void setCaptions(const DesignedWindow &window);
};

} // namespace orvex
