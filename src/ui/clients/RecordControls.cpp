#include "RecordControls.h"

#include "ui/widgets/GlassButton.h"
#include "ui/windows/ControlPlacement.h"


namespace orvex {

namespace {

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
    return {FieldLeft, y, Right - FieldLeft, FieldHeight};
}

} // namespace

RecordControls buildRecordControls(QWidget *w)
{
    RecordControls c;
    ClientFieldsLayout at;
    at.PersonL = {Left, 14, Right - Left, LabelHeight};
    at.Jmeno = {Left, 34, 144, FieldHeight};
    at.Prijmeni = {164, 34, 160, FieldHeight};
    at.JmenoFix = {328, 34, 26, FieldHeight};
    // Day, month and year captions stand above their fields.
    at.Datum_den_popis = {FieldLeft, 70, 60, LabelHeight};
    at.Datum_mesic_popis = {188, 70, 60, LabelHeight};
    at.Datum_rok_popis = {252, 70, 70, LabelHeight};
    at.Datum_popis = {Left, 92, CaptionWidth, LabelHeight};
    at.Datum_naroz_den = {FieldLeft, 90, 40, FieldHeight};
    at.Datum_naroz_mesic = {188, 90, 40, FieldHeight};
    at.Datum_naroz_rok = {252, 90, 56, FieldHeight};
    at.Bydliste_popis = {Left, 130, CaptionWidth, LabelHeight};
    at.Bydliste1 = line(128);
    at.Bydliste2 = line(155);
    at.Poznamka_popis = {Left, 194, CaptionWidth, LabelHeight};
    at.Poznamka1 = line(192);
    at.Poznamka2 = line(219);
    at.Telefon_popis = {Left, 258, CaptionWidth, LabelHeight};
    at.Telefon = line(256);
    at.Email_Popis = {Left, 289, CaptionWidth, LabelHeight};
    at.Email = line(287);
    at.editable = true;
    c.build(w, at);
    c.Zvire = make<GlassButton>(w, "Zvire", 361, 32, 36, 27);
    c.Zvire->setText(QStringLiteral("A"));

    c.Save = make<GlassButton>(w, "Save", Left, 332, Right - Left, 44);
    c.Save->setLarge(true);
    const int third = (Right - Left - 2 * 8) / 3;
    c.Novy = make<GlassButton>(w, "Novy", Left, 388, third, 32);
    c.Edit = make<GlassButton>(w, "Edit", Left + third + 8, 388, third, 32);
    c.Konec = make<GlassButton>(w, "Konec", Right - third, 388, third, 32);
    c.BtDelete = make<GlassButton>(w, "BtDelete", Left, 428, third, 24);
    c.BtDelete->setVisible(false);
    return c;
}

} // namespace orvex
