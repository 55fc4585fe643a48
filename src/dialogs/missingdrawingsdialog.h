#pragma once

#include "core/drawing.h"
#include "core/drawingschedule.h"
#include "core/gamedefinition.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace numora {

// The line over the report: how many drawings are missing between the first and the last stored
// drawing, that none are, or that there is nothing stored to compare.
QString MissingSummary(const QList<Drawing>& drawings, const QList<MissingDrawing>& missing);
// One listed drawing: its weekday and date and, in the digit games, which drawing of the day.
QString MissingLine(const MissingDrawing& missing);

// A window listing the drawings the store lacks, so a player sees the gaps an import or a long
// break left. Modeless and discarded when closed; the list is hidden when nothing is missing, so a
// screen reader reads the one sentence that says so.
class MissingDrawingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit MissingDrawingsDialog(QWidget* parent = nullptr);

    // Fills the window from the stored drawings; called again, it shows the store as it is now.
    void ShowReport(const GameDefinition& game, const QList<Drawing>& drawings,
                    FirstDrawing firstDrawing = FirstDrawing::WeekdaysOnly);

    QLabel* Summary = nullptr;
    QListWidget* MissingList = nullptr;
    QPushButton* CloseReport = nullptr;
};

} // namespace numora
