#pragma once

#include "core/drawing.h"
#include "core/drawingschedule.h"
#include "core/gamedefinition.h"

#include <QDate>
#include <QString>

#include <optional>

namespace numora {

// A number as a box or a history file holds it: one up to `maxLength` plain digits 0-9 and nothing
// else (no sign, point, blank or other script's digit); none otherwise.
std::optional<int> PlainNumber(const QString& text, int maxLength);

// What is wrong with a drawing by the game's own rules. Both the entry dialog and the history file
// import judge a drawing here, so a row a file brings in passes exactly what a typed one must pass.
enum class DrawingFault {
    BallOutOfRange,  // a main number (digit) missing or outside the game's pool
    BonusOutOfRange, // the PowerBall missing or outside 1..BonusMax
    DuplicateBall,   // two equal main numbers in a ball game
    NoInstance,      // a digit-game drawing that is none of the game's daily drawings
    FutureDate,      // later than today
    NotDrawingDay,   // a weekday on which the game holds no drawing
};

struct DrawingProblem {
    DrawingFault Fault;
    int Ball = -1; // 0-based ball for BallOutOfRange, the first of the pair for DuplicateBall

    bool operator==(const DrawingProblem&) const = default;
};

// The numbers and the drawing choice, in the order the entry dialog tells the player about them:
// each main number in turn, the PowerBall, equal main numbers, then the drawing choice.
std::optional<DrawingProblem> CheckDrawingNumbers(const GameDefinition& game, const Drawing& drawing);

// The drawing date rule: a future date before a wrong weekday.
std::optional<DrawingProblem> CheckDrawingDay(const GameDefinition& game, const QDate& date,
                                              const QDate& today);

// Every rule at once, for a drawing that comes from elsewhere than the dialog: its date, then its
// numbers and drawing choice. A Mid-Day drawing of a weekend passes, as it does in the dialog: the
// lottery has held one every day for years.
std::optional<DrawingProblem> CheckDrawing(const GameDefinition& game, const Drawing& drawing,
                                           const QDate& today);

// A short English reason for reports on rows read from a file ("Ball 3: 54 is not within 1 - 53").
QString DrawingProblemText(const GameDefinition& game, const Drawing& drawing, const DrawingProblem& problem);

// The Mid-Day drawing is the first of the game's daily drawings, the Evening the second.
inline QString MiddayInstance(const GameDefinition& game) {
    return game.Instances.value(0);
}

// A drawing's name as the player reads it: "Mid-Day" for the stored "MidDay", others as stored.
QString DrawingNameOf(const QString& instance);

// What a digit-game drawing that names none of the game's drawings is told: "neither the Mid-Day nor
// the Evening drawing", "no drawing of the game (the Day drawing)", "none of the drawings Midday,
// Evening and Night".
QString NoneOfTheDrawingsText(const GameDefinition& game);

// Whether two drawings hold the same numbers (main numbers in order and the PowerBall).
bool SameNumbers(const GameDefinition& game, const Drawing& a, const Drawing& b);

} // namespace numora
