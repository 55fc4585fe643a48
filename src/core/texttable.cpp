#include "core/texttable.h"

#include <algorithm>

namespace numora {

QStringList AlignedRows(const QList<QStringList>& rows, LaterColumns later) {
    QList<qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths << 0;
            widths[i] = std::max(widths[i], row[i].size());
        }
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (qsizetype i = 0; i < row.size(); ++i)
            cells << (i == 0 || later == LaterColumns::LeftAligned ? row[i].leftJustified(widths[i])
                                                                   : row[i].rightJustified(widths[i]));
        lines << cells.join(QStringLiteral("  ")).trimmed();
    }
    return lines;
}

} // namespace numora
