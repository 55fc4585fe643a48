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
    BallPanel(const GameDefinition& game, const WindowTexts& texts, QWidget* parent = nullptr);

    QLabel* Label7 = nullptr;         // headline
    QList<BallLabel*> Label1;         // Label1(0).. : the top numbers; bonusball's Label1(5) is the PowerBall
    QLabel* Label2 = nullptr;         // bonusball: "PB" under the PowerBall
    QLabel* Label8 = nullptr;         // instruction line
    QTreeWidget* ListView1 = nullptr; // number list (report view)
    QTreeWidget* ListView2 = nullptr; // bonusball: PowerBall list
    QLabel* Games = nullptr;          // drawing counter
    QPushButton* History = nullptr;
    QPushButton* Overdue = nullptr;
    QPushButton* Command1 = nullptr; // Start
    QPushButton* Quit = nullptr;     // Stop
    QPushButton* Continue = nullptr;
    QPushButton* QuickPick = nullptr;
    QPushButton* SuperPick = nullptr;
    QPushButton* EnterResults = nullptr;
    QPushButton* Command2 = nullptr;  // Exit
    QGroupBox* Frame1 = nullptr;      // simulator
    QGroupBox* Frame2 = nullptr;      // picks
    QGroupBox* Frame3 = nullptr;      // entry
    ClickableImage* Image1 = nullptr; // lottery logo

    // Column widths from ListView1's width, as both lists use.
    void ApplyListColumns();

private:
    const WindowTexts& texts_;
};

} // namespace numora
