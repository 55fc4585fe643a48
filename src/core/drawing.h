#pragma once

#include <QDate>
#include <QString>

#include "core/dates.h"

#include <array>
#include <optional>

namespace numora {

// One stored drawing, one row of GameData. A value that a stored row lacks (or that could not
// be read as a whole number) is empty, so callers can tell it apart from a real 0.
struct Drawing {
    QDate GameDate;
    std::array<std::optional<int>, 6> Ball{}; // Ball[0] is Ball1
    std::optional<int> PowerBall;
    QString StrNum;
    QString Instance;

    bool operator==(const Drawing&) const = default;
};

// Statistics of one pool number, straight number or digit.
// TimesDrawn is 32-bit: a history of more than 32,767 drawings must not wrap a count.
struct NumberStat {
    qint32 TimesDrawn = 0;
    QDate LastDrawn = ZeroDate();
};

} // namespace numora
