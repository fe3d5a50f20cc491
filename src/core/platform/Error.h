// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace orvex {

// What failed. Each value is the number of the catalogue message the ui shows for it, with %1 the
// path and %2 the detail; the program's own messages have their numbers from 9000 on.
enum class Problem : int {
    FileUnreadable = 9001,      // a file exists but cannot be read
    FileUnwritable = 9002,      // a file cannot be written (detail: the system's reason)
    FileNotVisible = 9003,      // a file was written but does not appear
    SettingsDamaged = 9004,     // a settings file has the wrong size (detail: size and expected size)
    ResultsDamaged = 9005,      // a results file has the wrong size; left unchanged
    RegisterDamaged = 9006,     // a scan register is damaged; left unchanged
    ScanSettingDamaged = 9007,  // a scan setting file does not begin with a whole number
    RecordUnreadable = 9008,    // a client record cannot be read
    RecordUnsafeName = 9009,    // a client record names a file that is not a plain name (detail: the name)
    RecordNoResults = 9010,     // a client record names no results file (line 15)
    NumbersExhausted = 9011,    // all 255 results file numbers of a birth date are taken
    SettingsUnreadable = 9012,  // a settings file exists but cannot be read; the default is used
    ResultsUnreadable = 9013,   // a results file cannot be read (detail: the system's reason); left unchanged
    RegisterUnreadable = 9014,  // a scan register cannot be read; the scan stops
    ScanSettingUnreadable = 9015, // a scan setting file cannot be read; the scan stops
    ScanNotStored = 9016,       // a file of the scan cannot be written; the scan stops
    FileUndeletable = 9017,     // a file cannot be deleted (detail: the system's reason)
    DirectoryUncreatable = 9018, // a directory cannot be created

    // Client names and files.
    NameNotFileName = 9100,     // a name would not be a plain file name (detail: the name)
    NameTaken = 9101,           // another client's record has the name (detail: the name)
    OldRecordKept = 9102,       // the record was saved, but the one it replaces stays (detail: the reason)
    DeleteUnsafeNames = 9103,   // a record to delete names its files by more than plain names
    NameUnfoldable = 9104,      // a name holds no letter a file name can keep (detail: the name)
    DeleteCurrentResults = 9105, // a record to delete names the current client's results file
    DeleteStrayCopy = 9106,     // a record to delete names another record file (detail: its line 11)
    ScanNoClient = 9107,        // a scan without a current client

    // The analysis window.
    OutputListUnsaved = 9200,   // the analysis window could not save the record (detail: the system's reason)
    PathogenLineMalformed = 9250, // a pathogen list line is no pathogen; skipped (detail: its number)
    DesktopMissing = 9401,      // the desktop directory does not exist (path: the directory)
    ExportOutsideBase = 9301,   // an export sub-directory name leads outside the export directory (detail: it)
    ExportBaseNotFull = 9302,   // the export directory of the settings is no full path
    ExportNameUnsafe = 9303,    // an export file name is not a plain name (detail: the name)

    // Directories typed into the settings window (path: as typed).
    DirectoryMissing = 401,     // no such directory
    DirectoryNotFull = 9700,    // no full path with a drive letter
    DirectoryForbiddenCharacter = 9701, // a character Windows does not allow in a path (detail: it)
    DirectoryIsFile = 9702,     // a file stands where the directory should be

    // The data location and the companion programs.
    PrefixDriveElsewhere = 9750, // a prefix's drive C leads elsewhere than wanted (detail: where it leads)
    NotOpened = 9305,           // the desktop could not open a file, address or program (path: it)
    WineMissing = 9751,         // a Windows program to start, and no wine
    LocationUnrecognised = 9752, // a data location is no prefix, no drive C with the data and not empty
    RememberedLocationLost = 9753, // the remembered data location cannot be used (detail: why)
    LocationHeldByWindow = 9950, // another window of the program is open on the data location (path: it)
    LocationHeldByRestore = 9951, // a restore is running on the data location (path: it)

