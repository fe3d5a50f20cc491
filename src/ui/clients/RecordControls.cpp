#include "RecordControls.h"

#include "ui/widgets/GlassButton.h"

#include <QLabel>
#include <QLineEdit>

namespace orvex {

namespace {

constexpr int Left = 16;       // labels
constexpr int FieldLeft = 124; // fields beside a label
constexpr int Right = 397;     // right edge of the full-width fields
constexpr int FieldHeight = 23;

template<typename T>
T *make(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel *label(QWidget *parent, const char *name, int x, int y, int w)
{
    auto *l = make<QLabel>(parent, name, x, y, w, 18);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLineEdit *edit(QWidget *parent, const char *name, int x, int y, int w, int maxLength = 32767)
{
    auto *e = make<QLineEdit>(parent, name, x, y, w, FieldHeight);
    e->setMaxLength(maxLength);
    return e;
}

// A label on the left and a field filling the rest of the line.
QLineEdit *line(QWidget *parent, const char *name, int y)
{
    return edit(parent, name, FieldLeft, y, Right - FieldLeft);
}

} // namespace

RecordControls buildRecordControls(QWidget *w)
{
    RecordControls c;
    c.PersonL = label(w, "PersonL", Left, 14, Right - Left);
    c.Jmeno = edit(w, "Jmeno", Left, 34, 144);
    c.Prijmeni = edit(w, "Prijmeni", 164, 34, 160);
    c.JmenoFix = edit(w, "JmenoFix", 328, 34, 26);
    c.Zvire = make<GlassButton>(w, "Zvire", 361, 32, 36, 27);
    c.Zvire->setText(QStringLiteral("A"));

    // Day, month and year captions stand above their fields.
    c.Datum_den_popis = label(w, "Datum_den_popis", FieldLeft, 70, 60);
    c.Datum_mesic_popis = label(w, "Datum_mesic_popis", 188, 70, 60);
    c.Datum_rok_popis = label(w, "Datum_rok_popis", 252, 70, 70);
    c.Datum_popis = label(w, "Datum_popis", Left, 92, 104);
    c.Datum_naroz_den = edit(w, "Datum_naroz_den", FieldLeft, 90, 40, 2);
    c.Datum_naroz_mesic = edit(w, "Datum_naroz_mesic", 188, 90, 40, 2);
    c.Datum_naroz_rok = edit(w, "Datum_naroz_rok", 252, 90, 56, 4);

    c.Bydliste_popis = label(w, "Bydliste_popis", Left, 130, 104);
    c.Bydliste1 = line(w, "Bydliste1", 128);
    c.Bydliste2 = line(w, "Bydliste2", 155);
    c.Poznamka_popis = label(w, "Poznamka_popis", Left, 194, 104);
    c.Poznamka1 = line(w, "Poznamka1", 192);
    c.Poznamka2 = line(w, "Poznamka2", 219);
    c.Telefon_popis = label(w, "Telefon_popis", Left, 258, 104);
    c.Telefon = line(w, "Telefon", 256);
    c.Email_Popis = label(w, "Email_Popis", Left, 289, 104);
    c.Email = line(w, "Email", 287);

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
