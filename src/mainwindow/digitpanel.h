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

// The font of the digit-game lists whose columns are counted in characters: one fixed-pitch face.
QFont ListFixedPitchFont();

// The controls of a digit-game main window, named as the commands know them.
class DigitPanel : public QWidget {
    Q_OBJECT
public:
    explicit DigitPanel(const ProgramProfile& profile, QWidget* parent = nullptr);

    QLabel* Headline = nullptr;        // headline
    QList<BallLabel*> DigitBoxes;      // one per digit, left to right
    QLabel* Instruction = nullptr;     // instruction line
    QListWidget* NumberList = nullptr; // list of text lines, fixed-pitch font
    QList<QLabel*> ListHeaders;        // over the list: Label5(0), and in Play 4 Label6(0) and DateLbl(1)
    QProgressBar* SortProgress = nullptr;
    QLabel* Games = nullptr;
    QPushButton* History = nullptr;
    QPushButton* CheckEntry = nullptr;
    QPushButton* PastYearButton = nullptr; // Play 4 only
    QPushButton* Overdue = nullptr;        // Play 3 only
    QPushButton* StartButton = nullptr;    // Start
    QPushButton* Quit = nullptr;           // Stop
    QPushButton* Continue = nullptr;
    QPushButton* QuickPick = nullptr;
    QPushButton* EnterResults = nullptr; // objectName "Command3" in Play 3
    QPushButton* ExitButton = nullptr;   // Exit
    QGroupBox* SimulatorFrame = nullptr; // simulator
    QGroupBox* LogoFrame = nullptr;      // Play 4: logo frame
    ClickableImage* Logo = nullptr;
    ClickableImage* ProgramIcon = nullptr;
    QLabel* CopyrightLabel = nullptr; // Play 4: copyright notice

private:
    void MakeHeadlineAndBoxes(const ProgramProfile& profile);
    // Returns the headings over the list.
    QWidget* MakeNumberList(const ProgramProfile& profile);
    void MakeButtons(const WindowTexts& texts);
    void MakeImages(const GameDefinition& game, const WindowTexts& texts);
    void LayOut(const WindowTexts& texts, QWidget* headings);
};

} // namespace numora
