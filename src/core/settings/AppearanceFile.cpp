// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppearanceFile.h"

#include "core/files/FileStore.h"
#include "core/files/Settings.h"
#include "core/text/TextHelpers.h"

namespace orvex::AppearanceFile {

namespace {

// Three texts and four colours lead the file.
constexpr int ReadLines = 7;

} // namespace

// Stores and loads the appearance settings file. write puts the texts and colour indexes on nine
// lines, read maps the first seven lines back by position into an Appearance, and reset deletes
// the file. The line order in write and read must match.
bool write(Settings &settings, const AppearanceChoice &c)
{
    return settings.writeLines(Setting::Appearance,
                               {c.windowName, c.heading, c.logoPath, QString::number(c.windowColor),
                                QString::number(c.sideColor1), QString::number(c.sideColor2),
                                QString::number(c.buttonColor), QString(), QString()});
}

Appearance read(const FileStore &files, const Settings &settings)
{
    Appearance appearance;
    // Without the file, every field stays empty or 0, which is the built-in look.
    if (!files.exists(Setting::Appearance.path))
        return appearance;
    QStringList lines = settings.lines(Setting::Appearance);
    // This also drops the two empty lines that write adds at the end.
    lines.resize(ReadLines); // missing lines read as empty
    appearance.windowBarText = lines.at(0);
    appearance.heading = lines.at(1);
    appearance.logoPath = lines.at(2);
    // Each colour line goes through appearanceColour, which turns the stored index text into the
    // colour value used.
    appearance.windowColour = TextHelpers::appearanceColour(lines.at(3));
    appearance.listColour = TextHelpers::appearanceColour(lines.at(4));
    appearance.outputColour = TextHelpers::appearanceColour(lines.at(5));
    appearance.buttonGlowColour = TextHelpers::appearanceColour(lines.at(6));
    return appearance;
}

bool reset(Settings &settings)
{
    return settings.remove(Setting::Appearance);
}

} // namespace orvex::AppearanceFile
