#pragma once

#include "core/gamedefinition.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace numora {

// Whether the command line asks for a ticket check (--check-tickets FILE), which runs without a
// window.
bool IsCheckTicketsCommand(const QStringList& arguments);

// Runs `--check-tickets FILE [--from DATE] [--to DATE] [--csv]` (arguments without the program
// name) against the drawing history in `dir`; FILE is read relative to `dir`. Prints the match
// table and each ticket's best match, or with --csv a row per ticket and match level that
// occurred. Returns 0 when every line of the file was a ticket, 1 when some lines were rejected
// (they are listed on `err`) and the good tickets were checked, 2 when nothing was checked (no
// tickets, no history, a bad date or option), with the reason on `err`.
int RunCheckTicketsCommand(const GameDefinition& game, const QStringList& arguments, const QDir& dir,
                           QTextStream& out, QTextStream& err);

// A date of the command line: yyyy-mm-dd, or the user's short date form.
std::optional<QDate> CommandLineDate(const QString& text);

} // namespace numora
