#pragma once

#include "core/gamedefinition.h"

#include <QString>

namespace numora {

// The one home of the artwork's resource paths (resources/resources.qrc); every window that shows
// a picture asks here.

// The program's icon: a window icon, the splash and about windows, the digit games' second picture.
QString ProgramIconPath(const GameDefinition& game);
// The game's logo: the splash window, the main window and the date dialogs.
QString GameLogoPath(const GameDefinition& game);
// The suite's own logo on the about window.
QString SuiteLogoPath();

} // namespace numora
