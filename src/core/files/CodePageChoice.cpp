// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodePageChoice.h"

#include <QProcessEnvironment>

#include <algorithm>
#include <array>

namespace orvex {

namespace {

// Wine's choice for C, POSIX and any language it gives no 8-bit code page of its own (the code
// pages of East Asia take two bytes a character, which the shared files cannot hold).
const QString DefaultCodePage = QStringLiteral("windows-1252");

// Several language codes share one code page.
struct LanguageCodePage
{
    // The codes are split on single blanks during lookup, so each code is separated from the next
    // by exactly one space.
    const char *languages; // blank-separated language codes
    const char *codePage;
};

// The entries are searched in this order and the first that lists the language wins. The lookup
// only uses this table for languages other than Latin-letter Serbian.
constexpr std::array LanguageCodePages{
    LanguageCodePage{"cs pl sk hu sl hr ro sq bs", "windows-1250"},
    LanguageCodePage{"ru uk be bg mk sr kk ky mn tt", "windows-1251"},
    LanguageCodePage{"el", "windows-1253"},
    LanguageCodePage{"tr az uz", "windows-1254"},
    LanguageCodePage{"he yi", "windows-1255"},
    LanguageCodePage{"ar fa ur", "windows-1256"},
    LanguageCodePage{"et lv lt", "windows-1257"},
    LanguageCodePage{"vi", "windows-1258"},
    LanguageCodePage{"th", "windows-874"},
};

// LC_ALL outranks LC_CTYPE, which outranks LANG. When all three are empty, the empty result
// matches no entry and leads to the default code page.
QString firstSet(const LocaleVariables &locale)
{
    for (const QString &value : {locale.all, locale.ctype, locale.lang}) {
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

LocaleVariables LocaleVariables::fromSystem()
{
    const auto env = QProcessEnvironment::systemEnvironment();
    return {env.value(QStringLiteral("LC_ALL")), env.value(QStringLiteral("LC_CTYPE")),
            env.value(QStringLiteral("LANG"))};
}

QString codePageForLocale(const LocaleVariables &locale)
{
    // language[_territory][.codeset][@modifier]
    const QString name = firstSet(locale);
    // The language is the text before the first '_', '.' or '@', in lower case. For example,
    // "uk_UA.UTF-8" gives "uk" and so windows-1251, "sr_RS@latin" gives "sr" with the Latin
    // modifier and so windows-1250, and "C" gives "c" and so the default.
    const QString language = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('@'), 0, 0).toLower();
    // Serbian in Latin letters is written in the Central European code page.
    if (language == QLatin1String("sr") && name.endsWith(QLatin1String("@latin")))
        return QStringLiteral("windows-1250");
    for (const LanguageCodePage &entry : LanguageCodePages) {
        if (QString::fromLatin1(entry.languages).split(QLatin1Char(' ')).contains(language))
            return QString::fromLatin1(entry.codePage);
    }
    // Any language not in the table, C and POSIX included, falls to windows-1252.
    return DefaultCodePage;
}

// An explicit variable outranks the settings, and both outrank the locale. Any non-empty value is
// returned unchecked.
QString chosenCodePage(const QString &variable, const QString &configured, const LocaleVariables &locale)
{
    if (!variable.isEmpty())
        return variable;
    if (!configured.isEmpty())
        return configured;
    return codePageForLocale(locale);
}

QString sessionCodePage(const QString &configured)
{
    // The environment is read anew on each call.
    return chosenCodePage(QProcessEnvironment::systemEnvironment().value(QStringLiteral("ORVEX_CODEPAGE")),
                          configured, LocaleVariables::fromSystem());
}

QStringList offeredCodePages()
{
    QStringList pages{DefaultCodePage};
    for (const LanguageCodePage &entry : LanguageCodePages)
        pages << QString::fromLatin1(entry.codePage);
    // The pages are sorted by the number after the hyphen, so windows-874 comes first, followed by
    // windows-1250 through windows-1258. The numbers are distinct, so the unstable sort gives one
    // order.
    const auto number = [](const QString &page) { return page.section(QLatin1Char('-'), 1).toInt(); };
    std::sort(pages.begin(), pages.end(),
              [&number](const QString &a, const QString &b) { return number(a) < number(b); });
    return pages;
}

} // namespace orvex
