#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"

#include <QDate>
#include <QList>
#include <QString>

namespace numora {

// The digit games hold no Mid-Day drawing on Saturdays and Sundays.
bool HasMiddayDrawing(const QDate& date);

// One drawing the game held but the store lacks: its date and, in the digit games, its Instance
// as the store writes it ("MidDay", "Evening").
struct MissingDrawing {
    QDate Date;
    QString Instance;

    bool operator==(const MissingDrawing&) const = default;
};

// When a digit game holds the first drawing of a day: on weekdays only (the compiled games'
// Mid-Day), or on every drawing day like its later drawings (a game file's).
enum class FirstDrawing { WeekdaysOnly, EveryDrawingDay };

// The drawings the game holds between the first and the last stored drawing (both ends kept out)
// that the store has no row for, in calendar order and the day's drawings in their order. Every
// game draws on its drawing days, a digit game's first drawing perhaps on weekdays only. Rows without a
// valid date, or of an Instance the game does not know, count for nothing; an Instance matches
// without regard to letter case, as the lookups by date do.
QList<MissingDrawing> MissingDrawings(const GameDefinition& game, const QList<Drawing>& drawings,
                                      FirstDrawing firstDrawing = FirstDrawing::WeekdaysOnly);

} // namespace numora
