/*
 * Turns a press of a pick button into a timed reveal on the panel. Both families take the same
 * path: enter the window's gate, lock the buttons, hold a running simulation, clear the old pick,
 * draw all the numbers at once and queue one step per number. The pass then moves into the reveal,
 * and the rest happens in a callback that fills the lists, gives the buttons back and lets the
 * simulation go on. That callback also runs when the window closes early, but then it lists and
 * announces nothing.
 */
#include "mainwindow/pickcommands.h"

#include "core/random.h"
#include "mainwindow/ballcommands.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/digitcommands.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/simulatorcommands.h"
#include "picks/ballpicks.h"
#include "picks/digitpicks.h"

#include <QPointer>

namespace numora {

PickCommands::PickCommands(MainWindow* window, BallCommands* ball, DigitCommands* digit,
                           SimulatorCommands* sim)
    : QObject(window), window_(window), ball_(ball), digit_(digit), sim_(sim),
      texts_(window->Profile().Picks) {
    setObjectName(QStringLiteral("PickCommands"));
    if (BallPanel* panel = window->Ball()) {
        connect(panel->QuickPick, &QPushButton::clicked, this, &PickCommands::QuickPick);
        connect(panel->SuperPick, &QPushButton::clicked, this, &PickCommands::SuperPick);
    } else {
        connect(window->Digit()->QuickPick, &QPushButton::clicked, this, &PickCommands::QuickPick);
    }
}

void PickCommands::QuickPick() {
    if (ball_)
        PickBalls(false);
    else
        DigitQuickPick();
}

// Does nothing in a digit game, where no button is connected to it either.
void PickCommands::SuperPick() {
    if (ball_)
        PickBalls(true);
}

std::function<void()> PickCommands::HoldRun() {
    // With no run to hold, the caller still gets a callable that does nothing, so it can call the
    // result without a test.
    if (!sim_ || !sim_->RunGoing())
        return [] {};
    sim_->PauseRun();
    // The returned call runs much later, from the reveal's end, so it checks that the simulator
    // commands still exist.
    QPointer<SimulatorCommands> sim(sim_);
    return [sim] {
        if (sim)
            sim->ResumeRun();
    };
}

// The reveal is a child of the window and deletes itself when it finishes, so no pointer to it is
// kept here.
void PickCommands::Reveal(CommandGate::Pass pass, QList<RevealStep> steps, PickReveal::Done done) {
    auto* reveal =
        new PickReveal(window_, window_->Platform(), std::move(pass), std::move(steps), std::move(done));
    reveal->Start();
}

void PickCommands::PickBalls(bool super) {
    CommandGate::Pass pass = window_->Gate().Enter();
    // This return comes before anything is locked, held or cleared, so a refused press leaves the
    // panel as it was.
    if (!pass || !ball_->State().HistoryLoaded)
        return;
    BallPanel* panel = window_->Ball();
    QPushButton* pressed = super ? panel->SuperPick : panel->QuickPick;
    // Start, Stop and Continue get back the states they had; the others come back enabled.
    pass.Lock({panel->QuickPick, panel->SuperPick, panel->StartButton, panel->Overdue, panel->History,
               panel->Continue, panel->Quit});
    for (QPushButton* button : {panel->History, panel->QuickPick, panel->SuperPick, panel->Overdue})
        pass.SetAfterwards(button, true);
    // Held only after the gate has let the pick in; from here on each path must reach resume(), or
    // the run would stay paused.
    std::function<void()> resume = HoldRun();

    // Hidden balls reappear one at a time as their steps are shown.
    for (BallLabel* ball : panel->Balls)
        ball->setVisible(false);
    if (panel->BonusCaption)
        panel->BonusCaption->setVisible(false);
    panel->NumberList->clear();
    if (panel->BonusList)
        panel->BonusList->clear();
    panel->Headline->setText(super ? texts_.SuperHeadline : texts_.QuickHeadline);
    panel->Instruction->setText(super ? texts_.SuperInstruction : texts_.QuickInstruction);
    panel->Games->setText(PickCounterText(texts_, super, panel->Games->text(), sim_ && sim_->SimRunning()));

    const GameDefinition& game = window_->Game();
    const BallStatistics& stats = ball_->State().Stats;
    // Only a Super Pick looks at the history's statistics; a Quick Pick needs just the game's
    // rules and the generator.
    const BallPick pick =
        super ? SuperBallPick(game, texts_, stats, UiRandom()) : QuickBallPick(game, UiRandom());
    QList<RevealStep> steps;
    // Main numbers fill the balls from the left and the bonus takes the next one. With five main
    // numbers they use Balls[0] to Balls[4], each followed by a pause, and the bonus uses Balls[5]
    // with its caption and no pause, as nothing follows it.
    for (int k = 0; k < pick.Main.size(); ++k)
        steps.append({panel->Balls[k], QString::number(pick.Main[k]), {}, true});
    if (pick.Bonus)
        steps.append(
            {panel->Balls[pick.Main.size()], QString::number(*pick.Bonus), {panel->BonusCaption}, false});

    const NeverCutoff cutoff = game.NeverCutoffs.Picks;
    // The pick, cutoff and resume call are captured by value because this function has returned
    // long before the callback runs.
    Reveal(std::move(pass), std::move(steps),
           [this, pick, cutoff, pressed, resume](CommandGate::Pass& pass, bool completed) {
               if (completed) {
                   BallPanel* panel = window_->Ball();
                   // The statistics are fetched again here rather than kept by reference across
                   // the reveal.
                   const BallStatistics& stats = ball_->State().Stats;
                   ball_->FillList(panel->NumberList, PickRows(pick.Main, stats.NumberStats, cutoff));
                   if (pick.Bonus && panel->BonusList)
                       ball_->FillList(panel->BonusList, PickRows({*pick.Bonus}, stats.BonusStats, cutoff));
                   emit PickShown(QList<int>(pick.Main.begin(), pick.Main.end()), pick.Bonus.value_or(0));
               }
               // The buttons are given back before the run goes on. Focus comes last, because a
               // disabled button cannot take it.
               pass.End();
               resume();
               if (completed && texts_.FocusPickButton)
                   pressed->setFocus();
           });
}

void PickCommands::DigitQuickPick() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass || !digit_->State().HistoryLoaded)
        return;
    DigitPanel* panel = window_->Digit();
    // Panels without a Past Year button have Overdue locked and enabled again in its place.
    QPushButton* last = panel->PastYearButton ? panel->PastYearButton : panel->Overdue;
    pass.Lock({panel->QuickPick, panel->StartButton, panel->History, panel->Continue, panel->Quit,
               panel->CheckEntry, last});
    for (QPushButton* button : {panel->History, panel->QuickPick, panel->CheckEntry, last})
        pass.SetAfterwards(button, true);
    std::function<void()> resume = HoldRun();

    panel->Games->setText(texts_.QuickGames);
    panel->Headline->setText(texts_.QuickHeadline);
    panel->Instruction->setText(texts_.QuickInstruction);
    const QList<BallLabel*>& boxes = panel->DigitBoxes;
    for (BallLabel* box : boxes)
        box->setVisible(false);

    // One digit is asked for per box, which keeps boxes[i] below in range.
    const QList<int> digits = DrawDigits(UiRandom(), int(boxes.size()));
    panel->NumberList->clear();
    QList<RevealStep> steps;
    // With three boxes and PausedDigits at 2, the first two digits are followed by a pause and the
    // third is not.
    for (int i = 0; i < digits.size(); ++i)
        steps.append({boxes[i], QString::number(digits[i]), {}, i < texts_.PausedDigits});

    const NeverCutoff cutoff = window_->Game().NeverCutoffs.Picks;
    Reveal(std::move(pass), std::move(steps),
           [this, digits, cutoff, resume](CommandGate::Pass& pass, bool completed) {
               if (completed) {
                   digit_->ShowLines(DigitPickLines(digits, digit_->State(), texts_, cutoff));
                   emit PickShown(digits, 0);
               }
               // Same order as for the balls: unlock, resume, then focus.
               pass.End();
               resume();
               if (completed && texts_.FocusPickButton)
                   window_->Digit()->QuickPick->setFocus();
           });
}

} // namespace numora
