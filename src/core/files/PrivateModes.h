// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

#include <sys/types.h>

namespace orvex {

// A practice holds health data: what the program makes is for its user's account alone. A new
// folder is 0700 and a new file 0600, whatever the umask; a file it replaces keeps its mode, so
// that a file shared on purpose stays shared; folders that are there already are left as they are.
namespace PrivateModes {

inline constexpr mode_t FolderMode = 0700;
inline constexpr mode_t FileMode = 0600;
// The permissions other accounts have: the group's and everyone's.
inline constexpr mode_t OthersBits = 0077;

// Creates the folder at the native path, private; 0 when it exists already, or the system's error number.
int makeFolder(const QString &native);
// Creates every missing level of the native path, each private; 0 or the system's error number.
int makePath(const QString &native);

// Whether another account can read, enter or change any folder or file at or below the native path.
// Links are neither followed nor judged: what they lead to is not the place's.
bool openToOthers(const QString &native);
// Takes the others' permissions from every folder and file at or below the native path, links not
// followed; the owner's stay as they are. A failure names the first entry that refused.
Outcome makePrivate(const QString &native);

// While it lives, a file a library creates itself is private: the process's umask hides the others'
// permissions. Kept only around such a library call.
class LibraryCreation
{
public:
    LibraryCreation();
    ~LibraryCreation();
    LibraryCreation(const LibraryCreation &) = delete;
    LibraryCreation &operator=(const LibraryCreation &) = delete;

private:
    mode_t m_previous;
};

} // namespace PrivateModes

} // namespace orvex
