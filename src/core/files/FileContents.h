// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace orvex {

// Stands in for the disk when files are read, so that a reader can be given thousands of contents a
// second without a file for each. While one is attached to the file layer, whether a file exists and
// what it holds are its answers alone; a file it does not hold is missing, and it holds no folders.
class FileContents
{
public:
    virtual ~FileContents() = default;
    // The bytes of the file at the native path; nullptr when there is no such file.
    virtual const QByteArray *contentOf(const QString &native) const = 0;
};

} // namespace orvex
