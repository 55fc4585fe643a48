#pragma once

#include "statistics/chartpages.h"

#include <QAbstractTableModel>

namespace numora {

// A chart's table for a QTableView: the texts to show and read aloud, numbers aligned right, and
// each cell's sort key under SortRole so that a sorting proxy orders numbers and dates as such.
class ChartTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole;

    explicit ChartTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetTable(ChartTable table);
    const ChartTable& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ChartTable table_;
};

} // namespace numora
