#pragma once

#include "mainwindow/programprofile.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QIODevice>
#include <QTextStream>

namespace numora {

// Where a command reads and writes besides the files it names: the work's own output (a wheel, a
// ticket table) on Out, every message about the command and its work on Err.
struct CommandStreams {
    QTextStream& Out;
    QTextStream& Err;
    QIODevice* In; // what "--import -" reads; none where there is no standard input
};

// `--import FILE [--verbose]`; FILE "-" is standard input. The name stays the bytes it was given:
// it need not be valid UTF-8.
struct ImportCommand {
    QByteArray File;
    bool Verbose = false;
};

// `--export FILE`.
struct ExportCommand {
    QByteArray File;
};

// Imports the file into the store in `dir` without asking. Returns 0 when every drawing was
// imported, stored already or of another period; 1 when some drawings were rejected or in conflict,
// or the backup could not be updated; 2 when nothing was imported.
int RunImportCommand(const ProgramProfile& profile, const ImportCommand& command, const QDir& dir,
                     const QDate& today, const CommandStreams& streams);
// Writes the whole history to the file as CSV. Returns 0 when written, 2 when nothing was written.
int RunExportCommand(const ProgramProfile& profile, const ExportCommand& command, const QDir& dir,
                     const CommandStreams& streams);

} // namespace numora
