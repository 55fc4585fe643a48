/*
 * Runs a history load in its two steps, the read and then the sort of the order that the read
 * builds, with DigitToday as the fixed current day.
 */
#include "tests/digitgame/digitfixture.h"

#include "tests/support/games.h"

namespace numora::testing {

const GameDefinition& Game(const QString& title) {
    return DigitGameTitled(title);
}

DigitGameState Loaded(const GameDefinition& game, const QList<Drawing>& drawings, DigitReadOutcome* outcome) {
    DigitGameState state;
    const DigitReadOutcome read = ReadDigitHistory(state, game, LayoutOf(game), drawings, DigitToday);
    if (outcome)
        *outcome = read;
    SortStraightFrequencyOrder(state, game);
    return state;
}

} // namespace numora::testing
