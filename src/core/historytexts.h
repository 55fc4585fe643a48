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
// The File menu entry that reads a history file; messages that send the player there name it
// exactly as the menu shows it.
inline QString ImportHistoryMenuEntry() {
    return QStringLiteral("Import History...");
}

// What a history load says when the store holds no drawing it can count: the two ways to fill it.
inline QString EmptyHistoryMessage() {
    return QStringLiteral("The drawing history is empty. Use File > %1 to read a history file, or "
                          "Enter Results to add the drawings one by one.")
        .arg(ImportHistoryMenuEntry());
}

} // namespace numora
