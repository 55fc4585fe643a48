/*
 * Checks the path from stored drawings to the text the digit games show. ReadDigitHistory fills a
 * DigitGameState with counts, last dates, the past-year list and an unsorted frequency order;
 * SortStraightFrequencyOrder then sorts that order by count, and HistoryListLines prints it from
 * the end, so the sort has to come between the two. Most tests get the finished state from Loaded,
 * while those that look at the read alone call ReadDigitHistory themselves. The later tests go the
 * other way, from a selected list line back to a straight number and its detail rows. Expected
 * lines are compared character for character, spaces included.
 */
#include "digitgame/digithistory.h"
#include "digitgame/straightdetails.h"
#include "programs/definitions.h"
#include "tests/digitgame/digitfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/games.h"

#include <QTest>

#include <algorithm>

using namespace numora;
using namespace numora::testing;
using numora::testing::DigitDrawing;
using numora::testing::Repeated;

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row.
class DigitHistoryTests : public QObject {
    Q_OBJECT

private slots:
    void readCountsStraightsAndDigits();
    void everyDrawingTheSameNumber();
    void orderHoldsEveryDrawnNumberOnceSorted_data();
    void orderHoldsEveryDrawnNumberOnceSorted();

    void straightLine_data();
    void straightLine();
    void digitLine_data();
    void digitLine();
    void historyListFromAStore_data();
    void historyListFromAStore();
    void fewerThanHundredDrawingsListsWhatExists();
    void playFourTiesInMiddlePivotOrder();
    void fewerThanHundredDistinctNumbersShowsEmptyPositions();
    void countsBeyondSixteenBitsDoNotWrap();

    void pastYearBoundaryAndMarks_data();
    void pastYearBoundaryAndMarks();
    void pastYearCountIsTheRunningCount();
    void playThreeKeepsNoPastYear();

    void unusableDrawingsAreSkippedAndCounted();
    void reloadStartsFromClearedStatistics();
    void statusAndCaptionTexts();

    void detailsRequestFromLine_data();
    void detailsRequestFromLine();
    void detailsRows();
};

// Leaves out the sort, so the frequency order can be checked as the read hands it over.
void DigitHistoryTests::readCountsStraightsAndDigits() {
    const GameDefinition& game = FourdigitDefinition();
    const QList<Drawing> drawings{
        DigitDrawing(QDate(2003, 5, 2), "0427"),
        DigitDrawing(QDate(2001, 1, 3), "0427", "Evening"),
        DigitDrawing(QDate(2004, 2, 1), "9990"),
    };
    DigitGameState state;
    const DigitReadOutcome outcome = ReadDigitHistory(state, game, LayoutOf(game), drawings, DigitToday);
    QCOMPARE(outcome.Counted, 3);
    QCOMPARE(outcome.Skipped, 0);
    QCOMPARE(state.HistoryDrawings, 3);
    // One entry per possible straight number, 0000 to 9999, indexed by its value: "0427" is entry
    // 427, the leading zero dropping out.
    QCOMPARE(state.StraightStats.size(), std::size_t(10000));
    QCOMPARE(state.StraightStats[427].TimesDrawn, 2);
    // Stored order is not date order: the later date wins.
    QCOMPARE(state.StraightStats[427].LastDrawn, QDate(2003, 5, 2));
    QCOMPARE(state.StraightStats[9990].TimesDrawn, 1);
    // First and last come from comparing dates, not from position: the earliest date is stored
    // second here.
    QCOMPARE(state.FirstGameDate, QDate(2001, 1, 3));
    QCOMPARE(state.LastGameDate, QDate(2004, 2, 1));
    QCOMPARE(state.DigitStats[0].LastDrawn, QDate(2004, 2, 1));
    QCOMPARE(state.DigitStats[4].LastDrawn, QDate(2003, 5, 2));
    // No drawing holds a 5, so its date stays at the zero date instead of becoming invalid.
    QCOMPARE(state.DigitStats[5].LastDrawn, ZeroDate());
    // Digit counts, most drawn at position 9: 9 three times, 0 three times, 4/2/7 twice.
    QCOMPARE(state.DigitFrequencyOrder[9].Count, 3);
    // 0427 drawn twice gives two zeros and 9990 one more, so 0 ties with 9 at three.
    QCOMPARE(state.DigitFrequencyOrder[8].Count, 3);
    QCOMPARE(state.DigitFrequencyOrder[7].Count, 2);
    QCOMPARE(QStringList({state.DigitFrequencyOrder[9].Text, state.DigitFrequencyOrder[8].Text}).size(), 2);
    // Compared as a set because either of the two tied digits may end up on top.
    QVERIFY((QSet<QString>{state.DigitFrequencyOrder[9].Text, state.DigitFrequencyOrder[8].Text} ==
             QSet<QString>{"0", "9"}));
    // Before the long sort the order lists the drawn numbers ascending.
    QCOMPARE(state.StraightFrequencyOrder.size(), std::size_t(4));
    // The order has one slot per drawing plus slot 0, which these checks pass over. Three drawings
    // of two different numbers fill slots 1 and 2 and leave slot 3 empty.
    QCOMPARE(state.StraightFrequencyOrder[1].Text, QString("0427"));
    QCOMPARE(state.StraightFrequencyOrder[1].Count, 2);
    QCOMPARE(state.StraightFrequencyOrder[2].Text, QString("9990"));
    QCOMPARE(state.StraightFrequencyOrder[3].Text, QString());
}

