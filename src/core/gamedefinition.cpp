#include "core/gamedefinition.h"

#include "core/dates.h"

#include <QFileInfo>

namespace numora {

bool NeverCutoff::ShowsNever(const QDate& lastDrawn) const {
    const QDate cutoff = Date.isValid() ? Date : QDate(1899, 12, 30);
    if (!lastDrawn.isValid())
        return true;
    return StrictlyBefore ? lastDrawn < cutoff : lastDrawn <= cutoff;
}

int WeekdayNumber(const QDate& date) {
    return date.dayOfWeek() % 7 + 1;
}

bool GameDefinition::IsDrawingDay(const QDate& date) const {
    return DrawingWeekdays.isEmpty() || DrawingWeekdays.contains(WeekdayNumber(date));
}

QString GameDefinition::StoreFileName() const {
    return QFileInfo(DatabaseFile).completeBaseName() + QStringLiteral(".sqlite");
}

QString ResultsCaption(const GameDefinition& game, const QDate& lastGameDate) {
    return game.ResultsCaptionPrefix + DateText(lastGameDate);
}

} // namespace numora
