#pragma once

#include <QString>

namespace numora {

// What the ball-game analysis views show and do differently per program: texts, pictures and
// the few button rules that differ. Code reads these fields and never asks which program it is.
struct BallGameTexts {
    QString HistoryHeadline, HistoryInstruction; // headline and instruction line of the history view
    QString OverdueHeadline, OverdueInstruction; // ... and of the overdue view
    QString GamesPrefix;                         // drawing counter after a load
    bool GamesGrouped = false;                   // the counter in "###,###" rather than plain decimal
    bool WonGrouped =
        false; // the history list's "Won" cells in "#,###,###" (0 empty), else grouped with 0 shown
    bool OverdueDisablesItself = false;          // Overdue turns itself off until another view is shown
    bool EnterShowsDrawing = false;              // Enter in the number list does what a double-click does
    QString SummaryTitle;                        // first printed page
    bool SummaryMostDrawnFirst = false;          // printed rows from the most drawn number down
    QString BonusSummaryTitle;                   // the PowerBall page; empty when there is none
    QString BonusCaption = QStringLiteral("PB"); // under the bonus ball of the drawing's window
    int ViewGameWidth = 0, ViewGameHeight = 0;   // in 1/1440 inch
};

// Caption of the History button once the history has been loaded.
inline QString ShowHistoryCaption() {
    return QStringLiteral("Show History");
}

} // namespace numora
