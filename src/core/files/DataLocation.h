// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

namespace orvex {

// What decides where the data lives, passed in so that the decision can be tried with any
// environment: the command-line option and the environment variables of the session.
struct LocationEnvironment
{
    QString dataOption;     // --data
    QString drivesVariable; // ORVEX_DRIVES: a drive root used as it is
    QString winePrefix;     // WINEPREFIX
    QString home;
    QString dataHome;       // XDG_DATA_HOME
    QString configHome;     // XDG_CONFIG_HOME

    static LocationEnvironment fromSystem(const QString &dataOption);

    // The program's own directories, under XDG_DATA_HOME and XDG_CONFIG_HOME or their defaults.
    QString programData() const;
    QString configFile() const;
    // The program's own default data location, itself a Wine prefix.
    QString ownPrefix() const;
    // The prefix of our own whose drive C leads to driveC (a folder copied from a Windows PC, or the
    // drive C of a root that is no prefix's), one for each such drive.
    QString linkedPrefix(const QString &driveC) const;
    bool isLinkedPrefix(const QString &prefix) const;

private:
    QString linkedPrefixes() const;
};

// Where the decision came from, in the order in which it is taken.
enum class LocationSource {
    CommandLine,
    DrivesVariable,
    Remembered,   // the user's configuration
    WinePrefix,   // $WINEPREFIX, holding the data
    HomeWine,     // ~/.wine, holding the data
    EarlierDrives, // the drive root of earlier versions, holding the data
    OwnPrefix,
};

struct DataLocation
{
    QString place; // a drive root for DrivesVariable and EarlierDrives; otherwise any kind of place
    LocationSource source;
};

DataLocation chooseDataLocation(const LocationEnvironment &environment, const QString &remembered);

// What a place the user names is.
enum class PlaceKind {
    WinePrefix,  // has a drive directory
    DriveRoot,   // is a drive directory, or laid out like one (holds "c:")
    DriveC,      // a folder copied from a Windows PC: holds DuzIdUzu9 or OrvexTherapy
    Empty,       // missing or empty: becomes a new prefix
    Unrecognised,
};

PlaceKind placeKind(const QString &place);

// The drive root of a location, with what it needs made (a new prefix, the link of a copied drive C);
// nothing that is there already is changed.
Expected<QString> openDataLocation(const DataLocation &location, const LocationEnvironment &environment);

// What a place holds, told to the user before it is chosen.
struct LocationSurvey
{
    PlaceKind kind;
    int clients = 0;      // record files of the default register
    int measurements = 0; // results files
};

// Makes nothing in the place itself; a copied drive C gets its link from a prefix of our own.
LocationSurvey surveyLocation(const QString &place, const LocationEnvironment &environment);

// The drive root the program starts on. A remembered location that is gone or cannot be used is
// passed over for the next in the order (lost says why), so that the program still starts and the
// settings can name another.
struct StartingRoot
{
    QString driveRoot;
    std::optional<Error> lost;
};
Expected<StartingRoot> startingRoot(const LocationEnvironment &environment, const QString &remembered);
// The same choice made without making anything, for what is read before the start: the drive root
// may not be there yet (a new prefix, the link of a copied drive C), and then it holds nothing.
Expected<StartingRoot> foreseenStartingRoot(const LocationEnvironment &environment, const QString &remembered);

} // namespace orvex
