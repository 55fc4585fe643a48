#pragma once

#include "mainwindow/programprofile.h"

namespace numora {

// Runs one program: the splash window, then the main window working in the current folder.
int RunProgram(const ProgramProfile& profile, int argc, char** argv);

} // namespace numora
