#pragma once

#include <QString>
#include <QStringList>

namespace numora {

// Where the help page is looked for, first match wins: beside the program (a build tree), in the
// data folder of an installation found from the program's own folder (so a moved installation
// still finds it), then in the data folder the build was configured to install to.
QStringList HelpPageFolders(const QString& programFolder);

// The path of the page `name` in the first folder that holds it, matched without regard to letter
// case like every file name of the suite; empty when none does.
QString FindHelpPage(const QStringList& folders, const QString& name);

// What the player reads when the page is in none of the folders.
QString MissingHelpPageMessage(const QString& name, const QStringList& folders);

} // namespace numora
