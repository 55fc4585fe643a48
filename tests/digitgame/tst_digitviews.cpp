/*
 * Runs Qt Test checks on the digit-game views: judging and answering a checked number, the
 * past-year and overdue orders, and the pages of the top straights print. A test builds a short
 * drawing history, loads it into a game state, calls the view function and compares the finished
 * text, so spacing counts as much as content. The overdue table must be built from the loaded
 * state before it is sorted, and the tests of the Play 3 second page do both before asking for the
 * document. Where entries tie on date, the expected order is the exact result of the exchanges,
 * not merely some valid order.
 */
#include "digitgame/checknumber.h"
#include "digitgame/digithistory.h"
#include "digitgame/overdue.h"
#include "digitgame/pastyear.h"
#include "digitgame/topstraights.h"
#include "programs/definitions.h"
#include "tests/digitgame/digitfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/games.h"

#include <QTest>

using namespace numora;
using namespace numora::testing;
using numora::testing::DigitDrawing;
using numora::testing::Repeated;

namespace {

// The count is fixed at 1, so in the ordering tests only the date and the stored position can
// decide where an entry lands.
PastYearEntry Slot(const QString& text, const QDate& date) {
    return {text, 1, date};
}

QStringList Texts(const QList<PastYearEntry>& entries) {
    QStringList texts;
    for (const auto& e : entries)
        texts << e.Text;
    return texts;
}

QStringList Texts(const std::vector<StraightOverdueEntry>& entries) {
    QStringList texts;
    for (const auto& e : entries)
        texts << e.Text;
    return texts;
}

// Flattens positioned items into one string so that a printed line can be compared as text. The
// items are taken in stored order, and the result depends on that order where they overlap.
QString LineText(const PrintLine& line) {
    QString text;
    for (const PrintItem& item : line) {
        // A gap before the item is filled with spaces: after a text of 4 characters, an item at
        // column 6 gets two of them.
        if (text.size() < item.Column)
            text += QString(item.Column - text.size(), QLatin1Char(' '));
        // Where the text already reaches past the column, it is cut there first, so a later item
        // replaces the tail of an earlier one, such as its trailing space, instead of being pushed
        // right.
        text = text.left(item.Column) + item.Text;
    }
    return text;
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order declared. A slot ending in
// _data is not a test itself; it supplies the rows for the slot whose name it extends, so the two
// must be renamed together.
class DigitViewTests : public QObject {
    Q_OBJECT

private slots:
    void judgeCheckAnswer_data();
    void judgeCheckAnswer();
    void checkResult_data();
    void checkResult();

    void pastYearOrderOfOneDay();
    void pastYearLines();

    void overdueExchangeOrderWithTies();
    void overdueTableFromHistory();
    void overdueLines();

    void topStraightsPageOne_data();
    void topStraightsPageOne();
    void topStraightsWithFewerThanFiftyDrawings();
    void neverWonPageCutoff();
    void neverWonPageExaminesOnlySixtySeven();
};

void DigitViewTests::judgeCheckAnswer_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QVariant>("answer"); // invalid: the box was cancelled
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("value");
    // The verdicts travel as int, so a failed comparison prints the two numbers.
    const int cancelled = int(CheckVerdict::Cancelled);
    const int nan = int(CheckVerdict::NotANumber);
    const int range = int(CheckVerdict::OutOfRange);
    const int ok = int(CheckVerdict::Accepted);
    QTest::newRow("cancel") << "Play 4" << QVariant() << cancelled << 0;
    QTest::newRow("empty answer") << "Play 4" << QVariant(QString()) << cancelled << 0;
    // The value 123 lies within 0 to 9999, but the text has fewer characters than Play 4 has
    // digits. The length is a minimum only: the row with 01234 has five characters and is
    // accepted.
    QTest::newRow("123 too short") << "Play 4" << QVariant("123") << range << 0;
    QTest::newRow("0123") << "Play 4" << QVariant("0123") << ok << 123;
    QTest::newRow("10000") << "Play 4" << QVariant("10000") << range << 0;
    QTest::newRow("negative") << "Play 4" << QVariant("-123") << range << 0;
    QTest::newRow("letters") << "Play 4" << QVariant("abcd") << nan << 0;
    QTest::newRow("12.5 ties to even") << "Play 4" << QVariant("12.5") << ok << 12;
    QTest::newRow("13.5 ties to even") << "Play 4" << QVariant("13.5") << ok << 14;
    QTest::newRow("0 typed before 1234") << "Play 4" << QVariant("01234") << ok << 1234;
    // 9999.5 is halfway between 9999 and 10000. The even neighbour is 10000, one past the maximum,
    // so the range must be tested on the rounded value.
    QTest::newRow("9999.5 rounds out of range") << "Play 4" << QVariant("9999.5") << range << 0;
    // Three characters are too short for Play 4, yet the verdict is NotANumber and not OutOfRange,
    // so whether the text is a number is decided before its length.
    QTest::newRow("infinity") << "Play 4" << QVariant("inf") << nan << 0;
    QTest::newRow("not a number") << "Play 4" << QVariant("nan") << nan << 0;
    QTest::newRow("Play 3, 99 too short") << "Play 3" << QVariant("99") << range << 0;
    QTest::newRow("Play 3, 099") << "Play 3" << QVariant("099") << ok << 99;
    QTest::newRow("Play 3, 1000") << "Play 3" << QVariant("1000") << range << 0;
    QTest::newRow("Play 3, letters") << "Play 3" << QVariant("x12") << nan << 0;
}

void DigitViewTests::judgeCheckAnswer() {
    QFETCH(QString, program);
    QFETCH(QVariant, answer);
    QFETCH(int, verdict);
    QFETCH(int, value);
    // A cancelled box becomes nullopt, while the empty answer is a valid QVariant and arrives as a
    // present but empty string. Both routes must end in Cancelled.
    const std::optional<QString> typed =
        answer.isValid() ? std::optional<QString>(answer.toString()) : std::nullopt;
    const CheckAnswer judged = JudgeCheckAnswer(LayoutOf(Game(program)), typed);
    QCOMPARE(int(judged.Verdict), verdict);
    // The value is compared for accepted answers only; the 0 in the other rows is a filler.
    if (judged.Verdict == CheckVerdict::Accepted)
        QCOMPARE(judged.Value, value);
}

void DigitViewTests::checkResult_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("line");
    QTest::newRow("Play 4, drawn") << "Play 4"
                                   << "0042" << 42 << QStringList{"0", "0", "4", "2"}
                                   << " 0042         3         5/2/2003";
    // The boxes take the first four characters typed, while the lookup uses the value 1234. That
    // number was drawn once, on 5/5/1995, so the count is 1 although the date reads Never.
    QTest::newRow("Play 4, five characters as typed")
        << "Play 4"
        << "01234" << 1234 << QStringList{"0", "1", "2", "3"} << " 01234         1         Never";
    // The boxes and the line show the text as typed, point included, while the count belongs to
    // the rounded value 12.
    QTest::newRow("Play 4, fraction")
        << "Play 4"
        << "12.5" << 12 << QStringList{"1", "2", ".", "5"} << " 12.5         0         Never";
    // The cut-off affects the date and not the count. A last drawing on 1/1/1996 still reads
    // Never, and one on 1/2/1996 is the first to show its date.
    QTest::newRow("Play 4, last drawn on the cut-off")
        << "Play 4"
        << "7777" << 7777 << QStringList{"7", "7", "7", "7"} << " 7777         1         Never";
    QTest::newRow("Play 4, the day after the cut-off")
        << "Play 4"
        << "8888" << 8888 << QStringList{"8", "8", "8", "8"} << " 8888         1         1/2/1996";
    QTest::newRow("Play 3") << "Play 3"
                            << "042" << 42 << QStringList{"0", "4", "2"}
                            << "  042                        3                        5/2/2003";
}