// The extreme case for the sort: 150 drawings make 150 slots, but one number fills a single slot,
// so 149 empty entries with equal counts must sort in front of it.
void DigitHistoryTests::everyDrawingTheSameNumber() {
    const GameDefinition& game = FourdigitDefinition();
    const DigitGameState state = Loaded(game, Repeated("1234", 150, QDate(2003, 1, 1)));
    QCOMPARE(state.StraightStats[1234].TimesDrawn, 150);
    QCOMPARE(state.HistoryDrawings, 150);
    const auto& order = state.StraightFrequencyOrder;
    QCOMPARE(order.back().Text, QString("1234"));
    QCOMPARE(order.back().Count, 150);
    // The search starts at slot 1; slot 0 would otherwise add one more empty entry to the 149.
    QCOMPARE(
        std::count_if(order.begin() + 1, order.end(), [](const TextCount& e) { return e.Text.isEmpty(); }),
        149);
    // Undrawn digits keep an entry with count 0, so all ten must be found. 1, 2, 3 and 4 occur
    // once in each drawing and so reach 150.
    for (int d = 0; d < 10; ++d) {
        const auto it = std::find_if(state.DigitFrequencyOrder.begin(), state.DigitFrequencyOrder.end(),
                                     [d](const TextCount& e) { return e.Text == QString::number(d); });
        QVERIFY(it != state.DigitFrequencyOrder.end());
        QCOMPARE(it->Count, d >= 1 && d <= 4 ? 150 : 0);
    }
    QCOMPARE(DigitBoxTexts(state, LayoutOf(game)).size(), 4);
    QStringList boxes = DigitBoxTexts(state, LayoutOf(game));
    // The four digits tie at 150, so the boxes are sorted first and the check does not depend on
    // how the tie falls.
    boxes.sort();
    QCOMPARE(boxes, QStringList({"1", "2", "3", "4"}));

    const QStringList lines = HistoryListLines(state, LayoutOf(game));
    // 100 positions, then three heading lines (blank, title, blank), then one line for each of the
    // ten digits. The indexes below rest on this layout.
    QCOMPARE(lines.size(), 100 + 3 + 10);
    // The 150th day counted from 1/1/2003 is 5/30/2003, the last of the repeated drawings.
    QCOMPARE(lines[0], QString(" 1234         150      5/30/2003"));
    // The other positions are empty: no number, count 0 and straight number 0's last date.
    QCOMPARE(lines[1], QString("          0      12/30/1899"));
    QCOMPARE(lines[99], lines[1]);
    QCOMPARE(lines[100], QString(" "));
    QCOMPARE(lines[101], QString("Top Picked Individual Numbers..."));
    QCOMPARE(lines[102], QString(" "));
}

