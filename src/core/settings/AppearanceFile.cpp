#include "AppearanceFile.h"

#include "core/files/Settings.h"

namespace orvex::AppearanceFile {

bool write(Settings &settings, const AppearanceChoice &c)
{
    return settings.writeLines(Setting::Appearance,
                               {c.windowName, c.heading, c.logoPath, QString::number(c.windowColor),
                                QString::number(c.sideColor1), QString::number(c.sideColor2),
                                QString::number(c.buttonColor), QString(), QString()});
}

bool reset(Settings &settings)
{
    return settings.remove(Setting::Appearance);
}

} // namespace orvex::AppearanceFile
