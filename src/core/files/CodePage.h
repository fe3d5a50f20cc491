// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvex {

// The 8-bit code page of every text file the program shares with its companions. Until the program
// chooses one (use), ORVEX_CODEPAGE or else the one Wine gives the user's locale.
// A character the code page cannot hold is written as "?".
namespace CodePage {

QString name();
// Makes the named code page the one of every later encode and decode.
void use(const QString &codePage);

QByteArray encode(const QString &text);
// True when the code page holds the character, so that it survives a write and a read.
bool holds(QChar c);
QString decode(const QByteArray &bytes);
// A text file that may start with a byte-order mark (UTF-8, UTF-16 or UTF-32): decoded by its mark,
// the mark left out; without one, in the code page.
QString decodeMarked(const QByteArray &bytes);

// Lines of a text file; accepts CR LF and LF. A final line end does not start another line.
QStringList splitLines(const QString &text);
// The lines, each ended by CR LF, encoded.
QByteArray encodeLines(const QStringList &lines);

} // namespace CodePage

} // namespace orvex