void DigitHistoryTests::orderHoldsEveryDrawnNumberOnceSorted_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("Play 4") << "Play 4";
    QTest::newRow("Play 3") << "Play 3";
}

// Checks that sorting neither loses nor repeats a number and keeps text and count together, with
// many equal counts and many empty slots in the way.
void DigitHistoryTests::orderHoldsEveryDrawnNumberOnceSorted() {
    QFETCH(QString, program);
    const GameDefinition& game = Game(program);
    const int n = game.BallCount;
    QList<Drawing> drawings;
    // Number s drawn (s % 7) times, so many counts tie.
    QDate date(2000, 1, 1);
    // The factor 3 spreads the numbers out while the largest, 299 * 3 = 897, still fits the three
    // digits of Play 3. The inner loop yields 897 drawings in all: 42 full rounds of 21, then 0 +
    // 1 + 2 + 3 + 4 + 5.
    for (int s = 0; s < 300; ++s) {
        for (int k = 0; k < s % 7; ++k)
            drawings << DigitDrawing(date = date.addDays(1), StraightText(s * 3, n));
    }
    int progressTicks = 0;
    DigitGameState state;
    ReadDigitHistory(state, game, LayoutOf(game), drawings, DigitToday);
    // The callback reports progress during the sort. How often it runs is left open; the check
    // below asks for at least one call.
    SortStraightFrequencyOrder(state, game, [&] { ++progressTicks; });
    QVERIFY(progressTicks > 0);
    const auto& order = state.StraightFrequencyOrder;
    QCOMPARE(qint32(order.size()), drawings.size() + 1);
    // Ascending by count, with the empty entries in front, which is why the list reads it from the
    // end.
    QVERIFY(std::is_sorted(order.begin() + 1, order.end(),
                           [](const TextCount& a, const TextCount& b) { return a.Count < b.Count; }));
    QSet<QString> seen;
    for (std::size_t k = 1; k < order.size(); ++k) {
        // 897 slots hold 257 different numbers, so the other 640 are empty and have no text to
        // look up.
        if (order[k].Text.isEmpty())
            continue;
        QVERIFY(!seen.contains(order[k].Text));
        seen.insert(order[k].Text);
        // The text converts back to the index of its statistics entry. A swap that moved the text
        // without its count would show up here.
        QCOMPARE(order[k].Count, state.StraightStats[std::size_t(order[k].Text.toInt())].TimesDrawn);
    }
    // 300 / 7 is 42 in whole numbers; the extra 1 is for s = 0, which is also a multiple of 7.
    // That leaves 257.
    QCOMPARE(seen.size(), 300 - 300 / 7 - 1); // every s with s % 7 != 0
}

// The gaps depend on the count: from 1000 on, the one before the count and the one after it are
// each a space shorter. 999 and 1000 sit on either side of that step.
void DigitHistoryTests::straightLine_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const QString p4 = "Play 4";
    const QString p3 = "Play 3";
    QTest::newRow("Play 4, 7 times") << p4 << "0042" << 7 << " 0042         7      5/2/2003";
    QTest::newRow("Play 4, 999 times") << p4 << "0042" << 999 << " 0042         999      5/2/2003";
    QTest::newRow("Play 4, 1000 times") << p4 << "0042" << 1000 << " 0042        1000     5/2/2003";
    QTest::newRow("Play 3, 7 times") << p3 << "007" << 7
                                     << "  007                        7                      5/2/2003";
    QTest::newRow("Play 3, 1000 times")
        << p3 << "007" << 1000 << "  007                       1000                     5/2/2003";
}

