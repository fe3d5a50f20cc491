#pragma once

#include "ClientFields.h"

#include <QList>

class QLabel;
class QLineEdit;
class QWidget;

namespace orvex {

class GlassButton;

// The designed controls of the client record window, each named as its object name. Built at
// design size (client area 413 x 459): the identity at the top, then address, note, phone and
// e-mail, the commands at the bottom.
struct RecordControls : ClientFields
{
    GlassButton *Zvire; // "animal": toggles person and animal mode

    GlassButton *Save;
    GlassButton *Novy;     // new client
    GlassButton *Edit;     // choose a record file
    GlassButton *Konec;    // close without saving
    GlassButton *BtDelete; // never shown: the main window invokes the delete

    // The six fields a client's file names are built from.
    QList<QLineEdit *> identityFields() const
    {
        return {Jmeno, Prijmeni, JmenoFix, Datum_naroz_den, Datum_naroz_mesic, Datum_naroz_rok};
    }
    // Where Enter moves on to the next, in order; the chain ends on Save.
    QList<QLineEdit *> enterChain() const
    {
        return {Jmeno,     Prijmeni,  JmenoFix,  Datum_naroz_den, Datum_naroz_mesic, Datum_naroz_rok,
                Bydliste1, Bydliste2, Poznamka1, Poznamka2,       Telefon,           Email};
    }
    QList<QLabel *> labels() const
    {
        return {PersonL,        Datum_popis,    Datum_den_popis, Datum_mesic_popis, Datum_rok_popis,
                Bydliste_popis, Poznamka_popis, Telefon_popis,   Email_Popis};
    }
    QList<GlassButton *> commands() const { return {Save, Novy, Edit, Konec}; }
};

// Creates the controls on the window at their design geometry.
RecordControls buildRecordControls(QWidget *window);

} // namespace orvex
