#include "ballgame/drawingdetails.h"

#include "core/dates.h"

namespace numora {

namespace {
const QString kTitle = QStringLiteral("Winning Results for: ");
const QString kUnfilled = QStringLiteral("?");

int BoxCount(const GameDefinition& game) {
    return game.BallCount + (game.HasBonusBall() ? 1 : 0);
}

QString ValueText(const std::optional<int>& value) {
    return value ? QString::number(*value) : kUnfilled;
}
} // namespace

DrawingDetails EmptyDrawingDetails(const GameDefinition& game) {
    DrawingDetails details;
    details.Title = kTitle;
    for (int i = 0; i < BoxCount(game); ++i)
        details.Numbers << kUnfilled;
    return details;
}

std::optional<QDate> SelectedGameDate(const QString& selectedDate) {
    if (selectedDate.trimmed().isEmpty())
        return std::nullopt;
    const QDate date = ParseDateText(selectedDate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

DrawingDetails DetailsOf(const GameDefinition& game, const Drawing& drawing, const QString& selectedDate) {
    DrawingDetails details;
    details.Title = kTitle + selectedDate;
    for (int i = 0; i < game.BallCount; ++i)
        details.Numbers << ValueText(drawing.Ball[i]);
    if (game.HasBonusBall())
        details.Numbers << ValueText(drawing.PowerBall);
    return details;
}

} // namespace numora
