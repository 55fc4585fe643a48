#include "programs/numora/gameprofile.h"

#include "programs/profileparts.h"

namespace numora {

namespace {

using namespace profileparts;

WindowTexts Window(const GameDefinition& g) {
    WindowTexts t;
    t.FormName = QStringLiteral("GameForm");
    t.History = QStringLiteral("History");
    t.HistoryTip = QStringLiteral("Load the drawings of %1").arg(g.GameName);
    t.StartTip = QStringLiteral("Start simulated drawings of %1").arg(g.GameName);
    t.QuitTip = QStringLiteral("Stop the simulation and show its results");
    t.ContinueTip = QStringLiteral("Go on with the simulation");
    t.QuickPickTip = QStringLiteral("Generate a Quick Pick");
    t.SuperPick = QStringLiteral("Super Picks");
    t.SuperPickTip = QStringLiteral("Generate a Super Pick");
    t.Overdue = QStringLiteral("Overdue");
    t.OverdueTip = QStringLiteral("See the numbers that have not been drawn in a while");
    t.CheckEntryTip = QStringLiteral("Check a number against the history");
    t.EnterResultsName = QStringLiteral("EnterResults");
    t.EnterResults = QStringLiteral("Enter Results");
    t.EnterResultsTip = QStringLiteral("Enter the numbers of a new drawing");
    t.SimulatorCaption = QStringLiteral("Simulator");
    t.PicksCaption = QStringLiteral("Picks");
    t.EntryCaption = QStringLiteral("New drawings");
    t.Headline = QStringLiteral("Top %1 Numbers").arg(g.GameName);
    t.BonusCaption = g.BonusName;
    t.Instruction = QStringLiteral("Click History to get started");
    t.Games = QStringLiteral("Drawings:");
    t.ListTip = QStringLiteral("Double-click a number for more details");
    t.ImageTip = g.GameName;
    t.PrintMenuEntry = QStringLiteral("Print Winning Number Summary");
    t.SearchMenu = QStringLiteral("Search");
    t.SearchMenuEntry = QStringLiteral("Get results for a specific date");
    t.CancelButton = QStringLiteral("SuperPick");
    t.WindowWidth = 8775;
    t.WindowHeight = 6810;
    t.SplashWidth = 7380;
    t.SplashHeight = 2355;
    t.CentreWindow = true;
    t.ListColumns = {{QStringLiteral("Number"), 3.7, false},
                     {QStringLiteral("Won"), 3.8, true},
                     {QStringLiteral("Last Date"), 2.8, false}};
    if (g.HasBonusBall())
        t.BonusListColumns = {{g.BonusName, 3.3, false},
                              {QStringLiteral("Won"), 4.3, true},
                              {QStringLiteral("Last Date"), 2.7, false}};
    t.ListWidth = 2955;
    t.HelpPageName = QStringLiteral("numora1.htm");
    return t;
}

BallGameTexts Ball(const GameDefinition& g) {
    BallGameTexts t;
    t.HistoryHeadline = QStringLiteral("Top Previous %1 Winners").arg(g.GameName);
    t.HistoryInstruction = QStringLiteral("Numbers sorted by most drawn");
    t.OverdueHeadline = QStringLiteral("%1 Numbers Most Overdue").arg(g.GameName);
    t.OverdueInstruction = QStringLiteral("Overdue Numbers History");
    t.GamesPrefix = QStringLiteral("Drawings: ");
    t.WonGrouped = true;
    t.SummaryTitle = QStringLiteral("%1 Numbers Drawn").arg(g.GameName);
    if (g.HasBonusBall())
        t.BonusSummaryTitle = QStringLiteral("%1 Numbers Drawn").arg(g.BonusName);
    t.BonusCaption = g.BonusName;
    t.ViewGameWidth = 5775;
    t.ViewGameHeight = 2520;
    return t;
}

EntryDialogTexts Entry(const GameDefinition& g) {
    EntryDialogTexts t;
    t.Caption = QStringLiteral("Enter Drawing Results - %1").arg(g.GameName);
    t.CalendarCaption = QStringLiteral("Click on the date of the drawing");
    t.BoxesCaption = QStringLiteral("Enter the winning %1 numbers").arg(g.GameName);
    t.BoxCaptions = BallCaptions(g.BallCount);
    t.BoxMessages =
        Repeated(QStringLiteral("Only numbers from %1 - %2 are allowed!").arg(g.NumberMin).arg(g.NumberMax),
                 g.BallCount);
    if (g.HasBonusBall()) {
        t.BoxCaptions << g.BonusName;
        t.BonusMessage =
            QStringLiteral("%1: only numbers from 1 - %2 are allowed!").arg(g.BonusName).arg(g.BonusMax);
        t.ConfirmSentence =
            QStringLiteral("The drawing of {numbers} %1 {bonus} for {date} has been added").arg(g.BonusName);
    } else {
        t.ConfirmSentence = QStringLiteral("The drawing of {numbers} for {date} has been added");
    }
    t.NumberSeparator = QStringLiteral("-");
    t.BoxFontFamily = QStringLiteral("Arial");
    return t;
}

SearchDialogTexts Search(const GameDefinition& g) {
    SearchDialogTexts t;
    t.Caption = QStringLiteral("Search the %1 History by Date").arg(g.GameName);
    t.CalendarCaption = QStringLiteral("Click on a date to search");
    t.BoxesCaptionAtOpening = QStringLiteral("Here are the winning %1 numbers").arg(g.GameName);
    t.BoxesCaptionFoundPrefix = QStringLiteral("Here are the winning numbers for:  ");
    t.CalendarNoteName = QStringLiteral("Label9");
    t.BoxCaptions = Repeated(QString(), g.BallCount);
    if (g.HasBonusBall())
        t.BoxCaptions << g.BonusName;
    return t;
}

SimulatorProfile Simulator() {
    SimulatorProfile s;
    s.Headline = QStringLiteral("Top Numbers from Simulated Drawings");
    s.Instruction = QStringLiteral("Numbers sorted by most drawn");
    s.WonGrouped = true;
    return s;
}

// The Super Pick bands sit in the middle of the frequency order, 16 positions wide where the pool
// allows it, as the compiled games' bands do.
int MiddleBand(int pool) {
    return pool > 16 ? (pool - 16) / 2 + 1 : 1;
}

PickTexts Picks(const GameDefinition& g) {
    PickTexts p;
    p.QuickHeadline = QStringLiteral("Here are your Quick Picks!");
    p.QuickInstruction = QStringLiteral("Quick Pick Numbers History");
    p.QuickGames = QStringLiteral("       Quick Pick");
    p.SuperHeadline = QStringLiteral("Here are your Super Picks!");
    p.SuperInstruction = QStringLiteral("Super Pick Numbers History");
    p.SuperGames = QStringLiteral("       Super Pick");
    p.SuperBandLow = MiddleBand(g.NumberMax);
    if (g.HasBonusBall())
        p.SuperBonusBandLow = MiddleBand(g.BonusMax);
    return p;
}

} // namespace

ProgramProfile GameFileProfile(const GameFile& file) {
    const GameDefinition& g = file.Game;
    return ProgramProfile{.Game = g,
                          .Window = Window(g),
                          .Ball = Ball(g),
                          .Digit = {},
                          .Entry = Entry(g),
                          .Search = Search(g),
                          .Simulator = Simulator(),
                          .Picks = Picks(g),
                          .Files = {}};
}

} // namespace numora
