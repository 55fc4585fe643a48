#include "statistics/rangedrawings.h"

#include <algorithm>

namespace numora {

namespace {
bool InPool(const std::optional<int>& value, int low, int high) {
    return value && *value >= low && *value <= high;
}
} // namespace

bool IsReadableDrawing(const GameDefinition& game, const Drawing& drawing) {
    if (!drawing.GameDate.isValid())
        return false;
    const int low = game.IsDigitGame() ? 0 : game.NumberMin;
    const int high = game.IsDigitGame() ? 9 : game.NumberMax;
    for (int i = 0; i < game.BallCount; ++i) {
        if (!InPool(drawing.Ball[static_cast<std::size_t>(i)], low, high))
            return false;
    }
    return game.IsDigitGame() || !game.HasBonusBall() || InPool(drawing.PowerBall, 1, game.BonusMax);
}

RangeDrawings DrawingsInRange(const GameDefinition& game, const QList<Drawing>& drawings,
                              const DateRange& range) {
    RangeDrawings result;
    result.Drawings.reserve(static_cast<std::size_t>(drawings.size()));
    for (const Drawing& drawing : drawings) {
        if (!IsReadableDrawing(game, drawing)) {
            ++result.Unreadable;
            continue;
        }
        if (range.Contains(drawing.GameDate))
            result.Drawings.push_back(&drawing);
    }
    // Stored order is nearly always date order already; an import of older drawings can break it.
    const auto byDate = [](const Drawing* a, const Drawing* b) { return a->GameDate < b->GameDate; };
    if (!std::is_sorted(result.Drawings.begin(), result.Drawings.end(), byDate))
        std::stable_sort(result.Drawings.begin(), result.Drawings.end(), byDate);
    if (!result.Drawings.empty()) {
        result.First = result.Drawings.front()->GameDate;
        result.Last = result.Drawings.back()->GameDate;
    }
    return result;
}

QString RangeSummary(qint32 count, const QDate& first, const QDate& last) {
    if (count <= 0)
        return QStringLiteral("No drawings in this range.");
    if (count == 1)
        return QStringLiteral("1 drawing, on %1").arg(DateText(first));
    return QStringLiteral("%1 drawings from %2 to %3")
        .arg(AppLocale().toString(count), DateText(first), DateText(last));
}

} // namespace numora
