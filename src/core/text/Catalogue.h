// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace orvex {

// The window that asks for a text: a few entries read differently in one window.
enum class CatalogueWindow { Main, ClientRecord, Settings, Analysis, Appearance };

// The numbered message catalogue in five languages (0 Czech, 1 English, 2 German, 3 Swedish,
// 4 Russian), built into the program as the resource ":/catalogue.tsv". Lookups never fail:
// a missing text reads as missingText().
class Catalogue
{
public:
    static const Catalogue &instance();
    // A catalogue parsed from UTF-8 TSV data in the format of catalogue.tsv.
    static Catalogue fromData(const QByteArray &utf8Tsv);

    // The text of (index, language) as the given window sees it: the window's own variant,
    // else the common text, else missingText().
    QString text(int index, int language, CatalogueWindow window = CatalogueWindow::Main) const;
    static QString missingText();
    // Every index with a common text, ascending.
    QList<int> indices() const;

    static constexpr int LanguageCount = 5;

private:
    // Row key: the index and the window letter ('*' for the common row).
    using Key = QPair<int, char>;
    // Where a cell's UTF-8 text lies in the data; an empty cell has no text.
    struct Cell
    {
        qsizetype offset = 0;
        qsizetype size = 0;
    };
    using Row = std::array<Cell, LanguageCount>;

    // Rows are found when the catalogue is read; a text is decoded when it is asked for, as most
    // of them never are in one run.
    QByteArray m_data;
    QHash<Key, Row> m_rows;
};

} // namespace orvex
