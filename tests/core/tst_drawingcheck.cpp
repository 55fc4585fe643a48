// The rules every drawing passes, whether typed into Enter Results or read from a file: the order
// in which faults are found and the reasons a report gives for them.

#include "core/drawingcheck.h"
#include "tests/support/drawings.h"
#include "tests/support/games.h"

#include <QTest>

using namespace numora;
using namespace numora::testing;

namespace {
// Passed to CheckDrawing in place of the system date, so the rows give the same result whenever
// the tests run. It is itself a drawing day, which lets one row show that a drawing dated today
// passes.
const QDate Today(2005, 8, 31); // a Wednesday
} // namespace

class DrawingCheckTests : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the "_data" slot of the same name and runs it once per row, so the
    // two must be renamed together.
    void firstFaultAndItsReason_data();
    void firstFaultAndItsReason();
    void sameNumbers_data();
    void sameNumbers();
};

void DrawingCheckTests::firstFaultAndItsReason_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QString>("reason"); // empty: the drawing passes

    const QDate wednesday(2005, 8, 24);
    QTest::newRow("bonusball, good") << "bonusball" << BallDrawing(wednesday, {1, 12, 23, 34, 53}, 42) << "";
    QTest::newRow("bonusball, 54") << "bonusball" << BallDrawing(wednesday, {1, 12, 23, 34, 54}, 42)
                                   << "Ball 5: 54 is not within 1 - 53";
    // Four faults at once: 0 and 54 are out of range, 12 is there twice and the PowerBall is 43.
    // The reason names Ball 1 alone.
    QTest::newRow("bonusball, 0 before a later fault")
        << "bonusball" << BallDrawing(wednesday, {0, 12, 12, 34, 54}, 43) << "Ball 1: 0 is not within 1 - 53";
    // 7 stands in Ball 1 and Ball 3, yet 43 is reported, so the PowerBall's range is checked
    // before duplicates.
    QTest::newRow("bonusball, PowerBall 43 before a duplicate")
        << "bonusball" << BallDrawing(wednesday, {7, 12, 7, 34, 45}, 43)
        << "PowerBall: 43 is not within 1 - 42";
    QTest::newRow("bonusball, PowerBall missing")
        << "bonusball" << BallDrawing(wednesday, {7, 12, 8, 34, 45}) << "PowerBall: no number given";
    QTest::newRow("bonusball, duplicate")
        << "bonusball" << BallDrawing(wednesday, {7, 12, 23, 7, 45}, 7) << "the number 7 is drawn twice";
    // 24 August plus one day is Thursday the 25th, still before Today, so the weekday is the only
    // fault. The reason uses the name "Powerball", not the key "bonusball".
    QTest::newRow("bonusball, Thursday")
        << "bonusball" << BallDrawing(wednesday.addDays(1), {1, 2, 3, 4, 5}, 6)
        << "Powerball holds no drawing on a Thursday";
    // 1 September 2005 is a Thursday, so the date is both too late and on a wrong weekday;
    // lateness must win.
    QTest::newRow("bonusball, future before weekday")
        << "bonusball" << BallDrawing(Today.addDays(1), {1, 2, 3, 4, 5}, 6) << "the date is later than today";
    QTest::newRow("bonusball, today") << "bonusball" << BallDrawing(Today, {1, 2, 3, 4, 5}, 6) << "";
    QTest::newRow("sixball, 44 and a Friday")
        << "sixball" << BallDrawing(QDate(2005, 8, 26), {1, 2, 3, 4, 5, 44}) << "";
    QTest::newRow("sixball, 45") << "sixball" << BallDrawing(QDate(2005, 8, 26), {1, 2, 3, 4, 5, 45})
                                 << "Ball 6: 45 is not within 1 - 44";
    QTest::newRow("fiveball, any day, 36") << "fiveball" << BallDrawing(QDate(2005, 8, 28), {36, 2, 3, 4, 5})
                                           << "Ball 1: 36 is not within 1 - 35";
    // Digit games have no duplicate rule, and 0 is a valid digit: the three zeros of 0007 pass.
    QTest::newRow("fourdigit, repeated digits")
        << "fourdigit" << DigitDrawing(QDate(2005, 8, 28), "0007", "Evening") << "";
    // CheckDrawing does not apply the weekday rule of HasMiddayDrawing(), which is false for a
    // Sunday.
    QTest::newRow("fourdigit, Mid-Day on a Sunday, as the entry dialog takes it")
        << "fourdigit" << DigitDrawing(QDate(2005, 8, 28), "0007", "MidDay") << "";
    QTest::newRow("threedigit, Mid-Day on a Monday")
        << "threedigit" << DigitDrawing(QDate(2005, 8, 29), "047", "MidDay") << "";
    QTest::newRow("threedigit, no drawing chosen")
        << "threedigit" << DigitDrawing(QDate(2005, 8, 29), "047", "")
        << "neither the Mid-Day nor the Evening drawing";
    // Ball is indexed from 0 while the reasons count from 1, so clearing Ball[1] must be reported
    // as "Ball 2".
    Drawing missingDigit = DigitDrawing(QDate(2005, 8, 29), "047", "Evening");
    missingDigit.Ball[1].reset();
    QTest::newRow("threedigit, a digit missing") << "threedigit" << missingDigit << "Ball 2: no number given";
}

void DrawingCheckTests::firstFaultAndItsReason() {
    QFETCH(QString, program);
    QFETCH(Drawing, drawing);
    QFETCH(QString, reason);
    const GameDefinition& game = GameNamed(program);
    const std::optional<DrawingProblem> problem = CheckDrawing(game, drawing, Today);
    // DrawingProblemText() is called only when there is a problem. A passing drawing gives a null
    // QString, which compares equal to the empty reason in its row.
    QCOMPARE(problem ? DrawingProblemText(game, drawing, *problem) : QString(), reason);
}

void DrawingCheckTests::sameNumbers_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<Drawing>("a");
    QTest::addColumn<Drawing>("b");
    QTest::addColumn<bool>("same");
    const QDate day(2005, 8, 24);
    QTest::newRow("equal") << "bonusball" << BallDrawing(day, {1, 2, 3, 4, 5}, 6)
                           << BallDrawing(day, {1, 2, 3, 4, 5}, 6) << true;
    QTest::newRow("other PowerBall") << "bonusball" << BallDrawing(day, {1, 2, 3, 4, 5}, 6)
                                     << BallDrawing(day, {1, 2, 3, 4, 5}, 7) << false;
    // Order counts: the same five numbers with the first two swapped are not the same.
    QTest::newRow("other order") << "fiveball" << BallDrawing(day, {1, 2, 3, 4, 5})
                                 << BallDrawing(day, {2, 1, 3, 4, 5}) << false;
    // The Instance is left out of the comparison, so an Evening and a Mid-Day drawing of 0073 have
    // the same numbers.
    QTest::newRow("digits") << "fourdigit" << DigitDrawing(day, "0073", "Evening")
                            << DigitDrawing(day, "0073", "MidDay") << true;
    QTest::newRow("other digits") << "fourdigit" << DigitDrawing(day, "0073") << DigitDrawing(day, "0074")
                                  << false;
}

void DrawingCheckTests::sameNumbers() {
    QFETCH(QString, program);
    QFETCH(Drawing, a);
    QFETCH(Drawing, b);
    QFETCH(bool, same);
    QCOMPARE(SameNumbers(GameNamed(program), a, b), same);
}

QTEST_GUILESS_MAIN(DrawingCheckTests)
#include "tst_drawingcheck.moc"
