// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/PathogenMatches.h"

#include <QAbstractListModel>

namespace orvex {

// The lines of a pathogen lookup for a list view: a line's text is made when the view shows it.
class PathogenMatchModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setMatches(PathogenLookup::Matches matches);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    PathogenLookup::Matches m_matches;
};

} // namespace orvex
