#pragma once

#include "core/gamedefinition.h"
#include "tickets/ticket.h"

#include <QDir>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>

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
    // The first MaxKeptRejections lines that were not used; RejectedCount counts them all.
    QList<RejectedTicketLine> Rejected;
    qint64 RejectedCount = 0;
    bool HeaderSkipped = false;
    // More tickets than MaxTickets: the first MaxTickets were kept, the rest not read.
    bool Truncated = false;
    // Why the file was not read to its end and nothing of it is used: it is no text file, or
    // endless (a bound of InputLimits, or MaxTicketFileBytes). Empty when it was read.
    QString Fatal;
};

// The most tickets a list holds: a million checks of each drawing are still quick, and a file of
// any size is read in bounded memory.
constexpr int MaxTickets = 100000;
// How many rejected lines a TicketFile keeps with their text, so a file of garbage makes a report
// of bounded size.
constexpr int MaxKeptRejections = 1000;
// The most bytes read from a tickets file: MaxTickets tickets take about 4 MB even with blanks
// and quotes around every number.
constexpr qint64 MaxTicketFileBytes = 8 * 1024 * 1024;

// Hears of every line that is not used, however many, as it is found.
using TicketRejectionSink = std::function<void(const RejectedTicketLine&)>;

// Reads a tickets file: one ticket a line, fields separated by commas, spaces or tabs, the bonus
// number last in games that have one, the digits as one number in digit games. Blank lines are
// passed over; a first line that holds letters is a header and skipped; every other line that is
// not a good ticket is rejected with its number and reason, and the good ones are kept. A file that
// is not text or does not end within MaxTicketFileBytes gives no ticket and a Fatal reason.
TicketFile ReadTickets(const GameDefinition& game, QIODevice& device,
                       const TicketRejectionSink& everyRejection = {});
TicketFile ReadTicketsFile(const GameDefinition& game, const QString& path, QString* error = nullptr,
                           const TicketRejectionSink& everyRejection = {});

// One ticket a line as ReadTickets reads it back; false when the device did not take it all.
bool WriteTickets(const GameDefinition& game, const QList<Ticket>& tickets, QIODevice& device);
// Writes the whole file or leaves the old one as it was; the error says why not.
bool WriteTicketsFile(const GameDefinition& game, const QList<Ticket>& tickets, const QString& path,
                      QString* error = nullptr);

// Where the tickets are kept unless the player says otherwise: beside the drawing history, named
// after it ("Powerball tickets.csv").
QString DefaultTicketsPath(const GameDefinition& game, const QDir& dataDir);

// "Line 4: the number 7 is given twice (7 7 12 19 23)", control characters of the file shown
// escaped (\x1b).
QString RejectedTicketText(const RejectedTicketLine& rejected);

// What reading tickets from `source` gave, for a message: how many were read, and the lines that
// were not used with their reasons (the first MaxListedRejections of them).
QString TicketReadReport(const TicketFile& file, const QString& source);
constexpr int MaxListedRejections = 20;

} // namespace numora
