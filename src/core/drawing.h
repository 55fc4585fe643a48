#pragma once

#include <QDate>
#include <QString>

#include "core/dates.h"

#include <array>
#include <optional>

namespace numora {

// The most numbers a drawing holds: a ball game of a game file draws 3 to 8.
inline constexpr int MaxDrawnNumbers = 8;

// One stored drawing, one row of GameData. A value that a stored row lacks (or that could not
// be read as a whole number) is empty, so callers can tell it apart from a real 0.
struct Drawing {
    QDate GameDate;
    // Ball[0] is Ball1; room for the largest game a game file may describe (8 numbers).
    std::array<std::optional<int>, MaxDrawnNumbers> Ball{};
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
