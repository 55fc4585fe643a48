#pragma once

#include "core/dialogtexts.h"
#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "core/services.h"
#include "dialogs/correctdrawingdialog.h"
#include "dialogs/datedialog.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace numora {

// The search by date dialog: shows the stored drawing of a clicked date (in the digit games, its
// Mid-Day or Evening drawing). Built with the Enter Results texts it also lets the player correct
// the numbers of the drawing shown, or delete it, with the checks and messages of Enter Results.
class SearchResultsDialog : public DateDialog {
    Q_OBJECT
public:
    // Looks drawings up and changes nothing.
    SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts, const Services& services,
                        QDir dataDir, QWidget* parent = nullptr);
    // Looks drawings up and corrects or deletes the one shown.
    SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts,
                        const EntryDialogTexts& entryTexts, const Services& services, QDir dataDir,
                        QWidget* parent = nullptr);

    QLabel* HeadingLabel = nullptr;
    QLabel* CalendarNote = nullptr; // Label9, or Label10 in the digit games
    QPushButton* SearchButton = nullptr;
    // "Correct..." and "Delete...": enabled while a stored drawing is on show; null when the
    // dialog only looks drawings up.
    QPushButton* CorrectDrawing = nullptr;
    QPushButton* DeleteDrawing = nullptr;

    // Digit games: a search of this dialog has found and shown a drawing.
    bool DrawingShown = false;

    // The correction window while it is open.
    CorrectDrawingDialog* Correction() const { return correction_; }

signals:
    // A drawing in the store was corrected or deleted; the main window's history is stale.
    void HistoryChanged();

protected:
    void OnDateAccepted(const QDate& date) override;
    // Looks the drawing up and shows it.
    void OnAction() override;

private:
    // Whether the history holds a Mid-Day drawing of that date.
    bool HoldsMiddayDrawing(const QDate& date) const;

    SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts,
                        const EntryDialogTexts* entryTexts, const Services& services, QDir dataDir,
                        QWidget* parent);
    void OnDrawingChoice();
    void ShowDrawing(const Drawing& drawing);
    void SetShown(std::optional<Drawing> drawing);
    // The boxes show `boxText` and their heading is the one at opening; no drawing is on show.
    void ClearShown(const QString& boxText);
    void OpenCorrection();
    void AskThenDelete();

    const SearchDialogTexts& texts_;
    const EntryDialogTexts* entryTexts_; // null: look up only
    // The stored drawing the boxes show, as the store holds it.
    std::optional<Drawing> shown_;
    QPointer<CorrectDrawingDialog> correction_;
};

} // namespace numora
