#include "prizes/prizetables.h"
#include "programs/definitions.h"
#include "programs/profileparts.h"
#include "programs/profiles.h"

namespace numora {

namespace {

using namespace profileparts;

GameDefinition Game() {
    GameDefinition d{};
    d.Program = ProgramId::Fourdigit;
    d.ExecutableName = QStringLiteral("fourdigit");
    d.GameName = QStringLiteral("Play 4 / Mid-Day 4");
    d.Family = GameFamily::DigitGame;
    d.BallCount = 4;
    d.NumberMin = 0;
    d.NumberMax = 9;
    d.BonusMax = 0;
    d.DrawingWeekdays = {};
    d.Instances = {QStringLiteral("MidDay"), QStringLiteral("Evening")};
    d.DatabaseFile = QStringLiteral("CTP4-combined.mdb");
    d.BackupFile = QString();
    d.AppTitle = QStringLiteral("CT Pick4 Lottery");
    d.MainCaption = QStringLiteral("CT Play 4 / Mid-Day 4");
    d.ResultsCaptionPrefix = QStringLiteral("Play 4 / Mid-Day 4 - Results thru ");
    d.Sort = SortVariant::MiddlePivot;
    const NeverCutoff early{QDate(1996, 1, 1), false};
    d.NeverCutoffs.CheckNumber = early;
    d.NeverCutoffs.Picks = early;
    d.NeverCutoffs.SimulatorResults = NeverCutoff{QDate(1999, 4, 11), false};
    d.Periods = OnlyPeriod(d, QStringLiteral("4 digits"));
    d.Periods.Known.first().Prizes = PlayFourPrizes();
    return d;
}

WindowTexts Window() {
    WindowTexts t;
    t.FormName = QStringLiteral("CTP4Main");
    t.History = QStringLiteral("History");
    t.HistoryTip = QStringLiteral("Load past winning numbers");
    t.StartTip = QStringLiteral("Start Drawing Simulations");
    t.ContinueTip = QStringLiteral("Pick up where you left off");
    t.QuickPickTip = QStringLiteral("Generate your own Quick Pick");
    t.PastYear = QStringLiteral("Past Year");
    t.CheckEntryTip = QStringLiteral("Check to see if a number has won");
    t.EnterResultsName = QStringLiteral("EnterResults");
    t.EnterResults = QStringLiteral("Enter Results");
    t.EnterResultsTip = QStringLiteral("Enter New Drawing Results");
    t.SimulatorCaption = QStringLiteral("Simulate Games");
    t.Headline = QStringLiteral("Top Winning Numbers");
    t.Instruction = QStringLiteral("Click History button to get started");
    t.Games = QStringLiteral("Total Games:");
    t.ListTip = QStringLiteral("DoubleClick on a number to get more details");
    t.ImageTip = QStringLiteral("Click to go to official CT Lottery Website");
    t.PrintMenuEntry = QStringLiteral("Print Top 50 Straight Winners");
    t.SearchMenu = QStringLiteral("Search");
    t.SearchMenuEntry = QStringLiteral("Get results for a specific date");
    t.CancelButton = QStringLiteral("EnterResults");
    t.WindowWidth = 8190;
    t.WindowHeight = 6510;
    t.SplashWidth = 7380;
    t.SplashHeight = 2235;
    // Over the lines " 0042", gap, count, gap, date: the counts of every view start in columns 13 to
    // 14 and the dates in columns 20 to 26.
    t.ListHeaders = {{QStringLiteral("Label5(0)"), QStringLiteral("Number Drawn"), 0},
                     {QStringLiteral("Label6(0)"), QStringLiteral(" # of times won"), 11},
                     {QStringLiteral("DateLbl(1)"), QStringLiteral(" Last Date Drawn"), 20}};
    t.LogoWidth = 120;
    t.LogosFramed = true;
    t.CopyrightNotice = QStringLiteral("Copyright \u00a9 2026 Numora Software");
    t.HelpPageName = QStringLiteral("numora1.htm");
    return t;
}

DigitLayout Digit() {
    DigitLayout l;
    l.FirstDrawingOnWeekdaysOnly = true;
    l.Digits = 4;
    l.Straights = 10000;
    l.ProgressMaximum = 9999;
    l.Lead = 1;
    l.StraightGap1 = 9;
    l.StraightGap2 = 6;
    l.StraightGap1Wide = 8;
    l.StraightGap2Wide = 5;
    l.DigitHeading = QStringLiteral("Top Picked Individual Numbers...");
    l.DigitGap1 = 10;
    l.DigitGap2 = 6;
    l.DigitLineHasDate = true;
    l.HistoryInstruction = QStringLiteral("Sorted list of Top Straight Wins");
    l.CaptionOnEveryShow = false;
    l.StartWaitsForSimulator = true;
    l.HasPastYear = true;
    l.PastYearMarked = {QStringLiteral("Evening")};
    l.PastYearMarks = {QStringLiteral(" (E)")};
    l.PastYearOtherMark = QStringLiteral(" (M)");
    l.PrintWithHistory = true;
    l.NeverWonMessage = QStringLiteral("No history info - that number has never won");
    l.CheckPrompt = QStringLiteral("Enter the number you'd like to check");
    l.CheckTitle = QStringLiteral("Check to see if Number has won");
    l.CheckRangeMessage = QStringLiteral("Please enter a number between 0000 and 9999");
    l.CheckMaximum = 9999;
    l.CheckGap = 9;
    l.PrintHeading = QStringLiteral("Number");
    l.PrintHeadingUnderline = QStringLiteral("______");
    l.TimesColumn = 20;
    l.LastDateColumn = 40;
    l.CountColumn = 25;
    l.DateColumn = 45;
    return l;
}

EntryDialogTexts Entry() {
    EntryDialogTexts t;
    t.Caption = QStringLiteral("Enter Drawing Results");
    t.CalendarCaption = QStringLiteral("Click on date of drawing below");
    t.BoxesCaption = QStringLiteral("Enter Winning Numbers Below");
    t.DateAtOpening = QStringLiteral("Click date above");
    t.BoxCaptions = BallCaptions(4);
    t.DrawingCaptions = {QStringLiteral("Mid-Day"), QStringLiteral("Evening")};
    t.BoxMessages = Repeated(QStringLiteral("Only Numbers from 0 - 9 are allowed!"), 4);
    t.ConfirmSentence = QStringLiteral("The {instance} drawing of {numbers} for {date} has been added");
    t.BoxFontFamily = QStringLiteral("Arial");
    return t;
}

SearchDialogTexts Search() {
    SearchDialogTexts t;
    t.FirstChoiceOnWeekdaysOnly = true;
    t.Caption = QStringLiteral("Search for winning results by date");
    t.CalendarCaption = QStringLiteral("Click date to Search");
    t.BoxesCaptionAtOpening = QStringLiteral("Winning Numbers below");
    t.BoxesCaptionFoundPrefix = QStringLiteral("Winning Numbers for:  ");
    t.DateAtOpening = QStringLiteral("Click Date Above");
    t.CalendarNote = QStringLiteral("Drawings Held Daily");
    t.CalendarNoteName = QStringLiteral("Label10");
    t.BoxCaptions = BallCaptions(4);
    t.DrawingCaptions = {QStringLiteral("Mid - Day"), QStringLiteral("Evening")};
    t.FutureDateIcon = MessageIcon::Warning;
    t.NoChoiceIcon = MessageIcon::Information;
    return t;
}

SimulatorProfile Simulator() {
    SimulatorProfile s;
    s.Headline = QStringLiteral("Top Numbers in Simulations");
    s.Instruction = QStringLiteral("Top Straight Winners in Simulations");
    s.ResetGamesCaption = QStringLiteral("Total Games:");
    s.KeepsSimRunning = true;
    s.Lead = 1;
    s.Gap1 = 7;
    s.Gap2 = 6;
    return s;
}

PickTexts Picks() {
    PickTexts p;
    p.QuickHeadline = QStringLiteral("Here is your QuickPick!");
    p.QuickInstruction = QStringLiteral("History details for your QuickPick");
    p.QuickGames = QStringLiteral("Quick Pick");
    p.FocusPickButton = true;
    p.PausedDigits = 4;
    p.StraightLead = 1;
    p.StraightGap1 = 8;
    p.StraightGap2 = 8;
    p.DigitLead = 1;
    p.DigitGap1 = 9;
    p.DigitLineHasCount = true;
    p.DigitGap2 = 8;
    return p;
}

} // namespace

const ProgramProfile& FourdigitProfile() {
    static const ProgramProfile profile{
        .Game = Game(),
        .Window = Window(),
        .Ball = {},
        .Digit = Digit(),
        .Entry = Entry(),
        .Search = Search(),
        .Simulator = Simulator(),
        .Picks = Picks(),
        .Files = {{QStringLiteral("Midday Win 4 #"), QStringLiteral("Evening Win 4 #")}}};
    return profile;
}

const GameDefinition& FourdigitDefinition() {
    return FourdigitProfile().Game;
}

} // namespace numora
