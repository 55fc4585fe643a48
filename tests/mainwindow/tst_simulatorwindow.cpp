/*
 * Drives the simulator of the real main window for six programs through its buttons and compares
 * button states, captions and tallies with what each program is to show. Window turns the visible
 * state into short strings, so that a data row can hold a program's expectation. The tests load
 * the history first, as digit games leave Command1 disabled until then, and go on with Command1
 * (Start, later Re-Start), Quit to stop and Continue. SetCountForTest presets the count, so large
 * totals are reached without drawing them.
 */
#include "core/dates.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/digitcommands.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/simulatorcommands.h"
#include "store/historystore.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace numora;
using numora::testing::MainWindowFixture;
using numora::testing::ProfileNamed;
using numora::testing::TwoSimpleDrawings;

namespace {

// The real main window of one program on a store of two drawings.
struct Window : MainWindowFixture {
    explicit Window(const QString& program)
        : MainWindowFixture(ProfileNamed(program), {TwoSimpleDrawings(ProfileNamed(program).Game)}) {
        sim = window->findChild<SimulatorCommands*>(QStringLiteral("SimulatorCommands"));
        // A missing SimulatorCommands clears ok as well; the tests verify ok before they go
        // through sim, which would be null.
        ok = ok && sim;
    }
    QString Games() const { return Label(QStringLiteral("Games")); }
    void LoadHistory() const { Press(QStringLiteral("History")); }

    // The buttons as "enabled/disabled" flags, the Start button's caption, and which one has the focus.
    QString States() const {
        // The flags stand in the order Command1, Quit, Continue: "101 Re-Start Continue" means
        // that Quit alone is disabled, Command1 reads Re-Start and Continue has the focus.
        auto on = [this](const char* name) { return Button(name)->isEnabled() ? QChar('1') : QChar('0'); };
        const QWidget* focus = window->focusWidget();
        return QString(on("Command1")) + on("Quit") + on("Continue") + QLatin1Char(' ') +
               Button("Command1")->text() + QLatin1Char(' ') + (focus ? focus->objectName() : QString());
    }

    // Ball games: the sum of a list's count column (grouped or plain; empty is 0).
    qint64 ListSum(const char* name) const {
        const auto* list = window->findChild<QTreeWidget*>(QString::fromLatin1(name));
        qint64 sum = 0;
        // Column 1 holds the count. The commas must go first, since toLongLong fails on "1,000"
        // and returns 0, which would make the sum too small without any error.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            sum += list->topLevelItem(i)->text(1).remove(QLatin1Char(',')).toLongLong();
        return sum;
    }
    QStringList Lines() const {
        QStringList lines;
        const auto* list = window->findChild<QListWidget*>(QStringLiteral("List1"));
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    SimulatorCommands* sim = nullptr;
};

// Rows shared by the tests that run all six programs. Two columns carry the differences:
// threedigit alone keeps Command1 enabled during a run (110), and after a Re-Start sixball and
// fiveball still read "Simulations: 1,000" where the others show a caption without a count.
void AddPrograms() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("running"); // States() while a run goes on
    QTest::addColumn<QString>("reset");   // the Games caption right after a Re-Start
    QTest::newRow("bonusball") << "bonusball"
                               << "010 Re-Start Quit"
                               << "Game #:";
    QTest::newRow("sixball") << "sixball"
                             << "010 Re-Start Quit"
                             << "Simulations: 1,000";
    QTest::newRow("fiveball") << "fiveball"
                              << "010 Re-Start Quit"
                              << "Simulations: 1,000";
    QTest::newRow("fourdigit") << "fourdigit"
                               << "010 Re-Start Quit"
                               << "Total Games:";
    QTest::newRow("threedigit") << "threedigit"
                                << "110 Re-Start Quit"
                                << "Game #:";
    QTest::newRow("powerball") << "powerball"
                               << "010 Re-Start Quit"
                               << "Game #:";
}

// States() after Quit: a new run or Continue is possible, and the focus is on Continue.
const char* const Stopped = "101 Re-Start Continue";
// At the limit Continue is disabled too, and the focus is on Command1.
const char* const LimitReached = "100 Re-Start Command1";

} // namespace

class SimulatorWindowTests : public QObject {
    Q_OBJECT
private slots:
    void startThenStopShowsOneThousandDrawings_data() { AddPrograms(); }
    void startThenStopShowsOneThousandDrawings();
    void continueGoesOnFromTheStop_data() { AddPrograms(); }
    void continueGoesOnFromTheStop();
    void restartClears_data() { AddPrograms(); }
    void restartClears();
    void limitEndsTheRun_data();
    void limitEndsTheRun();
    void playThreeStartDuringARunGoesOn();
    void playFourHistoryLeavesStartAloneDuringARun();
    void simRunningIsKeptOnlyWhereTheProgramKeepsIt_data();
    void simRunningIsKeptOnlyWhereTheProgramKeepsIt();
    void closingDuringARunIsClean_data() { AddPrograms(); }
    void closingDuringARunIsClean();
};

