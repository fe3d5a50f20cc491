// SPDX-License-Identifier: GPL-3.0-or-later
#include "PluralForms.h"

#include "Catalogue.h"
#include "CatalogueLanguage.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace orvex::PluralForms {

namespace {

// Czech: 1; 2 to 4; everything else.
Form czech(qint64 count)
{
    // Czech needs no last-digit rule. Only 2 to 4 are Few, so 0, 5 and every larger number, 22
    // included, are Many.
    if (count == 1)
        return Form::One;
    return count >= 2 && count <= 4 ? Form::Few : Form::Many;
}

// Russian: by the last digits, so 21 is "one", 22 "few" and 11 to 14 "many".
Form russian(qint64 count)
{
    // The last two digits set the teens apart: 11 has last digit 1 but lastTwo 11, so it is Many,
    // while 21 has lastTwo 21 and is One.
    const qint64 lastTwo = count % 100;
    const qint64 last = count % 10;
    if (last == 1 && lastTwo != 11)
        return Form::One;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return Form::Few;
    return Form::Many;
}

} // namespace

Form formOf(qint64 count, int language)
{
    // The sign is dropped, so -1 takes the same form as 1.
    count = count < 0 ? -count : count;
    if (!CatalogueLanguage::isKnown(language))
        return count == 1 ? Form::One : Form::Many;
    switch (CatalogueLanguage::localeLanguage(language)) {
    case QLocale::Czech:
        return czech(count);
    case QLocale::Russian:
        return russian(count);
    default:
        return count == 1 ? Form::One : Form::Many;
    }
}

QString counted(qint64 count, int nounIndex, int language)
{
    // split always gives at least one element, so an entry without "|" is a single form used for
    // every count.
    const QStringList forms = Catalogue::instance().text(nounIndex, language).split(QLatin1Char('|'));
    // Two forms: one and many.
    const Form form = formOf(count, language);
    // With fewer than three forms, Few and Many both take the last form: Czech Few with
    // "klient|klienti" picks index 1. With three forms the Form value is the index (One 0, Few 1,
    // Many 2). std::min keeps a one-form entry at index 0.
    const qsizetype index = forms.size() < 3 && form != Form::One ? forms.size() - 1 : qsizetype(form);
    return QString::number(count) + QLatin1Char(' ') + forms.at(std::min(index, forms.size() - 1));
}

} // namespace orvex::PluralForms
