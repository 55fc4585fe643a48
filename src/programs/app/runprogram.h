#pragma once

#include "mainwindow/programprofile.h"

#include <QByteArray>
#include <QList>

namespace numora {

// Runs one program: the splash window, then the main window working in the current folder.
int RunProgram(const ProgramProfile& profile, int argc, char** argv);
// The same with the arguments that make the command given apart (a program that reads some of them
// itself hands on the rest).
int RunProgram(const ProgramProfile& profile, int argc, char** argv, const QList<QByteArray>& arguments);
// The splash and main window, in an application already made.
int RunWindow(const ProgramProfile& profile);

} // namespace numora