void DigitHistoryTests::straightLine() {
    QFETCH(QString, program);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(HistoryStraightLine(LayoutOf(Game(program)), text, count, QDate(2003, 5, 2)), expected);
}

// The digit line has its own spacing, without the step at 1000: a count of 1234 has the same gaps
// as a count of 2 in the store rows further down.
void DigitHistoryTests::digitLine_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Play 4") << "Play 4"
                            << " 7          1234      5/2/2003";
    QTest::newRow("Play 3 has no date") << "Play 3"
                                        << "  7                           1234";
}

void DigitHistoryTests::digitLine() {
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QCOMPARE(HistoryDigitLine(LayoutOf(Game(program)), "7", 1234, QDate(2003, 5, 2)), expected);
}

// Zeros add up across both numbers. In Play 4, 0042 gives 2 * 1000 and 0007 gives 3 * 2, together
// 2006; in Play 3, 042 gives 1000 and 007 gives 2 * 2, together 1004.
void DigitHistoryTests::historyListFromAStore_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Play 4") << "Play 4"
                            << QStringList{" 0042        1000     3/27/2003",
                                           " 0007         2      1/2/1999",
                                           " ",
                                           "Top Picked Individual Numbers...",
                                           " ",
                                           " 0          2006      3/27/2003",
                                           " 4          1000      3/27/2003",
                                           " 2          1000      3/27/2003",
                                           " 7          2      1/2/1999"};
    QTest::newRow("Play 3") << "Play 3"
                            << QStringList{"  042                       1000                     3/27/2003",
                                           "  007                        2                      1/2/1999",
                                           " ",
                                           "Numbers Sorted by most times drawn...",
                                           " ",
                                           "  0                           1004",
                                           "  4                           1000",
                                           "  2                           1000",
                                           "  7                           2"};
}

void DigitHistoryTests::historyListFromAStore() {
    QFETCH(QString, program);
    QFETCH(QStringList, expected);
    const GameDefinition& game = Game(program);
    const int n = game.BallCount;
    // 1000 daily drawings from 7/1/2000 end on 3/27/2003. The two drawings of 7 are stored after
    // them but dated earlier, so the dates shown cannot come from stored order.
    QList<Drawing> drawings = Repeated(StraightText(42, n), 1000, QDate(2000, 7, 1));
    drawings << DigitDrawing(QDate(1999, 1, 1), StraightText(7, n))
             << DigitDrawing(QDate(1999, 1, 2), StraightText(7, n));
    const DigitGameState state = Loaded(game, drawings);
    const QStringList lines = HistoryListLines(state, LayoutOf(game));
    QCOMPARE(lines.size(), 100 + 3 + 10);
    // Two numbers were drawn; positions 3..100 from the top are empty. The digits with count 0
    // follow the ones compared here in an order the sort chooses.
    QStringList shown = lines.mid(0, 2) + lines.mid(100, 7);
    // In the joined list, entries 0 and 1 are straights, 2 to 4 the heading and 5 the digit 0, so
    // the tied digits 4 and 2 are entries 6 and 7; the end of the range, 8, is not included.
    if (game.Sort == SortVariant::RandomPivot) {
        // 4 and 2 were drawn equally often: the random pivots may put either first.
        std::sort(shown.begin() + 6, shown.begin() + 8);
        // The expected lines need the same sorting: the table has 4 before 2, while sorted text
        // puts 2 first.
        std::sort(expected.begin() + 6, expected.begin() + 8);
    }
    QCOMPARE(shown, expected);
}

