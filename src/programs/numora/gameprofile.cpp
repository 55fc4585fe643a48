#include "programs/numora/gameprofile.h"

#include "core/drawingcheck.h"
#include "programs/profileparts.h"

#include <QSet>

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

// Digit games. Their lists are read in a fixed-pitch font: every line starts with one space and the
// number, and its count starts in the same character column whatever the game's digits, so that
// the headings over the list stand over their values.
constexpr int CountColumn = 14;
constexpr int DateGap = 6;

int CountGap(const GameDefinition& g) {
    return CountColumn - 1 - g.BallCount;
}

// "Midday, Evening or Night".
QString DrawingNamesJoined(const GameDefinition& g, const QString& last) {
    QStringList names;
    for (const QString& instance : g.Instances)
        names << DrawingNameOf(instance);
    if (names.size() < 2)
        return names.value(0);
    const QString lastName = names.takeLast();
    return names.join(QStringLiteral(", ")) + QLatin1Char(' ') + last + QLatin1Char(' ') + lastName;
}

// The past year's list marks each drawing with its name's first letter, or its place in the day
// where two names share one; a game of one drawing a day needs no mark.
void SetPastYearMarks(DigitLayout& l, const GameDefinition& g) {
    if (g.Instances.size() < 2)
        return;
    QStringList initials;
    for (const QString& instance : g.Instances)
        initials << instance.left(1).toUpper();
    const bool distinct = QSet<QString>(initials.begin(), initials.end()).size() == initials.size();
    for (int i = 0; i < g.Instances.size(); ++i) {
        l.PastYearMarked << g.Instances[i];
        l.PastYearMarks << QStringLiteral(" (%1)").arg(distinct ? initials[i] : QString::number(i + 1));
    }
}

DigitLayout Digit(const GameDefinition& g) {
    const int digits = g.BallCount;
    int straights = 1;
    for (int i = 0; i < digits; ++i)
        straights *= 10;
    const QString zeros(digits, QLatin1Char('0'));
    const QString nines(digits, QLatin1Char('9'));
    DigitLayout l;
    l.Digits = digits;
    l.Straights = straights;
    l.ProgressMaximum = straights - 1;
    l.Lead = 1;
    l.StraightGap1 = CountGap(g);
    l.StraightGap2 = DateGap;
    l.StraightGap1Wide = CountGap(g) - 1;
    l.StraightGap2Wide = DateGap - 1;
    l.DigitHeading = QStringLiteral("Digits sorted by most drawn...");
    l.DigitGap1 = CountColumn - 2;
    l.DigitGap2 = DateGap;
    l.DigitLineHasDate = true;
    l.HistoryInstruction = QStringLiteral("%1 numbers sorted by most drawn").arg(g.GameName);
    l.StartWaitsForSimulator = true;
    // Past Year rather than the overdue list: the overdue table's exchange sort grows with the
    // square of the straight numbers, far too slow for 5 digits.
    l.HasPastYear = true;
    SetPastYearMarks(l, g);
    l.PrintWithHistory = true;
    l.NeverWonMessage = QStringLiteral("That number has never been drawn in %1").arg(g.GameName);
    l.CheckPrompt = QStringLiteral("Enter the %1-digit number you'd like to check").arg(digits);
    l.CheckTitle = QStringLiteral("Check a number of %1").arg(g.GameName);
    l.CheckRangeMessage = QStringLiteral("Please enter a number between %1 and %2").arg(zeros, nines);
    l.CheckMaximum = straights - 1;
    l.CheckGap = CountGap(g);
    l.PrintHeading = QStringLiteral("Number");
    l.PrintHeadingUnderline = QStringLiteral("______");
    l.TimesColumn = 20;
    l.LastDateColumn = 40;
    l.CountColumn = 25;
    l.DateColumn = 45;
    return l;
}

