// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// Maps the Windows-style paths the program keeps ("C:\DuzIdUzu9\dLangv.dat"), and that the companion
// programs read, onto the real file system: "X:\a\b" lives at <root>/x:/a/b, the layout of a Wine
// prefix's dosdevices. Existing names match without regard to case, as on Windows; names that do not
// exist yet keep the case given. Native absolute paths pass through unchanged.
// This is the only place that turns a program path into a real one.
class DriveMap
{
public:
    explicit DriveMap(QString root);

    QString root() const { return m_root; }

    static bool isDrivePath(const QString &path);

    // Real path for a program path. A relative path stays relative (to the working directory).
    QString toNative(const QString &path) const;

    // "X:\a\b" form of a native path under the root; any other path is returned unchanged.
    QString toWindows(const QString &nativePath) const;

    // The path as the user finds it in a file manager: the real folders, with the drive links
    // resolved as far as they exist ("/home/u/prefix/drive_c/DuzIdUzu9" for "C:\DuzIdUzu9").
    QString shownPath(const QString &path) const;
    // The same followed by the Windows form a companion program reads, for a path under the root.
    QString shownPathForCompanions(const QString &path) const;

private:
    QString m_root;
};

} // namespace orvex
