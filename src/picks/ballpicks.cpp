#include "picks/ballpicks.h"

#include "core/dates.h"

#include <algorithm>

namespace numora {

QList<qint16> DrawDistinct(RandomGenerator& random, int count, int max) {
    QList<qint16> picks;
    picks.reserve(count);
    while (picks.size() < count) {
        const qint16 candidate = random.InRange(1, max);
        if (!picks.contains(candidate))
            picks.append(candidate);
    }
    return picks;
}

BallPick QuickBallPick(const GameDefinition& game, RandomGenerator& random) {
    BallPick pick;
    pick.Main = DrawDistinct(random, game.BallCount, game.NumberMax);
    if (game.HasBonusBall())
        pick.Bonus = random.InRange(1, game.BonusMax);
    return pick;
}

SuperPools BuildSuperPools(const GameDefinition& game, const PickTexts& rules, const BallStatistics& stats,
                           RandomGenerator& random) {
    // Orders are read by 1-based position, as the pool rules count them.
    auto frequency = [&](int position) { return stats.FrequencyOrder[position - 1].Number; };
    const int n = int(stats.FrequencyOrder.size());
    SuperPools pools;
    for (int j = 1; j <= 6; ++j) {
        pools.Main << frequency(n + 1 - j);
        pools.Main << stats.OverdueOrder[j - 1].Number;
    }
    for (int m = 1; m <= 3; ++m) {
        // A band of 16 positions, fewer where a game file's pool ends before that.
        pools.Main << frequency(random.InRange(rules.SuperBandLow, std::min(rules.SuperBandLow + 15, n)));
        pools.Main << (rules.SuperRandomFurther ? random.InRange(1, game.NumberMax) : frequency(m));
    }
    if (game.HasBonusBall()) {
        const int b = int(stats.BonusFrequencyOrder.size());
        for (int j = 1; j <= 3; ++j) {
            pools.Bonus << stats.BonusFrequencyOrder[b - j].Number;
            pools.Bonus << stats.BonusOverdueOrder[j - 1].Number;
            pools.Bonus
                << stats
                       .BonusFrequencyOrder[random.InRange(rules.SuperBonusBandLow,
                                                           std::min(rules.SuperBonusBandLow + 15, b)) -
                                            1]
                       .Number;
        }
    }
    return pools;
}

QList<int> ChoosePoolPositions(const QList<qint16>& pool, int count, RandomGenerator& random) {
    QList<int> chosen;
    chosen.reserve(count);
    while (chosen.size() < count) {
        const int p = random.InRange(1, int(pool.size())) - 1;
        bool taken = false;
        for (int earlier : chosen) {
            if (earlier == p || pool[earlier] == pool[p]) {
                taken = true;
                break;
            }
        }
        if (!taken)
            chosen.append(p);
    }
    return chosen;
}

BallPick SuperBallPick(const GameDefinition& game, const PickTexts& rules, const BallStatistics& stats,
                       RandomGenerator& random) {
    const SuperPools pools = BuildSuperPools(game, rules, stats, random);
    BallPick pick;
    for (int p : ChoosePoolPositions(pools.Main, game.BallCount, random))
        pick.Main << pools.Main[p];
    if (!pools.Bonus.isEmpty())
        pick.Bonus = pools.Bonus[random.InRange(1, int(pools.Bonus.size())) - 1];
    return pick;
}

QList<ListRow> PickRows(const QList<qint16>& numbers, const QList<NumberStat>& stats,
                        const NeverCutoff& cutoff) {
    QList<ListRow> rows;
    rows.reserve(numbers.size());
    for (qint16 number : numbers) {
        const NumberStat& stat = stats[number - 1];
        rows.append({QString::number(number), GroupedCountText(stat.TimesDrawn),
                     LastDateText(cutoff, stat.LastDrawn)});
    }
    return rows;
}

QString PickCounterText(const PickTexts& texts, bool super, const QString& shown, bool runGoing) {
    if (runGoing && !texts.PausedSuffix.isEmpty())
        return shown + texts.PausedSuffix;
    return super ? texts.SuperGames : texts.QuickGames;
}

} // namespace numora
