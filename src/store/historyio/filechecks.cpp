/*
 * Judges the drawings of a history file, singly and as a whole. PeriodRules checks one drawing
 * against the game as its period narrows it. FileShape tallies drawings together with the problem
 * found for each, from which IsOtherGame decides and Describe words the mismatch, so Add has to
 * run over the drawings before either is asked.
 */
#include "store/historyio/filechecks.h"

#include <QLocale>

#include <algorithm>

namespace numora {

namespace {
QString PluralDayName(int weekday) {
    // Sunday = 1 ... Saturday = 7; Qt counts Monday = 1 ... Sunday = 7.
    return QLocale(QLocale::English).standaloneDayName(weekday == 1 ? 7 : weekday - 1) + QLatin1Char('s');
}

// The weekdays 1 and 4 become "on Sundays and Wednesdays". The early return also keeps takeLast
// away from an empty list.
QString DaysText(const QList<int>& weekdays) {
    if (weekdays.isEmpty() || weekdays.size() == 7)
        return QStringLiteral("every day");
    QStringList names;
    for (int day : weekdays)
        names << PluralDayName(day);
    const QString last = names.takeLast();
    return QStringLiteral("on ") +
           (names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last);
}
} // namespace

void FileShape::Add(const GameDefinition& game, const Drawing& drawing,
                    const std::optional<DrawingProblem>& problem) {
    ++Checked;
    for (int i = 0; i < game.BallCount; ++i) {
        // A missing ball moves neither bound: Lowest falls back to itself and Highest to 0.
        Lowest = std::min(Lowest, drawing.Ball[i].value_or(Lowest));
        Highest = std::max(Highest, drawing.Ball[i].value_or(0));
    }
    HighestBonus = std::max(HighestBonus, drawing.PowerBall.value_or(0));
    ++Weekdays[std::size_t(WeekdayNumber(drawing.GameDate))];
    if (!problem)
        return;
    if (problem->Fault == DrawingFault::NotDrawingDay)
        ++DayFaults;
    else if (problem->Fault == DrawingFault::BallOutOfRange ||
             problem->Fault == DrawingFault::BonusOutOfRange)
        ++RangeFaults;
}

bool FileShape::IsOtherGame() const {
    const qint64 faults = RangeFaults + DayFaults;
    // 3 faults among 5 drawings mean another game (6 > 5), 3 among 6 do not.
    return faults >= 3 && faults * 2 > Checked;
}

QString FileShape::Describe(const GameDefinition& game) const {
    QString holds =
        QStringLiteral("it holds %1-number drawings of %2–%3").arg(game.BallCount).arg(Lowest).arg(Highest);
    QString keeps = QStringLiteral("this program keeps %1 of %2–%3")
                        .arg(game.GameName)
                        .arg(game.NumberMin)
                        .arg(game.NumberMax);
    if (game.HasBonusBall()) {
        holds += QStringLiteral(" and a bonus ball of 1–%1").arg(HighestBonus);
        keeps += QStringLiteral(" and a PowerBall of 1–%1").arg(game.BonusMax);
    }
    // Days are mentioned once a quarter of the drawings fall on wrong ones: 5 of 20 is enough, 4
    // is not.
    if (DayFaults * 4 >= Checked) {
        QList<int> seen;
        for (int day = 1; day <= 7; ++day)
            if (Weekdays[std::size_t(day)] > 0)
                seen << day;
        holds += QLatin1Char(' ') + DaysText(seen);
        keeps += QStringLiteral(" drawn ") + DaysText(game.DrawingWeekdays);
    }
    return holds + QStringLiteral("; ") + keeps;
}

PeriodRules::PeriodRules(const GameDefinition& game) : game_(game) {
    for (const GamePeriod& period : game.Periods.Known) {
        if (!game.Periods.Keeps(period))
            continue;
        // The ranges are intersected: a period of 1–39 in a game of 1–35 gives 1–35. The copy
        // keeps the game's drawing days, so Check has to ask the period about its own.
        GameDefinition narrowed = game;
        narrowed.NumberMin = qint16(std::max<int>(game.NumberMin, period.NumberMin));
        narrowed.NumberMax = qint16(std::min<int>(game.NumberMax, period.NumberMax));
        narrowed.BonusMax = qint16(std::min<int>(game.BonusMax, period.BonusMax));
        narrowed_.insert(period.Name, narrowed);
    }
}

const GameDefinition& PeriodRules::RulesOf(const GamePeriod* period) const {
    if (!period)
        return game_;
    // A period the constructor skipped has no entry and falls back to the game's own rules.
    const auto it = narrowed_.constFind(period->Name);
    return it == narrowed_.cend() ? game_ : *it;
}

// Stops at the first fault, so FileShape counts a drawing under one fault at most, and a wrong day
// hides a number out of range.
std::optional<DrawingProblem> PeriodRules::Check(const GamePeriod* period, const Drawing& drawing,
                                                 const QDate& today) const {
    if (drawing.GameDate > today)
        return DrawingProblem{DrawingFault::FutureDate};
    const bool drawingDay =
        game_.IsDrawingDay(drawing.GameDate) && (!period || period->IsDrawingDay(drawing.GameDate));
    if (!drawingDay)
        return DrawingProblem{DrawingFault::NotDrawingDay};
    return CheckDrawingNumbers(RulesOf(period), drawing);
}

} // namespace numora
