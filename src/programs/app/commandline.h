#pragma once

#include "mainwindow/programprofile.h"
#include "prizes/prizecommand.h"
#include "programs/app/historycommands.h"
#include "tickets/ticketcommandline.h"
#include "update/updatecommand.h"
#include "wheels/wheelcommandline.h"
#include "wheels/wheelfilecheck.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <variant>

namespace numora {

struct HelpCommand {};
struct VersionCommand {};
// A command line that asks for nothing the program does, and why.
struct UsageError {
    QString Problem;
};

// What a command line asks for, each command with its request read and checked as far as the
// command line alone can tell.
using Command = std::variant<UsageError, HelpCommand, VersionCommand, ImportCommand, ExportCommand,
                             WheelCommand, CheckWheelRequest, TicketCheckCommand, UpdateRequest, OddsRequest>;

// Whether the program opens its window: only when it is given no arguments at all. Anything else is
// a command (or a mistake, answered with the usage text), so a script never hangs on a window.
bool OpensWindow(const QList<QByteArray>& arguments);

// Reads the arguments (without the program's name, as the system gave them: a file name need not
// be valid UTF-8). Every option takes its value as `--option value` or `--option=value`; --help
// wins over everything else, then --version.
Command ParseCommandLine(const GameDefinition& game, const QList<QByteArray>& arguments);

// The usage text: a line for the program, then every option the game offers with a line of help.
QString UsageText(const GameDefinition& game);

// Runs the command line on the store in `dir`. The work's own output goes to streams.Out, every
// message to streams.Err. Returns the exit code: 0 done, 1 the work failed or left something out,
// 2 a mistake in the arguments or nothing done.
int RunCommandLine(const ProgramProfile& profile, const QList<QByteArray>& arguments, const QDir& dir,
                   const QDate& today, const CommandStreams& streams);

} // namespace numora
