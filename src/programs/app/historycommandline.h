#pragma once

#include "mainwindow/programprofile.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QIODevice>
#include <QList>
#include <QStringList>
#include <QTextStream>

namespace numora {

// Whether the program opens its window: only when it is given no arguments at all. Anything else
// is a command (or a mistake, answered with the usage text), so a script never hangs on a window.
bool OpensWindow(const QList<QByteArray>& arguments);

// Where a command reads and writes besides the files it names.
struct CommandStreams {
    QTextStream& Out; // the report
    QTextStream& Err; // the usage text after a mistake
    QIODevice* In;    // what "--import -" reads; none where there is no standard input
};

// Runs the command line (arguments without the program name, as the system gave them: a file name
// need not be valid UTF-8) on the store in `dir`:
//   --import FILE [--verbose]   imports FILE ("-": standard input) without asking
//   --export FILE               writes the whole history to FILE
//   --help, --version
// Returns the exit code: 0 done (import: every drawing imported, stored already or of another
// period); 1 import: some drawings rejected or in conflict, or the backup could not be updated;
// 2 nothing imported or written, or a mistake in the arguments.
int RunHistoryCommand(const ProgramProfile& profile, const QList<QByteArray>& arguments, const QDir& dir,
                      const QDate& today, const CommandStreams& streams);
// The same with every text on `out` and no standard input.
int RunHistoryCommand(const ProgramProfile& profile, const QStringList& arguments, const QDir& dir,
                      const QDate& today, QTextStream& out);

// The usage text, one line each.
QStringList UsageText(const GameDefinition& game);

} // namespace numora
