#pragma once

#include "ballgame/ballstatistics.h"
#include "ballgame/ballview.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace numora {

class BallPanel;
class MainWindow;
class ViewGame;

// The ball-game history state the main window keeps for its life.
struct BallHistoryState {
    bool HistoryLoaded = false;
    bool HistoryStale = false; // a drawing was appended since the last build
    BallStatistics Stats;
    QStringList LastDrawnTexts; // Last Date cells by order position, as the lists were last filled
    QStringList BonusLastDrawnTexts;
    QString SelectedDate; // the Last Date cell of the row clicked last
};

// History, Overdue, the number lists' clicks, the drawing window and the printed summary of a
// ball-game main window. It only forwards events and shows what the ballgame functions compute.
class BallCommands : public QObject {
    Q_OBJECT
public:
    explicit BallCommands(MainWindow* window);

    const BallHistoryState& State() const { return state_; }

    // Puts a view into the window's headline, top labels and number lists.
    void ShowView(const BallView& view);
    // The Last Date texts the lists now show, by order position (the simulator's Stop replaces them).
    void SetLastDrawnTexts(const QStringList& texts, const QStringList& bonusTexts);
    // Fills a number list with rows, each cell aligned under its heading.
    void FillList(QTreeWidget* list, const QList<ListRow>& rows);

public slots:
    void LoadHistory();
    void ShowOverdue();
    void ShowDrawingOfSelectedDate();
    void PrintSummary();

private:
    void WatchList(QTreeWidget* list);

    MainWindow* window_;
    BallPanel* panel_;
    BallHistoryState state_;
    QPointer<ViewGame> viewGame_;
};

} // namespace numora
