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

BallTally::BallTally(const GameDefinition& game) : game_(game) {
    s_.NumberStats.resize(game.NumberMax);
    s_.BonusStats.resize(game.BonusMax);
}

void BallTally::Add(const Drawing& drawing) {
    const GameDefinition& game = game_;
    if (!IsCountableDrawing(game, drawing)) {
        ++s_.SkippedDrawings;
        return;
    }
    for (int i = 0; i < game.BallCount; ++i)
        CountDrawing(s_.NumberStats, *drawing.Ball[i], drawing.GameDate, &s_.LastGameDate);
    if (game.HasBonusBall())
        CountDrawing(s_.BonusStats, *drawing.PowerBall, drawing.GameDate, nullptr);
    ++s_.HistoryDrawings;
    if (!first_.isValid() || drawing.GameDate < first_)
        first_ = drawing.GameDate;
}

BallStatistics BallTally::Finish(const QDate& today, RandomGenerator& random) && {
    BallStatistics s = std::move(s_);
    // Today when nothing was counted, and never later than today.
    s.FirstGameDate = first_.isValid() && first_ < today ? first_ : today;
    s.FrequencyOrder = FrequencyOrderOf(s.NumberStats, random);
    s.BonusFrequencyOrder = FrequencyOrderOf(s.BonusStats, random);
    s.OverdueOrder = OverdueOrderOf(s.NumberStats);
    s.BonusOverdueOrder = OverdueOrderOf(s.BonusStats);
    return s;
}

BallStatistics BuildBallStatistics(const GameDefinition& game, const QList<Drawing>& drawings,
                                   const QDate& today, RandomGenerator& random) {
    BallTally tally(game);
    for (const Drawing& drawing : drawings)
        tally.Add(drawing);
    return std::move(tally).Finish(today, random);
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
