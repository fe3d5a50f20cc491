#include "SettingsControls.h"

#include "ui/widgets/ColorPanel.h"
#include "ui/windows/ControlPlacement.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

namespace orvex {

namespace {

constexpr int Left = 8;
constexpr int BarLeft = 116;   // scroll bars beside their caption
constexpr int BarWidth = 220;
constexpr int BarHeight = 17;
constexpr int ValueLeft = 342; // value labels after the bars
constexpr int OptionsLeft = 430;
constexpr int OptionsWidth = 231;
constexpr int OptionHeight = 21;

using ControlPlacement::make;
using ControlPlacement::place;
using ControlPlacement::readOnly;
using ControlPlacement::scrollBar;

QLabel *label(QWidget *parent, const char *name, int x, int y, int w, const QString &text = {})
{
    auto *l = make<QLabel>(parent, name, x, y, w, 18);
    l->setText(text);
    return l;
}

GlassButton *button(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text = {})
{
    auto *b = make<GlassButton>(parent, name, x, y, w, h);
    b->setText(text);
    return b;
}

QScrollBar *bar(QWidget *parent, const char *name, int x, int y, int w, int minimum, int maximum, int value,
                int step = 1)
{
    return scrollBar(parent, name, x, y, w, minimum, maximum, value, step, BarHeight);
}

QCheckBox *option(QWidget *parent, const char *name, int row, const QString &text = {})
{
    auto *box = make<QCheckBox>(parent, name, OptionsLeft, 112 + row * OptionHeight, OptionsWidth, OptionHeight);
    box->setText(text);
    return box;
}

} // namespace

SettingsControls buildSettingsControls(QWidget *w)
{
    SettingsControls c;
    c.Edit2 = readOnly(w, "Edit2", Left, 8, 150);
    c.Label3 = label(w, "Label3", 168, 10, 56);
    c.Edit3 = readOnly(w, "Edit3", 226, 8, 146, QStringLiteral("C:\\OrvexTherapy\\"));
    c.Cesta = make<QLineEdit>(w, "Cesta", Left, 33, 364, 23);
    c.BtDBZ = button(w, "BtDBZ", 378, 33, 42, 23, QStringLiteral("DBZ"));
    c.Podadresar = make<QCheckBox>(w, "Podadresar", Left, 58, 320, 20);
    c.Info_pouz = button(w, "Info_pouz", 378, 58, 42, 21);
    c.CestaDBZ = make<QLineEdit>(w, "CestaDBZ", Left, 81, 364, 23);
    c.CestaDBZ->setVisible(false);

    c.ResetAll = button(w, "ResetAll", OptionsLeft, 8, 36, 21, QStringLiteral("Res"));
    c.SettingInfo = button(w, "SettingInfo", OptionsLeft + 42, 8, 48, 21, QStringLiteral("Info"));
    c.InfoPC = button(w, "InfoPC", OptionsLeft, 34, 90, 21);
    c.COM = label(w, "COM", OptionsLeft, 63, 36, QStringLiteral("COM:"));
    c.COM_Nr = make<QLineEdit>(w, "COM_Nr", OptionsLeft + 38, 61, 40, 21);
    c.COM_Nr->setMaxLength(3); // long enough to see a wrong number refused
    c.Image1 = make<QLabel>(w, "Image1", 560, 8, 100, 96);
    c.Image1->setCursor(Qt::PointingHandCursor);

    c.Citlivos_popis1 = label(w, "Citlivos_popis1", Left, 114, 104);
    c.nastav_citlivost = bar(w, "nastav_citlivost", BarLeft, 114, BarWidth, 10, 100, 50);
    c.citlivost_ukazatel1 = label(w, "citlivost_ukazatel1", ValueLeft, 114, 40);
    c.CitlivostMin = label(w, "CitlivostMin", BarLeft, 132, 40, QStringLiteral("0 %"));
    c.CitlivostMax = label(w, "CitlivostMax", BarLeft + BarWidth - 40, 132, 40, QStringLiteral("100 %"));
    c.CitlivostMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.Citlivos_popis4 = label(w, "Citlivos_popis4", Left, 156, 104);
    c.nastav_limit = bar(w, "nastav_limit", BarLeft, 156, BarWidth, 0, 95, 80);
    c.limit_ukazatel = label(w, "limit_ukazatel", ValueLeft, 156, 40);
    c.Citlivos_popis2 = label(w, "Citlivos_popis2", Left, 182, 104);
    c.VelPism = bar(w, "VelPism", BarLeft, 182, BarWidth, 8, 12, 8, 2);
    c.UkazatelPismo = label(w, "UkazatelPismo", ValueLeft, 182, 40);

    c.Panel3 = make<ColorPanel>(w, "Panel3", Left, 208, 412, 112);
    QWidget *p = c.Panel3;
    c.VychoziCasL = label(p, "VychoziCasL", 6, 8, 100);
    c.VychoziCas = bar(p, "VychoziCas", 108, 8, 150, 0, 15, 5);
    c.VychoziCasC = label(p, "VychoziCasC", 266, 8, 30);
    c.detail_samost3 = place(new RadioGroup({QStringLiteral("X"), QStringLiteral("["), QStringLiteral("Σ")}, 3, p),
                             "detail_samost3", 296, 2, 110, 28);
    c.detail_samost3->setItemIndex(0);
    c.pops3 = label(p, "pops3", 6, 40, 100, QStringLiteral("Plus / min."));
    c.pricist = bar(p, "pricist", 108, 40, 150, 0, 10, 0);
    c.Kolikmin = label(p, "Kolikmin", 266, 40, 30);
    c.PlusRifePop = label(p, "PlusRifePop", 6, 72, 100, QStringLiteral("Export/min."));
    c.PlusRife = bar(p, "PlusRife", 108, 72, 150, 0, 10, 0);
    c.PlusRifeStav = label(p, "PlusRifeStav", 266, 72, 30);

    c.Zpusob_mereni = place(new RadioGroup({QString(), QString()}, 2, w), "Zpusob_mereni", Left, 328, 412, 44);
    c.Zpusob_mereni->setItemIndex(0);

    c.PrgDrellix = option(w, "PrgDrellix", 0);
    c.PrgZentar = option(w, "PrgZentar", 1);
    c.PosF = option(w, "PosF", 2);
    c.PosF->setFixedWidth(22);
    c.PosF2 = place(new QCheckBox(QStringLiteral("Pos. S"), w), "PosF2", OptionsLeft + 24, 112 + 2 * OptionHeight,
                    OptionsWidth - 24, OptionHeight);
    c.OutputSet = option(w, "OutputSet", 3);
    c.OpenLast = option(w, "OpenLast", 4);
    c.ProtokolSUMA = option(w, "ProtokolSUMA", 5);
    c.BezDiakrit = option(w, "BezDiakrit", 6);
    c.ScaleWindows = option(w, "ScaleWindows", 7);
    c.SlowPC = option(w, "SlowPC", 8);
    c.DarkColor = option(w, "DarkColor", 9);
    c.YearFirs = option(w, "YearFirs", 10);
    c.NewVesion = option(w, "NewVesion", 11);
    c.MtdVsbl = option(w, "MtdVsbl", 11);
    c.Animal = option(w, "Animal", 11, QStringLiteral("Zvíře"));
    for (QCheckBox *hidden : {c.NewVesion, c.MtdVsbl, c.Animal})
        hidden->setVisible(false);

    c.DataPlace = button(w, "DataPlace", OptionsLeft, 112 + 11 * OptionHeight + 6, OptionsWidth, 23);

    c.Uloz = button(w, "Uloz", OptionsLeft, 384, 110, 40);
    c.Uloz->setLarge(true);
    c.Konec = button(w, "Konec", OptionsLeft + 120, 384, 110, 40);
    c.Info = button(w, "Info", Left, 396, 40, 21, QStringLiteral("Info"));
    c.Upgrade1 = readOnly(w, "Upgrade1", 56, 394, 96, QStringLiteral("Upgrade:"));
    c.Upgrade2 = readOnly(w, "Upgrade2", 156, 394, 264);
    c.Upgrade2->setCursor(Qt::PointingHandCursor);

    const int reminderTop = 112 + 11 * OptionHeight; // below the last option shown
    c.BackupReminderCaption = make<QLabel>(w, "BackupReminderCaption", OptionsLeft, reminderTop, 176, 38);
    c.BackupReminderCaption->setWordWrap(true);
    c.BackupReminderDays = make<QSpinBox>(w, "BackupReminderDays", OptionsLeft + 181, reminderTop + 8, 50, 22);
    c.BackupReminderDays->setRange(0, 255); // a byte file
    c.BackupReminderCaption->setBuddy(c.BackupReminderDays);
    c.BackupPractice = button(w, "BackupPractice", Left, 419, 130, 20);
    c.RestorePractice = button(w, "RestorePractice", Left + 136, 419, 130, 20);
    return c;
}

} // namespace orvex