void DigitViewTests::checkResult() {
    QFETCH(QString, program);
    QFETCH(QString, answer);
    QFETCH(int, value);
    QFETCH(QStringList, boxes);
    QFETCH(QString, line);
    const GameDefinition& game = Game(program);
    const int n = game.BallCount;
    // Repeated places the drawings on consecutive days, here 4/30, 5/1 and 5/2, which is where the
    // expected last date 5/2/2003 comes from.
    QList<Drawing> drawings = Repeated(StraightText(42, n), 3, QDate(2003, 4, 30));
    drawings << DigitDrawing(QDate(1995, 5, 5), "1234") << DigitDrawing(QDate(1996, 1, 1), "7777")
             << DigitDrawing(QDate(1996, 1, 2), "8888");
    // The three added drawings have four digits and do not fit Play 3, so only the repeated ones
    // are kept.
    if (n == 3)
        drawings.resize(3);
    const CheckResult result = CheckNumberResult(Loaded(game, drawings), game, LayoutOf(game), answer, value);
    QCOMPARE(result.Boxes, boxes);
    QCOMPARE(result.Headline, QString("Number You Are Checking"));
    QCOMPARE(result.Instruction, "Winning History Data for " + answer);
    // The outer parentheses keep the commas inside the braces from being read as extra macro
    // arguments. The line of one space after the data is part of the result.
    QCOMPARE(result.Lines, (QStringList{line, " "}));
}

