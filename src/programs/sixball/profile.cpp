#include "prizes/prizetables.h"
#include "programs/definitions.h"
#include "programs/profileparts.h"
#include "programs/profiles.h"

namespace numora {

namespace {

using namespace profileparts;

GameDefinition Game() {
    GameDefinition d{};
    d.Program = ProgramId::Sixball;
    d.ExecutableName = QStringLiteral("sixball");
    d.GameName = QStringLiteral("Lotto Classic");
    d.Family = GameFamily::BallGame;
    d.BallCount = 6;
    d.NumberMin = 1;
    d.NumberMax = 44;
    d.BonusMax = 0;
    d.DrawingWeekdays = {3, 6};
    d.Instances = {};
    d.DatabaseFile = QStringLiteral("CTLotto.mdb");
    d.BackupFile = QStringLiteral("ctlotto.bak");
    d.AppTitle = QStringLiteral("CT Lotto Classic");
    d.MainCaption = QStringLiteral("CT Classic Lotto");
    d.ResultsCaptionPrefix = QStringLiteral("CT Classic Lotto - Results thru ");
    d.WrongWeekdayMessage = QStringLiteral("You chose a date that wasn't a Tuesday or a Friday\r\n"
                                           "  Please Click on the correct date in the Calendar");
    d.Sort = SortVariant::RandomPivot;
    // Only a number that was never drawn shows "Never".
    d.NeverCutoffs = {};
    d.Periods = OnlyPeriod(d, QStringLiteral("6 of 44"));
    d.Periods.Known.first().Prizes = LottoPrizes6of44();
    return d;
}

WindowTexts Window() {
    WindowTexts t;
    t.FormName = QStringLiteral("CTLOTTO");
    t.History = QStringLiteral("Lotto History");
    t.HistoryTip = QStringLiteral("Get or show Previous winning history");
    t.StartTip = QStringLiteral("Start the Lotto Games Simulator");
    t.QuitTip = QStringLiteral("Stop Simulator and show results");
    t.ContinueTip = QStringLiteral("Pick up simulation where you left off");
    t.QuickPickTip = QStringLiteral("Generate your own QuickPick");
    t.SuperPick = QStringLiteral("Super Picks");
    t.SuperPickTip = QStringLiteral("Get a SuperPick");
    t.Overdue = QStringLiteral("Overdue");
    t.OverdueTip = QStringLiteral("See numbers that haven't won in a while");
    t.EnterResultsName = QStringLiteral("EnterResults");
    t.EnterResults = QStringLiteral(" Enter Results");
    t.EnterResultsTip = QStringLiteral("Add new drawing results to the database");
    t.SimulatorCaption = QStringLiteral("Simulate Games");
    t.PicksCaption = QStringLiteral(" Generate Picks");
    t.EntryCaption = QStringLiteral("Update database");
    t.Headline = QStringLiteral("Top 6 CT Lotto Numbers Picked");
    t.Instruction = QStringLiteral("Click History button to get started");
    t.Games = QStringLiteral("History Drawings:");
    t.ListTip = QStringLiteral("DoubleClick a number for more details");
    t.ImageTip = QStringLiteral("Click here to go to Official CT Lottery Home Page");
    t.PrintMenuEntry = QStringLiteral("Print Winning Number Summary");
    t.SearchMenu = QStringLiteral("Search");
    t.SearchMenuEntry = QStringLiteral("Get results for a specific date");
    t.CancelButton = QStringLiteral("SuperPick");
    t.WindowWidth = 7920;
    t.WindowHeight = 6945;
    t.SplashWidth = 7380;
    t.SplashHeight = 2235;
    t.FocusHistoryAtLoad = false;
    t.ListColumns = {{QStringLiteral("Number"), 3.8, false},
                     {QStringLiteral("Won"), 3.7, true},
                     {QStringLiteral("Last Date"), 2.7, true}};
    t.ListWidth = 3915;
    t.HelpPageName = QStringLiteral("numora1.htm");
    return t;
}

BallGameTexts Ball() {
    BallGameTexts t;
    t.HistoryHeadline = QStringLiteral("Top Previous CT Lotto Winners");
    t.HistoryInstruction = QStringLiteral("Numbers Sorted by Most Picked");
    t.OverdueHeadline = QStringLiteral("6 Numbers Most Overdue");
    t.OverdueInstruction = QStringLiteral("Overdue Numbers History");
    t.GamesPrefix = QStringLiteral("History Drawings: ");
    t.WonGrouped = true;
    t.SummaryTitle = QStringLiteral("Numbers Picked Summary from History Data");
    t.ViewGameWidth = 5745;
    t.ViewGameHeight = 2610;
    return t;
}

EntryDialogTexts Entry() {
    EntryDialogTexts t;
    t.Caption = QStringLiteral("Enter Drawing Results");
    t.CalendarCaption = QStringLiteral("Click on date of drawing below");
    t.BoxesCaption = QStringLiteral("Enter Winning CT Lotto Numbers below");
    t.BoxCaptions = BallCaptions(6);
    t.BoxMessages = Repeated(QStringLiteral("Only Numbers from 1 - 44 are allowed!"), 6);
    t.ConfirmSentence = QStringLiteral("The drawing of {numbers} for {date} has been added");
    t.NumberSeparator = QStringLiteral("-");
    t.BoxFontFamily = QStringLiteral("Arial");
    return t;
}

SearchDialogTexts Search() {
    SearchDialogTexts t;
    t.Caption = QStringLiteral("Search History for Winners by Date");
    t.CalendarCaption = QStringLiteral("Click on date to search");
    t.BoxesCaptionAtOpening = QStringLiteral("Here are the Winning Lotto Numbers below");
    t.BoxesCaptionFoundPrefix = QStringLiteral("Here are the Winning Numbers for:  ");
    t.CalendarNote = QStringLiteral("Drawings held on Tues and Fri");
    t.CalendarNoteName = QStringLiteral("Label9");
    t.BoxCaptions = Repeated(QString(), 6);
    t.WrongWeekdayIcon = MessageIcon::Information;
    t.LogoFramed = true;
    return t;
}

SimulatorProfile Simulator() {
    SimulatorProfile s;
    s.Headline = QStringLiteral("Top Winners from Simulations");
    s.Instruction = QStringLiteral("Lotto Simulations Results");
    s.WonGrouped = true;
    return s;
}

PickTexts Picks() {
    PickTexts p;
    p.QuickHeadline = QStringLiteral("Here are your Quick Picks!");
    p.QuickInstruction = QStringLiteral("History details for your QuickPick");
    p.QuickGames = QStringLiteral("        Quick Pick");
    p.SuperHeadline = QStringLiteral("Here are your SuperPicks!");
    p.SuperInstruction = QStringLiteral("SuperPick Numbers History");
    p.SuperGames = QStringLiteral("      Super Pick");
    p.FocusPickButton = true;
    p.SuperBandLow = 14;
    return p;
}

} // namespace

const ProgramProfile& SixballProfile() {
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

const GameDefinition& SixballDefinition() {
    return SixballProfile().Game;
}

} // namespace numora
