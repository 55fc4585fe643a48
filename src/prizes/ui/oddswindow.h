#pragma once

#include "core/gamedefinition.h"
#include "core/gameperiod.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTableWidget>

namespace numora {

// Help > Odds and Prizes…: a period's prize table with the exact odds of every tier and of any
// prize, its sources and, in ball games with a jackpot, what one ticket is worth at the jackpot the
// player types. Everything shown comes from the plain functions of the prizes library.
class OddsWindow : public QDialog {
    Q_OBJECT
public:
    // Opens on the period in force on `today`, else the latest one kept.
    OddsWindow(const GameDefinition& game, const QDate& today, QWidget* parent = nullptr);

    QComboBox* PeriodBox = nullptr;
    QLabel* HeadingLabel = nullptr;
    QTableWidget* TierTable = nullptr;
    QTableWidget* PlayTable = nullptr;
    QLabel* SourcesLabel = nullptr;
    QGroupBox* ValueBox = nullptr; // null in the digit games
    QLineEdit* JackpotEntry = nullptr;
    QLineEdit* CashFactorEntry = nullptr;
    QLineEdit* TaxEntry = nullptr;
    QLineEdit* TicketsSoldEntry = nullptr;
    QLabel* ValueLabel = nullptr;
    // Whether ValueLabel shows a refusal of the assumptions typed rather than a value.
    bool ValueRefused() const { return valueRefused_; }
    QPushButton* CloseButton = nullptr;

    void ShowPeriod(int index);

private slots:
    void UpdateValue();

private:
    void MakePeriodView();
    void MakeValueFields();
    void LayOut();

    const GameDefinition& game_;
    QList<const GamePeriod*> periods_;
    bool valueRefused_ = false;
};

} // namespace numora
