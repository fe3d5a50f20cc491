// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>
#include <QStringList>

namespace orvex {

class FileStore;

// The client record file: 25 text lines in the register directory. The record window fills it
// (already transliterated where the names need it); the main window learns the client's file names
// from lines 11 and 13 to 15.
struct ClientRecord
{
    QString surname;         // line 1
    QString firstName;       // line 2
    QString birthDate;       // line 3: "DD.MM.YYYY", "88.88.8888" when not given
    QString address1;        // line 4
    QString address2;        // line 5
    QString note1;           // line 6
    QString note2;           // line 7
    bool animal = false;     // line 8: "A" for an animal, empty for a person
    QString savedDate;       // line 9: date of saving, never read back by this program
    QString letter;          // line 10: distinguishing letter, may be empty
    QString recordBaseName;  // line 11: name of this file without ".txt"
    QString exportSubdir;    // line 13
    QString exportPrefix;    // line 14
    QString resultsBaseName; // line 15: names the results file
    QString phone;           // line 16
    QString email;           // line 17

    // Parts of line 3 as they stand: characters 1-2, 4-5 and 7-10.
    QString birthDay() const { return birthDate.mid(0, 2); }
    QString birthMonth() const { return birthDate.mid(3, 2); }
    QString birthYear() const { return birthDate.mid(6, 4); }
};

// The first 17 lines; lines missing at the end read as empty. RecordUnreadable when the file is
// missing or unreadable.
Expected<ClientRecord> readClientRecord(const FileStore &files, const QString &path);
// The record the lines of a record file hold.
ClientRecord clientRecordFromLines(const QStringList &lines);

// All 25 lines of the file; 12 and 18 to 25 empty.
QStringList clientRecordLines(const ClientRecord &record);

// Replaces the file with the 25 lines (code page, CR LF).
Outcome writeClientRecord(FileStore &files, const QString &path, const ClientRecord &record);

} // namespace orvex