    // Backup and restore of the practice. A refused restore changes nothing.
    BackupUnwritable = 9800,    // the backup archive cannot be written (path: the archive, detail: the reason)
    BackupFileChanged = 9801,   // a file changed while it was being backed up; no archive is left
    ArchiveUnreadable = 9802,   // the archive is damaged or truncated (path: the archive, detail: the reason)
    ManifestMissing = 9803,     // the archive holds no valid manifest (path: the archive)
    ManifestMismatch = 9804,    // an entry does not match the manifest (path: the entry, detail: what differs)
    EntryUnsafeName = 9805,     // an entry would be written outside the practice's folders (path: its name)
    EntryNotPlainFile = 9806,   // an entry is a link or a device file (path: its name)
    ArchiveTooLarge = 9807,     // the archive would unpack to more than the limit (detail: its size)
    BackupTooNew = 9808,        // the backup was made by a newer version (detail: its version)
    NotEnoughSpace = 9809,      // the restore does not fit on the disk (path: the folder, detail: the size)
    RestoreSwitchFailed = 9810, // the restored data could not be put in place; the old data stays in use
    NothingToBackUp = 9811,     // the data location holds no practice (path: where its data should be)
    ArchiveIsFolder = 9952,     // a folder is named where the archive should be (path: the folder)
    FolderMissing = 9953,       // the folder of the archive does not exist (path: the folder)
    PassphraseNeeded = 9260,    // the archive is encrypted and no passphrase was given (path: the archive)
    WrongPassphrase = 9261,     // the passphrase does not open the archive (path: the archive)
    EncryptionMixed = 9262,     // the archive mixes plain and encrypted entries, or is encrypted otherwise
    PassphraseFileEmpty = 9264, // the passphrase file's first line is empty (path: the file)
    PassphraseTooShort = 9265,  // a new backup's passphrase is too short (detail: the least length)

    // The privacy of the data location.
    ModesUnchangeable = 9263,   // the permissions of a folder or file cannot be changed (detail: why)
};

// Why the system refused a file operation. A known reason is the number of the catalogue text that
// says it in our words (it replaces the detail); Unrecognised marks the detail as the system's own
// text; None: the detail is ours, or there is none.
enum class FileFault : int {
    None = 0,
    DiskFull = 9020,         // no space left on the drive (or the user's quota is used up)
    AccessDenied = 9021,     // no permission for the file or its folder
    ReadOnly = 9022,         // the drive is mounted read-only
    NotFound = 9023,         // the file or a folder on its path does not exist
    InUse = 9024,            // another program holds the file or folder
    Unrecognised = 9025,     // the detail is the system's text, shown as such
};

// One failure of a core step: what failed, the file it concerns, a detail and, when the system
// refused a file operation, why.
struct Error
{
    Problem what;
    QString path;
    QString detail;
    FileFault fault = FileFault::None;
};

// The outcome of a step that gives nothing back: success, or the error that stopped it. It has no
// conversion to bool, so a check says which of the two it means.
class [[nodiscard]] Outcome
{
public:
    static Outcome success() { return Outcome(); }
    Outcome(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    const Error &error() const { return *m_error; } // only when not ok()

private:
    Outcome() = default;

    std::optional<Error> m_error;
};

// A value, or the error that kept the step from giving one. Tested as a bool it says whether there
// is a value, as an optional does; for a bool value that would read as the value, so ok() says it.
template<typename T>
class [[nodiscard]] Expected
{
public:
    Expected(T value) : m_state(std::move(value)) {}
    Expected(Error error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const requires(!std::is_same_v<T, bool>) { return ok(); }
    const T &value() const { return std::get<T>(m_state); }
    T &value() { return std::get<T>(m_state); }
    const T &operator*() const { return value(); }
    T &operator*() { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }
    const Error &error() const { return std::get<Error>(m_state); }

private:
    std::variant<T, Error> m_state;
};

} // namespace orvex