// The number of positions follows the number of drawings up to 100, not the number of different
// straights.
void DigitHistoryTests::fewerThanHundredDrawingsListsWhatExists() {
    const GameDefinition& game = FourdigitDefinition();
    const QList<Drawing> drawings{DigitDrawing(QDate(2003, 5, 1), "1111"),
                                  DigitDrawing(QDate(2003, 5, 2), "2222"),
                                  DigitDrawing(QDate(2003, 5, 3), "1111")};
    const QStringList lines = HistoryListLines(Loaded(game, drawings), LayoutOf(game));
    // Three drawings make three positions, one of them empty; nothing below position 1.
    QCOMPARE(lines.size(), 3 + 3 + 10);
    QCOMPARE(lines[0], QString(" 1111         2      5/3/2003"));
    QCOMPARE(lines[1], QString(" 2222         1      5/2/2003"));
    QCOMPARE(lines[2], QString("          0      12/30/1899"));
    QCOMPARE(lines[3], QString(" "));

    // An empty history has no position at all: only the heading and the digits.
    const QStringList empty = HistoryListLines(Loaded(game, {}), LayoutOf(game));
    // The heading starts with its blank line, so the title is at index 1 even with no positions
    // above it.
    QCOMPARE(empty.size(), 3 + 10);
    QCOMPARE(empty[1], QString("Top Picked Individual Numbers..."));
}

// Pins the order of equal counts, which users see in the list, so replacing the sort with another
// correct one can still break this test.
void DigitHistoryTests::playFourTiesInMiddlePivotOrder() {
    const GameDefinition& game = FourdigitDefinition();
    const QList<Drawing> drawings{DigitDrawing(QDate(2003, 5, 1), "0001"),
                                  DigitDrawing(QDate(2003, 5, 2), "0002"),
                                  DigitDrawing(QDate(2003, 5, 3), "0003")};
    // Worked through by hand: the middle-pivot sort exchanges the two ends of 0001, 0002, 0003 and
    // then the middle with itself, so the list, read from the end, starts with 0001. A sort that
    // kept equal counts in place would list 0003 first.
    for (int load = 0; load < 2; ++load) {
        const QStringList lines = HistoryListLines(Loaded(game, drawings), LayoutOf(game));
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{" 0001         1      5/1/2003", " 0002         1      5/2/2003",
                              " 0003         1      5/3/2003"}));
    }
}

// 110 drawings exceed the limit of 100 positions, yet only two numbers were drawn: the list stops
// at 100 and 98 of its lines are empty positions.
void DigitHistoryTests::fewerThanHundredDistinctNumbersShowsEmptyPositions() {
    const GameDefinition& game = ThreedigitDefinition();
    QList<Drawing> drawings = Repeated("000", 60, QDate(2002, 1, 1));
    drawings += Repeated("123", 50, QDate(2003, 1, 1));
    const QStringList lines = HistoryListLines(Loaded(game, drawings), LayoutOf(game));
    QCOMPARE(lines.size(), 100 + 3 + 10);
    // Day 60 from 1/1/2002 is 3/1/2002, and day 50 from 1/1/2003 is 2/19/2003.
    QCOMPARE(lines[0], QString("  000                        60                      3/1/2002"));
    QCOMPARE(lines[1], QString("  123                        50                      2/19/2003"));
    // An empty position reads as straight number 0, whose last date it shows.
    QCOMPARE(lines[2], QString("                          0                      3/1/2002"));
    QCOMPARE(lines[99], lines[2]);
}

