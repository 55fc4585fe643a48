#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace numora {

inline QString GameDateNotFoundText() {
    return QStringLiteral("Game date not found!");
}

// What the drawing window shows: its title and the number boxes Text1.. (with a bonus ball the
// last box is the PowerBall).
struct DrawingDetails {
    QString Title;
    QStringList Numbers;
    bool operator==(const DrawingDetails&) const = default;
};

// The window before any drawing was put into it.
DrawingDetails EmptyDrawingDetails(const GameDefinition& game);

// The date a clicked Last Date cell stands for; none when nothing was clicked or the cell is
// no date (such as "Never").
std::optional<QDate> SelectedGameDate(const QString& selectedDate);

// The drawing found for the selected date; the title repeats the cell text as the list showed it.
DrawingDetails DetailsOf(const GameDefinition& game, const Drawing& drawing, const QString& selectedDate);

} // namespace numora
