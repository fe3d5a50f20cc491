// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/HistoryPages.h"

#include <QtTest>

using namespace orvex;

// These slots check measurements paged ten at a time, the caption of each page, and how an item on
// a page maps back to a measurement.
class TestHistoryPages : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void captions();
    void choice_data();
    void choice();
};

// The page count rounds up and is never below 1: 25 measurements make 3 pages, the last holding 21
// to 25. With no measurements, page 1 runs from 1 to 0, an empty range.
void TestHistoryPages::pages_data()
{
    QTest::addColumn<int>("measurements");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("none") << 0 << 1 << 1 << 1 << 0;
    QTest::newRow("ten") << 10 << 1 << 1 << 1 << 10;
    QTest::newRow("25, page 1") << 25 << 1 << 3 << 1 << 10;
    QTest::newRow("25, page 3") << 25 << 3 << 3 << 21 << 25;
    QTest::newRow("70, page 7") << 70 << 7 << 7 << 61 << 70;
    QTest::newRow("69, page 7") << 69 << 7 << 7 << 61 << 69;
}

void TestHistoryPages::pages()
{
    QFETCH(int, measurements);
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QCOMPARE(HistoryPages::pageCount(measurements), pageCount);
    const HistoryPages::Page shown = HistoryPages::page(page, pageCount, measurements);
    QTEST(shown.pageFirst, "first");
    QTEST(shown.pageLast, "last");
}

// A caption names the full ten-measurement range of its page, and the first is padded to the width
// of the others. Pages 0 and 8 get no caption.
void TestHistoryPages::captions()
{
    QCOMPARE(HistoryPages::pageCaption(1), QStringLiteral(" 1..10"));
    QCOMPARE(HistoryPages::pageCaption(3), QStringLiteral("21..30"));
    QCOMPARE(HistoryPages::pageCaption(7), QStringLiteral("61..70"));
    QCOMPARE(HistoryPages::pageCaption(0), QString());
    QCOMPARE(HistoryPages::pageCaption(8), QString());
}

// Items count from 0 on the page: first 21 plus item 4 is measurement 25. An item past the last
// measurement falls back to the page's first measurement with item 0.
void TestHistoryPages::choice_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("measurements");
    QTest::addColumn<int>("measurement");
    QTest::addColumn<int>("shownItem");
    QTest::newRow("inside") << 21 << 4 << 25 << 25 << 4;
    QTest::newRow("beyond the last") << 21 << 7 << 25 << 21 << 0;
    QTest::newRow("no measurements") << 1 << 3 << 0 << 1 << 0;
}

void TestHistoryPages::choice()
{
    QFETCH(int, first);
    QFETCH(int, item);
    QFETCH(int, measurements);
    const HistoryPages::Choice chosen = HistoryPages::choose(first, item, measurements);
    QTEST(chosen.measurement, "measurement");
    QTEST(chosen.item, "shownItem");
}

QTEST_GUILESS_MAIN(TestHistoryPages)
#include "tst_historypages.moc"
