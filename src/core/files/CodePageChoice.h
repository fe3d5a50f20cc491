// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

// The locale variables that decide the language of the user's session, as the shell passes them.
struct LocaleVariables
{
    QString all;   // LC_ALL
    QString ctype; // LC_CTYPE
    QString lang;  // LANG

    static LocaleVariables fromSystem();
};

inline const QString AutomaticCodePage; // the configured choice that follows the locale

// The ANSI code page Wine gives a Windows program in this locale: the first set of LC_ALL, LC_CTYPE
// and LANG decides (ru_RU.UTF-8: windows-1251, cs_CZ: windows-1250, sv_SE: windows-1252).
QString codePageForLocale(const LocaleVariables &locale);

// The code page the program uses: ORVEX_CODEPAGE (variable), else the one chosen in the settings
// (configured; empty is automatic), else the locale's.
QString chosenCodePage(const QString &variable, const QString &configured, const LocaleVariables &locale);

// The same with ORVEX_CODEPAGE and the locale of this session.
QString sessionCodePage(const QString &configured);

// The code pages offered in the settings, in Windows' order.
QStringList offeredCodePages();

} // namespace orvex
