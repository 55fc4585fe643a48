#pragma once

#include "core/gamedefinition.h"
#include "core/prizetable.h"
#include "tickets/ticketcheck.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <optional>

namespace numora {

// The levels of a check that some period's table pays for: their drawings are kept with their
// dates, so each can be priced by the table in force that day.
std::vector<bool> PayingLevels(const GameDefinition& game);

// The tier a ticket won at `level` on `date`, by the table of that day's period; none when the
// level pays nothing then or no table is known. Digit games: for the ticket's play.
std::optional<PrizeTier> TierWon(const GameDefinition& game, const Ticket& ticket, DigitPlay play,
                                 const QDate& date, int level);

struct PrizeWin {
    QDate Date;
    int Level = 0;
    PrizeTier Tier; // Kind Fixed: AmountCents was won; otherwise the amount is not known
};

// A ticket's money over the drawings of a check, or the sum of every ticket's.
struct TicketMoney {
    qint64 Drawings = 0;             // drawings played (the total: tickets x drawings)
    qint64 CostCents = 0;            // the price of each drawing played, by its period's table
    qint64 DrawingsWithoutPrice = 0; // played on days with no known table: not in CostCents
    qint64 WonCents = 0;             // the set amounts won
    qint64 WinsWithoutAmount = 0;    // jackpot, shared or unknown tiers won: not in WonCents
    QList<PrizeWin> Wins;            // every prize, oldest first (the total keeps none)

    qint64 NetCents() const { return WonCents - CostCents; }
};

struct TicketMoneyReport {
    QList<TicketMoney> Tickets; // in the order of the check's tickets
    TicketMoney Total;
};

TicketMoneyReport MoneyOf(const GameDefinition& game, const TicketCheckReport& report);

// A header row, a row a ticket and a total row: ticket, drawings, cost, won, net, and the prizes
// whose amount is not known.
QList<QStringList> MoneyRows(const GameDefinition& game, const TicketCheckReport& report,
                             const TicketMoneyReport& money);
// A header row (Date, Ticket, Tier, Prize), then every prize won, ticket by ticket, oldest first;
// a jackpot, shared or unknown prize is named as such.
QList<QStringList> WinRows(const GameDefinition& game, const TicketCheckReport& report,
                           const TicketMoneyReport& money);
// Every prize won, a line each: "1/5/2005  3 7 12 19 23 + 5  5 + bonus  Jackpot".
QStringList WinLines(const GameDefinition& game, const TicketCheckReport& report,
                     const TicketMoneyReport& money);
// "Cost $8, won $17 and 1 prize of unknown amount: net $9 plus that prize."
QString MoneySummary(const TicketMoney& total);

} // namespace numora
