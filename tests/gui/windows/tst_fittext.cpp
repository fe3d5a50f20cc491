// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/DesignFont.h"
#include "ui/windows/FitText.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QtTest>

using namespace orvex;

class TestFitText : public QObject
{
    Q_OBJECT

private slots:
    void longTextShrinksAndShortTextGetsTheSizeBack();
};

void TestFitText::longTextShrinksAndShortTextGetsTheSizeBack()
{
    QLineEdit field;
    field.setFont(designFont(8));
    field.resize(100, 21);
    field.setReadOnly(true);

    field.setText(QStringLiteral("Anzahl der Befunde:"));
    fitToField(&field);
    const qreal shrunk = field.font().pointSizeF();
    QVERIFY2(shrunk < 8, qPrintable(QString::number(shrunk)));
    QVERIFY(QFontMetricsF(field.font()).horizontalAdvance(field.text()) < field.width());
    QCOMPARE(field.cursorPosition(), 0); // its beginning shows

    field.setText(QStringLiteral("Limit:"));
    fitToField(&field);
    QCOMPARE(field.font().pointSizeF(), 8.0);

    // A size set by the font size setting since is the field's own size from then on.
    setPointSize(&field, 10);
    fitToField(&field);
    QCOMPARE(field.font().pointSizeF(), 10.0);
}

QTEST_MAIN(TestFitText)
#include "tst_fittext.moc"
