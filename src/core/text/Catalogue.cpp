#include "Catalogue.h"

#include <QFile>
#include <QtDebug>

#include <algorithm>

// The resource lives in the core library; with a static link its initialiser may have to be
// pulled in by hand.
static void initCatalogueResource()
{
    Q_INIT_RESOURCE(catalogue);
}

namespace orvex {

namespace {

constexpr int ColumnCount = 2 + Catalogue::LanguageCount;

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

bool isWindowColumn(const QString &cell)
{
    return cell == QLatin1String("*") || cell == QLatin1String("C") || cell == QLatin1String("S")
        || cell == QLatin1String("A");
}

} // namespace

const Catalogue &Catalogue::instance()
{
    static const Catalogue catalogue = [] {
        const QString path = QStringLiteral(":/catalogue.tsv");
        if (!QFile::exists(path))
            initCatalogueResource();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("Catalogue: cannot open %s; every text reads as missing", qPrintable(path));
            return Catalogue();
        }
        return fromData(file.readAll());
    }();
    return catalogue;
}

Catalogue Catalogue::fromData(const QByteArray &utf8Tsv)
{
    Catalogue catalogue;
    const QStringList lines = QString::fromUtf8(utf8Tsv).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Cells are verbatim: no trimming, empty cells kept.
        QStringList cells = line.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        bool indexOk = false;
        const int index = cells.size() == ColumnCount ? cells.at(0).toInt(&indexOk) : 0;
        if (!indexOk || index <= 0 || !isWindowColumn(cells.at(1))) {
            qWarning("Catalogue: malformed line %lld ignored", static_cast<long long>(n + 1));
            continue;
        }
        const Key key(index, cells.at(1).at(0).toLatin1());
        if (catalogue.m_rows.contains(key))
            qWarning("Catalogue: line %lld repeats an earlier row", static_cast<long long>(n + 1));
        cells.remove(0, 2);
        catalogue.m_rows.insert(key, cells);
    }
    return catalogue;
}

QString Catalogue::text(int index, int language, CatalogueWindow window) const
{
    if (language < 0 || language >= LanguageCount)
        return missingText();
    const char letter = windowLetter(window);
    if (letter != '*') {
        const auto variant = m_rows.constFind(Key(index, letter));
        if (variant != m_rows.cend() && !variant->at(language).isEmpty())
            return variant->at(language);
    }
    const auto common = m_rows.constFind(Key(index, '*'));
    if (common != m_rows.cend() && !common->at(language).isEmpty())
        return common->at(language);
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
        if (it.key().second == '*')
            out.append(it.key().first);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace orvex
