#include "mainwindow/ticketcommands.h"

#include "mainwindow/ballcommands.h"
#include "mainwindow/commandflows.h"
#include "mainwindow/digitcommands.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pickcommands.h"

#include <QMenu>
#include <QMenuBar>

namespace numora {

TicketCommands::TicketCommands(MainWindow* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("TicketCommands"));
    QMenu* file = window_->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    file->addSeparator();
    auto addEntry = [file](const QString& name, const QString& text) {
        QAction* action = file->addAction(text);
        action->setObjectName(name);
        return action;
    };
    if (window_->Game().IsBallGame()) {
        WheelAction = addEntry(QStringLiteral("mnuFWheel"), QStringLiteral("Wheel…"));
        connect(WheelAction, &QAction::triggered, this, &TicketCommands::ShowWheel);
    }
    TicketsAction = addEntry(QStringLiteral("mnuFTickets"), QStringLiteral("Tickets…"));
    connect(TicketsAction, &QAction::triggered, this, &TicketCommands::ShowTickets);
    // Enabled once a pick has been shown; it adds that pick once.
    AddPickAction = addEntry(QStringLiteral("mnuFAddToTickets"), QStringLiteral("Add to tickets"));
    AddPickAction->setEnabled(false);
    connect(AddPickAction, &QAction::triggered, this, &TicketCommands::AddPick);
    if (auto* picks = window_->findChild<PickCommands*>(QStringLiteral("PickCommands")))
        connect(picks, &PickCommands::PickShown, this, &TicketCommands::PickShown);
}

void TicketCommands::ShowWheel() {
    if (!wheel_) {
        wheel_ = new WheelWindow(window_->Game(), window_->Platform(), window_);
        connect(wheel_, &WheelWindow::TicketsWanted, this,
                [this](const QList<Ticket>& tickets) { ShowTickets()->AddTickets(tickets); });
        window_->AdoptWindow(wheel_);
    }
    BringToFront(wheel_);
}

TicketsWindow* TicketCommands::ShowTickets() {
    if (!tickets_) {
        tickets_ = new TicketsWindow(window_->Game(), window_->Platform(), window_->DataDir(), window_);
        window_->AdoptWindow(tickets_);
        // A loaded history tells its dates: a range opens on its last twelve months.
        if (const auto* ball = window_->findChild<BallCommands*>(); ball && ball->State().HistoryLoaded)
            tickets_->SetHistoryDates(ball->State().Stats.FirstGameDate, ball->State().Stats.LastGameDate);
        else if (const auto* digit = window_->findChild<DigitCommands*>();
                 digit && digit->State().HistoryLoaded)
            tickets_->SetHistoryDates(digit->State().FirstGameDate, digit->State().LastGameDate);
    }
    BringToFront(tickets_);
    return tickets_;
}

void TicketCommands::PickShown(const QList<int>& numbers, int bonus) {
    lastPick_ = TicketOfPick(window_->Game(), numbers, bonus > 0 ? std::optional<int>(bonus) : std::nullopt);
    AddPickAction->setEnabled(true);
}

void TicketCommands::AddPick() {
    if (!lastPick_)
        return;
    ShowTickets()->AddTickets({*lastPick_});
    lastPick_.reset();
    AddPickAction->setEnabled(false);
}

} // namespace numora
