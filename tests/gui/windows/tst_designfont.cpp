// SPDX-License-Identifier: GPL-3.0-or-later
// The design font names the family the system shows it in, so that laying out text finds the font
// at once instead of asking the system for fallbacks.
#include "ui/windows/DesignFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using namespace orvex;

class TestDesignFont : public QObject
{
    Q_OBJECT

private slots:
    void namesOneFamilyTheSystemHas();
};

void TestDesignFont::namesOneFamilyTheSystemHas()
{
    const QStringList families = designFamilies();
    QCOMPARE(families.size(), 1);
    QVERIFY2(QFontDatabase::hasFamily(families.first()), qPrintable(families.first()));
    for (const int points : {6, 8, 18}) {
        QFont bold = designFont(points);
        bold.setBold(true);
        QCOMPARE(QFontInfo(designFont(points)).family(), families.first());
        QCOMPARE(QFontInfo(bold).family(), families.first());
    }
}

QTEST_MAIN(TestDesignFont)
#include "tst_designfont.moc"
