// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocaleFormat.h"

#include <QLocale>
#include <QRegularExpression>

namespace orvex::LocaleFormat {

namespace {

QString timeFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // The zone name ("t") means nothing in a file or list; drop it with the blank before it.
    format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return format.trimmed();
}

} // namespace

QString shortDate(const QDate &date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString longTime(const QTime &time)
{
    return QLocale::system().toString(time, timeFormat());
}

QString shortTime(const QTime &time)
{
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

QString dateTime(const QDateTime &when)
{
    return shortDate(when.date()) + QLatin1Char(' ') + longTime(when.time());
}

QString decimalPoint()
{
    return QLocale::system().decimalPoint();
}

} // namespace orvex::LocaleFormat
