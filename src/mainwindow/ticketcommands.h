#pragma once

#include "tickets/ticket.h"
#include "tickets/ui/ticketswindow.h"
#include "wheels/ui/wheelwindow.h"

#include <QAction>
#include <QObject>
#include <QPointer>

#include <optional>

namespace numora {

class MainWindow;

// The wheel and ticket commands: "Wheel…" (ball games), "Tickets…" and "Add to tickets" after the
// File menu's other entries. One window of each kind; a wheel's or a pick's tickets go to the
// tickets window.
class TicketCommands : public QObject {
    Q_OBJECT
public:
    explicit TicketCommands(MainWindow* window);

    QAction* WheelAction = nullptr; // null in the digit games
    QAction* TicketsAction = nullptr;
    QAction* AddPickAction = nullptr;

    WheelWindow* Wheel() const { return wheel_; }
    TicketsWindow* Tickets() const { return tickets_; }

public slots:
    void ShowWheel();
    TicketsWindow* ShowTickets();
    void AddPick();

private:
    void PickShown(const QList<int>& numbers, int bonus);

    MainWindow* window_;
    QPointer<WheelWindow> wheel_;
    QPointer<TicketsWindow> tickets_;
    std::optional<Ticket> lastPick_;
};

} // namespace numora
