#pragma once

#include "core/gamedefinition.h"

#include <QString>
#include <QTextStream>

namespace numora {

// What `--odds` and `--jackpot` ask, as typed on the command line; an empty text was not given.
struct OddsRequest {
    bool ShowOdds = false;
    QString Jackpot;
    QString CashFactor;
    QString TaxPercent;
    QString TicketsSold;
};

// Prints the prize table and the exact odds of every tier of each period the program keeps and,
// for a jackpot, what one ticket of the latest period is worth. Returns 0 when done, 2 on bad input
// (a negative or absurd jackpot, a tax rate above 100 %, tickets sold below zero, assumptions
// without a jackpot, a jackpot for a game without one), with the reason on `err`.
int RunOddsCommand(const GameDefinition& game, const OddsRequest& request, QTextStream& out,
                   QTextStream& err);

// The lines of one period's table: a heading, a row a tier (tier, prize, odds, exact chance), the
// chance of any prize of each play, the sources and the table's note.
QStringList OddsLines(const GameDefinition& game, const GamePeriod& period);

} // namespace numora
