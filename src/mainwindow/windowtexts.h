#pragma once

#include <QList>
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
    QString PastYear;                // fourdigit
    QString CheckEntryTip;           // digit games
    QString EnterResultsName;        // the entry button's objectName
    QString EnterResults, EnterResultsTip;
    QString SimulatorCaption, PicksCaption, EntryCaption;
    QString Headline, Instruction, Games;
    QString ListTip;
    QString BonusCaption = QStringLiteral("PB"); // under the bonus ball of a ball game
    QString ImageTip;
    QString PrintMenuEntry, SearchMenu, SearchMenuEntry;
    // The objectName of the button that Esc clicks; empty for none.
    QString CancelButton;
    // Window and splash sizes in 1/1440 inch.
    int WindowWidth = 0, WindowHeight = 0;
    int SplashWidth = 0, SplashHeight = 0;
    bool CentreWindow = false;
    bool FocusHistoryAtLoad = true;

    // Ball games: the number lists' columns, each a divisor of the main list's width; the PowerBall
    // list, when there is one, takes its widths from the main list too.
    struct ListColumn {
        QString Header;
        double Divisor = 1;
        bool Centred = false;
    };
    QList<ListColumn> ListColumns;
    QList<ListColumn> BonusListColumns; // empty when the game has no PowerBall list
    int ListWidth = 0;                  // in 1/1440 inch, widened where a date needs more room

    // Digit games: the labels over the list, as objectName and text, left to right.
    struct Header {
        QString Name;
        QString Text;
        // The character column of the list's fixed-pitch lines where the heading starts; it spans
        // the columns up to the next heading. -1: the headings simply follow one another.
        int Column = -1;
    };
    QList<Header> ListHeaders;
    int LogoWidth = 0;        // pixels
    bool LogosFramed = false; // the logos sit in a frame of their own (Frame2)
    QString CopyrightNotice;  // a line under the panel (Label9); empty for none
    QString HelpPageName;     // the local help page the Help menu opens, looked up without regard to case
};

// Converts 1/1440-inch units to pixels at the 96 dpi the layouts were drawn for.
inline int UnitsToPixels(int units) {
    return units * 96 / 1440;
}

} // namespace numora
