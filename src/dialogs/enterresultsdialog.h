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

// The Enter Results dialog: the player clicks the drawing date, types the numbers and appends the
// drawing to the store. Modeless; it keeps nothing beyond its controls and the accepted date.
class EnterResultsDialog : public QWidget {
    Q_OBJECT
public:
    EnterResultsDialog(const GameDefinition& game, const EntryDialogTexts& texts, const Services& services, QDir dataDir,
                       QWidget* parent = nullptr);

    QCalendarWidget* MonthView1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QList<QLineEdit*> Text;          // Text[0] is Text1; bonusball's PowerBall box last
    QRadioButton* midday = nullptr;  // digit games
    QRadioButton* Evening = nullptr; // digit games
    QPushButton* UpdateDB = nullptr;
    QPushButton* quitform = nullptr;

signals:
    // A drawing went into the store; the main window's history is stale from now on.
    void DrawingAppended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnDateClick(const QDate& date);
    void OnEnterResults();
    QStringList BoxTexts() const;
    QString ChosenInstance() const;
    // The dialog's own focus moves; boxes 2 on empty themselves on every visit.
    void MoveFocusToBox(int index, Qt::FocusReason reason);

    const GameDefinition& game_;
    const EntryDialogTexts& texts_;
    Services services_;
    QDir dataDir_;
    // The date the rule accepted and Label6 shows: the one stored, whatever the calendar moved to since.
    QDate acceptedDate_;
};

} // namespace numora
