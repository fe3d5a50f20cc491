// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvex {

// What a backup archive holds, written into it as its last entry: every file's entry name, size and
// SHA-256, the folders (also the empty ones), and what the practice held when it was backed up.
struct Manifest
{
    // The archive layout this version writes; a restore refuses a higher one.
    static constexpr int CurrentFormat = 1;
    static inline const QString EntryName = QStringLiteral("orvex-manifest.json");

    struct File
    {
        QString name;
        qint64 size = 0;
        QByteArray sha256; // raw digest
    };

    int format = CurrentFormat;
    QString programVersion;
    QDateTime created;
    QStringList roots; // entry names of the folders the backup replaces when restored
    int clients = 0;
    int measurements = 0;
    QStringList dirs;
    QList<File> files;

    QByteArray toJson() const;
    // nullopt when the bytes are no manifest of this program.
    static std::optional<Manifest> fromJson(const QByteArray &json);
};

} // namespace orvex
