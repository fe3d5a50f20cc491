// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QByteArray>
#include <QString>

namespace orvex {

// The passphrase of an encrypted backup: typed by the user or read from a file they name, held only
// while the archive is written or read, and never stored or logged.
namespace Passphrase {

// Fewer characters than this make no new backup.
inline constexpr int LeastLength = 8;

enum class Strength { TooShort, Weak, Fair, Strong };

// A rough guess at how long guessing would take: the characters' variety over the length, with a
// passphrase of few different characters counted short.
Strength strengthOf(const QString &passphrase);

// A passphrase for a new backup, or why it will not do.
Outcome checkNew(const QString &passphrase);

// The passphrase of a passphrase file: its first line, the line end not part of it.
Expected<QString> fromFileContent(const QByteArray &content, const QString &file);

// The bytes the archive library takes: UTF-8, as the archive tools that know the format read them.
QByteArray libraryBytes(const QString &passphrase);

} // namespace Passphrase

} // namespace orvex
