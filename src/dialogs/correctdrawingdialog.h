#pragma once

#include "core/dialogtexts.h"
#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "core/services.h"

#include <QDialog>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

namespace numora {

// A small window over the search dialog in which the player corrects the numbers of the drawing
// it shows: one box per number, filled with the stored values, checked as Enter Results checks a
// new drawing. It keeps the drawing's date and Instance; only the numbers change. Window-modal to
// its parent (no event loop of its own) and discarded when closed.
class CorrectDrawingDialog : public QDialog {
    Q_OBJECT
public:
    CorrectDrawingDialog(const GameDefinition& game, const EntryDialogTexts& entryTexts,
                         const Services& services, QDir dataDir, const Drawing& stored, const QFont& boxFont,
                         QWidget* parent);

    QLabel* Heading = nullptr;
    QList<QLineEdit*> NumberBoxes; // object names Text1, Text2, ...; the PowerBall box last
    QPushButton* SaveCorrection = nullptr;
    QPushButton* CancelCorrection = nullptr;

signals:
    // The store now holds `corrected` in place of the drawing the window was opened for.
    void Corrected(const Drawing& corrected);

private:
    void Save();

    const GameDefinition& game_;
    const EntryDialogTexts& entryTexts_;
    Services services_;
    QDir dataDir_;
    Drawing stored_;
};

} // namespace numora