// 40000 is above 32767, the signed 16-bit limit, and the zero count of 4 * 40000 = 160000 is above
// the unsigned limit of 65535 as well.
void DigitHistoryTests::countsBeyondSixteenBitsDoNotWrap() {
    const GameDefinition& game = FourdigitDefinition();
    DigitReadOutcome outcome;
    const DigitGameState state = Loaded(game, Repeated("0000", 40000, QDate(1900, 1, 1)), &outcome);
    QCOMPARE(outcome.Counted, 40000);
    QCOMPARE(state.HistoryDrawings, 40000);
    QCOMPARE(state.StraightStats[0].TimesDrawn, 40000);
    QCOMPARE(state.DigitFrequencyOrder[9].Text, QString("0"));
    QCOMPARE(state.DigitFrequencyOrder[9].Count, 160000);
    const QStringList lines = HistoryListLines(state, LayoutOf(game));
    QCOMPARE(lines[0], " 0000        40000     " + DateText(QDate(1900, 1, 1).addDays(39999)));
    // The first 18 characters end right after the count: one space, the digit, ten spaces and six
    // figures. The date behind them is left out of the check.
    QCOMPARE(lines[100 + 3].left(18), QString(" 0          160000"));
    QCOMPARE(HistoryGamesText(state.HistoryDrawings), QString("History Games: 40,000"));
}

// 365 days before 8/31/2005 is 8/31/2004, the start date itself, which still counts; one day
// earlier is out. The mark is (E) for the exact text "Evening" and (M) for the other instances
// tried here.
void DigitHistoryTests::pastYearBoundaryAndMarks_data() {
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("expectedText"); // empty: not in the past year
    QTest::newRow("today, Evening") << 0 << "Evening"
                                    << "1234 (E)";
    QTest::newRow("365 days before is in") << 365 << "MidDay"
                                           << "1234 (M)";
    QTest::newRow("366 days before is out") << 366 << "Evening"
                                            << "";
    QTest::newRow("lower-case evening counts as Mid-Day") << 10 << "evening"
                                                          << "1234 (M)";
    QTest::newRow("no instance counts as Mid-Day") << 10 << ""
                                                   << "1234 (M)";
}

void DigitHistoryTests::pastYearBoundaryAndMarks() {
    QFETCH(int, daysBefore);
    QFETCH(QString, instance);
    QFETCH(QString, expectedText);
    DigitGameState state;
    ReadDigitHistory(state, FourdigitDefinition(), LayoutOf(FourdigitDefinition()),
                     {DigitDrawing(DigitToday.addDays(-daysBefore), "1234", instance)}, DigitToday);
    QCOMPARE(state.PastYearStart, QDate(2004, 8, 31));
    // The empty text stands for a drawing outside the year, so both the count and the list must
    // stay empty.
    if (expectedText.isEmpty()) {
        QCOMPARE(state.PastYearCount, 0);
        QVERIFY(state.PastYearDrawings.isEmpty());
    } else {
        QCOMPARE(state.PastYearCount, 1);
        QCOMPARE(state.PastYearDrawings[0].Text, expectedText);
        QCOMPARE(state.PastYearDrawings[0].Date, DigitToday.addDays(-daysBefore));
    }
}

// The count kept with a past-year drawing says how often its number had come up by then, older
// drawings included, in stored order.
void DigitHistoryTests::pastYearCountIsTheRunningCount() {
    QList<Drawing> drawings{DigitDrawing(QDate(1999, 1, 1), "0042"), DigitDrawing(QDate(2005, 1, 1), "0042"),
                            DigitDrawing(QDate(2005, 1, 2), "0099"), DigitDrawing(QDate(2005, 1, 3), "0042")};
    // More than the 650 drawings a year used to have room for: none is lost.
    drawings += Repeated("5555", 700, QDate(2004, 9, 1));
    DigitGameState state;
    ReadDigitHistory(state, FourdigitDefinition(), LayoutOf(FourdigitDefinition()), drawings, DigitToday);
    // The three drawings from 2005 and the 700 repeats; the one from 1999 counts towards 0042 but
    // is not listed.
    QCOMPARE(state.PastYearCount, 703);
    QCOMPARE(state.PastYearDrawings.size(), 703);
    QCOMPARE(state.PastYearDrawings[0].Count, 2); // its second drawing in stored order
    QCOMPARE(state.PastYearDrawings[1].Count, 1); // first drawn in the past year
    QCOMPARE(state.PastYearDrawings[2].Count, 3);
    QCOMPARE(state.PastYearDrawings[702].Count, 700);
}

