#pragma once

#include "core/daterange.h"
#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "core/prizetable.h"
#include "tickets/ticket.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace numora {

// How well a ticket matched one drawing, as a level: higher is better.
// Ball games: the main numbers matched, and in a game with a bonus ball whether the bonus matched
// too; level = matched * 2 + bonus there, = matched elsewhere. Digit games: 0 no match, 1 box (the
// same digits in another order), 2 straight (the same digits in the same order). Every drawing
// counts at exactly one level for a ticket.
int MatchLevelCount(const GameDefinition& game);
int MatchedNumbers(const GameDefinition& game, int level);
bool BonusMatched(const GameDefinition& game, int level);
// "straight", "box", "none" for the digit games; "3" or "3 + bonus" for the ball games.
QString MatchLevelName(const GameDefinition& game, int level);

// A drawing at a level some prize table pays for.
struct LevelHit {
    QDate Date;
    int Level = 0;
};

struct TicketOutcome {
    Ticket Played;
    std::vector<qint64> Drawings; // per level
    std::vector<QDate> LastDate;  // per level: the latest drawing at that level
    QList<LevelHit> Hits;         // oldest first: the drawings at levels that may pay a prize
    // The best level any drawing reached, and the latest drawing that reached it.
    int BestLevel() const;
    QDate BestDate() const { return LastDate[std::size_t(BestLevel())]; }
};

struct TicketCheckReport {
    QList<TicketOutcome> Tickets;
    std::vector<qint64> Totals; // per level, over all tickets
    qint64 DrawingsChecked = 0; // drawings within the range
    QDate FirstDate;            // of the drawings checked; null when there were none
    QDate LastDate;
    bool Cancelled = false;
    DigitPlay Play = DigitPlay::Straight; // digit games: how every ticket was played
    // What one ticket cost over the drawings checked, each at its period's price; drawings of a
    // period without a known price are counted apart.
    qint64 CostPerTicketCents = 0;
    qint64 DrawingsWithoutPrice = 0;
};

struct TicketCheckOptions {
    DateRange Range;
    DigitPlay Play = DigitPlay::Straight;
    const std::atomic<bool>* Cancel = nullptr;
    // Called with the tickets done so far, every few hundred tickets, from the checking thread.
    std::function<void(qsizetype done)> Progress;
};

// Compares every ticket with every drawing of the range. Numbers become bit masks first, so a
// ticket against a drawing is an AND and a count of bits.
TicketCheckReport CheckTickets(const GameDefinition& game, const QList<Ticket>& tickets,
                               const QList<Drawing>& drawings, const TicketCheckOptions& options = {});

// The table of the report as the window and the command line show it: a header row, then a row a
// level from the best down (ball games: matched numbers, with and without the bonus in columns).
QList<QStringList> MatchTable(const GameDefinition& game, const TicketCheckReport& report);
// A line a ticket: its numbers, its best level and the latest drawing date at it (no date when the
// best is the lowest level, no level either when no drawing was checked).
QList<QStringList> BestMatchRows(const GameDefinition& game, const TicketCheckReport& report);
// "Ticket,Matches,Bonus,Drawings,Prize,Amount" then a row per ticket and level that occurred, lowest
// level first; Prize names what the level paid (an amount, "Jackpot", "Shared", "Unknown"; more
// than one separated by "; " when periods differ), Amount adds up the set amounts won, in dollars.
QStringList MatchCsvLines(const GameDefinition& game, const TicketCheckReport& report);

// "3 tickets checked against 836 drawings from 1/3/2001 to 12/31/2005."
QString CheckSummary(const TicketCheckReport& report);

} // namespace numora
