#pragma once

#include "core/gamedefinition.h"
#include "tickets/ticket.h"

#include <QDir>
#include <QIODevice>
#include <QList>
#include <QString>

namespace numora {

// A line of a tickets file that was not used, and why.
struct RejectedTicketLine {
    int Line = 0; // 1-based
    QString Text; // its start, as read
    QString Reason;

    bool operator==(const RejectedTicketLine&) const = default;
};

struct TicketFile {
    QList<Ticket> Tickets;
    QList<RejectedTicketLine> Rejected;
    bool HeaderSkipped = false;
    // More tickets than MaxTickets: the first MaxTickets were kept, the rest not read.
    bool Truncated = false;
};

// The most tickets a list holds: a million checks of each drawing are still quick, and a file of
// any size is read in bounded memory.
constexpr int MaxTickets = 100000;

// Reads a tickets file: one ticket a line, fields separated by commas, spaces or tabs, the bonus
// number last in games that have one, the digits as one number in digit games. Blank lines are
// passed over; a first line that holds letters is a header and skipped; every other line that is
// not a good ticket is rejected with its number and reason, and the good ones are kept.
TicketFile ReadTickets(const GameDefinition& game, QIODevice& device);
TicketFile ReadTicketsFile(const GameDefinition& game, const QString& path, QString* error = nullptr);

// One ticket a line as ReadTickets reads it back; false when the device did not take it all.
bool WriteTickets(const GameDefinition& game, const QList<Ticket>& tickets, QIODevice& device);
// Writes the whole file or leaves the old one as it was; the error says why not.
bool WriteTicketsFile(const GameDefinition& game, const QList<Ticket>& tickets, const QString& path,
                      QString* error = nullptr);

// Where the tickets are kept unless the player says otherwise: beside the drawing history, named
// after it ("Powerball tickets.csv").
QString DefaultTicketsPath(const GameDefinition& game, const QDir& dataDir);

// "Line 4: the number 7 is given twice (7 7 12 19 23)".
QString RejectedTicketText(const RejectedTicketLine& rejected);

// What reading tickets from `source` gave, for a message: how many were read, and the lines that
// were not used with their reasons (the first MaxListedRejections of them).
QString TicketReadReport(const TicketFile& file, const QString& source);
constexpr int MaxListedRejections = 20;

} // namespace numora
