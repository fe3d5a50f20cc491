// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordControls.h"

#include "ui/widgets/GlassButton.h"
#include "ui/windows/ControlPlacement.h"


namespace orvex {

namespace {

// Design coordinates in pixels of the 413 x 459 client area.
constexpr int Left = 16;       // labels
constexpr int FieldLeft = 124; // fields beside a label
constexpr int Right = 397;     // right edge of the full-width fields
constexpr int FieldHeight = 23;
constexpr int LabelHeight = 18;
constexpr int CaptionWidth = 104;

using ControlPlacement::make;

// A field filling the line beside its caption.
QRect line(int y)
{
    // Spans from FieldLeft to Right: 397 - 124 gives a width of 273.
    return {FieldLeft, y, Right - FieldLeft, FieldHeight};
}

} // namespace

// Fills the shared client fields from the layout first, then adds the buttons on the same window.
RecordControls buildRecordControls(QWidget *w)
{
    RecordControls c;
    ClientFieldsLayout at;
    at.personLabel = {Left, 14, Right - Left, LabelHeight};
    at.firstNameEdit = {Left, 34, 144, FieldHeight};
    at.surnameEdit = {164, 34, 160, FieldHeight};
    // The letter field ends at 354, leaving room for the animal button placed at 361 below.
    at.letterEdit = {328, 34, 26, FieldHeight};
    // Day, month and year captions stand above their fields.
    at.birthDayLabel = {FieldLeft, 70, 60, LabelHeight};
    at.birthMonthLabel = {188, 70, 60, LabelHeight};
    at.birthYearLabel = {252, 70, 70, LabelHeight};
    at.birthDateLabel = {Left, 92, CaptionWidth, LabelHeight};
    at.birthDayEdit = {FieldLeft, 90, 40, FieldHeight};
    at.birthMonthEdit = {188, 90, 40, FieldHeight};
    at.birthYearEdit = {252, 90, 56, FieldHeight};
    at.addressLabel = {Left, 130, CaptionWidth, LabelHeight};
    at.address1Edit = line(128);
    at.address2Edit = line(155);
    at.noteLabel = {Left, 194, CaptionWidth, LabelHeight};
    at.note1Edit = line(192);
    at.note2Edit = line(219);
    at.phoneLabel = {Left, 258, CaptionWidth, LabelHeight};
    at.phoneEdit = line(256);
    at.emailLabel = {Left, 289, CaptionWidth, LabelHeight};
    at.emailEdit = line(287);
    at.editable = true;
    c.build(w, at);
    c.animalButton = make<GlassButton>(w, "Zvire", 361, 32, 36, 27);
    c.animalButton->setText(QStringLiteral("A"));

    c.saveButton = make<GlassButton>(w, "Save", Left, 332, Right - Left, 44);
    c.saveButton->setLarge(true);
    // Three equal buttons with two 8-pixel gaps: (397 - 16 - 16) / 3 = 121, so New starts at 16,
    // the file choice at 145 and Close at 276, ending on the right edge.
    const int third = (Right - Left - 2 * 8) / 3;
    c.newButton = make<GlassButton>(w, "Novy", Left, 388, third, 32);
    c.chooseFileButton = make<GlassButton>(w, "Edit", Left + third + 8, 388, third, 32);
    c.closeButton = make<GlassButton>(w, "Konec", Right - third, 388, third, 32);
    c.deleteButton = make<GlassButton>(w, "BtDelete", Left, 428, third, 24);
    // Created so the window can caption and gate it, but left hidden.
    c.deleteButton->setVisible(false);
    return c;
}

} // namespace orvex