// Quit follows Start at once, and still each program is expected to stop at exactly 1,000
// drawings, so the sums below can be compared exactly and need no waiting.
void SimulatorWindowTests::startThenStopShowsOneThousandDrawings() {
    QFETCH(QString, program);
    QFETCH(QString, running);
    Window w(program);
    QVERIFY(w.ok);
    const bool digits = w.profile.Game.IsDigitGame();
    // Nine characters cover the three flags, a blank and "Start"; the name of the focused widget
    // is left out of the comparison.
    if (digits)
        QCOMPARE(w.States().left(9), QStringLiteral("000 Start")); // not ready before the history
    w.LoadHistory();
    QCOMPARE(w.States().left(9), QStringLiteral("100 Start"));
    w.Press("Command1");
    QCOMPARE(w.States(), running);
    w.Press("Quit");
    QCOMPARE(w.States(), QString::fromLatin1(Stopped));
    QCOMPARE(w.Games(), QStringLiteral("Simulations: 1,000"));
    QVERIFY(w.Button("History")->isEnabled());
    QCOMPARE(w.Label("Label7"), w.profile.Simulator.Headline);
    QCOMPARE(w.Label("Label8"), w.profile.Simulator.Instruction);
    QVERIFY(w.services.prompts.shown.isEmpty());
    if (!digits) {
        // Each drawing adds BallCount picks, so a game of five balls sums to 5 x 1,000 = 5,000.
        // The bonus ball is tallied in a list of its own, one pick to a drawing.
        QCOMPARE(w.ListSum("ListView1"), qint64(w.profile.Game.BallCount) * 1000);
        if (w.profile.Game.HasBonusBall())
            QCOMPARE(w.ListSum("ListView2"), qint64(1000));
        // The real last-drawn date stands beside the simulated count of a drawn number.
        const auto* list = w.window->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        // An exact match on column 0 keeps 10, 11 and the like out, which leaves the single row of
        // ball 1.
        const auto rows = list->findItems(QStringLiteral("1"), Qt::MatchExactly, 0);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->text(2), DateText(QDate(2003, 5, 7)));
    } else {
        const QStringList lines = w.Lines();
        // The digit report is plain text with a fixed layout, so its lines are addressed by index;
        // a line added or removed above the least picked section shifts 51 and 53.
        QCOMPARE(lines.size(), 63);
        QCOMPARE(lines[51], QStringLiteral("10 least picked Straight Wins..."));
        QVERIFY(!w.window->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->isVisible());
        // With even chances a given number is missed by all 1,000 drawings with probability
        // 0.999^1000, about 0.37, so some 370 numbers stand at 0 and the least picked rows can be
        // expected to show it.
        if (w.profile.Digit.Straights == 1000) {
            // A thousand drawings over a thousand numbers leave many at 0; the text keeps its zeros.
            static const QRegularExpression leastLine(QStringLiteral("^  \\d{3} {24}0 {18}\\S"));
            // The pattern asks for three digits, a lone 0 and the blanks around it, so it checks
            // the column positions along with the zero count.
            QVERIFY2(leastLine.match(lines[53]).hasMatch(), qPrintable(lines[53]));
        }
    }
}

void SimulatorWindowTests::continueGoesOnFromTheStop() {
    QFETCH(QString, program);
    QFETCH(QString, running);
    Window w(program);
    QVERIFY(w.ok);
    w.LoadHistory();
    w.Press("Command1");
    w.Press("Quit");
    // Only the count is preset; the tallies still hold the 1,000 drawings of the first run. That
    // is why the caption goes to 25,000 + 1,000 = 26,000 while the list sums to 2,000 drawings.
    w.sim->SetCountForTest(25000);
    w.Press("Continue");
    QCOMPARE(w.States(), running);
    w.Press("Quit");
    QCOMPARE(w.Games(), QStringLiteral("Simulations: 26,000"));
    QCOMPARE(w.States(), QString::fromLatin1(Stopped));
    if (w.profile.Game.IsBallGame()) // the tallies carry on: 1,000 drawn before, 1,000 after
        QCOMPARE(w.ListSum("ListView1"), qint64(w.profile.Game.BallCount) * 2000);
}

void SimulatorWindowTests::restartClears() {
    QFETCH(QString, program);
    QFETCH(QString, running);
    QFETCH(QString, reset);
    Window w(program);
    QVERIFY(w.ok);
    w.LoadHistory();
    w.Press("Command1");
    w.Press("Quit");
    w.Press("Command1");
    // Compared straight after the press, because the counts of the new run replace this caption
    // later.
    QCOMPARE(w.Games(), reset);
    QCOMPARE(w.States(), running);
    w.Press("Quit");
    QCOMPARE(w.Games(), QStringLiteral("Simulations: 1,000"));
    if (w.profile.Game.IsBallGame()) {
        // A sum for 1,000 drawings and not 2,000 shows that Re-Start emptied the tallies, unlike
        // Continue.
        QCOMPARE(w.ListSum("ListView1"), qint64(w.profile.Game.BallCount) * 1000);
        if (w.profile.Game.HasBonusBall())
            QCOMPARE(w.ListSum("ListView2"), qint64(1000));
    }
}

