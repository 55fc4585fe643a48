/*
 * Checks that a second command is refused while a first one is still running. The first tests work
 * on a bare CommandGate: Enter() hands out a pass, further passes come out empty until the first
 * one ends, and controls locked through a pass get their state back at that point. The last two
 * tests build a whole window and press another button from inside the first command's prompt,
 * where the two would otherwise run nested.
 */
#include "mainwindow/ballpanel.h"
#include "mainwindow/commandgate.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "programs/profiles.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/seedstore.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace numora;
using namespace numora::testing;

namespace {

// A main window of one program over a store holding `drawings`.
struct Window : MainWindowFixture {
    Window(const ProgramProfile& profile, const QList<Drawing>& drawings)
        : MainWindowFixture(profile, {drawings}) {}
};

} // namespace

class CommandGateTests : public QObject {
    Q_OBJECT
private slots:
    void secondCommandWaitsForTheFirst();
    void lockedControlsGetTheirStateBack();
    void movedPassKeepsTheGate();
    void controlGoneWhileLocked();
    void ballCommandInsideAPromptDoesNotRun();
    void digitCommandInsideAPromptDoesNotRun();
};

void CommandGateTests::secondCommandWaitsForTheFirst() {
    CommandGate gate;
    {
        CommandGate::Pass first = gate.Enter();
        QVERIFY(bool(first));
        QVERIFY(gate.Busy());
        CommandGate::Pass second = gate.Enter();
        QVERIFY(!second);
        // An empty pass ending does not open the gate for the first one's time.
        second.End();
        QVERIFY(gate.Busy());
        // This refused pass is a temporary that dies within the statement, so the destructor of an
        // empty pass is covered as well as End().
        QVERIFY(!gate.Enter());
    }
    // The block's end destroyed the first pass, and that alone opens the gate; no explicit End()
    // is needed.
    QVERIFY(!gate.Busy());
    QVERIFY(bool(gate.Enter()));
}

void CommandGateTests::lockedControlsGetTheirStateBack() {
    CommandGate gate;
    QPushButton on, off, changed;
    QAction menu(nullptr);
    // One control starts out disabled, so that restoring can be told from simply enabling
    // everything.
    off.setEnabled(false);
    {
        CommandGate::Pass pass = gate.Enter();
        pass.Lock({&on, &off, &changed, &menu});
        // Locking again keeps the state from before the first lock.
        pass.Lock(&on);
        QVERIFY(!on.isEnabled());
        QVERIFY(!off.isEnabled());
        QVERIFY(!changed.isEnabled());
        QVERIFY(!menu.isEnabled());
        // Overrides the remembered state: this button was enabled before the lock, yet must come
        // out disabled when the pass ends.
        pass.SetAfterwards(&changed, false);
    }
    QVERIFY(on.isEnabled());
    QVERIFY(!off.isEnabled());
    QVERIFY(!changed.isEnabled());
    QVERIFY(menu.isEnabled());

    // A pass that could not enter locks nothing.
    CommandGate::Pass holder = gate.Enter();
    CommandGate::Pass refused = gate.Enter();
    refused.Lock(&on);
    QVERIFY(on.isEnabled());
}

void CommandGateTests::movedPassKeepsTheGate() {
    CommandGate gate;
    QPushButton button;
    // The optional outlives the block below, so the pass moved into it can be ended at a chosen
    // moment with reset().
    std::optional<CommandGate::Pass> kept;
    {
        CommandGate::Pass pass = gate.Enter();
        pass.Lock(&button);
        kept = std::move(pass);
    }
    // The moved-from pass ended without opening the gate or unlocking.
    QVERIFY(gate.Busy());
    QVERIFY(!button.isEnabled());
    kept.reset();
    QVERIFY(!gate.Busy());
    QVERIFY(button.isEnabled());
}

void CommandGateTests::controlGoneWhileLocked() {
    CommandGate gate;
    auto* button = new QPushButton;
    CommandGate::Pass pass = gate.Enter();
    pass.Lock(button);
    // The button is destroyed while the pass still has it locked; ending the pass must then skip
    // it rather than restore a dangling pointer.
    delete button;
    pass.End();
    QVERIFY(!gate.Busy());
}

void CommandGateTests::ballCommandInsideAPromptDoesNotRun() {
    Window w(BonusballProfile(), {BallDrawing(QDate(2003, 3, 15), {4, 12, 19, 33, 31}, 7)});
    QVERIFY(w.ok);
    BallPanel* panel = w.window->Ball();
    QTest::mouseClick(panel->History, Qt::LeftButton);
    const QString historyHeadline = panel->Headline->text();
    // While the print question is up, the player reaches Overdue (enabled since the load).
    bool tried = false;
    w.services.prompts.whileShown = [&] {
        if (tried)
            return;
        tried = true;
        // click() does nothing on a disabled button, so this makes sure that it is the gate that
        // holds the command back.
        QVERIFY(panel->Overdue->isEnabled());
        panel->Overdue->click();
    };
    // The prompt callback runs inside this call, so the nested click is over when trigger()
    // returns.
    w.window->PrintAction->trigger();
    QVERIFY(tried);
    // Had Overdue run, its own headline would have replaced the one History left.
    QCOMPARE(panel->Headline->text(), historyHeadline);
    // Once the print command is over, Overdue works again.
    w.services.prompts.whileShown = nullptr;
    panel->Overdue->click();
    QCOMPARE(panel->Headline->text(), QString("Numbers and PB Most Overdue"));
}

void CommandGateTests::digitCommandInsideAPromptDoesNotRun() {
    Window w(FourdigitProfile(),
             {DigitDrawing(QDate(2003, 3, 15), "1234"), DigitDrawing(QDate(2003, 3, 16), "1234")});
    QVERIFY(w.ok);
    DigitPanel* panel = w.window->Digit();
    QTest::mouseClick(panel->History, Qt::LeftButton);
    bool tried = false;
    // The flag limits the nested click to the first prompt, however many the command shows.
    w.services.prompts.whileShown = [&] {
        if (tried)
            return;
        tried = true;
        panel->PastYearButton->click();
    };
    // The answer must be queued before the click, because the command asks for its number while
    // click() is running.
    w.services.prompts.inputAnswers.push_back(QStringLiteral("1234"));
    panel->CheckEntry->click();
    QVERIFY(tried);
    // The Check # answer is showing, not the past year.
    QVERIFY(panel->Headline->text() != QString("See Past Year Info Below"));
    // The count is checked first because item(0) is dereferenced on the next line.
    QVERIFY(panel->NumberList->count() > 0);
    QVERIFY(panel->NumberList->item(0)->text().contains("1234"));
}

QTEST_MAIN(CommandGateTests)
#include "tst_commandgate.moc"
