#pragma once

#include "core/gamedefinition.h"
#include "core/services.h"
#include "dialogs/dialogtexts.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace numora {

// The search by date dialog: shows the stored drawing of a clicked date (in the digit games, its
// Mid-Day or Evening drawing). Reads the store, changes nothing.
class SearchResultsDialog : public QWidget {
    Q_OBJECT
public:
    SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts, const Services& services, QDir dataDir,
                        QWidget* parent = nullptr);

    QLabel* Label12 = nullptr;
    QLabel* Label1 = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QLabel* CalendarNote = nullptr; // Label9, or Label10 in the digit games
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QList<QLineEdit*> Text;          // Text[0] is Text1; bonusball's PowerBall box last
    QRadioButton* midday = nullptr;  // digit games
    QRadioButton* Evening = nullptr; // digit games
    QPushButton* SearchDB = nullptr;
    QPushButton* quitform = nullptr;

    // Digit games: a search of this dialog has found and shown a drawing.
    bool DrawingShown = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnDateClick(const QDate& date);
    void OnDrawingChoice();
    void OnGetDrawing();

    const GameDefinition& game_;
    const SearchDialogTexts& texts_;
    Services services_;
    QDir dataDir_;
    // The date the rule accepted and Label6 shows; the one searched.
    QDate acceptedDate_;
};

} // namespace numora
