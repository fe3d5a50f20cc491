// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/GlassButton.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace orvex;

namespace {

using Change = std::function<void(GlassButton &)>;

// The stored look is drawn over transparency and then blended, so an antialiased edge pixel may
// round up to two steps of 255 apart from drawing straight onto the panel; more is a different look.
constexpr int AntialiasRounding = 2;

int largestChannelDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// A button on a shaded panel, so that the blit over the panel's colours shows at the rounded corners.
struct Panel
{
    Panel()
    {
        QPalette palette = widget.palette();
        QLinearGradient shade(0, 0, 200, 80);
        shade.setColorAt(0, QColor(200, 120, 40));
        shade.setColorAt(1, QColor(30, 160, 220));
        palette.setBrush(QPalette::Window, shade);
        widget.setPalette(palette);
        widget.setAutoFillBackground(true);
        widget.resize(200, 80);
        button.setText(QStringLiteral(" Export "));
        button.setGeometry(12, 10, 130, 44);
        widget.show();
    }

    // The panel as drawn directly, without any stored look: the background, then the button over it.
    QImage drawnDirectly()
    {
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        widget.render(&image, {}, {}, QWidget::DrawWindowBackground);
        // The look goes straight onto the panel's pixels under the button, at the button's origin.
        const QRect area(button.pos(), button.size());
        QImage under = image.copy(area);
        QPainter lookPainter(&under);
        lookPainter.setLayoutDirection(button.layoutDirection());
        button.drawLook(lookPainter, button.lookState());
        lookPainter.end();
        QPainter panelPainter(&image);
        panelPainter.setCompositionMode(QPainter::CompositionMode_Source);
        panelPainter.drawImage(area.topLeft(), under);
        return image;
    }

    QImage grabbed() { return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

    QWidget widget;
    GlassButton button{&widget};
};

} // namespace

class TestGlassButton : public QObject
{
    Q_OBJECT

private slots:
    // A repaint after a change shows the look the button has now, never one stored before it.
    void repaintShowsThePresentLook_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("unchanged") << Change([](GlassButton &) {});
        QTest::newRow("disabled") << Change([](GlassButton &b) { b.setEnabled(false); });
        QTest::newRow("disabled and enabled again") << Change([](GlassButton &b) {
            b.setEnabled(false);
            b.grab();
            b.setEnabled(true);
        });
        QTest::newRow("pressed") << Change([](GlassButton &b) { b.setDown(true); });
        QTest::newRow("large") << Change([](GlassButton &b) { b.setLarge(true); });
        QTest::newRow("glow colour while pressed") << Change([](GlassButton &b) {
            b.setDown(true);
            b.grab();
            b.setGlowColor(QColor(250, 40, 90));
        });
        QTest::newRow("caption") << Change([](GlassButton &b) { b.setText(QStringLiteral("Scan")); });
        QTest::newRow("caption with a placeholder") << Change([](GlassButton &b) { b.setText(QStringLiteral("%1 %")); });
        QTest::newRow("font") << Change([](GlassButton &b) { b.setFont(QFont(b.font().family(), 15)); });
        QTest::newRow("size") << Change([](GlassButton &b) { b.resize(90, 30); });
        QTest::newRow("keyboard focus") << Change([](GlassButton &b) {
            b.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(b.window()));
            b.window()->setAttribute(Qt::WA_KeyboardFocusChange);
            b.setFocus(Qt::TabFocusReason);
            QVERIFY(b.lookState().focusRing);
        });
    }

    void repaintShowsThePresentLook()
    {
        QFETCH(Change, change);
        Panel panel;
        panel.grabbed(); // stores the first look
        change(panel.button);
        const QImage shown = panel.grabbed();
        QVERIFY(largestChannelDifference(shown, panel.drawnDirectly()) <= AntialiasRounding);
    }
};

QTEST_MAIN(TestGlassButton)
#include "tst_glassbutton.moc"