WindowTexts DigitWindow(const GameDefinition& g) {
    WindowTexts t = Window(g);
    t.Overdue.clear();
    t.OverdueTip.clear();
    t.SuperPick.clear();
    t.SuperPickTip.clear();
    t.ListColumns.clear();
    t.BonusListColumns.clear();
    t.PastYear = QStringLiteral("Past Year");
    t.CheckEntryTip = QStringLiteral("Check whether a number has been drawn");
    t.PrintMenuEntry = QStringLiteral("Print Top 50 Straight Winners");
    t.CancelButton = QStringLiteral("Quit");
    t.ListHeaders = {{QStringLiteral("Label5(0)"), QStringLiteral("Number"), 0},
                     {QStringLiteral("Label6(0)"), QStringLiteral("Times drawn"), CountColumn - 3},
                     {QStringLiteral("DateLbl(1)"), QStringLiteral("Last drawn"), CountColumn + 6}};
    t.LogoWidth = 120;
    return t;
}

EntryDialogTexts DigitEntry(const GameDefinition& g) {
    EntryDialogTexts t = Entry(g);
    t.BoxesCaption = QStringLiteral("Enter the winning %1 digits").arg(g.GameName);
    t.DateAtOpening = QStringLiteral("Click a date above");
    t.DrawingCaptions.clear();
    for (const QString& instance : g.Instances)
        t.DrawingCaptions << DrawingNameOf(instance);
    t.NoDrawingChosen =
        QStringLiteral("Please choose the %1 drawing").arg(DrawingNamesJoined(g, QStringLiteral("or")));
    t.ConfirmSentence = QStringLiteral("The {instance} drawing of {numbers} for {date} has been added");
    t.NumberSeparator.clear();
    return t;
}

SearchDialogTexts DigitSearch(const GameDefinition& g, const EntryDialogTexts& entry) {
    SearchDialogTexts t = Search(g);
    t.DateAtOpening = entry.DateAtOpening;
    t.DrawingCaptions = entry.DrawingCaptions;
    t.NoDrawingChosen = entry.NoDrawingChosen;
    t.CalendarNote = QStringLiteral("Drawings: %1").arg(DrawingNamesJoined(g, QStringLiteral("and")));
    return t;
}

SimulatorProfile DigitSimulator(const GameDefinition& g) {
    SimulatorProfile s = Simulator();
    s.Instruction = QStringLiteral("Straight numbers sorted by most drawn");
    s.ResetGamesCaption = QStringLiteral("Drawings:");
    s.KeepsSimRunning = true;
    s.Lead = 1;
    s.Gap1 = CountGap(g);
    s.Gap2 = DateGap;
    return s;
}

PickTexts DigitPicks(const GameDefinition& g) {
    PickTexts p;
    p.QuickHeadline = QStringLiteral("Here is your Quick Pick!");
    p.QuickInstruction = QStringLiteral("Quick Pick Numbers History");
    p.QuickGames = QStringLiteral("Quick Pick");
    p.FocusPickButton = true;
    p.PausedDigits = g.BallCount;
    p.StraightLead = 1;
    p.StraightGap1 = CountGap(g);
    p.StraightGap2 = DateGap;
    p.DigitLead = 1;
    p.DigitGap1 = CountColumn - 2;
    p.DigitLineHasCount = true;
    p.DigitGap2 = DateGap;
    return p;
}

} // namespace

ProgramProfile GameFileProfile(const GameFile& file) {
    const GameDefinition& g = file.Game;
    if (g.IsDigitGame()) {
        const EntryDialogTexts entry = DigitEntry(g);
        return ProgramProfile{.Game = g,
                              .Window = DigitWindow(g),
                              .Ball = {},
                              .Digit = Digit(g),
                              .Entry = entry,
                              .Search = DigitSearch(g, entry),
                              .Simulator = DigitSimulator(g),
                              .Picks = DigitPicks(g),
                              .Files = {}};
    }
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
