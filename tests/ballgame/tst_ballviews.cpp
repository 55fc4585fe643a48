/*
 * Checks what the lists, labels, status lines, drawing details and printed summary of a ball game
 * say for small, known histories. Most tests follow one path: a hand-made list of drawings goes
 * into BuildBallStatistics, the statistics go with the game's texts into HistoryView, OverdueView
 * or WinningNumberSummary, and the resulting cells are compared as text. The paired data functions
 * repeat a test for several games, because wording, pool size, cut-off date and number format
 * differ between them. Nothing is carried from one test to the next, so they can run in any order.
 */
#include "ballgame/ballstatistics.h"
#include "ballgame/balltexts.h"
#include "ballgame/ballview.h"
#include "ballgame/drawingdetails.h"
#include "ballgame/summaryprint.h"
#include "core/dates.h"
#include "programs/definitions.h"
#include "tests/support/drawings.h"
#include "tests/support/games.h"

#include <QTest>

#include <algorithm>

using namespace numora;
using numora::testing::GameNamed;
using namespace numora::testing;

namespace {
// Passed to each BuildBallStatistics call in place of the clock, so the tests get the same input
// on whatever day they run. It lies after all the drawing dates used here; the latest is 5/1/2004.
const QDate kToday(2005, 8, 31);

// Compares the number as text, since rows hold display strings. The result points into the list
// passed in, so it must not outlive that list. A number without a row gives null, and the callers
// dereference without a check, so ask just for numbers of the game's pool.
const ListRow* RowOf(const QList<ListRow>& rows, int number) {
    for (const ListRow& row : rows) {
        if (row.Number == QString::number(number))
            return &row;
    }
    return nullptr;
}

// A small history for each game: number 1 drawn three times (last 3/15/2003), 2 twice, the
// other numbers of the drawings once; the last number of the pool never.
QList<Drawing> SmallHistory(const GameDefinition& game) {
    QList<Drawing> drawings;
    // The lists have six numbers for the sake of sixball. In a five-ball game the sixth ones, 6,
    // 10 and 15, count as never drawn, and the overdue expectations below depend on that.
    QList<int> a{1, 2, 3, 4, 5, 6}, b{1, 2, 7, 8, 9, 10}, c{1, 11, 12, 13, 14, 15};
    const QList<QDate> dates{QDate(1998, 1, 3), QDate(2001, 6, 9), QDate(2003, 3, 15)};
    const QList<QList<int>> balls{a, b, c};
    // The bonus number is 20 + k, so PowerBalls 20, 21 and 22 come up once each, on three
    // different dates: 20 on 1/3/1998, 21 on 6/9/2001 and 22 on 3/15/2003.
    for (int k = 0; k < 3; ++k)
        drawings << BallDrawingFor(game, dates[k], balls[k], 20 + k);
    return drawings;
}

// Lets a braced list stand inside QCOMPARE. The preprocessor splits macro arguments at commas
// within bare braces, but not at commas within the parentheses of a call.
PrintLine Line(std::initializer_list<PrintItem> items) {
    return PrintLine(items);
}
} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot without that ending, which then runs once per row and reads its columns with QFETCH by
// the same names and types.
class BallViewTests : public QObject {
    Q_OBJECT

private slots:
    // The row counts are the pool sizes, one row per number whether drawn or not. The label count
    // is the number of balls plus one for a bonus ball: 5 + 1 = 6 for bonusball, 6 for sixball, 5
    // for fiveball.
    void historyView_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("label7");
        QTest::addColumn<QString>("label8");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("bonusRows");
        QTest::addColumn<int>("topLabels");
        QTest::addColumn<QString>("neverWon"); // the Won cell of a never-drawn number
        QTest::newRow("bonusball") << "bonusball"
                                   << "Top Previous PowerBall Winners"
                                   << "Previous Winners by Most Picked" << 53 << 42 << 6 << "0";
        QTest::newRow("sixball") << "sixball"
                                 << "Top Previous CT Lotto Winners"
                                 << "Numbers Sorted by Most Picked" << 44 << 0 << 6 << "";
        QTest::newRow("fiveball") << "fiveball"
                                  << "Top Previous Cash 5 Winners"
                                  << "Numbers Sorted by Most Picked" << 35 << 0 << 5 << "";
        QTest::newRow("powerball") << "powerball"
                                   << "Top Previous Powerball Winners"
                                   << "Previous Winners by Most Picked" << 69 << 26 << 6 << "0";
    }
    void historyView() {
        QFETCH(QString, program);
        QFETCH(QString, label7);
        QFETCH(QString, label8);
        QFETCH(int, rows);
        QFETCH(int, bonusRows);
        QFETCH(int, topLabels);
        QFETCH(QString, neverWon);
        const GameDefinition& game = GameNamed(program);
        const BallStatistics s = BuildBallStatistics(game, SmallHistory(game), kToday);
        const BallView view = HistoryView(game, BallTextsOf(game), s);
        QCOMPARE(view.Headline, label7);
        QCOMPARE(view.Instruction, label8);
        QCOMPARE(view.Rows.size(), rows);
        QCOMPARE(view.BonusRows.size(), bonusRows);
        QCOMPARE(view.TopLabels.size(), topLabels);
        // Most drawn first, in the list and in the leftmost label.
        QCOMPARE(view.Rows[0], (ListRow{"1", "3", "3/15/2003"}));
        // Number 2 is in the first two drawings but not the third, so its date is that of the
        // second, not the last date of the whole history.
        QCOMPARE(view.Rows[1], (ListRow{"2", "2", "6/9/2001"}));
        QCOMPARE(view.TopLabels[0], "1");
        QCOMPARE(view.TopLabels[1], "2");
        QCOMPARE(*RowOf(view.Rows, 3), (ListRow{"3", "1", "1/3/1998"}));
        // The row count doubles as the highest number of the pool, such as 53. No drawing in the
        // small history goes above 15, so that number is undrawn in each game.
        QCOMPARE(*RowOf(view.Rows, rows), (ListRow{QString::number(rows), neverWon, "Never"}));
        // The counts are looked up in the statistics, not read from the Won cells, because those
        // cells are display text and may be empty for 0. Equal counts may stand in either order,
        // hence >= and not >.
        for (int i = 1; i < view.Rows.size(); ++i) // a higher count always comes first
            QVERIFY(s.Stat(view.Rows[i - 1].Number.toInt()).TimesDrawn >=
                    s.Stat(view.Rows[i].Number.toInt()).TimesDrawn);
        if (bonusRows) {
            // The PowerBall list and label: 20, 21, 22 once each, the label one of them.
            QCOMPARE(*RowOf(view.BonusRows, 22), (ListRow{"22", "1", "3/15/2003"}));
            QCOMPARE(*RowOf(view.BonusRows, 1), (ListRow{"1", "0", "Never"}));
            // Three PowerBalls tie at one drawing each and the order among equals is not fixed, so
            // any of them may lead. The PowerBall label comes last, after the labels of the main
            // numbers.
            QVERIFY(QStringList({"20", "21", "22"}).contains(view.TopLabels.last()));
            QVERIFY(QStringList({"20", "21", "22"}).contains(view.BonusRows[0].Number));
        }
    }

    // For bonusball a last date up to and including 9/5/1996 reads "Never", and 9/6/1996 is the
    // first to be shown. The sixball and fiveball rows prove that the cut-off belongs to the game:
    // the same 9/5/1996, and even 1/2/1990, stay visible there.
    void lastDateCutoff_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QDate>("lastDrawn");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bonusball on the cut-off") << "bonusball" << QDate(1996, 9, 5) << "Never";
        QTest::newRow("bonusball before it") << "bonusball" << QDate(1992, 4, 22) << "Never";
        QTest::newRow("bonusball day after") << "bonusball" << QDate(1996, 9, 6) << "9/6/1996";
        QTest::newRow("sixball old date") << "sixball" << QDate(1996, 9, 5) << "9/5/1996";
        QTest::newRow("fiveball old date") << "fiveball" << QDate(1990, 1, 2) << "1/2/1990";
    }
    void lastDateCutoff() {
        QFETCH(QString, program);
        QFETCH(QDate, lastDrawn);
        QFETCH(QString, expected);
        const GameDefinition& game = GameNamed(program);
        // A history of one drawing, so lastDrawn is the only date number 1 can show. Both views
        // and the printout are then held to the same expected text, which fails if one of them
        // applies another cut-off.
        const BallStatistics s = BuildBallStatistics(game, {Consecutive(game, lastDrawn, 1, 1)}, kToday);
        QCOMPARE(RowOf(HistoryView(game, BallTextsOf(game), s).Rows, 1)->LastDate, expected);
        QCOMPARE(RowOf(OverdueView(game, BallTextsOf(game), s).Rows, 1)->LastDate, expected);
        // Number 1 (and PowerBall 1) on every printed page, with the same text as the lists.
        const PrintDocument doc = WinningNumberSummary(game, BallTextsOf(game), s);
        // A game with a bonus ball prints a second page for that pool; the others have one page.
        QCOMPARE(doc.Pages.size(), game.HasBonusBall() ? 2 : 1);
        for (const PrintPage& page : doc.Pages) {
            // The search skips the five heading lines. That is needed as well as quicker: two of
            // them are empty, and line[0] must not be read from an empty line.
            const auto row = std::find_if(page.begin() + 5, page.end(),
                                          [](const PrintLine& line) { return line[0].Text == " 1 "; });
            QVERIFY(row != page.end());
            QCOMPARE((*row)[2].Text, expected);
        }
        if (game.HasBonusBall()) {
            QCOMPARE(RowOf(HistoryView(game, BallTextsOf(game), s).BonusRows, 1)->LastDate, expected);
            QCOMPARE(RowOf(OverdueView(game, BallTextsOf(game), s).BonusRows, 1)->LastDate, expected);
        }
    }

    void groupedPictures() {
        // fiveball: 1,234 drawings of the same five numbers.
        const GameDefinition& game = FiveballDefinition();
        // Repeated drawings, even on the same date, are counted one by one. Numbers 1 to 5
        // therefore reach 1,234 each, enough to need a thousands separator.
        QList<Drawing> drawings(1234, BallDrawing(QDate(2004, 5, 1), {1, 2, 3, 4, 5}));
        const BallStatistics s = BuildBallStatistics(game, drawings, kToday);
        QCOMPARE(HistoryView(game, BallTextsOf(game), s).Rows[0].Won, "1,234");
        QCOMPARE(GamesText(BallTextsOf(game), s.HistoryDrawings), "History Games: 1,234");
        // Overdue counts are grouped as the counter groups them, and show 0 as "0".
        QCOMPARE(RowOf(OverdueView(game, BallTextsOf(game), s).Rows, 1)->Won, "1,234");
        // Number 6 is in none of the drawings. The overdue list writes its count as "0", while the
        // history list of the same game leaves that cell empty, so the two views cannot share one
        // format for the count.
        QCOMPARE(RowOf(OverdueView(game, BallTextsOf(game), s).Rows, 6)->Won, "0");
    }

    // Only the fiveball rows group the count, and grouping turns 0 into an empty text, so an empty
    // history leaves nothing after the colon. The other games write the plain number: 1234 without
    // a comma, and 0 as "0" for bonusball.
    void statusTexts_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("drawings");
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("caption");
        QTest::newRow("bonusball") << "bonusball" << 1234 << "History Games: 1234"
                                   << "PowerBall - Results thru 3/15/2003";
        QTest::newRow("sixball") << "sixball" << 1234 << "History Drawings: 1234"
                                 << "CT Classic Lotto - Results thru 3/15/2003";
        QTest::newRow("fiveball") << "fiveball" << 1234 << "History Games: 1,234"
                                  << "CT Cash 5 - Results thru 3/15/2003";
        QTest::newRow("fiveball empty") << "fiveball" << 0 << "History Games: "
                                        << "CT Cash 5 - Results thru 3/15/2003";
        QTest::newRow("bonusball empty") << "bonusball" << 0 << "History Games: 0"
                                         << "PowerBall - Results thru 3/15/2003";
        QTest::newRow("powerball") << "powerball" << 1234 << "History Games: 1234"
                                   << "Powerball — 5 of 69 + 1 of 26 - Results thru 3/15/2003";
    }
    void statusTexts() {
        QFETCH(QString, program);
        QFETCH(int, drawings);
        QFETCH(QString, games);
        QFETCH(QString, caption);
        const GameDefinition& game = GameNamed(program);
        QCOMPARE(GamesText(BallTextsOf(game), drawings), games);
        QCOMPARE(ResultsCaption(game, QDate(2003, 3, 15)), caption);
        // The first and last game texts end in a space, which the exact comparison includes. They
        // take just a date, so the result is the same for each row of the table.
        QCOMPARE(FirstGameText(QDate(1998, 1, 3)), "First Game in History: 1/3/1998 ");
        QCOMPARE(LastGameText(QDate(2003, 3, 15)), "Last Game in History: 3/15/2003 ");
    }

    // The notice is empty when nothing was left out, changes between "drawing was" and "drawings
    // were" with the count, and names the valid range of the game. The PowerBall range appears
    // only for a game that has one.
    void skippedDrawingsText() {
        QCOMPARE(SkippedDrawingsText(BonusballDefinition(), 0), QString());
        QCOMPARE(
            SkippedDrawingsText(BonusballDefinition(), 1),
            "1 stored drawing was left out of the history because of a missing date or number, or a number "
            "outside numbers 1-53 and PowerBall 1-42.");
        QCOMPARE(SkippedDrawingsText(SixballDefinition(), 3),
                 "3 stored drawings were left out of the history because of a missing date or number, or a "
                 "number outside numbers 1-44.");
    }

    // An empty history names both ways to fill it; drawings that could not be counted come first.
    void emptyHistoryText() {
        const QString empty = "The drawing history is empty. Use File > Import History... to read a history "
                              "file, or Enter Results to add the drawings one by one.";
        QCOMPARE(EmptyHistoryText(SixballDefinition(), 0), empty);
        QCOMPARE(EmptyHistoryText(SixballDefinition(), 2),
                 "2 stored drawings were left out of the history because of a missing date or number, or a "
                 "number outside numbers 1-44.\n\n" +
                     empty);
    }

    void lastDrawnTextsFollowOrderPositions() {
        // Position 1 of the order is the least drawn number, shown in the last row.
        const GameDefinition& game = BonusballDefinition();
        const BallStatistics s = BuildBallStatistics(game, SmallHistory(game), kToday);
        const BallView view = HistoryView(game, BallTextsOf(game), s);
        // The view lists the most drawn number first, while the positions count up from the least
        // drawn, so the texts come out in reverse row order: with 53 rows, the first text is that
        // of row 52 and the last is that of row 0.
        const QStringList texts = LastDrawnTextsOf(view.Rows);
        QCOMPARE(texts.size(), 53);
        QCOMPARE(texts.last(), "3/15/2003"); // position 53: number 1, the most drawn
        QCOMPARE(texts.first(), view.Rows.last().LastDate);
    }

    // In sixball the history uses up 1 to 15, so the undrawn numbers begin at 16. The expected
    // lists hold one number per ball, without the PowerBall, which is checked separately.
    void overdueView_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("label7");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("bonusRows");
        QTest::addColumn<QStringList>("mostOverdue");
        // The never-drawn numbers come first, in the order the exchange sort leaves them: with five
        // balls 6 and 10 are pulled forward past the later never-drawn ones.
        QTest::newRow("bonusball") << "bonusball"
                                   << "Numbers and PB Most Overdue" << 53 << 42
                                   << QStringList{"6", "10", "15", "16", "17"};
        QTest::newRow("sixball") << "sixball"
                                 << "6 Numbers Most Overdue" << 44 << 0
                                 << QStringList{"16", "17", "18", "19", "20", "21"};
        QTest::newRow("fiveball") << "fiveball"
                                  << "5 Numbers Most Overdue" << 35 << 0
                                  << QStringList{"6", "10", "15", "16", "17"};
        QTest::newRow("powerball") << "powerball"
                                   << "Numbers and PB Most Overdue" << 69 << 26
                                   << QStringList{"6", "10", "15", "16", "17"};
    }
    void overdueView() {
        QFETCH(QString, program);
        QFETCH(QString, label7);
        QFETCH(int, rows);
        QFETCH(int, bonusRows);
        QFETCH(QStringList, mostOverdue);
        const GameDefinition& game = GameNamed(program);
        const BallStatistics s = BuildBallStatistics(game, SmallHistory(game), kToday);
        const BallView view = OverdueView(game, BallTextsOf(game), s);
        QCOMPARE(view.Headline, label7);
        QCOMPARE(view.Instruction, "Overdue Numbers History");
        QCOMPARE(view.Rows.size(), rows);
        QCOMPARE(view.BonusRows.size(), bonusRows);
        // Unlike the history list, a never-drawn number shows "0" here in each of the four games,
        // so the table needs no column for it.
        QCOMPARE(view.Rows[0], (ListRow{mostOverdue[0], "0", "Never"}));
        // In a game with a bonus ball the PowerBall label follows the main ones, so mid() cuts the
        // list to the ball count before comparing.
        QCOMPARE(view.TopLabels.mid(0, game.BallCount), mostOverdue);
        // Several numbers share the latest date, 1 and 11 to 14 among them, so which one ends the
        // list is left open and just the date is checked.
        QCOMPARE(view.Rows.last().LastDate, "3/15/2003");
        QCOMPARE(*RowOf(view.Rows, 1), (ListRow{"1", "3", "3/15/2003"}));
        if (bonusRows) {
            QCOMPARE(view.TopLabels.size(), 6);
            QCOMPARE(view.TopLabels.last(), "1"); // PowerBall 1 was never drawn
            QCOMPARE(view.BonusRows[0], (ListRow{"1", "0", "Never"}));
            // Each of the three drawn PowerBalls has its own date, so there is no tie at the end
            // of this list and the full row can be compared: 22, from the last drawing.
            QCOMPARE(view.BonusRows.last(), (ListRow{"22", "1", "3/15/2003"}));
        } else {
            QCOMPARE(view.TopLabels.size(), game.BallCount);
        }
    }

    // The input is the text of a clicked date cell, which may be empty or "Never". It has to be a
    // date from start to end: month 13 is refused, and so is a valid date with more text behind
    // it. An invalid QDate in the table stands for no result.
    void selectedGameDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("nothing clicked") << "" << QDate();
        QTest::newRow("never") << "Never" << QDate();
        QTest::newRow("a date") << "3/15/2003" << QDate(2003, 3, 15);
        QTest::newRow("not a date") << "13/45/2003" << QDate();
        QTest::newRow("quote") << "3/15/2003' OR 1=1" << QDate();
    }
    void selectedGameDate() {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        const auto date = SelectedGameDate(text);
        // Whether there is a value is compared first, so a row that expects none also fails if
        // some date comes back. The date itself is read only when there is one.
        QCOMPARE(date.has_value(), expected.isValid());
        if (date)
            QCOMPARE(*date, expected);
    }

    void drawingDetails() {
        // The PowerBall, 7 here, is passed apart from the five main numbers but comes out as the
        // last entry of the same list.
        const Drawing d = BallDrawing(QDate(2003, 3, 15), {4, 12, 19, 33, 41}, 7);
        QCOMPARE(DetailsOf(BonusballDefinition(), d, "3/15/2003"),
                 (DrawingDetails{"Winning Results for: 3/15/2003", {"4", "12", "19", "33", "41", "7"}}));
        QCOMPARE(
            DetailsOf(SixballDefinition(), BallDrawing(QDate(2003, 3, 14), {1, 2, 3, 4, 5, 44}), "3/14/2003"),
            (DrawingDetails{"Winning Results for: 3/14/2003", {"1", "2", "3", "4", "5", "44"}}));
        // One of the five numbers is missing. Its place is filled with "?", so the list keeps one
        // entry per ball instead of becoming shorter.
        QCOMPARE(DetailsOf(FiveballDefinition(), BallDrawing(QDate(2003, 3, 14), {1, 2, 3, 4}), "3/14/2003")
                     .Numbers,
                 (QStringList{"1", "2", "3", "4", "?"}));
        // Without a drawing the heading ends after the colon and each ball shows "?": six entries
        // for bonusball, counting the PowerBall, and five for fiveball.
        QCOMPARE(EmptyDrawingDetails(BonusballDefinition()),
                 (DrawingDetails{"Winning Results for: ", {"?", "?", "?", "?", "?", "?"}}));
        QCOMPARE(EmptyDrawingDetails(FiveballDefinition()).Numbers.size(), 5);
    }

    // The printed order depends on the game. Only fiveball starts with the most drawn number; the
    // other three start with the least drawn, the opposite of their history list on screen.
    void printedSummary_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("mostDrawnFirst");
        QTest::newRow("bonusball") << "bonusball"
                                   << "Numbers Picked Info" << 53 << false;
        QTest::newRow("sixball") << "sixball"
                                 << "Numbers Picked Summary from History Data" << 44 << false;
        QTest::newRow("fiveball") << "fiveball"
                                  << "Numbers Picked Summary from History Data" << 35 << true;
        QTest::newRow("powerball") << "powerball"
                                   << "Numbers Picked Info" << 69 << false;
    }
    void printedSummary() {
        QFETCH(QString, program);
        QFETCH(QString, title);
        QFETCH(int, rows);
        QFETCH(bool, mostDrawnFirst);
        const GameDefinition& game = GameNamed(program);
        const BallStatistics s = BuildBallStatistics(game, SmallHistory(game), kToday);
        const PrintDocument doc = WinningNumberSummary(game, BallTextsOf(game), s);
        QCOMPARE(doc.Pages.size(), game.HasBonusBall() ? 2 : 1);
        const PrintPage& page = doc.Pages[0];
        // Five heading lines (title, empty, column names, underlines, empty) come before one line
        // per number of the pool, which is why the rows start at index 5 from here on.
        QCOMPARE(page.size(), 5 + rows);
        QCOMPARE(page[0], Line({{0, title}}));
        QCOMPARE(page[1], PrintLine{});
        QCOMPARE(page[2], Line({{0, "Number"}, {19, "Times Picked"}, {39, "Last Date Picked"}}));
        QCOMPARE(page[3], Line({{0, "______"}, {19, "____________"}, {39, "________________"}}));
        QCOMPARE(page[4], PrintLine{});
        const PrintLine mostDrawn = Line({{0, " 1 "}, {24, " 3 "}, {44, "3/15/2003"}});
        QCOMPARE(mostDrawnFirst ? page[5] : page.last(), mostDrawn);
        // A never-drawn number prints its 0 and "Never"; the row's date belongs to its number.
        const PrintLine& leastDrawn = mostDrawnFirst ? page.last() : page[5];
        // Many numbers share the count 0, so which of them stands at this end is not fixed. Just
        // the count and the date cell are compared.
        QCOMPARE(leastDrawn[1], (PrintItem{24, " 0 "}));
        QCOMPARE(leastDrawn[2], (PrintItem{44, "Never"}));
        // Reads the number back from each printed line and looks it up in the statistics, so a
        // count or date that belongs to another line's number is caught wherever the ties fall.
        // The expected date goes through the game's cut-off for the printed summary.
        for (int i = 5; i < page.size(); ++i) {
            const int number = page[i][0].Text.trimmed().toInt();
            QCOMPARE(page[i][1].Text.trimmed().toInt(), s.Stat(number).TimesDrawn);
            QCOMPARE(page[i][2].Text,
                     LastDateText(game.NeverCutoffs.PrintedSummary, s.Stat(number).LastDrawn));
        }
    }

    void printedPowerBallPage() {
        const GameDefinition& game = BonusballDefinition();
        const BallStatistics s = BuildBallStatistics(game, SmallHistory(game), kToday);
        // The page is held by value: the document is a temporary, and a reference into it would
        // dangle after this statement. Index 1 is the PowerBall page.
        const PrintPage page = WinningNumberSummary(game, BallTextsOf(game), s).Pages.at(1);
        QCOMPARE(page.size(), 5 + 42);
        QCOMPARE(page[0], Line({{0, "Powerball Numbers Picked Info"}}));
        QCOMPARE(page[2], Line({{0, "PowerBall"}, {19, "Times Picked"}, {39, "Last Date Picked"}}));
        QCOMPARE(page[3], Line({{0, "_________"}, {19, "____________"}, {39, "________________"}}));
        // Least drawn first; the last three rows are the PowerBalls 20, 21 and 22 drawn once.
        QCOMPARE(page[5][1].Text, " 0 ");
        QCOMPARE(page[5][2].Text, "Never");
        // The page has 5 + 42 = 47 lines, so 44, 45 and 46 are the last three. The order among the
        // three PowerBalls is open, so each line is checked against the date of the number it
        // shows.
        for (int i = 44; i < 47; ++i) {
            const int pb = page[i][0].Text.trimmed().toInt();
            QVERIFY(pb >= 20 && pb <= 22);
            QCOMPARE(page[i][2].Text, DateText(s.BonusStat(pb).LastDrawn));
        }
        // Main number 1 was drawn on 3/15/2003 too, but PowerBall 1 never: dates come from the bonus pool.
        for (int i = 5; i < page.size(); ++i) {
            if (page[i][0].Text == " 1 ")
                QCOMPARE(page[i][2].Text, "Never");
        }
    }

    void printedCutoffOnBonusball() {
        const GameDefinition& game = BonusballDefinition();
        // The only drawing falls on the cut-off day. Numbers 1 to 5 have a date that is too old to
        // show and the other 48 have none, so all 53 lines must read "Never".
        const BallStatistics s =
            BuildBallStatistics(game, {BallDrawing(QDate(1996, 9, 5), {1, 2, 3, 4, 5}, 1)}, kToday);
        const PrintPage page = WinningNumberSummary(game, BallTextsOf(game), s).Pages.at(0);
        for (int i = 5; i < page.size(); ++i)
            QCOMPARE(page[i][2].Text, "Never");
    }
};

QTEST_MAIN(BallViewTests)
#include "tst_ballviews.moc"
