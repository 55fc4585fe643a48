#include "statistics/ui/charttablemodel.h"

namespace numora {

void ChartTableModel::SetTable(ChartTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int ChartTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.Rows.size());
}

int ChartTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.Headers.size());
}

QVariant ChartTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QList<TableCell>& row = table_.Rows[index.row()];
    if (index.column() >= row.size())
        return {};
    const TableCell& cell = row[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return cell.Text;
    case SortRole:
        return cell.SortKey;
    case Qt::TextAlignmentRole: {
        const bool number = cell.SortKey.typeId() != QMetaType::QString;
        return QVariant::fromValue(
            Qt::Alignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

QVariant ChartTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < table_.Headers.size() ? QVariant(table_.Headers[section])
                                                               : QVariant();
    return section + 1;
}

} // namespace numora
