#include "core/dates.h"
#include "dialogs/enterresultsdialog.h"
#include "dialogs/searchresultsdialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/simulatorcommands.h"
#include "store/historystore.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tests/support/widgets.h"
#include "widgets/balllabel.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace numora;
using numora::testing::MainWindowFixture;
using numora::testing::ProfileNamed;
using numora::testing::TwoSimpleDrawings;

namespace {

// Ends each sound on the next turn of the event loop, or holds it until the test lets it end.
// Every Play first calls `onPlay`, which sees the window just as the pop sounds.
class StepSound : public Sound {
public:
    // Counts sounds started, not ended: `played` grows even when the call-back is held or later
    // dropped. `finished` never runs inside Play itself, so the caller has returned before the
    // next step begins.
    void Play(const QString& file, QObject* context, std::function<void()> finished) override {
        played << file;
        if (onPlay)
            onPlay();
        if (hold) {
            held.append({QPointer<QObject>(context), std::move(finished)});
            return;
        }
        // The timer is bound to the context, so Qt drops the call-back if that object is destroyed
        // before the timer fires.
        QTimer::singleShot(0, context, std::move(finished));
    }
    // Lets the oldest held sound end; false when none is held.
    bool EndOne() {
        if (held.isEmpty())
            return false;
        // The entry leaves the queue before its context is checked, so one whose context is gone
        // is used up without a call-back and the result is still true. Loops that drain the queue
        // therefore always make progress.
        Held h = held.takeFirst();
        if (h.context)
            QTimer::singleShot(0, h.context.data(), std::move(h.finished));
        return true;
    }
    // A QPointer turns null by itself when its object is destroyed, which lets EndOne and the
    // tests see that the receiver is gone.
    struct Held {
        QPointer<QObject> context;
        std::function<void()> finished;
    };
    QStringList played;
    std::function<void()> onPlay;
    // Set this before pressing a pick button, or the first pop ends on the next event turn. It
    // stays on until cleared, so later pops of the same reveal are queued as well.
    bool hold = false;
    QList<Held> held;
};

// The sound comes first and goes last: the window holds on to it for its whole life.
struct SoundHolder {
    // A plain member of Window would be built after the base classes and destroyed before them.
    // Sitting in a base listed ahead of MainWindowFixture gives the sound the longer life.
    StepSound sound;
};

// The real main window of one program on a store of two drawings: numbers 1..B (PowerBall 7),
// or the digits all 4.
struct Window : SoundHolder, MainWindowFixture {
    // The profile is looked up twice because the fixture's own copy does not exist until the
    // fixture is built. Taking the address of `sound` is fine here, as SoundHolder is already
    // complete.
    explicit Window(const QString& program)
        : MainWindowFixture(ProfileNamed(program),
                            {TwoSimpleDrawings(ProfileNamed(program).Game), {}, &sound}) {}

