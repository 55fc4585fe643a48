/*
 * Turns the simulator's raw tallies into what the screen shows after a stop. For ball games,
 * BallSimulationResult does the whole job: it sorts the counts, then builds labels and rows that
 * set simulated counts beside real last-drawn dates. For digit games the work is split into steps:
 * StraightSimOrderOf gives an unsorted order, which the caller must sort ascending before
 * SimResultLines reads it, while SimDateTexts supplies dates indexed by straight number. Sorted
 * orders run from least to most frequent, so the top entries are read from the end.
 */
#include "simulation/simresults.h"

#include "core/dates.h"
#include "digitgame/digithistory.h"

#include <span>

namespace numora {

namespace {

// Only a view: the list must outlive the span and must not be changed while it is in use.
std::span<const NumberCount> Span(const QList<NumberCount>& order) {
    return {order.constData(), std::size_t(order.size())};
}

// The statistics a list reads its dates from, padded so a pool number without one reads as never
// drawn (the simulator can be run before a load has filled them).
QList<NumberStat> StatsFor(const QList<NumberStat>& stats, int poolMax) {
    // The copy keeps the caller's statistics unchanged; Qt shares the data until the first append,
    // so a list that is already long enough isn't duplicated.
    QList<NumberStat> padded = stats;
    while (padded.size() < poolMax)
        padded.append(NumberStat{});
    return padded;
}

} // namespace

QString SimulationGamesText(qint32 count) {
    return QStringLiteral("Simulations: ") + GroupedNumberText(count);
}

QList<NumberCount> SimOrderOf(const std::vector<qint32>& counters, RandomGenerator& random) {
    QList<NumberCount> order;
    // Entry 0 of the counters is unused, so 70 counters describe a pool of 1 to 69.
    const int poolMax = int(counters.size()) - 1;
    order.reserve(poolMax);
    for (int n = 1; n <= poolMax; ++n)
        order.append({qint16(n), counters[std::size_t(n)]});
    // The sort bounds are inclusive, hence size - 1 as the last position.
    FrequencySortRandomPivot(std::span<NumberCount>(order.data(), std::size_t(order.size())), 0,
                             int(order.size()) - 1, {}, random);
    return order;
}

BallSimResult BallSimulationResult(const GameDefinition& game, const SimulatorProfile& sim,
                                   const SimTallies& tallies, const BallStatistics& stats,
                                   RandomGenerator& random) {
    const NeverCutoff& cutoff = game.NeverCutoffs.SimulatorResults;
    BallSimResult result;
    const QList<NumberCount> order = SimOrderOf(tallies.Main, random);
    result.View.TopLabels = TopNumbers(Span(order), game.BallCount);
    result.View.Rows =
        FrequencyRows(Span(order), StatsFor(stats.NumberStats, game.NumberMax), cutoff, sim.WonGrouped);
    if (game.HasBonusBall()) {
        const QList<NumberCount> bonusOrder = SimOrderOf(tallies.Bonus, random);
        // Appended after the main labels, so the bonus number always comes last; the assignment
        // above has to run first or it would wipe this one out.
        result.View.TopLabels += TopNumbers(Span(bonusOrder), 1);
        result.View.BonusRows = FrequencyRows(Span(bonusOrder), StatsFor(stats.BonusStats, game.BonusMax),
                                              cutoff, sim.WonGrouped);
    }
    result.View.Headline = sim.Headline;
    result.View.Instruction = sim.Instruction;
    // Taken from the finished rows, so both calls must follow the code that fills them. Without a
    // bonus ball, BonusRows is still empty here.
    result.LastDrawnTexts = LastDrawnTextsOf(result.View.Rows);
    result.BonusLastDrawnTexts = LastDrawnTextsOf(result.View.BonusRows);
    return result;
}

std::vector<TextCount> DigitSimOrderOf(const SimTallies& tallies, SortVariant sort) {
    // Digits use entries 0 to 9 of Main, entry 0 included, unlike the ball pools, which start at
    // 1.
    std::vector<TextCount> order(10);
    for (int d = 0; d < 10; ++d)
        order[std::size_t(d)] = {QString::number(d), tallies.Main[std::size_t(d)]};
    FrequencySort(sort, std::span<TextCount>(order), 0, 9);
    return order;
}

QStringList DigitSimBoxes(const std::vector<TextCount>& sortedDigits, int digits) {
    QStringList boxes;
    // Reads from the end of the ascending order: with ten digits and three boxes it takes
    // positions 9, 8 and 7. A shorter order gives fewer boxes.
    for (int k = 0; k < digits && k < int(sortedDigits.size()); ++k)
        boxes << sortedDigits[sortedDigits.size() - 1 - std::size_t(k)].Text;
    return boxes;
}

std::vector<TextCount> StraightSimOrderOf(const SimTallies& tallies, int digits) {
    std::vector<TextCount> order(tallies.Straights.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = {StraightText(int(i), digits), tallies.Straights[i]};
    return order;
}

QStringList SimDateTexts(const DigitGameState& state, const NeverCutoff& cutoff, int straights) {
    QStringList texts;
    texts.reserve(straights);
    for (int i = 0; i < straights; ++i) {
        // A straight number beyond the loaded statistics gets ZeroDate, so the simulator can show
        // results before any history is there.
        const QDate lastDrawn = std::size_t(i) < state.StraightStats.size()
                                    ? state.StraightStats[std::size_t(i)].LastDrawn
                                    : ZeroDate();
        texts << (cutoff.ShowsNever(lastDrawn) ? QStringLiteral("Never") : DateText(lastDrawn));
    }
    return texts;
}

QString SimResultLine(const SimulatorProfile& sim, const QString& text, qint32 count, const QString& date) {
    const QChar space(QLatin1Char(' '));
    return QString(sim.Lead, space) + text + QString(sim.Gap1, space) + QString::number(count) +
           QString(sim.Gap2, space) + date;
}

QStringList SimResultLines(const SimulatorProfile& sim, const std::vector<TextCount>& sortedStraights,
                           const QStringList& dateTexts) {
    QStringList lines;
    const int size = int(sortedStraights.size());
    auto line = [&](int position) {
        const TextCount& e = sortedStraights[std::size_t(position)];
        // After sorting, the position no longer tells the number, so the date is looked up by the
        // value of the text. An index outside dateTexts yields an empty string.
        return SimResultLine(sim, e.Text, e.Count, dateTexts.value(StraightValue(e.Text)));
    };
    // For 1000 straight numbers this lists positions 999 down to 950; a shorter order stops at 0.
    for (int p = size - 1; p >= size - 50 && p >= 0; --p)
        lines << line(p);
    lines << QStringLiteral(" ") << QStringLiteral("10 least picked Straight Wins...") << QStringLiteral(" ");
    // Starts at the least drawn number. With fewer than 60 entries, some appear in both lists.
    for (int p = 0; p < 10 && p < size; ++p)
        lines << line(p);
    return lines;
}

QStringList SimSortingLines() {
    return {QStringLiteral(" "), QStringLiteral(" Sorting results - please wait....")};
}

} // namespace numora
