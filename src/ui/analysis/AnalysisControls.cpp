#include "AnalysisControls.h"

#include "GraphView.h"
#include "core/analysis/GraphGeometry.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/ControlPlacement.h"

#include <QListWidget>
#include <QSlider>

namespace orvex {

namespace {

using namespace ControlPlacement;

// Left edges of the history labels, one per item of the page.
constexpr int HistoryColumns[] = {321, 413, 501, 592, 680, 771, 862, 953, 1043, 1133};
constexpr int HistoryItems = 10;

const QString SortMark = QStringLiteral("▼");

GlassButton *button(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption = {})
{
    auto *b = make<GlassButton>(parent, name, x, y, w, h);
    b->setText(caption);
    return b;
}

QListWidget *list(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *l = make<QListWidget>(parent, name, x, y, w, h);
    l->setUniformItemSizes(true);
    l->setTextElideMode(Qt::ElideNone);
    return l;
}

void buildHistoryPanel(QWidget *window, AnalysisControls &c)
{
    c.PanelAntropie = make<ColorPanel>(window, "PanelAntropie", 0, 0, 1245, 62);
    QWidget *p = c.PanelAntropie;
    c.Pocetmereni = readOnly(p, "Pocetmereni", 4, 1, 196);
    c.Dattxt = readOnly(p, "Dattxt", 204, 1, 106);
    c.Volbamereni = readOnly(p, "Volbamereni", 4, 21, 306);
    c.DesiScr = scrollBar(p, "DesiScr", 4, 43, 100, 1, 1, 1);
    c.DesiTxtx = readOnly(p, "DesiTxtx", 108, 41, 56);
    c.Zedne = readOnly(p, "Zedne", 168, 41, 142);
    c.DesiTxtx->setAlignment(Qt::AlignCenter);
    c.Zvolenemereni = place(new RadioGroup(QStringList(HistoryItems, QString()), HistoryItems, p), "Zvolenemereni",
                            314, 0, 917, 22);
    c.Zvolenemereni->setFlat(true);
    for (int i = 0; i < HistoryItems; ++i) {
        const QByteArray date = "Datum" + QByteArray::number(i + 1);
        const QByteArray time = "DDatum" + QByteArray::number(i + 1);
        c.Datum << label(p, date.constData(), HistoryColumns[i], 22, 88, 18);
        c.DDatum << label(p, time.constData(), HistoryColumns[i], 40, 88, 18);
    }
    c.PanelAntropie->setVisible(false);
}

void buildLeftPanel(QWidget *window, AnalysisControls &c)
{
    c.Panel1 = make<ColorPanel>(window, "Panel1", 0, 307, 170, 321);
    QWidget *p = c.Panel1;
    c.AntropieTl = button(p, "AntropieTl", 6, 6, 158, 28);
    c.PrenosBt = button(p, "PrenosBt", 6, 6, 158, 28);
    c.ZpravaTl = button(p, "ZpravaTl", 6, 246, 77, 28);
    c.ProgressCommand = button(p, "Progress", 87, 246, 77, 28);
    c.Edit3 = readOnly(p, "Edit3", 6, 40, 158);
    c.Edit4 = readOnly(p, "Edit4", 6, 63, 158);

    c.Panel4 = make<ColorPanel>(p, "Panel4", 6, 92, 158, 148);
    QWidget *q = c.Panel4;
    c.Citlivos_popis4 = label(q, "Citlivos_popis4", 6, 4, 88, 18);
    c.Celkovytime = readOnly(q, "Celkovytime", 96, 3, 56);
    c.Celkovytime->setAlignment(Qt::AlignRight);
    c.nastav_limit = scrollBar(q, "nastav_limit", 6, 30, 146, 0, 100, 80);
    c.limit_ukazatel = label(q, "limit_ukazatel", 6, 50, 60, 18, QStringLiteral("80"), Qt::AlignRight | Qt::AlignVCenter);
    c.LimitProcenta = label(q, "LimitProcenta", 70, 50, 20, 18, QStringLiteral("%"));
    c.VychoziCasL = label(q, "VychoziCasL", 6, 96, 110, 18);
    c.VychoziCasC = label(q, "VychoziCasC", 116, 96, 36, 18, QString(), Qt::AlignRight | Qt::AlignVCenter);
    c.VychoziCas = scrollBar(q, "VychoziCas", 6, 120, 146, 1, 15, 5);

    c.Zavrit = button(p, "Zavrit", 6, 281, 158, 34);
    c.Zavrit->setLarge(true);
}

void buildFindingsPanel(QWidget *window, AnalysisControls &c)
{
    c.RozsahFrekvenci = place(new RadioGroup({QStringLiteral("    0 Hz - 10 Hz"), QStringLiteral("  10 Hz - 100 Hz"),
                                              QStringLiteral("100 Hz - 1000 Hz"), QStringLiteral("  1 kHz - 1000 kHz")},
                                             1, window),
                              "RozsahFrekvenci", 224, 310, 140, 314);
    // Built with the zoom items of the opening range (band 4), so that its items hold their place in
    // the Tab order when each range change relabels them.
    constexpr int OpeningBand = 4;
    c.RozsahFrekvenciDetail = place(new RadioGroup(GraphGeometry::zoomItems(OpeningBand), 1, window),
                                    "RozsahFrekvenciDetail", 367, 310, 103, 314);
    c.RozsahFrekvenciDetail->setTitle(QStringLiteral("ZOOM"));

    c.Panel3 = make<ColorPanel>(window, "Panel3", 473, 310, 480, 314);
    QWidget *p = c.Panel3;
    c.Preference = label(p, "Preference", 8, 4, 84, 16, QString(), Qt::AlignCenter);
    c.Frekvence = label(p, "Frekvence", 96, 4, 84, 16, QString(), Qt::AlignCenter);
    c.PrepinacP = button(p, "PrepinacP", 8, 21, 84, 20, SortMark);
    c.PrepinacF = button(p, "PrepinacF", 96, 21, 84, 20, SortMark);
    c.Frequency = list(p, "Frequency", 6, 46, 176, 262);

    c.PocetNalezuLbl = label(p, "PocetNalezuLbl", 190, 46, 160, 21);
    c.PocetNalezu = readOnly(p, "PocetNalezu", 354, 46, 56);
    c.PocetNalezuAll = readOnly(p, "PocetNalezuAll", 414, 46, 56);
    c.CelkovytimeCapt = readOnly(p, "CelkovytimeCapt", 190, 71, 160);
    c.CelkovyTime11 = readOnly(p, "CelkovyTime11", 354, 71, 56);
    c.CelkovyTime1 = readOnly(p, "CelkovyTime1", 414, 71, 56);
    for (QLineEdit *count : {c.PocetNalezu, c.PocetNalezuAll, c.CelkovyTime11, c.CelkovyTime1})
        count->setAlignment(Qt::AlignRight);

    c.vlozit = button(p, "vlozit", 250, 112, 100, 32, QStringLiteral(">"));
    c.vlozitAll = button(p, "vlozitAll", 250, 150, 100, 32, QStringLiteral(">>"));
    c.vlozitAllAll = button(p, "vlozitAllAll", 250, 188, 100, 32, QStringLiteral(">>>>"));

    c.PreferenceOUT = label(p, "PreferenceOUT", 300, 264, 84, 16, QString(), Qt::AlignCenter);
    c.FrekvenceOUT = label(p, "FrekvenceOUT", 388, 264, 84, 16, QString(), Qt::AlignCenter);
    c.PrepinacOUTP = button(p, "PrepinacOUTP", 300, 281, 84, 20, SortMark);
    c.PrepinacOUTPF = button(p, "PrepinacOUTPF", 388, 281, 84, 20, SortMark);
}

void buildOutputPanel(QWidget *window, AnalysisControls &c)
{
    c.FrequencyOUT = list(window, "FrequencyOUT", 958, 310, 170, 314);

    c.Panel2 = make<ColorPanel>(window, "Panel2", 1128, 307, 117, 321);
    QWidget *p = c.Panel2;
    c.PocetNalezuCapt = readOnly(p, "PocetNalezuCapt", 4, 6, 109);
    c.PocetNalezuOut = readOnly(p, "PocetNalezuOut", 4, 29, 109);
    c.PocetNalezuOut->setAlignment(Qt::AlignRight);
    c.PopisMin = label(p, "PopisMin", 4, 54, 109, 18);
    c.CelkovytimeC = readOnly(p, "CelkovytimeC", 4, 73, 109);
    c.CelkovytimeC->setAlignment(Qt::AlignRight);
    c.Samazat1 = button(p, "Samazat1", 4, 102, 109, 28);
    c.SmazatAll = button(p, "SmazatAll", 4, 134, 109, 28);
    c.PatogenyTl = button(p, "PatogenyTl", 4, 172, 109, 28);

    c.Panel5 = make<ColorPanel>(p, "Panel5", 2, 206, 113, 110);
    QWidget *q = c.Panel5;
    c.VychoziCasL1 = label(q, "VychoziCasL1", 4, 4, 105, 18);
    c.VychoziCasC1 = label(q, "VychoziCasC1", 4, 22, 105, 18, QString(), Qt::AlignCenter);
    c.VychoziCas1 = scrollBar(q, "VychoziCas1", 4, 44, 105, 0, 15, 5);
    c.VychoziCasOK = button(q, "VychoziCasOK", 4, 70, 105, 30, QStringLiteral("OK"));
    c.Panel5->setVisible(false);
}

void buildPathogenView(QWidget *window, AnalysisControls &c)
{
    c.FrequencyOUTPatog = list(window, "FrequencyOUTPatog", 0, 0, 936, 633);
    c.Panel6 = make<ColorPanel>(window, "Panel6", 881, 203, 38, 150);
    c.ClosePatogeny = button(c.Panel6, "ClosePatogeny", 4, 4, 30, 30, QStringLiteral("X"));
    c.SeradPatogeny = place(new QSlider(Qt::Vertical, c.Panel6), "SeradPatogeny", 9, 42, 20, 100);
    c.SeradPatogeny->setRange(1, 2);
    c.SeradPatogeny->setPageStep(1);
    c.SeradPatogeny->setInvertedAppearance(true); // 1 at the top
    c.SeradPatogeny->setTickPosition(QSlider::TicksBothSides);
    for (QWidget *part : {static_cast<QWidget *>(c.FrequencyOUTPatog), static_cast<QWidget *>(c.Panel6)})
        part->setVisible(false);
}

} // namespace

AnalysisControls buildAnalysisControls(QWidget *window)
{
    AnalysisControls c{};
    c.PaintBox1 = make<GraphView>(window, "PaintBox1", 0, 0, 1245, 307);
    buildLeftPanel(window, c);
    buildFindingsPanel(window, c);
    buildOutputPanel(window, c);
    buildHistoryPanel(window, c); // over the graph
    buildPathogenView(window, c); // over everything at its left
    // The texts the program writes take the focus only when clicked, so that opening the window
    // selects none of them.
    for (QLineEdit *text : window->findChildren<QLineEdit *>())
        text->setFocusPolicy(Qt::ClickFocus);
    return c;
}

} // namespace orvex
