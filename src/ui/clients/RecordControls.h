// SPDX-License-Identifier: GPL-3.0-or-later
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
    GlassButton *animalButton; // "animal": toggles person and animal mode

    GlassButton *saveButton;
    GlassButton *newButton;        // new client
    GlassButton *chooseFileButton; // choose a record file
    GlassButton *closeButton;      // close without saving
    GlassButton *deleteButton;     // never shown: the main window invokes the delete

    // The six fields a client's file names are built from.
    QList<QLineEdit *> identityFields() const
    {
        return {firstNameEdit, surnameEdit, letterEdit, birthDayEdit, birthMonthEdit, birthYearEdit};
    }
    // Where Enter moves on to the next, in order; the chain ends on Save.
    QList<QLineEdit *> enterChain() const
    {
        return {firstNameEdit,     surnameEdit,  letterEdit,  birthDayEdit, birthMonthEdit, birthYearEdit,
                address1Edit, address2Edit, note1Edit, note2Edit,       phoneEdit,           emailEdit};
    }
    QList<QLabel *> labels() const
    {
        return {personLabel,        birthDateLabel,    birthDayLabel, birthMonthLabel, birthYearLabel,
                addressLabel, noteLabel, phoneLabel,   emailLabel};
    }
    QList<GlassButton *> commands() const { return {saveButton, newButton, chooseFileButton, closeButton}; }
};

// Creates the controls on the window at their design geometry.
RecordControls buildRecordControls(QWidget *window);

} // namespace orvex
