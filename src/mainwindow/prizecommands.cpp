#include "mainwindow/prizecommands.h"

#include "mainwindow/commandflows.h"
#include "mainwindow/mainwindow.h"
#include "prizes/ui/oddswindow.h"

#include <QDate>
#include <QMenu>
#include <QMenuBar>

namespace numora {

PrizeCommands::PrizeCommands(MainWindow* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("PrizeCommands"));
    QMenu* help = window_->menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    help->addSeparator();
    OddsAction = help->addAction(QStringLiteral("Odds and Prizes…"));
    OddsAction->setObjectName(QStringLiteral("mnuHOdds"));
    connect(OddsAction, &QAction::triggered, this, &PrizeCommands::ShowOdds);
}

OddsWindow* PrizeCommands::Odds() const {
    return odds_.data();
}

void PrizeCommands::ShowOdds() {
    if (!odds_) {
        const QDate today =
            window_->Platform().clock ? window_->Platform().clock->Today() : QDate::currentDate();
        odds_ = new OddsWindow(window_->Game(), today, window_);
        window_->AdoptWindow(odds_);
    }
    BringToFront(odds_);
}

} // namespace numora
