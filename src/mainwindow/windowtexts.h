#pragma once

#include "core/gamedefinition.h"

#include <QString>

namespace numora {

// The captions, tooltips and menu texts of one program's main window. An empty tooltip means none;
// an empty caption for an optional control means the program does not have it.
struct WindowTexts {
    QString FormName; // the main window's name: PBForm, CTP4Main, P3Form1, CTLOTTO, CTCash5
    QString History, HistoryTip;
    QString StartTip, QuitTip, ContinueTip;
    QString QuickPickTip;
    QString SuperPick, SuperPickTip; // ball games
    QString Overdue, OverdueTip;     // all ball games, threedigit
    QString CheckEntryTip;           // digit games
    QString EnterResults, EnterResultsTip;
    QString Frame1, Frame2, Frame3;
    QString Label7, Label8, Games;
    QString ListTip;
    QString ImageTip;
    QString PrintMenuEntry, SearchMenu, SearchMenuEntry;
    bool EnterResultsIsCommand3 = false; // threedigit names its entry button Command3
    // The button that Esc clicks: "SuperPick", "EnterResults", "Quit" or none.
    QString CancelButton;
    // Window and splash sizes in 1/1440 inch.
    int WindowWidth = 0, WindowHeight = 0;
    bool CentreWindow = false;
    bool FocusHistoryAtLoad = true;
};

const WindowTexts& WindowTextsFor(ProgramId program);

// Converts 1/1440-inch units to pixels at the 96 dpi the layouts were drawn for.
inline int UnitsToPixels(int units) {
    return units * 96 / 1440;
}

} // namespace numora
