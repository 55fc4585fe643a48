#pragma once

#include "ballgame/balltexts.h"
#include "ballgame/drawingdetails.h"
#include "core/gamedefinition.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

namespace numora {

// The small window that shows every number of one drawing: the main balls on white circles and,
// with a bonus ball, the PowerBall on a red one with "PB" beneath it. Closing it discards it.
// A modeless dialog, so screen readers announce it as one.
class ViewGame : public QDialog {
    Q_OBJECT
public:
    ViewGame(const GameDefinition& game, const BallGameTexts& texts, QWidget* parent);

    void ShowDetails(const DrawingDetails& details);

    QLabel* TitleLabel = nullptr;       // "Winning Results for: " and the date
    QList<QLineEdit*> NumberBoxes;      // Text1.. (index 0 is Text1)
    QLabel* BonusCaption = nullptr;     // bonusball: "PB"; a game file: its bonus name
    QPushButton* CloseButton = nullptr; // Close

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace numora
