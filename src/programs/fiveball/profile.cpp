#include "prizes/prizetables.h"
#include "programs/definitions.h"
#include "programs/profileparts.h"
#include "programs/profiles.h"

namespace numora {

namespace {

using namespace profileparts;

GameDefinition Game() {
    GameDefinition d{};
    d.Program = ProgramId::Fiveball;
    d.ExecutableName = QStringLiteral("fiveball");
    d.GameName = QStringLiteral("Cash 5");
    d.Family = GameFamily::BallGame;
    d.BallCount = 5;
    d.NumberMin = 1;
    d.NumberMax = 35;
    d.BonusMax = 0;
    d.DrawingWeekdays = {};
    d.Instances = {};
    d.DatabaseFile = QStringLiteral("CTcash5.mdb");
    d.BackupFile = QString();
    d.AppTitle = QStringLiteral("CT Cash 5");
    d.MainCaption = QStringLiteral("CT Cash 5 Lottery");
    d.ResultsCaptionPrefix = QStringLiteral("CT Cash 5 - Results thru ");
    d.Sort = SortVariant::RandomPivot;
    // Only a number that was never drawn shows "Never".
    d.NeverCutoffs = {};
    d.Periods = OnlyPeriod(d, QStringLiteral("5 of 35"));
    d.Periods.Known.first().Prizes = CashFivePrizes5of35();
    return d;
}

WindowTexts Window() {
    WindowTexts t;
    t.FormName = QStringLiteral("CTCash5");
    t.History = QStringLiteral("Load History");
    t.HistoryTip = QStringLiteral("Load Past Winning history");
    t.StartTip = QStringLiteral("Begin Game Simulations");
    t.ContinueTip = QStringLiteral("Pick up where you left off");
    t.QuickPickTip = QStringLiteral("Generate your own Quick Pick");
    t.SuperPick = QStringLiteral("Super Picks");
    t.SuperPickTip = QStringLiteral("Generate a Super Pick");
    t.Overdue = QStringLiteral("Overdue #'s");
    t.OverdueTip = QStringLiteral("Show Numbers that are overdue");
    t.EnterResultsName = QStringLiteral("EnterResults");
    t.EnterResults = QStringLiteral("Enter Results");
    t.EnterResultsTip = QStringLiteral("Enter new drawing Results");
    t.SimulatorCaption = QStringLiteral("Cash5 Simulator");
    t.PicksCaption = QStringLiteral("Generate a Pick");
    t.EntryCaption = QStringLiteral("Update database");
    t.Headline = QStringLiteral("Top Cash 5 Numbers Picked");
    t.Instruction = QStringLiteral("Click Load History button to get started");
    t.Games = QStringLiteral("Total Games:");
    t.ListTip = QStringLiteral("DoubleClick a number for more details");
    t.ImageTip = QStringLiteral("Click here to go to Official CT Lottery Home Page");
    t.PrintMenuEntry = QStringLiteral("Print Winning Number Summary");
    t.SearchMenu = QStringLiteral("Search ");
    t.SearchMenuEntry = QStringLiteral("Get Results for a specific date");
    t.CancelButton = QStringLiteral("EnterResults");
    t.WindowWidth = 7740;
    t.WindowHeight = 6705;
    t.SplashWidth = 7380;
    t.SplashHeight = 2235;
    t.ListColumns = {{QStringLiteral("Number"), 3.8, false},
                     {QStringLiteral("Won"), 3.7, true},
                     {QStringLiteral("Last Date"), 2.7, true}};
    t.ListWidth = 3915;
    t.HelpPageName = QStringLiteral("numora1.htm");
    return t;
}

BallGameTexts Ball() {
    BallGameTexts t;
    t.HistoryHeadline = QStringLiteral("Top Previous Cash 5 Winners");
    t.HistoryInstruction = QStringLiteral("Numbers Sorted by Most Picked");
    t.OverdueHeadline = QStringLiteral("5 Numbers Most Overdue");
    t.OverdueInstruction = QStringLiteral("Overdue Numbers History");
    t.GamesPrefix = QStringLiteral("History Games: ");
    t.GamesGrouped = true;
    t.WonGrouped = true;
    t.OverdueDisablesItself = true;
    t.EnterShowsDrawing = true;
    t.SummaryTitle = QStringLiteral("Numbers Picked Summary from History Data");
    t.SummaryMostDrawnFirst = true;
    t.ViewGameWidth = 5730;
    t.ViewGameHeight = 2505;
    return t;
}

EntryDialogTexts Entry() {
    EntryDialogTexts t;
    t.Caption = QStringLiteral("Enter Drawing Results");
    t.CalendarCaption = QStringLiteral("Click on date of drawing below");
    t.BoxesCaption = QStringLiteral("Enter Winning Cash 5 Numbers below");
    t.BoxCaptions = BallCaptions(5);
    for (int i = 1; i <= 5; ++i)
        t.BoxMessages << QStringLiteral("Ball %1 Error: Only Numbers from 1 - 35 are allowed!").arg(i);
    t.ConfirmSentence = QStringLiteral("The drawing of: {numbers} for {date} has been added");
    t.NumberSeparator = QStringLiteral("-");
    t.BoxFontFamily = QStringLiteral("Arial");
    return t;
}

SearchDialogTexts Search() {
    SearchDialogTexts t;
    t.Caption = QStringLiteral("Search History for Winners by Date");
    t.CalendarCaption = QStringLiteral("Click on date to search");
    t.BoxesCaptionAtOpening = QStringLiteral("Here are the Winning Cash 5 Numbers below");
    t.BoxesCaptionFoundPrefix = QStringLiteral("Here are the Winning Numbers for:  ");
    t.CalendarNote = QStringLiteral("Drawings held Daily");
    t.CalendarNoteName = QStringLiteral("Label9");
    t.BoxCaptions = Repeated(QString(), 5);
    t.FutureDateIcon = MessageIcon::Information;
    t.EmptiesBoxesOnDateClick = true;
    t.LogoFramed = true;
    return t;
}

SimulatorProfile Simulator() {
    SimulatorProfile s;
    s.Headline = QStringLiteral("Top Winners in Simulations");
    s.Instruction = QStringLiteral("Cash 5 Simulations Results");
    s.WonGrouped = true;
    return s;
}

PickTexts Picks() {
    PickTexts p;
    p.QuickHeadline = QStringLiteral("Here are your Quick Picks!");
    p.QuickInstruction = QStringLiteral("QuickPick Numbers History");
    p.QuickGames = QStringLiteral("       Quick Pick");
    p.SuperHeadline = QStringLiteral("Here are your SuperPicks!");
    p.SuperInstruction = QStringLiteral("SuperPick Numbers History");
    p.SuperGames = QStringLiteral("       Super Pick");
    p.FocusPickButton = true;
    p.SuperBandLow = 10;
    return p;
}

} // namespace

const ProgramProfile& FiveballProfile() {
    static const ProgramProfile profile{.Game = Game(),
                                        .Window = Window(),
                                        .Ball = Ball(),
                                        .Digit = {},
                                        .Entry = Entry(),
                                        .Search = Search(),
                                        .Simulator = Simulator(),
                                        .Picks = Picks(),
                                        .Files = {}};
    return profile;
}

const GameDefinition& FiveballDefinition() {
    return FiveballProfile().Game;
}

} // namespace numora
