/*
 * Places a date in a game's history: whether a period covers it, whether the game draws that day
 * under the period's rules, and which known period it falls in. An invalid First or Last leaves
 * the period open at that end.
 */
#include "core/gameperiod.h"

#include "core/dates.h"
#include "core/gamedefinition.h"

namespace numora {

bool GamePeriod::Contains(const QDate& date) const {
    return date.isValid() && (!First.isValid() || date >= First) && (!Last.isValid() || date <= Last);
}

bool GamePeriod::IsDrawingDay(const QDate& date) const {
    const QList<int>* weekdays = nullptr;
    // Later entries replace earlier ones, so the list must stay oldest first; an entry without a
    // date applies whenever it is reached.
    for (const DrawingDays& days : Days)
        if (!weekdays || !days.From.isValid() || date >= days.From)
            weekdays = &days.Weekdays;
    return !weekdays || weekdays->isEmpty() || weekdays->contains(WeekdayNumber(date));
}

QString GamePeriod::SpanText() const {
    if (First.isValid() && Last.isValid())
        return QStringLiteral("%1 to %2").arg(DateText(First), DateText(Last));
    if (First.isValid())
        return QStringLiteral("from %1").arg(DateText(First));
    if (Last.isValid())
        return QStringLiteral("until %1").arg(DateText(Last));
    return {};
}

// The first match in table order wins. An invalid date gets null even where a period is open at
// both ends. The pointer refers into Known, so changing that list can invalidate it.
const GamePeriod* GamePeriods::PeriodOf(const QDate& date) const {
    for (const GamePeriod& period : Known)
        if (period.Contains(date))
            return &period;
    return nullptr;
}

GamePeriods Keeping(const QString& gameName, QList<GamePeriod> table, QStringList kept) {
    return GamePeriods{gameName, std::move(table), std::move(kept)};
}

} // namespace numora
