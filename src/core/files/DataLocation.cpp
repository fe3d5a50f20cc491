// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataLocation.h"

#include "core/results/PracticeCounts.h"

#include "DriveMap.h"
#include "FileStore.h"
#include "PrivateModes.h"
#include "SettingFiles.h"
#include "WinePrefix.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <algorithm>
#include <functional>

namespace orvex {

namespace {

// This subdirectory sits under both the data home and the config home.
const QString ProgramDirectory = QStringLiteral("orvex-scan");
// A directory holding an entry of this name, in any case, is taken as a drive root.
const QString DriveCLink = QStringLiteral("c:");
// The directories a drive C copied from a Windows PC holds.
const QStringList CopiedDataDirectories{QStringLiteral("DuzIdUzu9"), QStringLiteral("OrvexTherapy")};

// An unset XDG variable falls back under the home. For example, an empty value with home "/home/a"
// and ".config" gives "/home/a/.config".
QString orDefault(const QString &value, const QString &home, const char *underHome)
{
    return value.isEmpty() ? home + QLatin1Char('/') + QLatin1String(underHome) : value;
}

// Hidden and system entries count, and names match case-insensitively, so "C:" matches "c:" too.
bool holdsEntry(const QString &directory, const QStringList &names)
{
    const QStringList entries = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                          | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (names.contains(entry, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Where a location's drive root is, and the prefix that opening it lays out first.
struct LocationLayout
{
    QString driveRoot;
    // When set, openDataLocation creates this prefix before the drive root can be used.
    QString newPrefix = {}; // empty: the drive root is there already
    QString driveC = {};    // where the new prefix's drive C leads; empty: to its own
};

// Sources found by probing keep the type they were found as: the drives variable and earlier
// drives are roots themselves, and Wine prefixes give their drive root. Places named on the
// command line, remembered ones and the program's own prefix are classified by placeKind. A copied
// drive C gets a linked prefix whose drive C leads back to it. An absent or empty place becomes a
// new prefix itself.
Expected<LocationLayout> layoutOf(const DataLocation &location, const LocationEnvironment &environment)
{
    // Made absolute and cleaned, so that relative spellings of one place classify and hash alike.
    const QString place = QDir::cleanPath(QFileInfo(location.place).absoluteFilePath());
    switch (location.source) {
    case LocationSource::DrivesVariable:
    case LocationSource::EarlierDrives:
        return LocationLayout{place};
    case LocationSource::WinePrefix:
    case LocationSource::HomeWine:
        return LocationLayout{WinePrefix::driveRoot(place)};
    case LocationSource::CommandLine:
    case LocationSource::Remembered:
    case LocationSource::OwnPrefix:
        break;
    }
    switch (placeKind(place)) {
    case PlaceKind::WinePrefix:
        return LocationLayout{WinePrefix::driveRoot(place)};
    case PlaceKind::DriveRoot:
        return LocationLayout{place};
    case PlaceKind::DriveC: {
        const QString prefix = environment.linkedPrefix(place);
        return LocationLayout{WinePrefix::driveRoot(prefix), prefix, place};
    }
    case PlaceKind::Empty:
        return LocationLayout{WinePrefix::driveRoot(place), place};
    case PlaceKind::Unrecognised:
        break;
    }
    return Error{Problem::LocationUnrecognised, place, {}};
}

// The starting root by the order of the data location, with each location's root given by rootOf.
Expected<StartingRoot> startingRootBy(const LocationEnvironment &environment, const QString &remembered,
                                      const std::function<Expected<QString>(const DataLocation &)> &rootOf)
{
    const DataLocation location = chooseDataLocation(environment, remembered);
    // A remembered location on a disk that is not there is not made anew.
    const Expected<QString> root = location.source == LocationSource::Remembered && !QFileInfo::exists(remembered)
        ? Expected<QString>(Error{Problem::RememberedLocationLost, remembered, {}})
        : rootOf(location);
    if (root)
        return StartingRoot{*root, std::nullopt};
    // Any other source's failure is returned as it is.
    if (location.source != LocationSource::Remembered)
        return root.error();
    const Error lost{Problem::RememberedLocationLost, remembered, {}};
    const auto next = rootOf(chooseDataLocation(environment, {}));
    if (!next)
        return next.error();
    return StartingRoot{*next, lost};
}

} // namespace

LocationEnvironment LocationEnvironment::fromSystem(const QString &dataOption)
{
    const auto env = QProcessEnvironment::systemEnvironment();
    return {dataOption,
            env.value(QStringLiteral("ORVEX_DRIVES")),
            env.value(QStringLiteral("WINEPREFIX")),
            QDir::homePath(),
            env.value(QStringLiteral("XDG_DATA_HOME")),
            env.value(QStringLiteral("XDG_CONFIG_HOME"))};
}

QString LocationEnvironment::programData() const
{
    // For example, with XDG_DATA_HOME unset and home "/home/a", this gives
    // "/home/a/.local/share/orvex-scan".
    return orDefault(dataHome, home, ".local/share") + QLatin1Char('/') + ProgramDirectory;
}

QString LocationEnvironment::configFile() const
{
    return orDefault(configHome, home, ".config") + QLatin1Char('/') + ProgramDirectory
           + QStringLiteral("/orvex-scan.conf");
}

QString LocationEnvironment::ownPrefix() const
{
    return programData() + QStringLiteral("/wine");
}

QString LocationEnvironment::linkedPrefix(const QString &driveC) const
{
    // The key is the cleaned absolute path of the drive C, so one drive C always maps to one
    // prefix: "/mnt/c/" and "/mnt/c" share it. The id is the first 12 hex digits of its SHA-1.
    const QByteArray key = QDir::cleanPath(QFileInfo(driveC).absoluteFilePath()).toUtf8();
    const QString id = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(12));
    return linkedPrefixes() + QLatin1Char('/') + id;
}

bool LocationEnvironment::isLinkedPrefix(const QString &prefix) const
{
    // Only a direct child of the linked-prefixes directory counts, since the prefix's parent
    // directory is what gets compared.
    return QFileInfo(prefix).absolutePath() == QDir::cleanPath(linkedPrefixes());
}

QString LocationEnvironment::linkedPrefixes() const
{
    return programData() + QStringLiteral("/linked");
}

// Explicit choices come first: the command line, then ORVEX_DRIVES, then the remembered place.
// After them come places probed for data. WINEPREFIX and ~/.wine count only when their drive root
// holds data, else the search falls through.
DataLocation chooseDataLocation(const LocationEnvironment &environment, const QString &remembered)
{
    if (!environment.dataOption.isEmpty())
        return {environment.dataOption, LocationSource::CommandLine};
    if (!environment.drivesVariable.isEmpty())
        return {environment.drivesVariable, LocationSource::DrivesVariable};
    if (!remembered.isEmpty())
        return {remembered, LocationSource::Remembered};
    if (!environment.winePrefix.isEmpty() && WinePrefix::holdsData(WinePrefix::driveRoot(environment.winePrefix)))
        return {environment.winePrefix, LocationSource::WinePrefix};
    const QString homeWine = environment.home + QStringLiteral("/.wine");
    if (WinePrefix::holdsData(WinePrefix::driveRoot(homeWine)))
        return {homeWine, LocationSource::HomeWine};
    const QString earlierDrives = environment.programData() + QStringLiteral("/drives");
    if (WinePrefix::holdsData(earlierDrives))
        return {earlierDrives, LocationSource::EarlierDrives};
    // This is the last resort, returned whether or not the prefix exists yet.
    return {environment.ownPrefix(), LocationSource::OwnPrefix};
}

// The order of the tests decides. A directory with a drive root inside is a prefix before anything
// else. An absent path and an empty directory are both Empty, and a plain file is Unrecognised.
PlaceKind placeKind(const QString &place)
{
    const QFileInfo info(place);
    if (!info.exists())
        return PlaceKind::Empty;
    if (!info.isDir())
        return PlaceKind::Unrecognised;
    if (QFileInfo(WinePrefix::driveRoot(place)).isDir())
        return PlaceKind::WinePrefix;
    // A drive root is known by its own directory name or by holding a "c:" entry.
    if (info.fileName() == WinePrefix::DriveDirectory || holdsEntry(place, {DriveCLink}))
        return PlaceKind::DriveRoot;
    if (holdsEntry(place, CopiedDataDirectories))
        return PlaceKind::DriveC;
    if (QDir(place).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return PlaceKind::Empty;
    return PlaceKind::Unrecognised;
}

Expected<QString> openDataLocation(const DataLocation &location, const LocationEnvironment &environment)
{
    const Expected<LocationLayout> layout = layoutOf(location, environment);
    if (!layout)
        return layout.error();
    if (!layout->newPrefix.isEmpty()) {
        // A failure of creation or of makePrivate returns its error, and no root is given.
        if (const Outcome outcome = WinePrefix::create(layout->newPrefix, layout->driveC); !outcome.ok())
            return outcome.error();
        // A new empty folder may come from a folder dialog with the umask's permissions; nothing of
        // the user's is in it yet, so it is made private as a whole.
        if (layout->driveC.isEmpty()) {
            if (const Outcome outcome = PrivateModes::makePrivate(layout->newPrefix); !outcome.ok())
                return outcome.error();
        }
    }
    return layout->driveRoot;
}

// Empty and unrecognised places come back with no counts. For the rest, opening the place as if
// named on the command line may create a linked prefix for a copied drive C.
LocationSurvey surveyLocation(const QString &place, const LocationEnvironment &environment)
{
    LocationSurvey survey{placeKind(place)};
    if (survey.kind == PlaceKind::Empty || survey.kind == PlaceKind::Unrecognised)
        return survey;
    const auto root = openDataLocation({place, LocationSource::CommandLine}, environment);
    // A place that cannot be opened is reported as unrecognised, dropping its error.
    if (!root)
        return {PlaceKind::Unrecognised};
    const FileStore files{DriveMap(*root)};
    const auto count = [&files](const QString &directory, const QString &extension) {
        const QStringList names = files.fileNames(directory);
        return int(std::count_if(names.cbegin(), names.cend(), [&extension](const QString &name) {
            return name.endsWith(extension, Qt::CaseInsensitive);
        }));
    };
    // Clients are the ".txt" files of the register, with the extension matched in any case.
    survey.clients = count(Dirs::DefaultRegister, QStringLiteral(".txt"));
    // The measurements each results file keeps, as the backup counts them.
    survey.measurements = PracticeCounts::of(files, Dirs::ClientData).measurements;
    return survey;
}

Expected<StartingRoot> startingRoot(const LocationEnvironment &environment, const QString &remembered)
{
    // The chosen location is opened for real, so a new or linked prefix may be created on the way.
    return startingRootBy(environment, remembered, [&environment](const DataLocation &location) {
        return openDataLocation(location, environment);
    });
}

Expected<StartingRoot> foreseenStartingRoot(const LocationEnvironment &environment, const QString &remembered)
{
    // This gives the same choice as startingRoot but only computes the drive root: no prefix is
    // created, so a root may be named before it exists.
    return startingRootBy(environment, remembered, [&environment](const DataLocation &location) {
        const Expected<LocationLayout> layout = layoutOf(location, environment);
        return layout ? Expected<QString>(layout->driveRoot) : Expected<QString>(layout.error());
    });
}

} // namespace orvex
