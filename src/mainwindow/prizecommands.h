#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace numora {

class MainWindow;
class OddsWindow;

// Help > Odds and Prizes…, after the Help menu's other entries: one window with the game's prize
// tables, odds and what a ticket is worth. It reads no drawings, so it opens at any time.
class PrizeCommands : public QObject {
    Q_OBJECT
public:
    explicit PrizeCommands(MainWindow* window);

    QAction* OddsAction = nullptr;
    // The window once it has been opened; null before.
    OddsWindow* Odds() const;

public slots:
    void ShowOdds();

private:
    MainWindow* window_;
    QPointer<OddsWindow> odds_;
};

} // namespace numora
