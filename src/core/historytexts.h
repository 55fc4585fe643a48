#pragma once

#include "core/gamedefinition.h"

#include <QDate>
#include <QString>

namespace numora {

// Texts both game families show about a loaded history.

// The main window's caption once a history is loaded: the game's prefix and its last drawing date.
QString ResultsCaption(const GameDefinition& game, const QDate& lastGameDate);
// The status bar's first and third panels.
QString FirstGameText(const QDate& firstGameDate);
QString LastGameText(const QDate& lastGameDate);
// Asked before a printout.
QString PrintSummaryQuestion();

} // namespace numora
