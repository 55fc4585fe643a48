#pragma once

#include "core/gamedefinition.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace numora {

// One ticket the player plays. Ball games: the main numbers in ascending order (the order they were
// written in does not matter to a match) and, in a game with a bonus ball, the bonus number when
// the ticket has one. Digit games: the digits in the order they are played.
struct Ticket {
    QList<int> Numbers;
    std::optional<int> Bonus;

    bool operator==(const Ticket&) const = default;
};

// The ticket of a pick: its numbers (ball games: sorted), or its digits in the order drawn.
Ticket TicketOfPick(const GameDefinition& game, QList<int> numbers, std::optional<int> bonus);

// A ticket from the fields of one line or box: the game's rules of Enter Results (every number in
// the pool, no number twice, the bonus number in its own pool), or why not, in a short sentence.
// Ball games take BallCount numbers, then the bonus number last in a game that has one (it may be
// left out); digit games take the digits as one number of BallCount digits ("0427").
// A digit game's ticket as an example for the player: "0427" in a game of 4 digits, "27" of 2.
QString DigitTicketExample(int digits);

std::variant<Ticket, QString> ParseTicket(const GameDefinition& game, const QStringList& fields);
// The same from a line of text whose fields are separated by commas, spaces or tabs; a field may
// stand in double quotes.
std::variant<Ticket, QString> ParseTicketLine(const GameDefinition& game, const QString& line);
QStringList TicketFields(const QString& line);

// "3 7 12 19 23 5": the numbers joined by spaces, the bonus last; digit games "0427".
QString TicketText(const GameDefinition& game, const Ticket& ticket);
// For lists on the screen: "3 7 12 19 23 + 5", so the bonus number stands apart; digit games "0427".
QString TicketDisplayText(const GameDefinition& game, const Ticket& ticket);
// The same as a line of a tickets file: fields joined by commas ("3,7,12,19,23,5"; "0427").
QString TicketFileLine(const GameDefinition& game, const Ticket& ticket);

} // namespace numora
