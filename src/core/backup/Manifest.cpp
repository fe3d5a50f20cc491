// SPDX-License-Identifier: GPL-3.0-or-later
#include "Manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvex {

namespace {

// Copies each string into the array in the list's order.
QJsonArray toArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &item : list)
        array.append(item);
    return array;
}

// Gives nullopt when the value is no array or any item is not a string; an empty array gives an
// empty list.
std::optional<QStringList> toStrings(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        list << item.toString();
    }
    return list;
}

} // namespace

// fromJson reads back the same keys; files are written as objects holding path, size and the hex
// form of the digest, where 32 raw bytes become 64 hex characters.
QByteArray Manifest::toJson() const
{
    QJsonArray fileArray;
    for (const File &file : files) {
        fileArray.append(QJsonObject{{QStringLiteral("path"), file.name},
                                     {QStringLiteral("size"), file.size},
                                     {QStringLiteral("sha256"), QString::fromLatin1(file.sha256.toHex())}});
    }
    const QJsonObject root{
        {QStringLiteral("format"), format},
        {QStringLiteral("program"), programVersion},
        {QStringLiteral("created"), created.toString(Qt::ISODate)},
        {QStringLiteral("roots"), toArray(roots)},
        {QStringLiteral("clients"), clients},
        {QStringLiteral("measurements"), measurements},
        {QStringLiteral("directories"), toArray(dirs)},
        {QStringLiteral("files"), fileArray},
    };
    // Indented output keeps the entry readable by people; the parser does not depend on the
    // layout.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<Manifest> Manifest::fromJson(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    Manifest manifest;
    // A missing or mistyped key falls back to 0, an empty string or an invalid time. The check
    // below rejects these for format, program and created, while clients and measurements simply
    // stay 0.
    manifest.format = root.value(QStringLiteral("format")).toInt(0);
    manifest.programVersion = root.value(QStringLiteral("program")).toString();
    manifest.created = QDateTime::fromString(root.value(QStringLiteral("created")).toString(), Qt::ISODate);
    manifest.clients = root.value(QStringLiteral("clients")).toInt(0);
    manifest.measurements = root.value(QStringLiteral("measurements")).toInt(0);
    const auto roots = toStrings(root.value(QStringLiteral("roots")));
    const auto dirs = toStrings(root.value(QStringLiteral("directories")));
    const QJsonValue files = root.value(QStringLiteral("files"));
    // Rejects the whole manifest when the format is below 1, there is no program version, the
    // creation time is not a valid ISO time, roots is missing or empty, directories is missing or
    // not all strings, or files is not an array. Keys not read here are ignored.
    if (manifest.format < 1 || manifest.programVersion.isEmpty() || !manifest.created.isValid() || !roots
        || roots->isEmpty() || !dirs || !files.isArray())
        return std::nullopt;
    manifest.roots = *roots;
    manifest.dirs = *dirs;
    for (const QJsonValue &value : files.toArray()) {
        // An item that is no object becomes an empty object; its empty path then rejects the
        // manifest.
        const QJsonObject object = value.toObject();
        const QJsonValue size = object.value(QStringLiteral("size"));
        // The size is read as a number with -1 as the default. isDouble rejects a size that is
        // missing or given as a string, and a negative size fails too. The digest must decode to
        // exactly 32 bytes, the length of a SHA-256 digest.
        File file{object.value(QStringLiteral("path")).toString(), qint64(size.toDouble(-1)),
                  QByteArray::fromHex(object.value(QStringLiteral("sha256")).toString().toLatin1())};
        if (file.name.isEmpty() || !size.isDouble() || file.size < 0 || file.sha256.size() != 32)
            return std::nullopt;
        manifest.files << file;
    }
    return manifest;
}

} // namespace orvex
