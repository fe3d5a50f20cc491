// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorText.h"

#include "core/text/Catalogue.h"

namespace orvex {

namespace {

// The detail as the message shows it: a reason of the system we know in our own words, any other
// text of the system marked as the system's.
QString shownDetail(const Error &error, int language)
{
    switch (error.fault) {
    case FileFault::None:
        return error.detail;
    case FileFault::Unrecognised:
        return Catalogue::instance().text(int(FileFault::Unrecognised), language).arg(error.detail);
    default:
        return Catalogue::instance().text(int(error.fault), language);
    }
}

} // namespace

QString errorText(const Error &error, int language)
{
    const QString text = Catalogue::instance().text(int(error.what), language);
    // Texts without a detail (or a path) leave the placeholder out rather than show it.
    const bool namesPath = text.contains(QLatin1String("%1"));
    const bool tellsDetail = text.contains(QLatin1String("%2"));
    if (namesPath && tellsDetail)
        return text.arg(error.path, shownDetail(error, language));
    if (namesPath)
        return text.arg(error.path);
    if (tellsDetail)
        return text.arg(shownDetail(error, language));
    return text;
}

} // namespace orvex