    // The balls (or digit boxes) in order, and which of them are shown.
    QList<BallLabel*> Balls() const {
        // The order matters: position k here is digit k of Shown() and row k of the list. In a
        // ball game the loop runs up to and including BallCount, so a bonus ball at that index
        // comes last, and an index with no label is skipped. In a digit game with a BallCount of
        // 4, Label1 and Label2 are followed by Label3(0) and Label3(1).
        QList<BallLabel*> balls;
        if (profile.Game.IsBallGame()) {
            for (int i = 0; i <= profile.Game.BallCount; ++i)
                if (auto* ball = window->findChild<BallLabel*>(QStringLiteral("Label1(%1)").arg(i)))
                    balls << ball;
        } else {
            balls << window->findChild<BallLabel*>(QStringLiteral("Label1"))
                  << window->findChild<BallLabel*>(QStringLiteral("Label2"));
            for (int i = 0; i + 2 < profile.Game.BallCount; ++i)
                balls << window->findChild<BallLabel*>(QStringLiteral("Label3(%1)").arg(i));
        }
        return balls;
    }
    QString Shown() const {
        // Visibility is asked relative to the window, so the answer does not depend on the window
        // itself being on screen. The exit test relies on this after the window has closed.
        QString shown;
        for (const BallLabel* ball : Balls())
            shown += ball->isVisibleTo(window.get()) ? QLatin1Char('1') : QLatin1Char('0');
        return shown;
    }
    // The buttons a pick locks, in its order, as enabled flags.
    QStringList PickButtons() const {
        // Both lists hold seven names, and the tests count on that: States() yields one flag per
        // name in this order, and a fully locked window is compared with seven zeros.
        if (profile.Game.IsBallGame())
            return {"QuickPick", "SuperPick", "Command1", "Overdue", "History", "Continue", "Quit"};
        return {"QuickPick",
                "Command1",
                "History",
                "Continue",
                "Quit",
                "CheckEntry",
                profile.Digit.HasPastYear ? "Pastyear" : "Overdue"};
    }
    QString States() const {
        QString states;
        for (const QString& name : PickButtons())
            states += Button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }
    // Flags for Start, Stop and Continue, in that order, which differs from the order in
    // PickButtons(). "101" is a stopped run that can be started or continued; "000" is a pick in
    // progress.
    QString Runner() const {
        QString states;
        for (const char* name : {"Command1", "Quit", "Continue"})
            states += Button(QString::fromLatin1(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }
    // A ball game counts only the rows of ListView1; the bonus ball has its own list. A digit game
    // counts every line of List1, headings and blank line included.
    int ListCount() const {
        if (profile.Game.IsBallGame())
            return window->findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItemCount();
        return window->findChild<QListWidget*>(QStringLiteral("List1"))->count();
    }
    // Also true before a pick starts, so it only means "finished" once a pick button has been
    // pressed and has locked the window.
    bool PickDone() const { return Button(QStringLiteral("QuickPick"))->isEnabled(); }
};

} // namespace

namespace {
// One row per program, read back by QFETCH under the column name "program". The reveal test has
// its own table instead, because its expected texts differ by program and button.
void AddPrograms() {
    QTest::addColumn<QString>("program");
    for (const char* name : {"bonusball", "sixball", "fiveball", "fourdigit", "threedigit", "powerball"})
        QTest::newRow(name) << QString::fromLatin1(name);
}
} // namespace

// Qt Test runs the private slots as tests, and a slot with the same name plus "_data" fills the
// table for its partner. Renaming one without the other leaves the test without its rows.
class PickWindowTests : public QObject {
    Q_OBJECT
private slots:
    void revealsOneByOneThenListsAndUnlocks_data();
    void revealsOneByOneThenListsAndUnlocks();
    void superPickWaitsForTheHistory();
    void pickDuringARunHoldsItAndGoesOn_data();
    void pickDuringARunHoldsItAndGoesOn();
    void pickAfterAStopKeepsContinue_data();
    void pickAfterAStopKeepsContinue();
    void exitDuringARevealIsSafe_data();
    void exitDuringARevealIsSafe();
    void destroyingTheWindowDuringARevealIsSafe_data() { AddPrograms(); }
    void destroyingTheWindowDuringARevealIsSafe();
    void laterViewsShowTheBallsAgain();
    void unlockedControlsAnswerDuringAReveal_data() { AddPrograms(); }
    void unlockedControlsAnswerDuringAReveal();
};

// Pauses are listed apart from the ball count because the two can differ: bonusball shows six
// balls but waits five times. The leading spaces in the games captions are part of the expected
// text.
void PickWindowTests::revealsOneByOneThenListsAndUnlocks_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<QString>("label7");
    QTest::addColumn<QString>("label8");
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("focus"); // the widget with the focus afterwards
    // The focus sits on the number list when the button is pressed.
    QTest::newRow("bonusball quick") << "bonusball"
                                     << "QuickPick" << 5 << "Here are your Quick Picks!"
                                     << "Quick Pick Numbers History"
                                     << "       Quick Pick"
                                     << "ListView1";
    QTest::newRow("bonusball super") << "bonusball"
                                     << "SuperPick" << 5 << "Here are your SuperPicks!"
                                     << "SuperPick Numbers History"
                                     << "       Super Pick"
                                     << "ListView1";
    QTest::newRow("sixball quick") << "sixball"
                                   << "QuickPick" << 6 << "Here are your Quick Picks!"
                                   << "History details for your QuickPick"
                                   << "        Quick Pick"
                                   << "QuickPick";
    QTest::newRow("sixball super") << "sixball"
                                   << "SuperPick" << 6 << "Here are your SuperPicks!"
                                   << "SuperPick Numbers History"
                                   << "      Super Pick"
                                   << "SuperPick";
    QTest::newRow("fiveball quick") << "fiveball"
                                    << "QuickPick" << 5 << "Here are your Quick Picks!"
                                    << "QuickPick Numbers History"
                                    << "       Quick Pick"
                                    << "QuickPick";
    QTest::newRow("fiveball super") << "fiveball"
                                    << "SuperPick" << 5 << "Here are your SuperPicks!"
                                    << "SuperPick Numbers History"
                                    << "       Super Pick"
                                    << "SuperPick";
    QTest::newRow("fourdigit") << "fourdigit"
                               << "QuickPick" << 4 << "Here is your QuickPick!"
                               << "History details for your QuickPick"
                               << "Quick Pick"
                               << "QuickPick";
    QTest::newRow("threedigit") << "threedigit"
                                << "QuickPick" << 2 << "Here is your QuickPick!"
                                << "History details for your QuickPick"
                                << "Quick Pick"
                                << "List1";
}

void PickWindowTests::revealsOneByOneThenListsAndUnlocks() {
    QFETCH(QString, program);
    QFETCH(QString, button);
    QFETCH(int, pauses);
    QFETCH(QString, label7);
    QFETCH(QString, label8);
    QFETCH(QString, games);
    QFETCH(QString, focus);
    Window w(program);
    QVERIFY(w.ok);
    // History comes first because SuperPick is disabled until it has been pressed. The button
    // states are recorded after it, so they describe the window just before the pick.
    w.Press(QStringLiteral("History"));
    const QString before = w.States();
    const QString runner = w.Runner();
    const int balls = int(w.Balls().size());
    const QString list = w.profile.Game.IsBallGame() ? QStringLiteral("ListView1") : QStringLiteral("List1");
    w.window->findChild<QWidget*>(list)->setFocus();

    // What the window shows as each pop sounds: the balls so far, nothing listed, all locked.
    QStringList shownAtPop;
    QStringList lockedAtPop;
    QList<int> listedAtPop;
    // Sampling inside Play catches every step of the reveal exactly once, which polling from the
    // event loop could miss.
    w.sound.onPlay = [&] {
        shownAtPop << w.Shown();
        lockedAtPop << w.States();
        listedAtPop << w.ListCount();
    };
    // The captions are compared as soon as the click returns, so they must be set at the start of
    // the pick and not after the last ball.
    w.Button(button)->click();
    QCOMPARE(w.Label(QStringLiteral("Label7")), label7);
    QCOMPARE(w.Label(QStringLiteral("Label8")), label8);
    QCOMPARE(w.Label(QStringLiteral("Games")), games);
    QTRY_VERIFY(w.PickDone());

    // A ball is shown before its pop sounds, so the first sample already has one. With six balls
    // the samples run 100000, 110000 and so on up to 111111.
    QStringList expectedShown;
    for (int k = 1; k <= balls; ++k)
        expectedShown << QString(k, QLatin1Char('1')) + QString(balls - k, QLatin1Char('0'));
    QCOMPARE(shownAtPop, expectedShown);
    // At the last pop all balls are out, yet the buttons are still locked and the list is still
    // empty: listing and unlocking wait for that sound to end.
    QCOMPARE(lockedAtPop, QStringList(balls, QString(7, QLatin1Char('0'))));
    QCOMPARE(listedAtPop, QList<int>(balls, 0));
    QCOMPARE(w.sound.played, QStringList(balls, QStringLiteral("ballpop.wav")));
    // Checks the number of waits and that each one asked for 500. The clock records the requests,
    // so the order of waits and pops is not checked here.
    QCOMPARE(w.services.clock.pauses, QList<int>(pauses, 500));
    // The PowerBall's "PB" caption comes back with it.
    if (auto* pb = w.window->findChild<QLabel*>(QStringLiteral("Label2")); pb && w.profile.Game.IsBallGame())
        QVERIFY(pb->isVisibleTo(w.window.get()));

    // History, the picks and the views come back; Start, Stop and Continue as they were.
    QString after = before;
    // Starts from the recorded flags and forces to 1 every button outside the Start, Stop and
    // Continue group. In a ball game that leaves positions 2, 5 and 6 as they were and sets 0, 1,
    // 3 and 4.
    const QStringList names = w.PickButtons();
    for (int i = 0; i < names.size(); ++i)
        if (!QStringList{"Command1", "Quit", "Continue"}.contains(names[i]))
            after[i] = QLatin1Char('1');
    QCOMPARE(w.States(), after);
    QCOMPARE(w.Runner(), runner);
    // The window is asked for its focus widget, which Qt remembers even when the window is not the
    // active one, so the check does not depend on the desktop giving it focus.
    QVERIFY(w.window->focusWidget());
    QCOMPARE(w.window->focusWidget()->objectName(), focus);

    // The list names the numbers shown, in the order shown, with their history.
    const QList<BallLabel*> shown = w.Balls();
    if (w.profile.Game.IsBallGame()) {
        // The main balls only; a bonus ball sits at index `main` in `shown` and is checked against
        // ListView2 below.
        const int main = w.profile.Game.BallCount;
        const auto* list1 = w.window->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        QCOMPARE(list1->topLevelItemCount(), main);
        QSet<QString> distinct;
        for (int k = 0; k < main; ++k) {
            const QTreeWidgetItem* row = list1->topLevelItem(k);
            QCOMPARE(row->text(0), shown[k]->text());
            distinct << row->text(0);
            // With five main balls, a picked 3 must show "2" and the date 2003-05-07, while a
            // picked 30 must show "0" and "Never". The pick is random, so the expectation is
            // worked out from each number.
            const bool drawn = row->text(0).toInt() <= main; // the store holds 1..B twice
            QCOMPARE(row->text(1), drawn ? QStringLiteral("2") : QStringLiteral("0"));
            QCOMPARE(row->text(2), drawn ? DateText(QDate(2003, 5, 7)) : QStringLiteral("Never"));
        }
        // A set drops duplicates, so a full-sized set proves that no main number was picked twice.
        QCOMPARE(distinct.size(), qsizetype(main));
        if (w.profile.Game.HasBonusBall()) {
            const auto* list2 = w.window->findChild<QTreeWidget*>(QStringLiteral("ListView2"));
            QCOMPARE(list2->topLevelItemCount(), 1);
            QCOMPARE(list2->topLevelItem(0)->text(0), shown[main]->text());
            // Both drawings carry bonus number 7, so only a 7 has been drawn, twice; anything else
            // has a count of 0.
            const bool drawn = shown[main]->text() == QStringLiteral("7");
            QCOMPARE(list2->topLevelItem(0)->text(1), drawn ? QStringLiteral("2") : QStringLiteral("0"));
        }
    } else {
        QString t;
        for (const BallLabel* box : shown)
            t += box->text();
        const QStringList lines = [&] {
            QStringList l;
            const auto* list1 = w.window->findChild<QListWidget*>(QStringLiteral("List1"));
            for (int i = 0; i < list1->count(); ++i)
                l << list1->item(i)->text();
            return l;
        }();
        // One line for the whole number, one holding a single space, then one per digit: six lines
        // for four digits. Lines are trimmed and cut before comparing, so padding and the history
        // text after the digits do not matter.
        QCOMPARE(lines.size(), qsizetype(balls + 2));
        QCOMPARE(lines[0].trimmed().left(balls), t);
        QCOMPARE(lines[1], QStringLiteral(" "));
        for (int i = 0; i < balls; ++i)
            QCOMPARE(lines[2 + i].trimmed().left(1), shown[i]->text());
    }
}

void PickWindowTests::superPickWaitsForTheHistory() {
    Window w(QStringLiteral("bonusball"));
    QVERIFY(w.ok);
    QVERIFY(!w.Button(QStringLiteral("SuperPick"))->isEnabled());
    // Pressing the disabled button must do nothing. Events are processed once so that a pick
    // started with a delay would have a chance to play its sound before the check.
    w.Press(QStringLiteral("SuperPick"));
    QCoreApplication::processEvents();
    QVERIFY(w.sound.played.isEmpty());
    w.Press(QStringLiteral("History"));
    QVERIFY(w.Button(QStringLiteral("SuperPick"))->isEnabled());
}

void PickWindowTests::pickDuringARunHoldsItAndGoesOn_data() {
    AddPrograms();
}

void PickWindowTests::pickDuringARunHoldsItAndGoesOn() {
    QFETCH(QString, program);
    Window w(program);
    QVERIFY(w.ok);
    w.Press(QStringLiteral("History"));
    w.Press(QStringLiteral("Command1"));
    // Waits until the counter is on show, so the pick really interrupts a run that is drawing and
    // `running` records its button states.
    QTRY_VERIFY(w.Label(QStringLiteral("Games")).startsWith(QStringLiteral("Simulations: ")));
    const QString running = w.Runner();
    // Holding the first pop keeps the pick open for as long as the test needs to watch the
    // counter.
    w.sound.hold = true;
    w.Press(QStringLiteral("QuickPick"));
    const QString held = w.Label(QStringLiteral("Games"));
    // A program with an empty paused suffix is not checked for this wording, but its caption must
    // still stay unchanged during the wait below.
    if (!w.profile.Picks.PausedSuffix.isEmpty()) {
        QVERIFY2(held.startsWith(QStringLiteral("Simulations: ")), qPrintable(held));
        QVERIFY2(held.endsWith(QStringLiteral(" (Paused)")), qPrintable(held));
    }
    QCOMPARE(w.Runner(), QStringLiteral("000"));
    // The counter is refreshed several times a second while a run draws; held, it stays put.
    QTest::qWait(700);
    QCOMPARE(w.Label(QStringLiteral("Games")), held);

    // EndOne is called first on each turn, so every new pop is released as it arrives. The loop
    // ends only when no sound is held and the pick button is enabled; testing either alone could
    // stop between two balls.
    while (w.sound.EndOne() || !w.PickDone())
        QCoreApplication::processEvents();
    QCOMPARE(w.Runner(), running);
    // The run goes on: the counter moves again.
    QTRY_VERIFY(w.Label(QStringLiteral("Games")) != held &&
                w.Label(QStringLiteral("Games")).startsWith(QStringLiteral("Simulations: ")));
    // Stops the run, so the window is not torn down with a simulation still going.
    w.Press(QStringLiteral("Quit"));
}

void PickWindowTests::pickAfterAStopKeepsContinue_data() {
    AddPrograms();
}

void PickWindowTests::pickAfterAStopKeepsContinue() {
    QFETCH(QString, program);
    Window w(program);
    QVERIFY(w.ok);
    w.Press(QStringLiteral("History"));
    w.Press(QStringLiteral("Command1"));
    w.Press(QStringLiteral("Quit"));
    // Start and Continue are enabled and Stop is not. The pick locks all three and must bring back
    // this same pattern, or the stopped run could no longer be continued.
    QCOMPARE(w.Runner(), QStringLiteral("101"));
    w.Press(QStringLiteral("QuickPick"));
    QCOMPARE(w.Runner(), QStringLiteral("000"));
    QTRY_VERIFY(w.PickDone());
    QCOMPARE(w.Runner(), QStringLiteral("101"));
}

void PickWindowTests::exitDuringARevealIsSafe_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("running");
    // One ball game and one digit game, each idle and during a run, which makes four rows.
    for (const char* name : {"bonusball", "fourdigit"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 idle").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 during a run").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << true;
    }
}

