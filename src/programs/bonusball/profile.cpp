#include "programs/definitions.h"
#include "programs/powerballperiods.h"
#include "programs/profileparts.h"
#include "programs/profiles.h"

namespace numora {

namespace {

using namespace profileparts;

GameDefinition Game() {
    GameDefinition d{};
    d.Program = ProgramId::Bonusball;
    d.ExecutableName = QStringLiteral("bonusball");
    d.GameName = QStringLiteral("Powerball");
    d.Family = GameFamily::BallGame;
    d.BallCount = 5;
    d.NumberMin = 1;
    d.NumberMax = 53;
    d.BonusMax = 42;
    d.DrawingWeekdays = {4, 7};
    d.Instances = {};
    d.DatabaseFile = QStringLiteral("Powerball.mdb");
    d.BackupFile = QStringLiteral("Powerball.bak");
    d.AppTitle = QStringLiteral("PowerBall");
    d.MainCaption = QStringLiteral("PowerBall");
    d.ResultsCaptionPrefix = QStringLiteral("PowerBall - Results thru ");
    d.WrongWeekdayMessage = QStringLiteral("You chose a date that wasn't a Wednesday or a Saturday\r\n"
                                           "      Please Click on the correct date in the calendar");
    d.Sort = SortVariant::RandomPivot;
    const NeverCutoff lists{QDate(1996, 9, 5), false};
    d.NeverCutoffs = {lists, lists, lists, lists, lists, {}};
    // The 5 of 49 drawings before the 5 of 53 ones fit its ranges, and its history holds both.
    d.Periods = Keeping(d.GameName, PowerballPeriods(),
                        {QStringLiteral("5 of 49 + 42"), QStringLiteral("5 of 53 + 42")});
    // Its game has ended: the public results of its whole history come with it.
    d.StarterHistory = QStringLiteral(":/numora/history/bonusball-1997-2005.csv");
    return d;
}

WindowTexts Window() {
    WindowTexts t;
    t.FormName = QStringLiteral("PBForm");
    t.History = QStringLiteral("Load History");
    t.HistoryTip = QStringLiteral("Load Previous Winners");
    t.StartTip = QStringLiteral("Start New Drawing Simulations");
    t.QuitTip = QStringLiteral("Stop PowerBall Drawing Simulations");
    t.ContinueTip = QStringLiteral("Pick up where you left off");
    t.QuickPickTip = QStringLiteral("Generate a QuickPick");
    t.SuperPick = QStringLiteral("Super Picks");
    t.SuperPickTip = QStringLiteral("Generate a SuperPick");
    t.Overdue = QStringLiteral("Overdue");
    t.OverdueTip = QStringLiteral("View Numbers that haven't been picked in a while");
    t.EnterResultsName = QStringLiteral("EnterResults");
    t.EnterResults = QStringLiteral("Enter Results");
    t.EnterResultsTip = QStringLiteral("Enter new drawing Results");
    t.SimulatorCaption = QStringLiteral("PB Simulator");
    t.PicksCaption = QStringLiteral("Generate Pick");
    t.EntryCaption = QStringLiteral("Add New Data");
    t.Headline = QStringLiteral("Top PowerBall Numbers Picked");
    t.Instruction = QStringLiteral("Click Load History to get started");
    t.Games = QStringLiteral("History Games:");
    t.ListTip = QStringLiteral("DoubleClick a number for more details");
    t.ImageTip = QStringLiteral("Click here to go to the CT Lottery Home Page");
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
    t.BonusListColumns = {{QStringLiteral("Powerball"), 3.3, false},
                          {QStringLiteral("Won"), 4.3, true},
                          {QStringLiteral("Last Date"), 2.7, false}};
    t.ListWidth = 2955;
    t.HelpPageName = QStringLiteral("NUMORA1.htm");
    return t;
}

BallGameTexts Ball() {
    BallGameTexts t;
    t.HistoryHeadline = QStringLiteral("Top Previous PowerBall Winners");
    t.HistoryInstruction = QStringLiteral("Previous Winners by Most Picked");
    t.OverdueHeadline = QStringLiteral("Numbers and PB Most Overdue");
    t.OverdueInstruction = QStringLiteral("Overdue Numbers History");
    t.GamesPrefix = QStringLiteral("History Games: ");
    t.SummaryTitle = QStringLiteral("Numbers Picked Info");
    t.BonusSummaryTitle = QStringLiteral("Powerball Numbers Picked Info");
    t.ViewGameWidth = 5775;
    t.ViewGameHeight = 2520;
    return t;
}

EntryDialogTexts Entry() {
    EntryDialogTexts t;
    t.Caption = QStringLiteral("Enter Drawing Results - PowerBall");
    t.CalendarCaption = QStringLiteral("Click on date of drawing below");
    t.BoxesCaption = QStringLiteral("Enter Winning PowerBall Numbers below");
    t.BoxCaptions = BallCaptions(5) << QStringLiteral("PB");
    for (int i = 1; i <= 4; ++i)
        t.BoxMessages << QStringLiteral("Ball # %1:  Only Numbers from 1 - 53 are allowed!").arg(i);
    t.BoxMessages << QStringLiteral("Ball # 5: Only Numbers from 1 - 53 are allowed!");
    t.BonusMessage = QStringLiteral("PowerBall: Only PowerBall Numbers from 1 - 42 are allowed!");
    t.ConfirmSentence = QStringLiteral("The drawing of {numbers} PB-{bonus}  for {date} has been added");
    t.NumberSeparator = QStringLiteral("-");
    t.BoxFontFamily = QStringLiteral("Arial");
    // Its History button comes back on only through its own history commands.
    t.EnablesHistory = false;
    t.LogoLinkTip = QStringLiteral("Click here to go to the CT Lottery Home Page");
    return t;
}

SearchDialogTexts Search() {
    SearchDialogTexts t;
    t.Caption = QStringLiteral("Search History for Winners by Date");
    t.CalendarCaption = QStringLiteral("Click on date to search");
    t.BoxesCaptionAtOpening = QStringLiteral("Here are the Winning PowerBall Numbers");
    t.BoxesCaptionFoundPrefix = QStringLiteral("Here are the Winning Numbers for:  ");
    t.CalendarNote = QStringLiteral("Drawings held on Wed and Sat");
    t.CalendarNoteName = QStringLiteral("Label9");
    t.BoxCaptions = Repeated(QString(), 5) << QStringLiteral("PB");
    t.LogoLinkTip = QStringLiteral("Click here to go to the CT Lottery Home Page");
    return t;
}

SimulatorProfile Simulator() {
    SimulatorProfile s;
    s.Headline = QStringLiteral("Top Numbers from Simulated Games");
    s.Instruction = QStringLiteral("Numbers sorted by most picked");
    s.Limit = 2100000001;
    s.LimitEveryDrawing = true;
    s.ResetGamesCaption = QStringLiteral("Game #:");
    s.KeepsSimRunning = true;
    s.RewritesLastDrawnTexts = true;
    return s;
}

PickTexts Picks() {
    PickTexts p;
    p.QuickHeadline = QStringLiteral("Here are your Quick Picks!");
    p.QuickInstruction = QStringLiteral("Quick Pick Numbers History");
    p.QuickGames = QStringLiteral("       Quick Pick");
    p.SuperHeadline = QStringLiteral("Here are your SuperPicks!");
    p.SuperInstruction = QStringLiteral("SuperPick Numbers History");
    p.SuperGames = QStringLiteral("       Super Pick");
    // During a run the counter keeps the run's count, marked as paused.
    p.PausedSuffix = QStringLiteral(" (Paused)");
    p.SuperBandLow = 18;
    p.SuperRandomFurther = true;
    p.SuperBonusBandLow = 14;
    return p;
}

} // namespace

const ProgramProfile& BonusballProfile() {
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

const GameDefinition& BonusballDefinition() {
    return BonusballProfile().Game;
}

} // namespace numora
