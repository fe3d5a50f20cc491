// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenNumbers.h"

#include "Catalogue.h"
#include "CatalogueLanguage.h"
#include "MessageNumbers.h"

namespace orvex {

ScreenNumbers ScreenNumbers::ofLanguage(int language)
{
    const Catalogue &catalogue = Catalogue::instance();
    // The locale is set even for an unknown language, because numberLocale chooses it before the
    // isKnown check.
    ScreenNumbers numbers{CatalogueLanguage::numberLocale(language)};
    // An unknown language keeps the struct's Latin defaults "Hz", "kHz", "MHz" and "min.".
    if (!CatalogueLanguage::isKnown(language))
        return numbers;
    numbers.hertz = catalogue.text(Msg::Hertz, language);
    numbers.kilohertz = catalogue.text(Msg::Kilohertz, language);
    numbers.megahertz = catalogue.text(Msg::Megahertz, language);
    // Trimmed so the unit is a single space-free word like the ones line() replaces; the number's
    // separating space comes from the file line itself.
    numbers.minutes = catalogue.text(Msg::Minutes, language).trimmed(); // " min.", after a number
    return numbers;
}

// Only an exact, case-sensitive match of the whole word is replaced, so "Hz," or "hz" passes
// through unchanged.
QString ScreenNumbers::unit(QStringView fileUnit) const
{
    if (fileUnit == u"Hz")
        return hertz;
    if (fileUnit == u"kHz")
        return kilohertz;
    if (fileUnit == u"MHz")
        return megahertz;
    if (fileUnit == u"min.")
        return minutes;
    return fileUnit.toString();
}

// Each space is copied one by one, so the columns of the file line keep their widths. Each
// space-free word goes through unit() and then through the decimal-point scan.
QString ScreenNumbers::line(const QString &fileLine) const
{
    const QString point = locale.decimalPoint();
    QString shown;
    shown.reserve(fileLine.size());
    qsizetype at = 0;
    while (at < fileLine.size()) {
        const QChar c = fileLine.at(at);
        if (c == QLatin1Char(' ')) {
            shown += c;
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < fileLine.size() && fileLine.at(end) != QLatin1Char(' '))
            ++end;
        const QStringView word = QStringView(fileLine).mid(at, end - at);
        QString replaced = unit(word);
        // Every decimal number in the word: digits, a full stop, digits ("10.0–99.9" holds two).
        for (qsizetype dot = replaced.indexOf(QLatin1Char('.')); dot > 0 && dot + 1 < replaced.size();
             dot = replaced.indexOf(QLatin1Char('.'), dot + 1)) {
            // Only a full stop with a digit on both sides changes. With a comma locale "12.50"
            // becomes "12,50", while the full stop of "min." or of a sentence stays.
            if (replaced.at(dot - 1).isDigit() && replaced.at(dot + 1).isDigit())
                replaced.replace(dot, 1, point);
        }
        shown += replaced;
        at = end;
    }
    return shown;
}

QStringList ScreenNumbers::lines(const QStringList &fileLines) const
{
    QStringList shown;
    shown.reserve(fileLines.size());
    // One shown line for each file line, in the same order.
    for (const QString &fileLine : fileLines)
        shown << line(fileLine);
    return shown;
}

} // namespace orvex
