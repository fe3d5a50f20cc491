#include "ErrorText.h"

#include "core/text/Catalogue.h"

namespace orvex {

QString errorText(const Error &error, int language)
{
    QString text = Catalogue::instance().text(int(error.what), language);
    // Texts without a detail (or a path) leave the placeholder out rather than show it.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(error.path);
    if (text.contains(QLatin1String("%1")) || text.contains(QLatin1String("%2")))
        text = text.arg(error.detail);
    return text;
}

} // namespace orvex
