#pragma once

#include <QString>
#include <QtGlobal>

namespace numora {

// What one program's simulator does differently from the others, as plain data.
struct SimulatorProfile {
    QString Headline, Instruction; // headline and instruction line after Stop
    // The run ends by itself at this count. Tested after every drawing, or only when the count is a
    // multiple of 1000 (so a run then ends exactly on that boundary).
    qint32 Limit = 2100000000;
    bool LimitEveryDrawing = false;
    QString ResetGamesCaption;             // the Games caption a reset sets; empty leaves it alone
    bool KeepsSimRunning = false;          // SimRunning is set by Start and cleared by Stop
    bool StartEnabledWhileRunning = false; // a press during a run goes on with the same run
    bool RewritesLastDrawnTexts = false;   // Stop replaces the lists' remembered Last Date texts
    bool WonGrouped = false; // ball lists: the count cell in "#,###,###" (0 empty), else grouped with 0 shown
    // Digit result lines: spaces before the number, between number and count, and before the date.
    int Lead = 0, Gap1 = 0, Gap2 = 0;
};

} // namespace numora
