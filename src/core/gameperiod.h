#pragma once

#include "core/prizetable.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace numora {

// The weekdays a game draws on from a date on (Sunday = 1 ... Saturday = 7); empty means every day.
struct DrawingDays {
    QDate From;
    QList<int> Weekdays;
};

// A stretch of a game's history with one set of number ranges: a lottery that changes its matrix
// starts a new period, and the drawings of different periods do not mix in one set of statistics.
struct GamePeriod {
    QString Name; // short, for reports: "5 of 55 + 42"
    QDate First;  // first day; none when it reaches back to the game's start
    QDate Last;   // last day; none while it is still in force
    int BallCount = 0;
    int NumberMin = 1;
    int NumberMax = 0;
    int BonusMax = 0; // 0: no bonus ball
    // The drawing days in force, each from its date on, oldest first; the first entry holds from
    // the start of the period whatever its date. Empty: every day.
    QList<DrawingDays> Days;
    // The program of this suite that keeps this period's drawings, named in reports that leave
    // them out; empty when none does.
    QString KeptBy;
    // What a play cost and paid in this period; empty when no table is known.
    PrizeTable Prizes;

    bool Contains(const QDate& date) const;
    bool IsDrawingDay(const QDate& date) const;
    // "4/22/1992 to 10/31/1997", "from 10/7/2015", "until 8/31/2005"; empty when open at both ends.
    QString SpanText() const;
};

// The periods of a game's public history, oldest first, and the ones a program keeps. A program
// keeps the drawings of its own periods; a row of another period of the same game is left out of
// its history, and a date in no period at all is no drawing of the game.
struct GamePeriods {
    QString GameName;        // whose periods: "Powerball"
    QList<GamePeriod> Known; // oldest first; empty: one period, open at both ends, kept
    QStringList Kept;        // the Names of the periods this program keeps

    // The period a date falls in, or none.
    const GamePeriod* PeriodOf(const QDate& date) const;
    bool Keeps(const GamePeriod& period) const { return Known.isEmpty() || Kept.contains(period.Name); }
    bool IsEmpty() const { return Known.isEmpty(); }
};

// The periods `kept` (by name) of a game's table; the table stays whole for telling the others.
GamePeriods Keeping(const QString& gameName, QList<GamePeriod> table, QStringList kept);

} // namespace numora
