#pragma once

#include "core/dialogtexts.h"
#include "core/gamedefinition.h"
#include "core/services.h"
#include "dialogs/datedialog.h"

#include <QDate>
#include <QDir>
#include <QPushButton>
#include <QStringList>

namespace numora {

// The Enter Results dialog: the player clicks the drawing date, types the numbers and appends the
// drawing to the store. Modeless; it keeps nothing beyond its controls and the accepted date.
class EnterResultsDialog : public DateDialog {
    Q_OBJECT
public:
    EnterResultsDialog(const GameDefinition& game, const EntryDialogTexts& texts, const Services& services,
                       QDir dataDir, QWidget* parent = nullptr);

    QPushButton* EnterButton = nullptr;

signals:
    // A drawing went into the store; the main window's history is stale from now on.
    void DrawingAppended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnDateAccepted(const QDate& date) override;
    // Checks the entry and appends it.
    void OnAction() override;

private:
    QStringList BoxTexts() const;
    // The dialog's own focus moves; boxes 2 on empty themselves on every visit.
    void MoveFocusToBox(int index, Qt::FocusReason reason);

    const EntryDialogTexts& texts_;
};

} // namespace numora
