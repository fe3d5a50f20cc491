// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartingLanguage.h"

#include "core/files/DataLocation.h"
#include "core/files/FileStore.h"
#include "core/files/Settings.h"
#include "core/files/UserConfig.h"
#include "core/text/CatalogueLanguage.h"

namespace orvex {

int chosenLanguage(const Settings &settings, const QLocale &system)
{
    // The setting is read only when its file exists in the store; without it the system's locale
    // decides.
    if (settings.files().exists(Setting::Language.path)) {
        const int stored = settings.integer(Setting::Language);
        // A stored number with no catalogue column, such as 7, is passed over, and the locale
        // decides as if nothing were stored.
        if (CatalogueLanguage::isKnown(stored))
            return stored;
    }
    return CatalogueLanguage::ofLocale(system);
}

int chosenLanguage(FileStore &files, const QLocale &system)
{
    // Wraps the store in a temporary Settings so both overloads resolve the language the same way.
    return chosenLanguage(Settings(files), system);
}

int languageBeforeStart(const LocationEnvironment &environment, const QLocale &system)
{
    const auto root = foreseenStartingRoot(environment, readUserConfig(environment.configFile()).dataLocation);
    // With no data root foreseen, no store is opened and the locale alone decides.
    if (!root)
        return CatalogueLanguage::ofLocale(system);
    // Reads the settings from a FileStore over the foreseen root's drive root.
    FileStore files{DriveMap(root->driveRoot)};
    return chosenLanguage(files, system);
}

} // namespace orvex
