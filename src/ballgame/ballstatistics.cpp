#include "ballgame/ballstatistics.h"

#include <span>
#include <utility>

namespace numora {

namespace {
bool InPool(const std::optional<int>& value, int max) {
    return value && *value >= 1 && *value <= max;
}

void CountDrawing(QList<NumberStat>& stats, int number, const QDate& date, QDate* lastGameDate) {
    NumberStat& stat = stats[number - 1];
    ++stat.TimesDrawn;
    if (date > stat.LastDrawn) {
        stat.LastDrawn = date;
        if (lastGameDate && date > *lastGameDate)
            *lastGameDate = date;
    }
}

QList<NumberCount> FrequencyOrderOf(const QList<NumberStat>& stats, RandomGenerator& random) {
    QList<NumberCount> order;
    order.reserve(stats.size());
    for (qsizetype i = 0; i < stats.size(); ++i)
        order.append({static_cast<qint16>(i + 1), stats[i].TimesDrawn});
    FrequencySortRandomPivot(std::span<NumberCount>(order.data(), order.size()), 0, int(order.size()) - 1, {},
                             random);
    return order;
}

QList<OverdueEntry> OverdueOrderOf(const QList<NumberStat>& stats) {
    QList<OverdueEntry> order;
    order.reserve(stats.size());
    for (qsizetype i = 0; i < stats.size(); ++i)
        order.append({static_cast<qint16>(i + 1), stats[i].TimesDrawn, stats[i].LastDrawn});
    ExchangeSortByLastDrawn(order);
    return order;
}
} // namespace

bool IsCountableDrawing(const GameDefinition& game, const Drawing& drawing) {
    if (!drawing.GameDate.isValid())
        return false;
    for (int i = 0; i < game.BallCount; ++i) {
        if (!InPool(drawing.Ball[i], game.NumberMax))
            return false;
    }
    return !game.HasBonusBall() || InPool(drawing.PowerBall, game.BonusMax);
}

BallStatistics BuildBallStatistics(const GameDefinition& game, const QList<Drawing>& drawings,
                                   const QDate& today, RandomGenerator& random) {
    BallStatistics s;
    s.FirstGameDate = today;
    s.NumberStats.resize(game.NumberMax);
    s.BonusStats.resize(game.BonusMax);
    for (const Drawing& drawing : drawings) {
        if (!IsCountableDrawing(game, drawing)) {
            ++s.SkippedDrawings;
            continue;
        }
        for (int i = 0; i < game.BallCount; ++i)
            CountDrawing(s.NumberStats, *drawing.Ball[i], drawing.GameDate, &s.LastGameDate);
        if (game.HasBonusBall())
            CountDrawing(s.BonusStats, *drawing.PowerBall, drawing.GameDate, nullptr);
        ++s.HistoryDrawings;
        if (drawing.GameDate < s.FirstGameDate)
            s.FirstGameDate = drawing.GameDate;
    }
    s.FrequencyOrder = FrequencyOrderOf(s.NumberStats, random);
    s.BonusFrequencyOrder = FrequencyOrderOf(s.BonusStats, random);
    s.OverdueOrder = OverdueOrderOf(s.NumberStats);
    s.BonusOverdueOrder = OverdueOrderOf(s.BonusStats);
    return s;
}

void ExchangeSortByLastDrawn(QList<OverdueEntry>& entries) {
    const qsizetype n = entries.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (entries[i].LastDrawn > entries[j].LastDrawn)
                std::swap(entries[i], entries[j]);
        }
    }
}

} // namespace numora