void PickWindowTests::exitDuringARevealIsSafe() {
    QFETCH(QString, program);
    QFETCH(bool, running);
    Window w(program);
    QVERIFY(w.ok);
    w.Press(QStringLiteral("History"));
    if (running)
        w.Press(QStringLiteral("Command1"));
    w.sound.hold = true;
    w.Press(QStringLiteral("QuickPick"));
    // Confirms that the reveal is stuck at its first pop, so the close really lands in the middle
    // of it.
    QCOMPARE(w.sound.held.size(), qsizetype(1));
    const QString shown = w.Shown();
    w.Press(QStringLiteral("Command2")); // Exit
    QVERIFY(!w.window->isVisible());
    // The sound ends after the window closed: no further ball is shown, nothing is listed.
    w.sound.EndOne();
    // Several turns are given so that a chain of queued steps would show itself, not just the
    // first call-back.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // Comes before the search for PickReveal objects, because processEvents on its own does not
    // deliver deferred deletes.
    numora::testing::FlushDeletes();
    QCOMPARE(w.Shown(), shown);
    QCOMPARE(w.ListCount(), 0);
    QCOMPARE(w.sound.played.size(), qsizetype(1));
    QVERIFY(w.window->findChildren<QObject*>(QStringLiteral("PickReveal")).isEmpty());
    // Destroys the closed window here, while the fixture and the sound are still alive.
    w.window.reset();
}

