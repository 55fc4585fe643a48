#include "mainwindow/simulatorcommands.h"

#include "core/random.h"
#include "mainwindow/ballcommands.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/digitcommands.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pickcommands.h"
#include "simulation/simbatch.h"
#include "simulation/simresults.h"

#include <QTimer>

namespace numora {

namespace {
// A few refreshes a second: a repaint per thousand drawings would cost more than the drawings.
constexpr int RefreshMilliseconds = 250;

QString LimitMessage() {
    return QStringLiteral("You've reached the maximum number of simulations!");
}
} // namespace

SimulatorCommands::SimulatorCommands(MainWindow* window, BallCommands* ball, DigitCommands* digit)
    : QObject(window), window_(window), ball_(ball), digit_(digit), sim_(window->Profile().Simulator) {
    setObjectName(QStringLiteral("SimulatorCommands"));
    if (BallPanel* panel = window->Ball()) {
        command1_ = panel->StartButton;
        quit_ = panel->Quit;
        continue_ = panel->Continue;
        history_ = panel->History;
        games_ = panel->Games;
    } else {
        DigitPanel* digitPanel = window->Digit();
        command1_ = digitPanel->StartButton;
        quit_ = digitPanel->Quit;
        continue_ = digitPanel->Continue;
        history_ = digitPanel->History;
        games_ = digitPanel->Games;
    }
    // The worker's generator is seeded from the window's, which the window seeded from the clock.
    run_ = std::make_unique<SimulationRun>(ShapeOf(window->Game(), window->Profile().Digit), sim_.Limit,
                                           sim_.LimitEveryDrawing, UiRandom().Next());
    refresh_ = new QTimer(this);
    refresh_->setInterval(RefreshMilliseconds);
    connect(refresh_, &QTimer::timeout, this, &SimulatorCommands::RefreshCount);
    connect(command1_, &QPushButton::clicked, this, &SimulatorCommands::Start);
    connect(quit_, &QPushButton::clicked, this, &SimulatorCommands::Stop);
    connect(continue_, &QPushButton::clicked, this, &SimulatorCommands::Continue);
    // The picks hold and resume this run, so they come with it.
    new PickCommands(window, ball, digit, this);
}

// The run's destructor stops its worker at the next boundary and waits for it.
SimulatorCommands::~SimulatorCommands() = default;

void SimulatorCommands::SetSimRunning(bool running) {
    if (!sim_.KeepsSimRunning)
        return;
    simRunning_ = running;
    if (digit_)
        digit_->SetSimulatorRunning(running);
}

void SimulatorCommands::Start() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    SetSimRunning(true);
    command1_->setEnabled(sim_.StartEnabledWhileRunning);
    quit_->setEnabled(true);
    continue_->setEnabled(false);
    quit_->setFocus();
    command1_->setText(QStringLiteral("Re-Start"));
    if (simStopped_) {
        if (!sim_.ResetGamesCaption.isEmpty())
            games_->setText(sim_.ResetGamesCaption);
        run_->Reset();
        shownCount_ = 0;
        simStopped_ = false;
    }
    going_ = true;
    if (stopped_) {
        stopped_.reset();
        emit RunChanged();
    }
    // A press during a run finds it drawing and goes on with it.
    if (!run_->Drawing() && !run_->LimitReached()) {
        // Events already waiting (a Stop pressed right after Start) are handled before the worker
        // passes its first boundary, so such a Stop ends the run at exactly 1,000 drawings.
        run_->Start(true);
        firstHold_ = true;
        QTimer::singleShot(0, this, [this] {
            if (firstHold_) {
                firstHold_ = false;
                run_->Resume();
            }
        });
    }
    refresh_->start();
}

void SimulatorCommands::Continue() {
    simStopped_ = false;
    Start();
}

void SimulatorCommands::Stop() {
    if (going_)
        EndRun();
}

void SimulatorCommands::RefreshCount() {
    if (run_->LimitReached()) {
        EndRun();
        return;
    }
    const qint32 count = run_->PublishedCount();
    if (count != shownCount_ && count > 0 && count % SimBatchSize == 0) {
        shownCount_ = count;
        games_->setText(SimulationGamesText(count));
    }
}

void SimulatorCommands::EndRun() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return; // the limit is picked up again on the next refresh
    refresh_->stop();
    firstHold_ = false;
    going_ = false;
    const SimStop stop = run_->Stop();
    // The label ends on the count the run stopped at, as it stood when the Stop took effect.
    shownCount_ = stop.Tallies.Count;
    if (stop.Tallies.Count > 0)
        games_->setText(SimulationGamesText(stop.Tallies.Count));
    if (digit_)
        digit_->StopSortProgress();
    SetSimRunning(false);
    simStopped_ = true;
    if (stop.LimitHit) {
        command1_->setEnabled(true);
        command1_->setFocus();
        quit_->setEnabled(false);
        continue_->setEnabled(false);
        window_->Tell(LimitMessage());
    } else {
        continue_->setEnabled(true);
        command1_->setEnabled(true);
        continue_->setFocus();
        quit_->setEnabled(false);
    }
    if (ball_)
        ShowBallResults(stop.Tallies);
    else
        ShowDigitResults(stop.Tallies);
    history_->setEnabled(true);
    stopped_ = stop.Tallies;
    emit RunChanged();
}

void SimulatorCommands::ShowBallResults(const SimTallies& tallies) {
    const BallSimResult result = BallSimulationResult(window_->Game(), sim_, tallies, ball_->State().Stats);
    ball_->ShowView(result.View);
    if (sim_.RewritesLastDrawnTexts)
        ball_->SetLastDrawnTexts(result.LastDrawnTexts, result.BonusLastDrawnTexts);
}

void SimulatorCommands::ShowDigitResults(const SimTallies& tallies) {
    const GameDefinition& game = window_->Game();
    const DigitLayout& layout = window_->Profile().Digit;
    DigitPanel* panel = window_->Digit();
    std::vector<TextCount> straights = StraightSimOrderOf(tallies, layout.Digits);
    const QStringList dates =
        SimDateTexts(digit_->State(), game.NeverCutoffs.SimulatorResults, layout.Straights);
    panel->Headline->setText(sim_.Headline);
    panel->Instruction->setText(sim_.Instruction);
    digit_->SetDigitBoxes(DigitSimBoxes(DigitSimOrderOf(tallies, game.Sort), layout.Digits));
    // Paint the please-wait lines once; no events are processed, so no command runs inside this one.
    digit_->ShowLines(SimSortingLines());
    window_->repaint();
    digit_->RunWithProgress([&](const SortProgressTick& tick) {
        FrequencySort(game.Sort, std::span<TextCount>(straights), 0, int(straights.size()) - 1, tick);
    });
    digit_->ShowLines(SimResultLines(sim_, straights, dates));
}

void SimulatorCommands::PauseRun() {
    run_->Pause();
    RefreshCount();
}

void SimulatorCommands::ResumeRun() {
    run_->Resume();
}

void SimulatorCommands::SetCountForTest(qint32 count) {
    run_->SetCountForTest(count);
    shownCount_ = count;
}

} // namespace numora
