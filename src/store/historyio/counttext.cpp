#include "store/historyio/counttext.h"

namespace numora {

QString CountText(qint64 count, const QString& one, const QString& many) {
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace numora
