/*
 * Assembles everything that sets the three-digit game apart: its rules, window and dialog texts,
 * list layout and simulator spacing. Small builder functions each fill one section, and
 * ThreedigitProfile joins them once into a static object that callers share by reference. The
 * sections don't read one another, so facts they have in common, such as three digits, 1000
 * straight numbers and the mid-day and evening order, are repeated by hand and have to be changed
 * together.
 */
#include "prizes/prizetables.h"
#include "programs/definitions.h"
#include "programs/profileparts.h"
#include "programs/profiles.h"

namespace numora {

namespace {

using namespace profileparts;

GameDefinition Game() {
    GameDefinition d{};
    d.Program = ProgramId::Threedigit;
    d.ExecutableName = QStringLiteral("threedigit");
    d.GameName = QStringLiteral("Play 3 / Mid-Day 3");
    d.Family = GameFamily::DigitGame;
    d.BallCount = 3;
    // Digits run from 0 to 9, and three of them give 10 x 10 x 10 = 1000 straight numbers, the
    // figure that Digit() states again.
    d.NumberMin = 0;
    d.NumberMax = 9;
    d.BonusMax = 0;
    d.DrawingWeekdays = {};
    // The order matters to a reader of this profile: mid-day comes first here, in the
    // DrawingCaptions of both dialogs and in the Files list, so a change of order belongs in all
    // four places.
    d.Instances = {QStringLiteral("MidDay"), QStringLiteral("Evening")};
    d.DatabaseFile = QStringLiteral("CtP3-combined.mdb");
    d.BackupFile = QString();
    d.AppTitle = QStringLiteral("CT Pick3 Lottery");
    d.MainCaption = QStringLiteral("CT Pick 3 Lottery");
    d.ResultsCaptionPrefix = QStringLiteral("CT Pick 3 - Results thru ");
    d.Sort = SortVariant::RandomPivot;
    // CheckNumber and Picks share this cutoff. The simulator and the printed summary have later
    // dates, and only the printed summary sets the second value to true.
    const NeverCutoff early{QDate(1996, 1, 1), false};
    d.NeverCutoffs.CheckNumber = early;
    d.NeverCutoffs.Picks = early;
    d.NeverCutoffs.SimulatorResults = NeverCutoff{QDate(1999, 4, 11), false};
    d.NeverCutoffs.PrintedSummary = NeverCutoff{QDate(1999, 4, 1), true};
    // OnlyPeriod is given the definition as filled so far, so this call stays below the
    // assignments above. It also has to come before the prizes are set, because first() needs a
    // list that already holds an entry.
    d.Periods = OnlyPeriod(d, QStringLiteral("3 digits"));
    d.Periods.Known.first().Prizes = PlayThreePrizes();
    return d;
}

WindowTexts Window() {
    WindowTexts t;
    t.FormName = QStringLiteral("P3Form1");
    t.History = QStringLiteral("History");
    t.StartTip = QStringLiteral("Start New Drawings");
    t.ContinueTip = QStringLiteral("Pick up where you left off");
    t.Overdue = QStringLiteral("Overdue");
    // Its entry button keeps the objectName Command3 that scripts and screen readers know.
    t.EnterResultsName = QStringLiteral("Command3");
    t.EnterResults = QStringLiteral("Enter Results");
    t.SimulatorCaption = QStringLiteral("Simulate Games");
    t.Headline = QStringLiteral("Top Winning Numbers");
    t.Instruction = QStringLiteral("Click History button to get started");
    t.Games = QStringLiteral("Game #:");
    t.ListTip = QStringLiteral("DoubleClick on a number for more details");
    t.ImageTip = QStringLiteral("Click here to go to Official CT Lottery Home Page");
    t.PrintMenuEntry = QStringLiteral("Print Winning Number Summary");
    t.SearchMenu = QStringLiteral("Search");
    t.SearchMenuEntry = QStringLiteral("Get Results for a specific date");
    t.CancelButton = QStringLiteral("Quit");
    t.WindowWidth = 7905;
    t.WindowHeight = 6315;
    t.SplashWidth = 7380;
    t.SplashHeight = 2370;
    // The column titles sit in a single string and are spaced by literal blanks, so editing one
    // title shifts those to its right.
    t.ListHeaders = {
        {QStringLiteral("Label5(0)"), QStringLiteral("Number Drawn          times won           Last Date")}};
    t.LogoWidth = 140;
    t.HelpPageName = QStringLiteral("numora1.htm");
    return t;
}

DigitLayout Digit() {
    DigitLayout l;
    l.FirstDrawingOnWeekdaysOnly = true;
    l.Digits = 3;
    // One entry for each number from 000 to 999. The highest value is therefore 999, which
    // ProgressMaximum and CheckMaximum repeat; the three figures follow from Digits and must move
    // with it.
    l.Straights = 1000;
    l.ProgressMaximum = 999;
    l.Lead = 2;
    l.ListFixedPitch = false;
    l.StraightGap1 = 24;
    l.StraightGap2 = 22;
    l.StraightGap1Wide = 23;
    l.StraightGap2Wide = 21;
    l.DigitHeading = QStringLiteral("Numbers Sorted by most times drawn...");
    l.DigitGap1 = 27;
    l.DigitLineHasDate = false;
    l.HistoryInstruction = QStringLiteral("Top Previous Straight Wins");
    l.CaptionOnEveryShow = true;
    l.HasOverdue = true;
    l.NeverWonMessage = QStringLiteral("No history info - that number has never won ");
    l.CheckPrompt = QStringLiteral("Enter the number you'd like to check?");
    l.CheckTitle = QStringLiteral("Check to see if Number has won");
    // The range is spelled out in the text, not built from CheckMaximum, so the two must be edited
    // together.
    l.CheckRangeMessage = QStringLiteral("Please enter a number between 000 and 999");
    l.CheckMaximum = 999;
    l.CheckGap = 24;
    l.PrintHeading = QStringLiteral("Straight Number");
    l.PrintHeadingUnderline = QStringLiteral("_______________");
    l.TimesColumn = 30;
    l.LastDateColumn = 50;
    l.CountColumn = 35;
    l.DateColumn = 55;
    l.PrintsNeverWonPage = true;
    l.NeverWonPageTitle = QStringLiteral("Straight Combinations that have never won in Play 3 or Mid-Day 3");
    return l;
}

EntryDialogTexts Entry() {
    EntryDialogTexts t;
    t.Caption = QStringLiteral("Enter Drawing Results");
    t.CalendarCaption = QStringLiteral("Click date of drawing below");
    t.BoxesCaption = QStringLiteral("Enter Winning Numbers below");
    t.DateAtOpening = QStringLiteral("Click Date Above");
    // Three captions and, below, three copies of the message: one for each digit of a drawing, in
    // step with BallCount in Game().
    t.BoxCaptions = BallCaptions(3);
    t.DrawingCaptions = {QStringLiteral("Mid - Day"), QStringLiteral("Evening")};
    t.BoxMessages = Repeated(QStringLiteral("Only Numbers from 0 - 9 are allowed!"), 3);
    // The names in braces are placeholders stored as plain text; nothing in this function fills
    // them in, so their spelling must be kept.
    t.ConfirmSentence = QStringLiteral("The {instance} drawing of {numbers} for {date} has been added");
    t.BoxFontFamily = QStringLiteral("Arial");
    t.BoxFontPoints = 21.75;
    t.BoxFontBold = false;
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
    t.BoxCaptions = BallCaptions(3);
    t.DrawingCaptions = {QStringLiteral("Mid - Day"), QStringLiteral("Evening")};
    return t;
}

SimulatorProfile Simulator() {
    SimulatorProfile s;
    s.Headline = QStringLiteral("Top Numbers in Simulations");
    s.Instruction = QStringLiteral("Top Straight Winners in Simulations");
    s.ResetGamesCaption = QStringLiteral("Game #:");
    s.StartEnabledWhileRunning = true;
    // SimResultLine turns these three values into runs of blanks. For a three-digit number, the
    // count starts after 2 + 3 + 24 = 29 characters. The gaps are fixed rather than padded to a
    // column, so the date moves with the length of the count: it starts after 50 characters for a
    // count of 3 digits and after 51 for one of 4.
    s.Lead = 2;
    s.Gap1 = 24;
    s.Gap2 = 18;
    return s;
}

PickTexts Picks() {
    PickTexts p;
    p.QuickHeadline = QStringLiteral("Here is your QuickPick!");
    p.QuickInstruction = QStringLiteral("History details for your QuickPick");
    p.QuickGames = QStringLiteral("Quick Pick");
    // No pause after the last digit: the list follows the third sound at once.
    p.PausedDigits = 2;
    p.StraightLead = 2;
    p.StraightGap1 = 24;
    p.StraightGap2 = 23;
    p.DigitLead = 2;
    p.DigitGap1 = 54;
    return p;
}

} // namespace

const ProgramProfile& ThreedigitProfile() {
    // Designated initialisers must follow the order in which ProgramProfile declares its members,
    // so a new entry can't be put just anywhere. Ball is left at its defaults because this is a
    // digit game.
    static const ProgramProfile profile{
        .Game = Game(),
        .Window = Window(),
        .Ball = {},
        .Digit = Digit(),
        .Entry = Entry(),
        .Search = Search(),
        .Simulator = Simulator(),
        .Picks = Picks(),
        .Files = {{QStringLiteral("Midday Daily #"), QStringLiteral("Evening Daily #")}}};
    return profile;
}

const GameDefinition& ThreedigitDefinition() {
    // Refers to the definition inside the static profile rather than building another, so the
    // reference stays valid as long as the profile does and can't differ from it.
    return ThreedigitProfile().Game;
}

} // namespace numora