void DigitViewTests::pastYearOrderOfOneDay() {
    const QDate d1(2005, 1, 1), d2(2005, 1, 2), d3(2005, 1, 3);
    QList<PastYearEntry> entries{Slot("1 M", d1), Slot("1 E", d1), Slot("2 M", d2),
                                 Slot("2 E", d2), Slot("3 M", d3), Slot("3 E", d3)};
    QList<int> progress;
    // The expected order matches exchanges that swap two entries only when the later one is
    // strictly newer. The callback reports positions from 1 to the number of entries, unlike the
    // overdue sort, which starts at 0.
    SortPastYear(entries, [&](int i) { progress << i; });
    // Worked through by hand: each day's Mid-Day line stays ahead of its Evening line.
    QCOMPARE(Texts(entries), (QStringList{"3 M", "3 E", "2 M", "2 E", "1 M", "1 E"}));
    QCOMPARE(progress, (QList<int>{1, 2, 3, 4, 5, 6}));

    // Stored out of date order, the exchanges put the later-stored drawing of a day first.
    QList<PastYearEntry> mixed{Slot("2 E", d2), Slot("1 M", d1), Slot("2 M", d2), Slot("1 E", d1)};
    // 2 E is already among the newest and stays in front. 1 M then changes places with 2 M, which
    // leaves 1 M ahead of 1 E.
    SortPastYear(mixed);
    QCOMPARE(Texts(mixed), (QStringList{"2 E", "2 M", "1 M", "1 E"}));

    // Before the second day's Evening drawing is in, the first day's pair comes out Evening first:
    // no sort that keeps equal dates in stored order gives this.
    QList<PastYearEntry> partial{Slot("1 M", d1), Slot("1 E", d1), Slot("2 M", d2)};
    // 1 M is exchanged with 2 M across the whole list and so lands behind 1 E. Replacing the sort
    // with a stable one would break this expected order.
    SortPastYear(partial);
    QCOMPARE(Texts(partial), (QStringList{"2 M", "1 E", "1 M"}));
}

void DigitViewTests::pastYearLines() {
    // The third entry, with no text and a ZeroDate, must yield no line. Counts end in the same
    // column, and the date starts one column earlier after the two-digit count 10 than after 3.
    const QList<PastYearEntry> entries{
        {"1234 (E)", 3, QDate(2005, 5, 2)}, {"0042 (M)", 10, QDate(2005, 5, 1)}, {"", 0, ZeroDate()}};
    QCOMPARE(PastYearLines(entries),
             (QStringList{" 1234 (E)     3      5/2/2005", " 0042 (M)    10     5/1/2005"}));
    QCOMPARE(PastYearGamesText(600), QString("Total Games: 600"));
    // The total is written without a thousands separator.
    QCOMPARE(PastYearGamesText(1234), QString("Total Games: 1234"));
}

void DigitViewTests::overdueExchangeOrderWithTies() {
    const QDate d1(2001, 1, 1), d2(2002, 1, 1), d3(2003, 1, 1);
    std::vector<StraightOverdueEntry> table{
        {"A", 1, d3}, {"B", 1, d1}, {"C", 1, d2}, {"D", 1, d1}, {"E", 0, ZeroDate()}};
    QList<int> progress;
    // With swaps only for a strictly older date, B first moves to the front, then changes places
    // with E at the end. D is now ahead of B, and their equal dates never swap them back.
    SortOverdueTable(table, [&](int i) { progress << i; });
    // Worked through by hand: the exchanges leave D (stored after B) ahead of B.
    QCOMPARE(Texts(table), (QStringList{"E", "D", "B", "C", "A"}));
    QCOMPARE(progress, (QList<int>{0, 1, 2, 3, 4}));
}

