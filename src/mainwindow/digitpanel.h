#pragma once

#include "mainwindow/programprofile.h"
#include "widgets/balllabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace numora {

class ClickableImage;

// The controls of a digit-game main window, named as the commands know them.
class DigitPanel : public QWidget {
    Q_OBJECT
public:
    explicit DigitPanel(const ProgramProfile& profile, QWidget* parent = nullptr);

    QLabel* Label7 = nullptr;    // headline
    BallLabel* Label1 = nullptr; // digit boxes: Label1, Label2, Label3(0) and in Play 4 Label3(1)
    BallLabel* Label2 = nullptr;
    QList<BallLabel*> Label3;
    QLabel* Label8 = nullptr;     // instruction line
    QListWidget* List1 = nullptr; // list of text lines, fixed-pitch font
    QList<QLabel*> ListHeaders;   // over the list: Label5(0), and in Play 4 Label6(0) and DateLbl(1)
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Games = nullptr;
    QPushButton* History = nullptr;
    QPushButton* CheckEntry = nullptr;
    QPushButton* Pastyear = nullptr; // Play 4 only
    QPushButton* Overdue = nullptr;  // Play 3 only
    QPushButton* Command1 = nullptr; // Start
    QPushButton* Quit = nullptr;     // Stop
    QPushButton* Continue = nullptr;
    QPushButton* QuickPick = nullptr;
    QPushButton* EnterResults = nullptr; // objectName "Command3" in Play 3
    QPushButton* Command2 = nullptr;     // Exit
    QGroupBox* Frame1 = nullptr;         // simulator
    QGroupBox* Frame2 = nullptr;         // Play 4: logo frame
    ClickableImage* Image1 = nullptr;
    ClickableImage* Image2 = nullptr;
    QLabel* Label9 = nullptr; // Play 4: copyright notice
};

} // namespace numora