void PickWindowTests::destroyingTheWindowDuringARevealIsSafe() {
    QFETCH(QString, program);
    Window w(program);
    QVERIFY(w.ok);
    w.Press(QStringLiteral("History"));
    w.Press(QStringLiteral("Command1"));
    w.sound.hold = true;
    w.Press(QStringLiteral("QuickPick"));
    QCOMPARE(w.sound.held.size(), qsizetype(1));
    // Gone without a close: the held sound's call-back has nothing left to reach.
    w.window.reset();
    // The call-back's context must die with the window; otherwise EndOne would still schedule the
    // call. From here on Shown(), States() and ListCount() must not be used, as they go through
    // the window pointer.
    QVERIFY(w.sound.held.first().context.isNull());
    w.sound.EndOne();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(w.sound.played.size(), qsizetype(1));
}

void PickWindowTests::laterViewsShowTheBallsAgain() {
    Window w(QStringLiteral("bonusball"));
    QVERIFY(w.ok);
    w.Press(QStringLiteral("History"));
    w.sound.hold = true;
    w.Press(QStringLiteral("QuickPick"));
    // Five main balls and the bonus ball, with only the first revealed. This proves that the
    // others were really hidden before the test checks that they come back.
    QCOMPARE(w.Shown(), QStringLiteral("100000"));
    while (w.sound.EndOne() || !w.PickDone())
        QCoreApplication::processEvents();
    w.Press(QStringLiteral("History"));
    QCOMPARE(w.Shown(), QStringLiteral("111111"));
    QVERIFY(w.window->findChild<QLabel*>(QStringLiteral("Label2"))->isVisibleTo(w.window.get()));
}

