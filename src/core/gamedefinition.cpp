/*
 * Answers date questions about a game: which weekdays and which wrong-day message hold on a date,
 * and whether a last-drawn date shows as "Never". Weekdays and message are both looked up through
 * ChangeOn, so they come from the same change.
 */
#include "core/gamedefinition.h"

#include <QFileInfo>

namespace numora {

bool NeverCutoff::ShowsNever(const QDate& lastDrawn) const {
    const QDate cutoff = Date.isValid() ? Date : QDate(1899, 12, 30);
    if (!lastDrawn.isValid())
        return true;
    return StrictlyBefore ? lastDrawn < cutoff : lastDrawn <= cutoff;
}

int WeekdayNumber(const QDate& date) {
    // Qt counts Monday = 1 to Sunday = 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 % 7 + 1 = 7. An
    // invalid date has day 0 and also gives 1.
    return date.dayOfWeek() % 7 + 1;
}

namespace {
// The change in force on `date`, or none before the first one.
const DrawingDaysFrom* ChangeOn(const QList<DrawingDaysFrom>& changes, const QDate& date) {
    // The loop runs to the end so that the latest change already begun wins, which needs the list
    // oldest first. The result points into `changes` and must not outlive it.
    const DrawingDaysFrom* inForce = nullptr;
    for (const DrawingDaysFrom& change : changes)
        if (date >= change.From)
            inForce = &change;
    return inForce;
}
} // namespace

const QList<int>& GameDefinition::DrawingWeekdaysOn(const QDate& date) const {
    const DrawingDaysFrom* change = ChangeOn(DrawingDaysChanges, date);
    return change ? change->Weekdays : DrawingWeekdays;
}

bool GameDefinition::IsDrawingDay(const QDate& date) const {
    const QList<int>& weekdays = DrawingWeekdaysOn(date);
    return weekdays.isEmpty() || weekdays.contains(WeekdayNumber(date));
}

const QString& GameDefinition::WrongWeekdayMessageOn(const QDate& date) const {
    const DrawingDaysFrom* change = ChangeOn(DrawingDaysChanges, date);
    return change ? change->WrongWeekdayMessage : WrongWeekdayMessage;
}

QString GameDefinition::StoreFileName() const {
    return QFileInfo(DatabaseFile).completeBaseName() + QStringLiteral(".sqlite");
}

} // namespace numora
