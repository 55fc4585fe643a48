#pragma once

#include "mainwindow/programprofile.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTextStream>

namespace numora {

// Whether the command line asks for a scripted import or export (--import FILE, --export FILE),
// which runs without any window.
bool IsHistoryCommand(const QStringList& arguments);

// Runs `--import FILE` or `--export FILE` (arguments without the program name) on the store in
// `dir` and writes the report to `out`. The import stores without asking. Returns the exit code:
// 0 every line imported or stored already (export: written), 1 some lines rejected and the good
// ones imported, 2 nothing imported or written, with a message that names the file.
int RunHistoryCommand(const ProgramProfile& profile, const QStringList& arguments, const QDir& dir,
                      const QDate& today, QTextStream& out);

} // namespace numora
