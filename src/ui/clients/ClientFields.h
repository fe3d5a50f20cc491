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
    QRect PersonL, Jmeno, Prijmeni, JmenoFix;
    QRect Datum_popis, Datum_den_popis, Datum_mesic_popis, Datum_rok_popis;
    QRect Datum_naroz_den, Datum_naroz_mesic, Datum_naroz_rok;
    QRect Bydliste_popis, Bydliste1, Bydliste2;
    QRect Poznamka_popis, Poznamka1, Poznamka2;
    QRect Telefon_popis, Telefon, Email_Popis, Email;
    bool editable = false;    // typed in (record window) or shown only (main window)
    bool dateCaptions = true; // the day, month and year captions are shown
};

// The client's personal fields with their captions, as the main window shows them and the record
// window edits them: one set of controls, each named as its object name.
struct ClientFields
{
    QLabel *PersonL;     // "name and surname" (or the animal's name and kind)
    QLineEdit *Jmeno;    // first name; an animal's name
    QLineEdit *Prijmeni; // surname; an animal's kind or character
    QLineEdit *JmenoFix; // distinguishing letter
    QLabel *Datum_popis;       // birth date
    QLabel *Datum_den_popis;   // day
    QLabel *Datum_mesic_popis; // month
    QLabel *Datum_rok_popis;   // year
    QLineEdit *Datum_naroz_den;
    QLineEdit *Datum_naroz_mesic;
    QLineEdit *Datum_naroz_rok;
    QLabel *Bydliste_popis; // residence
    QLineEdit *Bydliste1;
    QLineEdit *Bydliste2;
    QLabel *Poznamka_popis; // note
    QLineEdit *Poznamka1;
    QLineEdit *Poznamka2;
    QLabel *Telefon_popis;
    QLineEdit *Telefon;
    QLabel *Email_Popis;
    QLineEdit *Email;

    // Creates the controls on the parent where the layout puts them.
    void build(QWidget *parent, const ClientFieldsLayout &layout);
    // The record's fields as they stand in the file.
    void fill(const ClientRecord &record);
    // The captions in the window's language.
    void setCaptions(const DesignedWindow &window);
};

} // namespace orvex
