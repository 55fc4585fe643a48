#pragma once

#include "digitgame/digitgamestate.h"
#include "digitgame/digitlayout.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace numora {

class DigitPanel;
class MainWindow;
class ViewDetails;

// The history, details, Check #, Past Year, Overdue and print commands of a digit-game window. It
// holds the window's DigitGameState and only shows what the digit-game functions compute.
//
// Long sorts run straight through: the window is repainted before them but no events are
// processed, and every command passes the window's CommandGate, so no other command can run
// half-way through one of these.
class DigitCommands : public QObject {
    Q_OBJECT
public:
    explicit DigitCommands(MainWindow* window);

    DigitGameState& State() { return state_; }
    const DigitGameState& State() const { return state_; }

    void LoadDigitHistory();
    void ShowStraightDetails();
    void CheckNumber();
    void ShowPastYear();
    void ShowOverdue();
    void PrintTopStraights();

private:
    void OnDrawingAppended();
    void FillHistoryList();
    void SetDigitBoxes(const QStringList& texts);
    void ClearDigitBoxes();
    void ShowLines(const QStringList& lines);
    // Shows the please-wait lines and paints the window once before a long sort.
    void ShowPleaseWait();
    void SortProgressTick();
    void SetProgress(int value);
    void BuildOverdue();

    MainWindow* window_;
    DigitPanel* panel_;
    const DigitLayout& layout_;
    DigitGameState state_;
    QPointer<ViewDetails> details_;
    int progressPainted_ = 0;
};

} // namespace numora
