// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

#include <QFile>
#include <QtDebug>

#include <algorithm>
#include <array>

// The resource lives in the core library; with a static link its initialiser may have to be
// pulled in by hand.
static void initCatalogueResource()
{
    // Called from instance() only when the resource path is not found on the first check.
    Q_INIT_RESOURCE(catalogue);
}

namespace orvex {

namespace {

// One line holds the index, the window letter, then one text per language: 2 + 5 = 7 cells.
constexpr int ColumnCount = 2 + Catalogue::LanguageCount;

// Main and Appearance have no variants of their own, so they read only the common '*' rows.
char windowLetter(CatalogueWindow window)
{
    switch (window) {
    case CatalogueWindow::ClientRecord:
        return 'C';
    case CatalogueWindow::Settings:
        return 'S';
    case CatalogueWindow::Analysis:
        return 'A';
    case CatalogueWindow::Main:
    case CatalogueWindow::Appearance:
        break;
    }
    return '*';
}

// Only these four single letters make a valid row; an empty cell or any other text rejects the
// line.
bool isWindowColumn(QByteArrayView cell)
{
    return cell == "*" || cell == "C" || cell == "S" || cell == "A";
}

using Cells = std::array<QByteArrayView, ColumnCount>;

// The cells of one line, split at tabs and kept verbatim; false unless there are exactly ColumnCount.
bool splitCells(QByteArrayView line, Cells &cells)
{
    // Cuts off the first six cells at their tabs; a missing tab means the line has too few cells.
    for (int n = 0; n < ColumnCount - 1; ++n) {
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            return false;
        cells[n] = line.first(tab);
        line = line.sliced(tab + 1);
    }
    cells[ColumnCount - 1] = line;
    // The last cell takes the rest of the line, so a tab left in it means too many cells, e.g.
    // eight.
    return !line.contains('\t');
}

} // namespace

const Catalogue &Catalogue::instance()
{
    // Built on the first call and kept for the run; the lambda's result initialises the static
    // once.
    static const Catalogue catalogue = [] {
        const QString path = QStringLiteral(":/catalogue.tsv");
        if (!QFile::exists(path))
            initCatalogueResource();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("Catalogue: cannot open %s; every text reads as missing", qPrintable(path));
            // An empty catalogue has no rows, so every lookup answers missingText().
            return Catalogue();
        }
        return fromData(file.readAll());
    }();
    return catalogue;
}

Catalogue Catalogue::fromData(const QByteArray &utf8Tsv)
{
    Catalogue catalogue;
    // Cells are stored as offsets into m_data, so the catalogue keeps its own copy of the bytes.
    catalogue.m_data = utf8Tsv;
    const QByteArrayView data(catalogue.m_data);
    qsizetype lineStart = 0;
    // The <= lets a last line without a newline be read; data ending in '\n' leaves a final empty
    // line, which is skipped. n counts every line, comments too, so warnings number lines from 1.
    for (qsizetype n = 0; lineStart <= data.size(); ++n) {
        qsizetype lineEnd = data.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = data.size();
        QByteArrayView line = data.sliced(lineStart, lineEnd - lineStart);
        const qsizetype offset = lineStart;
        lineStart = lineEnd + 1;
        // Lines ending in CR LF lose the CR, so the last language cell carries no stray '\r'.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        Cells cells;
        bool indexOk = false;
        // When the split fails, indexOk stays false, so a short line and an index that is not a
        // number are both rejected here.
        const int index = splitCells(line, cells) ? cells[0].toInt(&indexOk) : 0;
        if (!indexOk || index <= 0 || !isWindowColumn(cells[1])) {
            qWarning("Catalogue: malformed line %lld ignored", static_cast<long long>(n + 1));
            continue;
        }
        const Key key(index, cells[1].front());
        // A repeated key is only warned about; insert below replaces the earlier row, so the later
        // line wins.
        if (catalogue.m_rows.contains(key))
            qWarning("Catalogue: line %lld repeats an earlier row", static_cast<long long>(n + 1));
        Row row;
        for (int language = 0; language < LanguageCount; ++language) {
            const QByteArrayView cell = cells[2 + language];
            // Line and cell views share the data buffer, so their pointer difference is the cell's
            // place in the line: a line starting at byte 100 with the cell 12 bytes in gives
            // offset 112.
            row[language] = {offset + (cell.data() - line.data()), cell.size()};
        }
        catalogue.m_rows.insert(key, row);
    }
    return catalogue;
}

QString Catalogue::text(int index, int language, CatalogueWindow window) const
{
    // A language outside 0..4 gets missingText() without any lookup.
    if (language < 0 || language >= LanguageCount)
        return missingText();
    const auto textOf = [this, language](const Key &key) -> QString {
        const auto row = m_rows.constFind(key);
        // An empty cell counts as no text, so a window variant left blank in one language falls
        // back to the common row.
        if (row == m_rows.cend() || (*row)[language].size == 0)
            return {};
        const Cell cell = (*row)[language];
        return QString::fromUtf8(m_data.constData() + cell.offset, cell.size);
    };
    const char letter = windowLetter(window);
    if (letter != '*') {
        if (QString variant = textOf(Key(index, letter)); !variant.isEmpty())
            return variant;
    }
    if (QString common = textOf(Key(index, '*')); !common.isEmpty())
        return common;
    return missingText();
}

QString Catalogue::missingText()
{
    return QStringLiteral("?????????");
}

QList<int> Catalogue::indices() const
{
    QList<int> out;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        // Only common rows are listed; each index appears once, because keys are unique.
        if (it.key().second == '*')
            out.append(it.key().first);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace orvex
