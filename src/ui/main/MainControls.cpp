#include "MainControls.h"

#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/ControlPlacement.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace orvex {

namespace {

using namespace ControlPlacement;

// Shows data only: the user cannot change it here.
QLineEdit *display(QWidget *parent, const char *name, int x, int y, int w, const QString &text = {})
{
    auto *e = edit(parent, name, x, y, w, text);
    e->setEnabled(false);
    return e;
}

QListWidget *list(QWidget *parent, const char *name, int x, int w)
{
    auto *l = make<QListWidget>(parent, name, x, 56, w, 537);
    l->setUniformItemSizes(true);
    l->setTextElideMode(Qt::ElideNone); // the header rules run to the edge instead of ending in "..."
    return l;
}

void buildLeftColumn(QWidget *window, MainControls &c)
{
    c.Otevrit = make<GlassButton>(window, "Otevrit", 6, 8, 160, 44);
    c.Otevrit->setLarge(true);
    c.Novy = make<GlassButton>(window, "Novy", 6, 58, 160, 28);
    c.EditN = make<GlassButton>(window, "EditN", 6, 90, 160, 28);
    c.BtDelete = make<GlassButton>(window, "BtDelete", 6, 122, 160, 28);
    c.Adresar = make<GlassButton>(window, "Adresar", 6, 154, 160, 28);
    c.Konec = make<GlassButton>(window, "Konec", 6, 186, 160, 28);
    c.ProgressCommand = make<GlassButton>(window, "Progress", 6, 224, 160, 28);
    c.Datum_aktual = readOnly(window, "Datum_aktual", 6, 265, 160);
    c.Datum_aktual->setAlignment(Qt::AlignCenter);

    c.PanelCitliv = make<ColorPanel>(window, "PanelCitliv", 6, 347, 160, 68);
    c.Citlivos_popis = label(c.PanelCitliv, "Citlivos_popis", 4, 3, 152, 20);
    c.nastav_citlivost = scrollBar(c.PanelCitliv, "nastav_citlivost", 6, 26, 148, 10, 100, 50);
    c.Citlivos_mala = label(c.PanelCitliv, "Citlivos_mala", 6, 46, 44, 16, QStringLiteral("0 %"));
    c.citlivost_ukazatel = label(c.PanelCitliv, "citlivost_ukazatel", 54, 46, 52, 16, QStringLiteral("50"),
                                 Qt::AlignCenter);
    c.Citlivos_mala1 = label(c.PanelCitliv, "Citlivos_mala1", 110, 46, 44, 16, QStringLiteral("100 %"),
                             Qt::AlignRight | Qt::AlignVCenter);

    c.Panel3 = make<ColorPanel>(window, "Panel3", 6, 425, 160, 132);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    c.Label2 = label(c.Panel3, "Label2", 6, 3, 108, 16, QStringLiteral("Plus / min."));
    c.Kolikmin = label(c.Panel3, "Kolikmin", 116, 3, 38, 16, QStringLiteral("0"), right);
    c.pricist = scrollBar(c.Panel3, "pricist", 6, 20, 148, 0, 10, 0);
    c.PlusRifePop = label(c.Panel3, "PlusRifePop", 6, 39, 108, 16, QStringLiteral("Export/min."));
    c.PlusRifeStav = label(c.Panel3, "PlusRifeStav", 116, 39, 38, 16, QStringLiteral("0"), right);
    c.PlusRife = scrollBar(c.Panel3, "PlusRife", 6, 56, 148, 0, 10, 0);
    c.detail_samost3 = place(new RadioGroup({QStringLiteral("X"), QStringLiteral("["), QStringLiteral("Σ")}, 3,
                                            c.Panel3),
                             "detail_samost3", 6, 76, 148, 26);
    c.detail_samost3->setItemIndex(0);
    c.ExportTl = make<GlassButton>(c.Panel3, "ExportTl", 6, 104, 120, 24);
    c.UlozenoOK = make<QCheckBox>(c.Panel3, "UlozenoOK", 134, 107, 20, 18);
    c.UlozenoOK->setEnabled(false);

    c.Panel6 = make<ColorPanel>(window, "Panel6", 6, 563, 160, 30);
    c.Image2 = make<QLabel>(c.Panel6, "Image2", 2, 2, 156, 26);
    c.Image2->setScaledContents(true);
}

void buildMiddleColumn(QWidget *window, MainControls &c)
{
    c.PnaelJm = make<ColorPanel>(window, "PnaelJm", 172, 8, 296, 250);
    QWidget *p = c.PnaelJm;
    ClientFieldsLayout at;
    at.PersonL = {8, 3, 280, 18};
    at.Jmeno = {8, 22, 120, 21};
    at.Prijmeni = {132, 22, 120, 21};
    at.JmenoFix = {256, 22, 32, 21};
    at.Datum_popis = {8, 47, 118, 18};
    at.Datum_naroz_den = {128, 46, 30, 21};
    at.Datum_naroz_mesic = {162, 46, 30, 21};
    at.Datum_naroz_rok = {196, 46, 48, 21};
    // Day, month and year captions are kept for the companion layout but not shown.
    at.Datum_den_popis = {128, 46, 30, 18};
    at.Datum_mesic_popis = {162, 46, 30, 18};
    at.Datum_rok_popis = {196, 46, 48, 18};
    at.dateCaptions = false;
    at.Bydliste_popis = {8, 71, 118, 18};
    at.Bydliste1 = {128, 70, 160, 21};
    at.Bydliste2 = {128, 93, 160, 21};
    at.Poznamka_popis = {8, 117, 118, 18};
    at.Poznamka1 = {128, 116, 160, 21};
    at.Poznamka2 = {128, 139, 160, 21};
    at.Telefon_popis = {8, 163, 118, 18};
    at.Telefon = {128, 162, 160, 21};
    at.Email_Popis = {8, 186, 118, 18};
    at.Email = {128, 185, 160, 21};
    c.build(p, at);
    c.Aktualni_misto = label(p, "Aktualni_misto", 8, 207, 280, 18);
    c.Poznamka3 = edit(p, "Poznamka3", 8, 225, 280);

    c.PanelPicture = make<ColorPanel>(window, "PanelPicture", 172, 265, 296, 150);
    c.Image1 = make<QLabel>(c.PanelPicture, "Image1", 3, 3, 290, 144);
    c.Image1->setScaledContents(true);

    c.PanelDole = make<ColorPanel>(window, "PanelDole", 172, 425, 296, 168);
    c.Tlacitko = make<GlassButton>(c.PanelDole, "Tlacitko", 8, 8, 280, 62);
    c.Tlacitko->setLarge(true);
    c.Tlacitko->setText(QStringLiteral("Scan"));
    c.GrafEdit = make<GlassButton>(c.PanelDole, "GrafEdit", 8, 78, 136, 30);
    c.FQToolopen = make<GlassButton>(c.PanelDole, "FQToolopen", 152, 78, 136, 30);
    c.FQToolopen->setText(QStringLiteral("Fendro"));
    c.FrequGENER = make<GlassButton>(c.PanelDole, "FrequGENER", 8, 114, 136, 30);
    c.Zprava = make<GlassButton>(c.PanelDole, "Zprava", 152, 114, 136, 30);
    c.PocitdlSCAN = label(c.PanelDole, "PocitdlSCAN", 8, 149, 280, 16);
    c.PocitdlSCAN->setVisible(false);
}

void buildResultPanel(QWidget *window, MainControls &c)
{
    c.PanelFq = make<ColorPanel>(window, "PanelFq", 476, 0, 756, 638);
    c.PanelFq->setColor(QColor(192, 192, 192)); // silver
    QWidget *p = c.PanelFq;

    c.Edit3 = readOnly(p, "Edit3", 6, 6, 226);
    c.Edit4 = readOnly(p, "Edit4", 236, 6, 144);
    c.LimitPopis = label(p, "LimitPopis", 384, 8, 90, 18, {}, Qt::AlignRight | Qt::AlignVCenter);
    c.Limitime = readOnly(p, "Limitime", 478, 6, 60);

    // Band lists wide enough for their range caption beside a scroll bar.
    c.Frequency = list(p, "Frequency", 6, 118);
    c.Frequency2 = list(p, "Frequency2", 128, 118);
    c.Frequency1 = list(p, "Frequency1", 250, 118);
    c.Frequency3 = list(p, "Frequency3", 372, 118);
    c.FrequencyOUT = list(p, "FrequencyOUT", 496, 254);

    c.CelkovytimeCapt = readOnly(p, "CelkovytimeCapt", 496, 31, 140);
    c.Celkovytime = readOnly(p, "Celkovytime", 640, 31, 60);
    // Line counts sit at the top right corner of their list.
    const char *countNames[] = {"Cas_celk", "Cas_celk2", "Cas_celk1", "Cas_celk3", "PocetNalezuOut"};
    QLineEdit **counts[] = {&c.Cas_celk, &c.Cas_celk2, &c.Cas_celk1, &c.Cas_celk3, &c.PocetNalezuOut};
    const QList<QListWidget *> lists = c.lists();
    for (int i = 0; i < lists.size(); ++i) {
        const QRect g = lists.at(i)->geometry();
        *counts[i] = display(p, countNames[i], g.right() + 1 - 44, 31, 44);
        (*counts[i])->setAlignment(Qt::AlignRight);
    }
}

} // namespace

MainControls buildMainControls(QWidget *window)
{
    MainControls c{};
    buildLeftColumn(window, c);
    buildMiddleColumn(window, c);
    buildResultPanel(window, c);
    c.AdresAktCheck = make<QPlainTextEdit>(window, "AdresAktCheck", 0, 0, 80, 40);
    c.ProtokolSUMA = make<QPlainTextEdit>(window, "ProtokolSUMA", 0, 0, 80, 40);
    c.AdresAktCheck->setVisible(false);
    c.ProtokolSUMA->setVisible(false);
    return c;
}

} // namespace orvex
