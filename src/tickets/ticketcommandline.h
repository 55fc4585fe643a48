#pragma once

#include "core/daterange.h"
#include "core/gamedefinition.h"

#include <QDir>
#include <QIODevice>
#include <QString>
#include <QTextStream>

namespace numora {

// `--check-tickets FILE [--from DATE] [--to DATE] [--csv]`, as the command line's front end has
// read it. FILE is read relative to the folder of the history; "-" is standard input.
struct TicketCheckCommand {
    QString File;
    DateRange Range;
    bool Csv = false;
};

// Checks the tickets against the drawing history in `dir`. Prints the match table, each ticket's
// best match and its money (cost, prizes won, net; digit tickets as straight plays), or with Csv a
// row per ticket and match level that occurred. Returns 0 when every line of the file was a ticket,
// 1 when some lines were rejected (the first MaxKeptRejections are listed on `err`, and when there
// are more, all of them up to a bound in FILE.rejected.txt) and the good tickets were checked, 2
// when nothing was checked (no tickets, no history, a file that is no text or does not end, a range
// that ends before it begins), with the reason on `err`. `in` is what "-" reads; none where there is
// no standard input.
int RunCheckTicketsCommand(const GameDefinition& game, const TicketCheckCommand& command, const QDir& dir,
                           QTextStream& out, QTextStream& err, QIODevice* in = nullptr);

} // namespace numora
