#pragma once

#include "core/gamedefinition.h"
#include "core/services.h"
#include "dialogs/datedialog.h"
#include "dialogs/dialogtexts.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace numora {

// The search by date dialog: shows the stored drawing of a clicked date (in the digit games, its
// Mid-Day or Evening drawing). Reads the store, changes nothing.
class SearchResultsDialog : public DateDialog {
    Q_OBJECT
public:
    SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts, const Services& services,
                        QDir dataDir, QWidget* parent = nullptr);

    QLabel* Label12 = nullptr;
    QLabel* CalendarNote = nullptr; // Label9, or Label10 in the digit games
    QPushButton* SearchDB = nullptr;

    // Digit games: a search of this dialog has found and shown a drawing.
    bool DrawingShown = false;

protected:
    void OnDateAccepted(const QDate& date) override;
    // Looks the drawing up and shows it.
    void OnAction() override;

private:
    void OnDrawingChoice();

    const SearchDialogTexts& texts_;
};

} // namespace numora
