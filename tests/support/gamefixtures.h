#pragma once

#include "gamefiles/gamefile.h"

#include <QByteArray>

namespace numora::testing {

// The game a fixture below describes; a test that uses it links numora_gamefiles. Stops the test
// with the reader's message when the text is no good game file.
inline GameDefinition GameOfFile(const QByteArray& text, const QString& key) {
    const GameFileReading reading = ParseGameFile(text, key + QStringLiteral(".toml"), key);
    if (const auto* error = std::get_if<GameFileError>(&reading))
        qFatal("%s", qPrintable(error->Text()));
    return std::get<GameFile>(reading).Game;
}

// A game file of a game this project never names: 4 of 1-30 and a bonus of 1-10, Mondays and
// Thursdays.
inline const QByteArray FourOfThirty = R"(name = "Four Thirty"
family = "ball"
numbers = 4
pool = 30
bonus = 10
bonus_name = "Star"
days = ["Monday", "Thursday"]
data_file = "FourThirty.sqlite"
)";

// A lotto of 7 of 1-47 without a bonus, Wednesdays and Saturdays: more numbers than a stored
// drawing of the compiled games holds.
inline const QByteArray SevenOfFortySeven = R"(name = "Seven Lotto"
family = "ball"
numbers = 7
pool = 47
days = ["Wednesday", "Saturday"]
data_file = "SevenLotto.sqlite"
)";

// The most numbers a game may draw, with a bonus after them, every day.
inline const QByteArray EightOfFifty = R"(name = "Eight Fifty"
family = "ball"
numbers = 8
pool = 50
bonus = 12
data_file = "EightFifty.sqlite"
)";

// A digit game this project never names: two digits, drawn three times a day, every day.
inline const QByteArray TwoDigitsThreeTimes = R"(name = "Duo Daily"
family = "digit"
digits = 2
drawings = ["Midday", "Evening", "Night"]
data_file = "DuoDaily.sqlite"
)";

// Five digits, one drawing a day, Monday to Saturday.
inline const QByteArray FiveDigits = R"(name = "Five Up"
family = "digit"
digits = 5
drawings = ["Evening"]
days = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
data_file = "FiveUp.sqlite"
)";

} // namespace numora::testing