// The two rows that end in 001 are deliberate expectations: bonusball and powerball count one
// drawing past the limit, the other four stop exactly on it.
void SimulatorWindowTests::limitEndsTheRun_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("finalCount");
    QTest::newRow("bonusball") << "bonusball"
                               << "Simulations: 2,100,000,001";
    QTest::newRow("sixball") << "sixball"
                             << "Simulations: 2,100,000,000";
    QTest::newRow("fiveball") << "fiveball"
                              << "Simulations: 2,100,000,000";
    QTest::newRow("fourdigit") << "fourdigit"
                               << "Simulations: 2,100,000,000";
    QTest::newRow("threedigit") << "threedigit"
                                << "Simulations: 2,100,000,000";
    QTest::newRow("powerball") << "powerball"
                               << "Simulations: 2,100,000,001";
}

void SimulatorWindowTests::limitEndsTheRun() {
    QFETCH(QString, program);
    QFETCH(QString, finalCount);
    Window w(program);
    QVERIFY(w.ok);
    w.LoadHistory();
    // 1,000 short of 2,100,000,000, so the run meets its limit almost at once. The preset has to
    // survive the first Start for this to work.
    w.sim->SetCountForTest(2099999000);
    w.Press("Command1");
    // No Quit is pressed here: the wait keeps the event loop going until the run ends by itself
    // and its message has been shown.
    QTRY_COMPARE(w.services.prompts.shown.size(), 1);
    QCOMPARE(w.services.prompts.LastText(),
             QStringLiteral("You've reached the maximum number of simulations!"));
    QCOMPARE(w.Games(), finalCount);
    QCOMPARE(w.States(), QString::fromLatin1(LimitReached));
    QVERIFY(w.Button("History")->isEnabled());

    // Only a new run is possible now, and it is an ordinary one.
    w.Press("Command1");
    w.Press("Quit");
    // Still the one prompt from the limit, so the new run and its stop raised no message.
    QCOMPARE(w.services.prompts.shown.size(), 1);
    QCOMPARE(w.States(), QString::fromLatin1(Stopped));
    QCOMPARE(w.Games(), QStringLiteral("Simulations: 1,000"));
}

void SimulatorWindowTests::playThreeStartDuringARunGoesOn() {
    Window w("threedigit");
    QVERIFY(w.ok);
    w.LoadHistory();
    // The preset tells the two cases apart: a run that goes on stops at 26,000, one that was reset
    // would stop at 1,000.
    w.sim->SetCountForTest(25000);
    w.Press("Command1");
    w.Press("Command1"); // enabled during the run: no reset, the same run goes on
    QCOMPARE(w.States(), QStringLiteral("110 Re-Start Quit"));
    w.Press("Quit");
    QCOMPARE(w.Games(), QStringLiteral("Simulations: 26,000"));
}

void SimulatorWindowTests::playFourHistoryLeavesStartAloneDuringARun() {
    Window w("fourdigit");
    QVERIFY(w.ok);
    w.LoadHistory();
    auto* commands = w.window->findChild<DigitCommands*>();
    w.Press("Command1");
    // Called directly rather than through the History button, so the test does not depend on that
    // button's state during a run. The same call is made again after Quit, when Command1 has to be
    // enabled.
    commands->LoadDigitHistory();
    QVERIFY(!w.Button("Command1")->isEnabled());
    w.Press("Quit");
    commands->LoadDigitHistory();
    QVERIFY(w.Button("Command1")->isEnabled());
}

void SimulatorWindowTests::simRunningIsKeptOnlyWhereTheProgramKeepsIt_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("kept");
    QTest::newRow("bonusball") << "bonusball" << true;
    QTest::newRow("sixball") << "sixball" << false;
    QTest::newRow("fourdigit") << "fourdigit" << true;
    QTest::newRow("threedigit") << "threedigit" << false;
}

// The flag is read in the middle of a run. For sixball and threedigit it is false even then, so
// SimRunning() cannot serve as a general test for a run in progress.
void SimulatorWindowTests::simRunningIsKeptOnlyWhereTheProgramKeepsIt() {
    QFETCH(QString, program);
    QFETCH(bool, kept);
    Window w(program);
    QVERIFY(w.ok);
    w.LoadHistory();
    w.Press("Command1");
    QCOMPARE(w.sim->SimRunning(), kept);
    w.Press("Quit");
    QVERIFY(!w.sim->SimRunning());
}

void SimulatorWindowTests::closingDuringARunIsClean() {
    QFETCH(QString, program);
    Window w(program);
    QVERIFY(w.ok);
    w.LoadHistory();
    w.Press("Command1");
    // Wait until the worker is past its first hold and the label has shown a count.
    QTRY_VERIFY(w.Games().startsWith(QStringLiteral("Simulations: ")));
    // The run was never stopped with Quit, so closing and destroying the window have to end it
    // between them.
    w.window->close();
    w.window.reset(); // the worker must be stopped and joined, not left drawing into freed tallies
    QVERIFY(!w.window);
}

QTEST_MAIN(SimulatorWindowTests)
#include "tst_simulatorwindow.moc"