void PickWindowTests::unlockedControlsAnswerDuringAReveal() {
    QFETCH(QString, program);
    Window w(program);
    QVERIFY(w.ok);
    w.Press(QStringLiteral("History"));
    w.sound.hold = true;
    w.Press(QStringLiteral("QuickPick"));
    // While the first pop sounds, the entry button and the search menu still open their dialogs.
    w.Press(w.profile.Window.EnterResultsName);
    w.window->SearchByDateAction->trigger();
    // Both dialogs must be open together with the reveal still held, so neither may block the
    // caller until it is closed.
    QTRY_COMPARE(w.window->findChildren<EnterResultsDialog*>().size(), qsizetype(1));
    QTRY_COMPARE(w.window->findChildren<SearchResultsDialog*>().size(), qsizetype(1));
    QVERIFY(w.window->findChildren<EnterResultsDialog*>().first()->isVisible());
    QVERIFY(w.window->findChildren<SearchResultsDialog*>().first()->isVisible());
    QCOMPARE(w.ListCount(), 0);
    // The reveal must still finish with the dialogs open. The list then has one row per main ball,
    // or for a digit game one line per digit plus the number line and the blank one.
    while (w.sound.EndOne() || !w.PickDone())
        QCoreApplication::processEvents();
    QCOMPARE(w.ListCount(),
             w.profile.Game.IsBallGame() ? int(w.profile.Game.BallCount) : int(w.Balls().size()) + 2);
}

// The test class is declared in this source file, so its moc output has to be included here as
// well; without it the Q_OBJECT class would not link.
QTEST_MAIN(PickWindowTests)
#include "tst_picks.moc"
