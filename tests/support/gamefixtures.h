#pragma once

#include <QByteArray>

namespace numora::testing {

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

} // namespace numora::testing
