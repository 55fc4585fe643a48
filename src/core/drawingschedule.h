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

// The drawings the game holds between the first and the last stored drawing (both ends kept out)
// that the store has no row for, in calendar order and Mid-Day before Evening. Ball games draw on
// their drawing days; digit games draw every evening and on weekdays at mid-day. Rows without a
// valid date, or of an Instance the game does not know, count for nothing; an Instance matches
// without regard to letter case, as the lookups by date do.
QList<MissingDrawing> MissingDrawings(const GameDefinition& game, const QList<Drawing>& drawings);

} // namespace numora
