#pragma once

#include "core/gamedefinition.h"
#include "core/gameperiod.h"
#include "prizes/odds.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <QString>
#include <QStringList>

#include <variant>

namespace numora {

using Real =
    boost::multiprecision::number<boost::multiprecision::cpp_bin_float<50>, boost::multiprecision::et_off>;

// What a ticket is worth is asked for one advertised jackpot and a few assumptions.
struct ValueAssumptions {
    qint64 JackpotCents = 0; // the advertised (annuity) jackpot
    Rational CashFactor = 1; // the share of it the cash option pays; 1 for the annuity
    Rational TaxRate = 0;    // taken from every prize, 0 to 1
    qint64 TicketsSold = 0;  // for the drawing, the player's own among them; 0 or 1: nobody shares
};

// Reads the command line's or the window's texts: the jackpot in dollars ("1,500,000,000", "$2.5",
// up to $100 billion), the cash factor (0 to 1, "0.49"), the tax rate in percent (0 to 100) and the
// tickets sold (a whole number, 0 or more). An empty text keeps the default. On bad input: a
// sentence saying what is wrong.
std::variant<ValueAssumptions, QString> ParseValueAssumptions(const QString& jackpot,
                                                              const QString& cashFactor,
                                                              const QString& taxPercent,
                                                              const QString& ticketsSold);

struct TicketValue {
    qint64 PriceCents = 0;
    Rational JackpotChance;    // 0 when the table has no jackpot
    bool Sharing = false;      // other tickets were sold that may share the jackpot
    Real JackpotShare = 1;     // the expected part of the jackpot a winning ticket keeps
    Real JackpotReturnCents;   // per ticket: chance x jackpot x cash factor x (1 - tax) x share
    Rational FixedReturnCents; // per ticket: the tiers with a set amount, after tax
    Real TotalReturnCents;
    // The smallest advertised jackpot, to the cent, at which the expected return reaches the price:
    // 0 when the set prizes alone reach it, -1 when no jackpot can (no jackpot tier, or all taxed away).
    qint64 BreakEvenCents = -1;
    QStringList LeftOut; // tiers not counted: shared or of unknown amount
};

// The expected return of one ticket of a ball game's period. The other tickets sold are taken as
// chosen at random, each winning the jackpot with its chance, so the number of other winners is
// binomial; a winner's expected share is E[1 / (1 + others)] = (1 - (1 - p)^n) / (n p) for n tickets.
TicketValue ValueOfTicket(const GamePeriod& period, const ValueAssumptions& assumptions);
// The expected return for a jackpot of `jackpotCents` with the rest of the assumptions as given.
Real ExpectedReturnCents(const TicketValue& value, const ValueAssumptions& assumptions, qint64 jackpotCents);

// The figures as lines of text, the last one the assumptions in a sentence.
QStringList TicketValueLines(const TicketValue& value, const ValueAssumptions& assumptions);

} // namespace numora