// The drawing is dated today and would be listed for Play 4, so the empty list comes from the game
// and not from the date.
void DigitHistoryTests::playThreeKeepsNoPastYear() {
    DigitGameState state;
    ReadDigitHistory(state, ThreedigitDefinition(), LayoutOf(ThreedigitDefinition()),
                     {DigitDrawing(DigitToday, "123")}, DigitToday);
    QCOMPARE(state.PastYearCount, 0);
    QVERIFY(state.PastYearDrawings.isEmpty());
}

// Each bad drawing has a single defect. The helper still sets StrNum to "123", so the first three
// are skipped because of their Ball values, not their text.
void DigitHistoryTests::unusableDrawingsAreSkippedAndCounted() {
    const GameDefinition& game = ThreedigitDefinition();
    Drawing missing = DigitDrawing(QDate(2003, 1, 1), "123");
    missing.Ball[1].reset();
    Drawing ten = DigitDrawing(QDate(2003, 1, 2), "123");
    ten.Ball[2] = 10;
    Drawing negative = DigitDrawing(QDate(2003, 1, 3), "123");
    negative.Ball[0] = -1;
    Drawing undated = DigitDrawing(QDate(), "123");
    // Play 3 reads three digits only; a stray fourth value is no reason to skip.
    Drawing extra = DigitDrawing(QDate(2003, 1, 4), "123");
    extra.Ball[3] = 77;
    DigitReadOutcome outcome;
    const DigitGameState state = Loaded(game, {missing, ten, negative, undated, extra}, &outcome);
    QCOMPARE(outcome.Skipped, 4);
    QCOMPARE(outcome.Counted, 1);
    QCOMPARE(state.HistoryDrawings, 1);
    QCOMPARE(state.StraightStats[123].TimesDrawn, 1);
    // The skipped drawings carry earlier dates or none, so 1/4/2003 shows that they leave the date
    // range alone too.
    QCOMPARE(state.FirstGameDate, QDate(2003, 1, 4));
    QCOMPARE(SkippedDrawingsMessage(4),
             QString("4 stored drawings were left out of the history: their date is "
                     "missing, or one of their digits is missing or not a digit from 0 "
                     "to 9."));
    // The wording changes for a single drawing, and a count of 0 gives an empty text, so there is
    // nothing to show.
    QVERIFY(SkippedDrawingsMessage(1).startsWith("1 stored drawing was left out"));
    QVERIFY(SkippedDrawingsMessage(0).isEmpty());
}

// Reading twice into the same state must not add up: without clearing, 1234 would stand at 2 and
// the past year at 4.
void DigitHistoryTests::reloadStartsFromClearedStatistics() {
    const GameDefinition& game = FourdigitDefinition();
    const QList<Drawing> drawings{DigitDrawing(QDate(2005, 8, 1), "1234"),
                                  DigitDrawing(QDate(2005, 8, 2), "4321")};
    DigitGameState state = Loaded(game, drawings);
    const QStringList first = HistoryListLines(state, LayoutOf(game));
    ReadDigitHistory(state, game, LayoutOf(game), drawings, DigitToday);
    // The second read rebuilds the order unsorted, so it has to be sorted again before the lines
    // can match the first ones.
    SortStraightFrequencyOrder(state, game);
    QCOMPARE(state.HistoryDrawings, 2);
    QCOMPARE(state.StraightStats[1234].TimesDrawn, 1);
    QCOMPARE(state.PastYearCount, 2);
    QCOMPARE(HistoryListLines(state, LayoutOf(game)), first);
}