void DigitViewTests::overdueTableFromHistory() {
    const GameDefinition& game = ThreedigitDefinition();
    // The drawings are stored out of date order, so the last dates cannot come from reading the
    // list as already sorted.
    DigitGameState state =
        Loaded(game, {DigitDrawing(QDate(2003, 5, 2), "001"), DigitDrawing(QDate(2003, 5, 3), "999"),
                      DigitDrawing(QDate(2003, 5, 1), "500")});
    BuildOverdueTable(state, game, LayoutOf(game));
    QCOMPARE(state.OverdueTable.size(), std::size_t(1000));
    // Before sorting, the index is the number itself: place 1 holds 001. The date texts are
    // indexed the same way, and the sort receives only the table, so it leaves those texts in
    // number order.
    QCOMPARE(state.OverdueTable[1].Text, QString("001"));
    QCOMPARE(state.OverdueDateTexts[0], QString("Never"));
    QCOMPARE(state.OverdueDateTexts[1], QString("5/2/2003"));
    SortOverdueTable(state.OverdueTable);
    // 997 never drawn, then the others from the oldest last drawing; 000 comes before 001.
    for (int i = 0; i < 997; ++i)
        QCOMPARE(state.OverdueTable[std::size_t(i)].LastDrawn, ZeroDate());
    QVERIFY(Texts(state.OverdueTable).indexOf("000") < 997);
    QCOMPARE(Texts(state.OverdueTable).mid(997), (QStringList{"500", "001", "999"}));
}

void DigitViewTests::overdueLines() {
    const GameDefinition& game = ThreedigitDefinition();
    QList<Drawing> drawings = Repeated("123", 5, QDate(2003, 4, 28));
    // 1000 consecutive days from 1/1/2000 end on 9/26/2002. That is older than the last drawing of
    // 123, so 456 comes just before it, behind the 998 numbers never drawn.
    drawings += Repeated("456", 1000, QDate(2000, 1, 1));
    DigitGameState state = Loaded(game, drawings);
    BuildOverdueTable(state, game, LayoutOf(game));
    SortOverdueTable(state.OverdueTable);
    const QStringList lines = OverdueLines(state, LayoutOf(game));
    QCOMPARE(lines.size(), 1000);
    QVERIFY(lines[0].endsWith("Never"));
    QCOMPARE(lines[998], QString("  456                       1000                      9/26/2002"));
    QCOMPARE(lines[999], QString("  123                         5                       5/2/2003"));
}

void DigitViewTests::topStraightsPageOne_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("heading");
    QTest::addColumn<QString>("firstData");
    QTest::newRow("Play 4") << "Play 4"
                            << QStringList{"Top 50 Straight Winning Numbers",
                                           "",
                                           "",
                                           "Number             Times Picked        Last Date Picked",
                                           "______             ____________        ________________",
                                           ""}
                            << "0042                     7                  5/2/2003";
    QTest::newRow("Play 3")
        << "Play 3"
        << QStringList{"Top 50 Straight Winning Numbers",
                       "",
                       "",
                       "Straight Number              Times Picked        Last Date Picked",
                       "_______________              ____________        ________________",
                       ""}
        << "042                                7                  5/2/2003";
}

