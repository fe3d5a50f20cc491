// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace orvex {

// How the screen writes numbers and units in a language. The files the program writes keep the
// full stop and the Latin units, and so do the lines it builds for them; the windows show them through
// this.
struct ScreenNumbers
{
    QLocale locale;
    QString hertz = QStringLiteral("Hz");
    QString kilohertz = QStringLiteral("kHz");
    QString megahertz = QStringLiteral("MHz");
    QString minutes = QStringLiteral("min.");

    // The catalogue language's locale and units; the system's locale for an unknown language.
    static ScreenNumbers ofLanguage(int language);

    // The language's word for one of the units "Hz", "kHz", "MHz" and "min."; any other word as it is.
    QString unit(QStringView fileUnit) const;
    // A line as the files write it ("  12.50  Hz        5 min.") in the language's way: a full stop
    // between digits becomes the decimal separator and each unit the language's word.
    QString line(const QString &fileLine) const;
    QStringList lines(const QStringList &fileLines) const;
};

} // namespace orvex
