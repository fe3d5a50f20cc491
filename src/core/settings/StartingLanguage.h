// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLocale;

namespace orvex {

class FileStore;
class Settings;
struct LocationEnvironment;

// The language the program speaks on the data of the settings (0 cs, 1 en, 2 de, 3 sv, 4 ru): the one
// chosen there. Without a choice, or with a number the catalogue has no column for: the system's
// language when it is one of the five, else English. The windows and the command line alike.
int chosenLanguage(const Settings &settings, const QLocale &system);
int chosenLanguage(FileStore &files, const QLocale &system);

// The language the program speaks before it has started on its data: its replies to the command
// line and a data location it cannot open. The data is found as the start finds it, but nothing is
// made or changed: a --data folder that is missing stays missing and leaves the system's language.
int languageBeforeStart(const LocationEnvironment &environment, const QLocale &system);

} // namespace orvex
