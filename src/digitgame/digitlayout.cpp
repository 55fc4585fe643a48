/*
 * Holds the fixed sizes, gaps, switches and texts of the two built-in digit games. Each builder
 * starts from the defaults of DigitLayout and sets what its game needs, so a field not named here
 * keeps its default. DigitLayoutFor hands out one shared, constant copy per game.
 */
#include "digitgame/digitlayout.h"

namespace numora {

namespace {

DigitLayout PlayFour() {
    DigitLayout l;
    l.Digits = 4;
    // Must be 10 to the power Digits, because the history read sizes its table by Straights and
    // indexes it with the number the digits spell. CheckMaximum has to stay below it for the same
    // reason.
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
    l.HistoryLabel8 = QStringLiteral("Sorted list of Top Straight Wins");
    l.CaptionOnEveryShow = false;
    l.StartWaitsForSimulator = true;
    l.HasPastYear = true;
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

DigitLayout PlayThree() {
    DigitLayout l;
    l.Digits = 3;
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
    // Without a date the digit line ends after its count, so DigitGap2 is left unset.
    l.DigitLineHasDate = false;
    l.HistoryLabel8 = QStringLiteral("Top Previous Straight Wins");
    l.CaptionOnEveryShow = true;
    l.HasOverdue = true;
    l.NeverWonMessage = QStringLiteral("No history info - that number has never won ");
    l.CheckPrompt = QStringLiteral("Enter the number you'd like to check?");
    l.CheckTitle = QStringLiteral("Check to see if Number has won");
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

} // namespace

const DigitLayout& DigitLayoutFor(const GameDefinition& game) {
    // Both layouts are built on the first call, whichever game asks, and live until the program
    // ends, so callers may keep the reference.
    static const DigitLayout four = PlayFour();
    static const DigitLayout three = PlayThree();
    Q_ASSERT(game.IsDigitGame());
    // Any program other than Threedigit gets the four-digit layout; where Q_ASSERT is compiled
    // out, that includes a game that is no digit game.
    return game.Program == ProgramId::Threedigit ? three : four;
}

} // namespace numora
