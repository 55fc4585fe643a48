#include "programs/definitions.h"
#include "programs/powerballperiods.h"
#include "programs/profileparts.h"
#include "programs/profiles.h"

namespace numora {

namespace {

using namespace profileparts;

// Today's Powerball, 5 of 69 and a Powerball of 26 since 10/7/2015: bonusball's game in every
// feature, with this game's numbers, drawing days and names.
GameDefinition Game() {
    GameDefinition d{};
    d.Program = ProgramId::Powerball;
    d.ExecutableName = QStringLiteral("powerball");
    d.GameName = QStringLiteral("Powerball");
    d.Family = GameFamily::BallGame;
    d.BallCount = 5;
    d.NumberMin = 1;
    d.NumberMax = 69;
    d.BonusMax = 26;
    d.DrawingWeekdays = {4, 7};
    d.WrongWeekdayMessage = QStringLiteral("You chose a date that wasn't a Wednesday or a Saturday\r\n"
                                           "      Please Click on the correct date in the calendar");
    // Monday drawings were added from 8/23/2021 on.
    d.DrawingDaysChanges = {
        {QDate(2021, 8, 23),
         {2, 4, 7},
         QStringLiteral("You chose a date that wasn't a Monday, a Wednesday or a Saturday\r\n"
                        "      Please Click on the correct date in the calendar")}};
    d.Instances = {};
    // Its own file, so that it never reads the 5 of 53 history of bonusball and bonusball never
    // reads its own.
    d.DatabaseFile = QStringLiteral("Powerball2015.sqlite");
    d.BackupFile = QStringLiteral("Powerball2015.bak");
    d.AppTitle = QStringLiteral("Powerball");
    d.MainCaption = QStringLiteral("Powerball — 5 of 69 + 1 of 26");
    d.ResultsCaptionPrefix = QStringLiteral("Powerball — 5 of 69 + 1 of 26 - Results thru ");
    d.Sort = SortVariant::RandomPivot;
    // Only a number that was never drawn shows "Never".
    d.NeverCutoffs = {};
    // An import keeps the drawings since the 5 of 69 matrix; older Powerball rows are left out.
    d.Periods = Keeping(d.GameName, PowerballPeriods(), {QStringLiteral("5 of 69 + 26")});
    return d;
}

WindowTexts Window() {
    WindowTexts t;
    t.FormName = QStringLiteral("PBForm");
    t.History = QStringLiteral("Load History");
    t.HistoryTip = QStringLiteral("Load Previous Winners");
    t.StartTip = QStringLiteral("Start New Drawing Simulations");
    t.QuitTip = QStringLiteral("Stop Powerball Drawing Simulations");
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
    t.Headline = QStringLiteral("Top Powerball Numbers Picked");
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
    t.HistoryHeadline = QStringLiteral("Top Previous Powerball Winners");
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
    t.Caption = QStringLiteral("Enter Drawing Results - Powerball");
    t.CalendarCaption = QStringLiteral("Click on date of drawing below");
    t.BoxesCaption = QStringLiteral("Enter Winning Powerball Numbers below");
    t.BoxCaptions = BallCaptions(5) << QStringLiteral("PB");
    for (int i = 1; i <= 4; ++i)
        t.BoxMessages << QStringLiteral("Ball # %1:  Only Numbers from 1 - 69 are allowed!").arg(i);
    t.BoxMessages << QStringLiteral("Ball # 5: Only Numbers from 1 - 69 are allowed!");
    t.BonusMessage = QStringLiteral("Powerball: Only Powerball Numbers from 1 - 26 are allowed!");
    t.ConfirmSentence = QStringLiteral("The drawing of {numbers} PB-{bonus}  for {date} has been added");
    t.NumberSeparator = QStringLiteral("-");
    t.BoxFontFamily = QStringLiteral("Arial");
    // As in bonusball, the History button comes back on only through its own history commands.
    t.EnablesHistory = false;
    t.LogoLinkTip = QStringLiteral("Click here to go to the CT Lottery Home Page");
    return t;
}

SearchDialogTexts Search() {
    SearchDialogTexts t;
    t.Caption = QStringLiteral("Search History for Winners by Date");
    t.CalendarCaption = QStringLiteral("Click on date to search");
    t.BoxesCaptionAtOpening = QStringLiteral("Here are the Winning Powerball Numbers");
    t.BoxesCaptionFoundPrefix = QStringLiteral("Here are the Winning Numbers for:  ");
    t.CalendarNote = QStringLiteral("Drawings held on Mon, Wed and Sat (Mon from 8/23/2021)");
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
    p.PausedSuffix = QStringLiteral(" (Paused)");
    // bonusball's rules over this game's pools: its bands of 16 positions sit in the middle of the
    // frequency orders (18..33 of 53, 14..29 of 42), so here 27..42 of 69 and 6..21 of 26; the
    // three further candidates are fresh numbers of 1-69.
    p.SuperBandLow = 27;
    p.SuperRandomFurther = true;
    p.SuperBonusBandLow = 6;
    return p;
}

} // namespace

const ProgramProfile& PowerballProfile() {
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

const GameDefinition& PowerballDefinition() {
    return PowerballProfile().Game;
}

} // namespace numora
