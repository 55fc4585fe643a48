#pragma once

#include "core/gamedefinition.h"
#include "mainwindow/windowtexts.h"
#include "widgets/balllabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTreeWidget>

namespace numora {

class ClickableImage;

// The controls of a ball-game main window. Each carries its name as objectName; the commands
// that drive them live in their own classes and only use these pointers.
class BallPanel : public QWidget {
    Q_OBJECT
public:
    // widestCount: the largest count the lists may show (a long simulation's); its column fits it.
    BallPanel(const GameDefinition& game, const WindowTexts& texts, qint64 widestCount,
              QWidget* parent = nullptr);

    QLabel* Headline = nullptr;     // headline
    QList<BallLabel*> Balls;        // Label1(0).. : the top numbers; bonusball's Label1(5) is the PowerBall
    QLabel* BonusCaption = nullptr; // bonusball: "PB" under the PowerBall; a game file: its bonus name
    QLabel* Instruction = nullptr;  // instruction line
    QTreeWidget* NumberList = nullptr; // number list (report view)
    QTreeWidget* BonusList = nullptr;  // bonusball: PowerBall list
    QLabel* Games = nullptr;           // drawing counter
    QPushButton* History = nullptr;
    QPushButton* Overdue = nullptr;
    QPushButton* StartButton = nullptr; // Start
    QPushButton* Quit = nullptr;        // Stop
    QPushButton* Continue = nullptr;
    QPushButton* QuickPick = nullptr;
    QPushButton* SuperPick = nullptr;
    QPushButton* EnterResults = nullptr;
    QPushButton* ExitButton = nullptr;   // Exit
    QGroupBox* SimulatorFrame = nullptr; // simulator
    QGroupBox* PicksFrame = nullptr;     // picks
    QGroupBox* EntryFrame = nullptr;     // entry
    ClickableImage* Logo = nullptr;      // lottery logo

    // Column widths from the main list's design width, as both lists use, widened where a heading,
    // the widest count or a date needs more; each list is as wide as its columns.
    void ApplyListColumns();

private:
    void MakeHeadlineAndBalls(const GameDefinition& game, const WindowTexts& texts);
    void MakeListsAndButtons(const WindowTexts& texts);
    void MakeLogo(const GameDefinition& game, const WindowTexts& texts);
    void LayOut(const GameDefinition& game);

    const WindowTexts& texts_;
    QList<QStringList> widestCells_; // per column: the widest texts it must show
};

} // namespace numora
