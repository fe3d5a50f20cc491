// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/PlainLineDelegate.h"

#include <QListWidget>
#include <QtTest>

using namespace orvex;

// Each data row draws the same list twice, once with PlainLineDelegate and once with the list's
// default delegate, and requires the two images to match exactly.
class TestPlainLineDelegate : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsTheStandardDelegate_data();
    void drawsAsTheStandardDelegate();
};

namespace {

// The list as the window shows it, drawn into an image.
QImage drawn(const QStringList &lines, double pointSize, bool plainDelegate, int selectedRow, bool focused,
             bool enabled)
{
    QListWidget list;
    list.setEnabled(enabled);
    list.resize(180, 160);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    list.setFont(font);
    list.setUniformItemSizes(true);
    // With no eliding, the last line runs past the right edge and is clipped, so both delegates
    // must cut it at the same pixel.
    list.setTextElideMode(Qt::ElideNone);
    if (plainDelegate)
        list.setItemDelegate(new PlainLineDelegate(&list));
    list.addItems(lines);
    if (selectedRow >= 0)
        list.setCurrentRow(selectedRow);
    // The focused look needs an active window that holds the focus, so the list is shown and
    // activated first. If it gets no focus, the run stops, because the image would not show the
    // state the row names.
    if (focused) {
        list.show();
        list.activateWindow();
        list.setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitForWindowActive(&list) || !list.hasFocus())
            qFatal("the list did not take the focus");
    }
    return list.grab().toImage();
}

} // namespace

void TestPlainLineDelegate::drawsAsTheStandardDelegate_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("enabled");
    // The lines cover leading and doubled spaces, a rule of underscores, an empty line, accented
    // Latin and Cyrillic text, ligature-prone letter pairs, and a line wider than the list.
    const QStringList findings{QStringLiteral("   7.83 Hz   85 %"), QStringLiteral("_______________"),
                               QStringLiteral("1250.00 kHz  100 %"), QString(),
                               QStringLiteral("Příliš žluťoučký kůň"), QStringLiteral("Проверка  AVTo ffi"),
                               QStringLiteral("a line much longer than the list is wide, cut at the edge")};
    // Only the size varies in these rows: no row is selected (-1), there is no focus, and the list
    // is enabled.
    for (const double size : {6.0, 7.5, 8.0, 12.0})
        QTest::addRow("%.1f pt", size) << findings << size << -1 << false << true;
    QTest::newRow("a row selected") << findings << 8.0 << 2 << false << true;
    QTest::newRow("a row selected, the list in focus") << findings << 8.0 << 2 << true << true;
    QTest::newRow("a row selected, the list disabled") << findings << 8.0 << 2 << false << false;
}

void TestPlainLineDelegate::drawsAsTheStandardDelegate()
{
    QFETCH(QStringList, lines);
    QFETCH(double, pointSize);
    QFETCH(int, selectedRow);
    QFETCH(bool, focused);
    QFETCH(bool, enabled);
    // QImage equality has no tolerance, so a single differing pixel fails the row.
    QCOMPARE(drawn(lines, pointSize, true, selectedRow, focused, enabled),
             drawn(lines, pointSize, false, selectedRow, focused, enabled));
}

QTEST_MAIN(TestPlainLineDelegate)
#include "tst_plainlinedelegate.moc"
