#pragma once

#include <QtGlobal>

#include <vector>

namespace numora {

// The tallies of a stopped simulator run, as the charts read them.
struct SimulatedDrawings {
    qint64 Drawings = 0;
    std::vector<qint32> Main;      // ball games: by number (index 0 unused)
    std::vector<qint32> Bonus;     // ball games with a bonus ball: by number (index 0 unused)
    std::vector<qint32> Straights; // digit games: by straight number

    bool IsEmpty() const { return Drawings <= 0; }
};

// A simulated tally as the count it would have in `drawings` drawings.
inline double ScaledTally(qint64 tally, qint64 simulated, qint32 drawings) {
    return simulated > 0 ? static_cast<double>(tally) * drawings / static_cast<double>(simulated) : 0.0;
}

} // namespace numora
