// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathogenMatchModel.h"

#include <utility>

namespace orvex {

namespace {

// A list line has no tab stops: a tab of the by-pathogen lines stands as blanks.
const QString TabAsBlanks(4, QLatin1Char(' '));

} // namespace

void PathogenMatchModel::setMatches(PathogenLookup::Matches matches)
{
    beginResetModel();
    m_matches = std::move(matches);
    endResetModel();
}

int PathogenMatchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_matches.size());
}

QVariant PathogenMatchModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_matches.line(index.row()).replace(QLatin1Char('\t'), TabAsBlanks);
}

} // namespace orvex