void DigitHistoryTests::statusAndCaptionTexts() {
    // The trailing space belongs to both date texts.
    QCOMPARE(FirstGameText(QDate(1999, 4, 1)), QString("First Game in History: 4/1/1999 "));
    QCOMPARE(LastGameText(QDate(2003, 12, 25)), QString("Last Game in History: 12/25/2003 "));
    QCOMPARE(HistoryGamesText(1234), QString("History Games: 1,234"));
    // With no games the number is left out instead of shown as 0.
    QCOMPARE(HistoryGamesText(0), QString("History Games: "));
    QCOMPARE(ResultsCaption(FourdigitDefinition(), QDate(2003, 3, 14)),
             QString("Play 4 / Mid-Day 4 - Results thru 3/14/2003"));
    QCOMPARE(ResultsCaption(ThreedigitDefinition(), QDate(2003, 3, 14)),
             QString("CT Pick 3 - Results thru 3/14/2003"));
}

// The selection is cut from a fixed place: four characters from the second in Play 4, three from
// the third in Play 3, padded with spaces if the line ends early. "Top Picked" thus gives "op P".
// A cut that is not all digits leads to Nothing but is still returned; a full number leads to
// Lookup, or to NeverWon when the line says Never.
void DigitHistoryTests::detailsRequestFromLine_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("selected");
    const int nothing = int(DetailsAction::Nothing);
    const int never = int(DetailsAction::NeverWon);
    const int lookup = int(DetailsAction::Lookup);
    QTest::newRow("history line") << "Play 4"
                                  << " 0042         7      5/2/2003" << lookup << "0042";
    QTest::newRow("past-year mark is not part of it") << "Play 4"
                                                      << " 1234 (E)     3      5/2/2003" << lookup << "1234";
    QTest::newRow("check line") << "Play 4"
                                << " 1234         3         5/2/2003" << lookup << "1234";
    QTest::newRow("check line, Never") << "Play 4"
                                       << " 1234         0         Never" << never << "1234";
    QTest::newRow("heading") << "Play 4"
                             << "Top Picked Individual Numbers..." << nothing << "op P";
    QTest::newRow("digit line") << "Play 4"
                                << " 7          40      5/2/2003" << nothing << "7   ";
    QTest::newRow("blank line") << "Play 4"
                                << " " << nothing << "    ";
    QTest::newRow("nothing selected") << "Play 4"
                                      << "" << nothing << "    ";
    QTest::newRow("empty position") << "Play 4"
                                    << "          0      12/30/1899" << nothing << "    ";
    QTest::newRow("Play 3 from the third character") << "Play 3"
                                                     << "  007" << lookup << "007";
    QTest::newRow("Play 3 too short") << "Play 3"
                                      << "  07" << nothing << "07 ";
    QTest::newRow("Play 3 overdue Never")
        << "Play 3"
        << "  123                         0                       Never" << never << "123";
}

// The selected text is compared even when the action is Nothing, so the padding is part of what
// must hold.
void DigitHistoryTests::detailsRequestFromLine() {
    QFETCH(QString, program);
    QFETCH(QString, line);
    QFETCH(int, action);
    QFETCH(QString, selected);
    const DetailsRequest request = StraightDetailsRequest(LayoutOf(Game(program)), line);
    QCOMPARE(int(request.Action), action);
    QCOMPARE(request.SelectedStraight, selected);
}

// Rows keep the order of the drawings passed in. The first gets its MidDay from the default of
// DigitDrawing.
void DigitHistoryTests::detailsRows() {
    const QList<QStringList> rows = DetailsRows(
        {DigitDrawing(QDate(2001, 2, 3), "0042"), DigitDrawing(QDate(2003, 5, 2), "0042", "Evening")});
    QCOMPARE(rows, (QList<QStringList>{{"0042", "2/3/2001", "MidDay"}, {"0042", "5/2/2003", "Evening"}}));
    QCOMPARE(DetailsTitle("0042"), QString("Winning History Details for: 0042"));
}

// Supplies main and runs the test class. The moc include after it is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(DigitHistoryTests)
#include "tst_digithistory.moc"
