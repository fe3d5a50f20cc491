// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignFont.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace orvex {

namespace {

// The family the system shows `families` in: the first of them it has, or the sans font it puts in
// their place. Empty when it has no font at all.
QString systemFamilyFor(const QStringList &families)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    for (const QString &family : families)
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>("sans-serif"));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                       FcPatternDestroy);
    FcChar8 *family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(family));
}

} // namespace

const QStringList &designFamilies()
{
    // The one family the system shows the design in. A first family the font database does not have
    // makes it ask the system for fallbacks, and so does every further family: the costliest step of
    // the first text laid out. Characters the family lacks still come from the system's fallbacks.
    static const QStringList families = [] {
        const QStringList design{QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                 QStringLiteral("Nimbus Sans")};
        const QString shown = systemFamilyFor(design);
        return shown.isEmpty() ? design : QStringList{shown};
    }();
    return families;
}

QFont designFont(int pointSize)
{
    QFont font;
    font.setFamilies(designFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    return font;
}

} // namespace orvex
