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
        BallPick(false);
    else
        DigitQuickPick();
}

void PickCommands::SuperPick() {
    if (ball_)
        BallPick(true);
}

std::function<void()> PickCommands::HoldRun() {
    if (!sim_ || !sim_->RunGoing())
        return [] {};
    sim_->PauseRun();
    QPointer<SimulatorCommands> sim(sim_);
    return [sim] {
        if (sim)
            sim->ResumeRun();
    };
}

void PickCommands::Reveal(CommandGate::Pass pass, QList<RevealStep> steps, PickReveal::Done done) {
    auto* reveal =
        new PickReveal(window_, window_->Svc(), std::move(pass), std::move(steps), std::move(done));
    reveal->Start();
}

void PickCommands::BallPick(bool super) {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass || !ball_->State().HistoryLoaded)
        return;
    BallPanel* panel = window_->Ball();
    QPushButton* pressed = super ? panel->SuperPick : panel->QuickPick;
    // Start, Stop and Continue get back the states they had; the others come back enabled.
    pass.Lock({panel->QuickPick, panel->SuperPick, panel->Command1, panel->Overdue, panel->History,
               panel->Continue, panel->Quit});
    for (QPushButton* button : {panel->History, panel->QuickPick, panel->SuperPick, panel->Overdue})
        pass.SetAfterwards(button, true);
    std::function<void()> resume = HoldRun();

    for (BallLabel* ball : panel->Label1)
        ball->setVisible(false);
    if (panel->Label2)
        panel->Label2->setVisible(false);
    panel->ListView1->clear();
    if (panel->ListView2)
        panel->ListView2->clear();
    panel->Label7->setText(super ? texts_.SuperLabel7 : texts_.QuickLabel7);
    panel->Label8->setText(super ? texts_.SuperLabel8 : texts_.QuickLabel8);
    panel->Games->setText(
        picks::PickCounterText(texts_, super, panel->Games->text(), sim_ && sim_->SimRunning()));

    const GameDefinition& game = window_->Game();
    const ballgame::BallStatistics& stats = ball_->State().Stats;
    const picks::BallPick pick = super ? picks::SuperBallPick(game, texts_, stats, UiRandom())
                                       : picks::QuickBallPick(game, UiRandom());
    QList<RevealStep> steps;
    for (int k = 0; k < pick.Main.size(); ++k)
        steps.append({panel->Label1[k], QString::number(pick.Main[k]), {}, true});
    if (pick.Bonus)
        steps.append({panel->Label1[pick.Main.size()], QString::number(*pick.Bonus), {panel->Label2}, false});

    const NeverCutoff cutoff = game.NeverCutoffs.Picks;
    Reveal(std::move(pass), std::move(steps),
           [this, pick, cutoff, pressed, resume](CommandGate::Pass& pass, bool completed) {
               if (completed) {
                   BallPanel* panel = window_->Ball();
                   const ballgame::BallStatistics& stats = ball_->State().Stats;
                   ball_->FillList(panel->ListView1, picks::PickRows(pick.Main, stats.NumberStats, cutoff));
                   if (pick.Bonus && panel->ListView2)
                       ball_->FillList(panel->ListView2,
                                       picks::PickRows({*pick.Bonus}, stats.BonusStats, cutoff));
               }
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
    QPushButton* last = panel->Pastyear ? panel->Pastyear : panel->Overdue;
    pass.Lock({panel->QuickPick, panel->Command1, panel->History, panel->Continue, panel->Quit,
               panel->CheckEntry, last});
    for (QPushButton* button : {panel->History, panel->QuickPick, panel->CheckEntry, last})
        pass.SetAfterwards(button, true);
    std::function<void()> resume = HoldRun();

    panel->Games->setText(texts_.QuickGames);
    panel->Label7->setText(texts_.QuickLabel7);
    panel->Label8->setText(texts_.QuickLabel8);
    QList<BallLabel*> boxes{panel->Label1, panel->Label2};
    boxes += panel->Label3;
    for (BallLabel* box : boxes)
        box->setVisible(false);

    const QList<int> digits = picks::DrawDigits(UiRandom(), int(boxes.size()));
    panel->List1->clear();
    QList<RevealStep> steps;
    for (int i = 0; i < digits.size(); ++i)
        steps.append({boxes[i], QString::number(digits[i]), {}, i < texts_.PausedDigits});

    const NeverCutoff cutoff = window_->Game().NeverCutoffs.Picks;
    Reveal(std::move(pass), std::move(steps),
           [this, digits, cutoff, resume](CommandGate::Pass& pass, bool completed) {
               if (completed)
                   digit_->ShowLines(picks::DigitPickLines(digits, digit_->State(), texts_, cutoff));
               pass.End();
               resume();
               if (completed && texts_.FocusPickButton)
                   window_->Digit()->QuickPick->setFocus();
           });
}

} // namespace numora