void DigitViewTests::topStraightsPageOne() {
    QFETCH(QString, program);
    QFETCH(QStringList, heading);
    QFETCH(QString, firstData);
    const GameDefinition& game = Game(program);
    const int n = game.BallCount;
    QList<Drawing> drawings = Repeated(StraightText(42, n), 7, QDate(2003, 4, 26));
    // Sixty more numbers, drawn once each, bring the history to 67 drawings, enough to show that
    // the page stops at 50 data lines below its six heading lines.
    for (int s = 100; s < 160; ++s)
        drawings << DigitDrawing(QDate(2001, 1, 1), StraightText(s, n));
    DigitGameState state = Loaded(game, drawings);
    BuildOverdueTable(state, game, LayoutOf(game));
    const PrintDocument document = TopStraightsDocument(state, game, LayoutOf(game));
    // Only Play 3 gets the second page, the one listing numbers that have never won.
    QCOMPARE(document.Pages.size(), n == 3 ? 2 : 1);
    const PrintPage& page = document.Pages[0];
    QCOMPARE(page.size(), 6 + 50);
    QStringList texts;
    for (const PrintLine& line : page)
        texts << LineText(line);
    QCOMPARE(texts.mid(0, 6), heading);
    QCOMPARE(texts[6], firstData);
    // The first printed number is the first number of the history list.
    QCOMPARE(texts[6].left(n), HistoryListLines(state, LayoutOf(game))[0].mid(n == 3 ? 2 : 1, n));
    // The number item keeps one space before and after it.
    QCOMPARE(page[6][1].Text, QString(" 7 "));
    // The item's text starts with a space, so it is placed one column early to put the digit
    // itself at CountColumn.
    QCOMPARE(page[6][1].Column, LayoutOf(game).CountColumn - 1);
}

void DigitViewTests::topStraightsWithFewerThanFiftyDrawings() {
    const GameDefinition& game = FourdigitDefinition();
    const PrintDocument document =
        TopStraightsDocument(Loaded(game, Repeated("1111", 3, QDate(2003, 1, 1))), game, LayoutOf(game));
    QCOMPARE(document.Pages.size(), 1);
    // Three drawings of one number still give three data lines: the page length here follows the
    // number of drawings, not the number of different straights drawn.
    QCOMPARE(document.Pages[0].size(), 6 + 3);
    QCOMPARE(LineText(document.Pages[0][6]), QString("1111                     3                  1/3/2003"));
}

void DigitViewTests::neverWonPageCutoff() {
    const GameDefinition& game = ThreedigitDefinition();
    // All numbers drawn except these; 001 last on 31 March 1999, 002 on 1 April 1999.
    QList<Drawing> drawings;
    for (int s = 3; s < 1000; ++s)
        drawings << DigitDrawing(QDate(2004, 1, 1), StraightText(s, 3));
    drawings << DigitDrawing(QDate(1999, 3, 31), "001") << DigitDrawing(QDate(1999, 4, 1), "002");
    DigitGameState state = Loaded(game, drawings);
    BuildOverdueTable(state, game, LayoutOf(game));
    // The second page reads the table from its start, so the sort must come first. It brings 000,
    // with no drawing, and then 001 and 002 ahead of the numbers drawn in 2004.
    SortOverdueTable(state.OverdueTable);
    const PrintDocument document = TopStraightsDocument(state, game, LayoutOf(game));
    QCOMPARE(document.Pages.size(), 2);
    QStringList texts;
    for (const PrintLine& line : document.Pages[1])
        texts << LineText(line);
    // 001 keeps its count of 1 but prints as Never Picked, because its last drawing is on 31 March
    // 1999. 002, drawn a day later, is left out.
    QCOMPARE(texts, (QStringList{"Straight Combinations that have never won in Play 3 or Mid-Day 3", "", "",
                                 "Straight Number              Times Picked        Last Date Picked",
                                 "_______________              ____________        ________________", "",
                                 "000                                0                  Never Picked",
                                 "001                                1                  Never Picked"}));
}

void DigitViewTests::neverWonPageExaminesOnlySixtySeven() {
    const GameDefinition& game = ThreedigitDefinition();
    // 100 numbers never drawn: only the first 67 of the overdue order are printed.
    QList<Drawing> drawings;
    for (int s = 100; s < 1000; ++s)
        drawings << DigitDrawing(QDate(2004, 1, 1), StraightText(s, 3));
    // Numbers 000 to 099 sort ahead of those drawn in 2004, so each of the 67 places examined
    // holds a number that qualifies, and the limit alone sets the page length.
    DigitGameState state = Loaded(game, drawings);
    BuildOverdueTable(state, game, LayoutOf(game));
    SortOverdueTable(state.OverdueTable);
    const PrintDocument document = TopStraightsDocument(state, game, LayoutOf(game));
    QCOMPARE(document.Pages[1].size(), 6 + 67);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that the meta-object code would be missing at link time.
QTEST_MAIN(DigitViewTests)
#include "tst_digitviews.moc"
