#pragma once

#include "core/drawing.h"
#include "core/drawingcheck.h"
#include "core/gamedefinition.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <optional>

namespace numora {

// What the drawings of the file's own periods look like, to tell a file of another game from one
// with a few bad lines.
struct FileShape {
    qint64 Checked = 0;
    qint64 RangeFaults = 0;
    qint64 DayFaults = 0;
    int Lowest = 1000;
    int Highest = 0;
    int HighestBonus = 0;
    std::array<qint64, 8> Weekdays{}; // by weekday, Sunday = 1

    void Add(const GameDefinition& game, const Drawing& drawing,
             const std::optional<DrawingProblem>& problem);
    // A few bad lines are typing errors; most of the drawings out of range or on the wrong days
    // is another game's history.
    bool IsOtherGame() const;
    // "it holds 5-number drawings of 1–39; this program keeps Cash 5 of 1–35"
    QString Describe(const GameDefinition& game) const;
};

// The rules a drawing of a kept period must pass: the game's own, narrowed to the period's ranges
// and drawing days.
class PeriodRules {
public:
    explicit PeriodRules(const GameDefinition& game);

    // The game's rules as the period narrows them; the game's own without a period.
    const GameDefinition& RulesOf(const GamePeriod* period) const;
    // The date (not after today, on a drawing day of the period and the game), then the numbers.
    std::optional<DrawingProblem> Check(const GamePeriod* period, const Drawing& drawing,
                                        const QDate& today) const;

private:
    const GameDefinition& game_;
    QHash<QString, GameDefinition> narrowed_;
};

} // namespace numora
