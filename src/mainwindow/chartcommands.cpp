#include "mainwindow/chartcommands.h"

#include "mainwindow/ballcommands.h"
#include "mainwindow/commandflows.h"
#include "mainwindow/digitcommands.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/printflow.h"
#include "mainwindow/simulatorcommands.h"
#include "statistics/ui/chartswindow.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace numora {

namespace {
// The View menu, made by whichever feature comes first, before Help as desktop menus have it.
QMenu* ViewMenu(MainWindow* window) {
    if (auto* menu = window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuView")))
        return menu;
    auto* menu = new QMenu(QStringLiteral("&View"), window->menuBar());
    menu->setObjectName(QStringLiteral("mnuView"));
    auto* help = window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    window->menuBar()->insertMenu(help ? help->menuAction() : nullptr, menu);
    return menu;
}
} // namespace

ChartCommands::ChartCommands(MainWindow* window, BallCommands* ball, DigitCommands* digit,
                             SimulatorCommands* simulator)
    : QObject(window), window_(window), ball_(ball), digit_(digit), simulator_(simulator) {
    setObjectName(QStringLiteral("ChartCommands"));
    ChartsAction = ViewMenu(window)->addAction(QStringLiteral("Charts..."));
    ChartsAction->setObjectName(QStringLiteral("mnuVCharts"));
    ChartsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    ChartsAction->setEnabled(false);
    connect(ChartsAction, &QAction::triggered, this, &ChartCommands::ShowCharts);
    // Connected after the history command, so the load has run when this looks.
    if (auto* history = window->findChild<QPushButton*>(QStringLiteral("History"))) {
        connect(history, &QPushButton::clicked, this, [this] { ChartsAction->setEnabled(HistoryLoaded()); });
    }
    if (simulator_)
        connect(simulator_, &SimulatorCommands::RunChanged, this, &ChartCommands::PassSimulation);
}

ChartsWindow* ChartCommands::Charts() const {
    return charts_.data();
}

bool ChartCommands::HistoryLoaded() const {
    return (ball_ && ball_->State().HistoryLoaded) || (digit_ && digit_->State().HistoryLoaded);
}

void ChartCommands::ShowCharts() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass || !HistoryLoaded())
        return;
    const bool opening = charts_.isNull();
    const auto& bonusColumns = window_->Texts().BonusListColumns;
    const QString bonusName =
        bonusColumns.isEmpty() ? QStringLiteral("Bonus ball") : bonusColumns.first().Header;
    // A new window is made and shown while the worker reads, so its first layout and paint are
    // done by the time the drawings arrive.
    const auto makeWindow = [&] {
        ChartsSetup setup;
        setup.Game = window_->Game();
        setup.BonusName = bonusName;
        setup.SaveDir = window_->DataDir();
        charts_ = new ChartsWindow(setup, window_->Platform(), window_);
        connect(charts_, &ChartsWindow::PrintRequested, this, &ChartCommands::Print);
        window_->AdoptWindow(charts_);
        PassSimulation();
        BringToFront(charts_);
    };
    // Read afresh every time, so drawings entered since the last History press are charted too.
    // The figures and pages of all drawings are made on the worker straight after the read. A new
    // window starts with all drawings chosen.
    const bool countAll = opening || charts_->AllDrawings->isChecked();
    const GameDefinition& game = window_->Game();
    ChartsWindow::AllDrawingsFigures counted;
    std::optional<QList<Drawing>> drawings = ReadHistoryOrTell(
        window_,
        [&](const QList<Drawing>& read) {
            if (countAll)
                counted = ChartsWindow::CountAll(game, bonusName, read);
        },
        opening ? std::function<void()>(makeWindow) : std::function<void()>());
    if (!drawings) {
        if (opening)
            charts_->close();
        return;
    }
    charts_->SetHistory(std::move(*drawings), std::move(counted));
    pass.End();
    BringToFront(charts_);
}

void ChartCommands::PassSimulation() {
    if (!charts_ || !simulator_)
        return;
    const std::optional<SimTallies>& tallies = simulator_->StoppedTallies();
    if (!tallies) {
        charts_->SetSimulation(std::nullopt);
        return;
    }
    SimulatedDrawings simulated;
    simulated.Drawings = tallies->Count;
    simulated.Main = tallies->Main;
    simulated.Bonus = tallies->Bonus;
    simulated.Straights = tallies->Straights;
    charts_->SetSimulation(std::move(simulated));
}

void ChartCommands::Print(const PrintDocument& document) {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    PrintOrSavePdf(charts_, window_->Platform(), document, window_->DataDir());
}

} // namespace numora
