/*
 * Looks up the drawing of a chosen date and shows its numbers in read-only boxes, optionally with
 * buttons to correct or delete it. An accepted date or a drawing choice prepares the search,
 * OnAction reads the store, and ShowDrawing puts the result on show. The state shared by these
 * steps is shown_, the drawing the boxes stand for: SetShown changes it and switches the Correct
 * and Delete buttons with it, and ClearShown resets it together with the boxes. HistoryChanged is
 * emitted after a correction or a deletion.
 */
#include "dialogs/searchresultsdialog.h"

#include "core/correctiontexts.h"
#include "core/drawingcheck.h"
#include "core/drawingrules.h"
#include "jobs/storeworker.h"
#include "store/historystore.h"
#include "widgets/ballbox.h"

namespace numora {

namespace {
QPushButton* ExtraButton(const QString& name, const QString& text, const QString& description,
                         QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // As the frame's buttons: Enter goes to the focused button only.
    button->setAutoDefault(false);
    button->setToolTip(description);
    // Off until SetShown has a drawing for the button to act on.
    button->setEnabled(false);
    return button;
}
} // namespace

SearchResultsDialog::SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts,
                                         const Services& services, QDir dataDir, QWidget* parent)
    : SearchResultsDialog(game, texts, nullptr, services, std::move(dataDir), parent) {}

SearchResultsDialog::SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts,
                                         const EntryDialogTexts& entryTexts, const Services& services,
                                         QDir dataDir, QWidget* parent)
    : SearchResultsDialog(game, texts, &entryTexts, services, std::move(dataDir), parent) {}

// Both other constructors end here. A null entryTexts makes a dialog for searching only: the
// Correct and Delete buttons are not created, and SetShown skips them.
SearchResultsDialog::SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts,
                                         const EntryDialogTexts* entryTexts, const Services& services,
                                         QDir dataDir, QWidget* parent)
    : DateDialog(game, services, std::move(dataDir), parent), texts_(texts), entryTexts_(entryTexts) {
    // The heading and the note are created before Build because the frame passes their pointers to
    // it.
    HeadingLabel = Heading(QStringLiteral("Label12"), dialogtext::SearchHeading, this);
    QFont headingFont = HeadingLabel->font();
    headingFont.setPointSizeF(12);
    HeadingLabel->setFont(headingFont);
    CalendarNote = new QLabel(texts_.CalendarNote, this);
    CalendarNote->setObjectName(texts_.CalendarNoteName);
    CalendarNote->setAlignment(Qt::AlignCenter);

    Frame frame;
    frame.Name = QStringLiteral("frmSearchResults");
    frame.Caption = texts_.Caption;
    frame.CalendarCaption = texts_.CalendarCaption;
    frame.BoxesCaption = texts_.BoxesCaptionAtOpening;
    frame.DateAtOpening = texts_.DateAtOpening;
    frame.Banner = HeadingLabel;
    frame.CalendarNote = CalendarNote;
    frame.BoxCaptions = texts_.BoxCaptions;
    frame.BoxFont = BoxFont(QStringLiteral("Arial"), 18, true);
    frame.BoxLength = 2;
    frame.BoxesEditable = false;
    frame.DrawingCaptions = texts_.DrawingCaptions;
    frame.LogoFramed = texts_.LogoFramed;
    frame.LogoLinkTip = texts_.LogoLinkTip;
    frame.ActionName = QStringLiteral("SearchDB");
    frame.ActionText = dialogtext::GetDrawingButton;
    frame.FutureDateIcon = texts_.FutureDateIcon;
    frame.WrongWeekdayIcon = texts_.WrongWeekdayIcon;
    if (entryTexts_) {
        CorrectDrawing = ExtraButton(QStringLiteral("CorrectDrawing"), QStringLiteral("Correct..."),
                                     QStringLiteral("Change the numbers of the drawing shown"), this);
        DeleteDrawing =
            ExtraButton(QStringLiteral("DeleteDrawing"), QStringLiteral("Delete..."),
                        QStringLiteral("Delete the drawing shown from the drawing history"), this);
        frame.ExtraButtons = {CorrectDrawing, DeleteDrawing};
        connect(CorrectDrawing, &QPushButton::clicked, this, &SearchResultsDialog::OpenCorrection);
        connect(DeleteDrawing, &QPushButton::clicked, this, &SearchResultsDialog::AskThenDelete);
    }
    Build(frame);
    SearchButton = Action();
    if (game_.IsDigitGame()) {
        // Qt emits clicked when the player picks a choice but not when code calls setChecked, so a
        // choice set by the program does not run OnDrawingChoice.
        for (QRadioButton* choice : DrawingChoices)
            connect(choice, &QRadioButton::clicked, this, &SearchResultsDialog::OnDrawingChoice);
    }
}

void SearchResultsDialog::OnDateAccepted(const QDate& date) {
    // The store is read only when HasMiddayDrawing says no, so a date that passes the first test
    // costs no lookup.
    if (game_.IsDigitGame() && texts_.FirstChoiceOnWeekdaysOnly)
        MiddayChoice->setEnabled(HasMiddayDrawing(date) || HoldsMiddayDrawing(date));
    // A game with this setting starts each date with empty boxes. In the others, clicking the date
    // already on show keeps its drawing, and another date puts the placeholders back.
    if (texts_.EmptiesBoxesOnDateClick) {
        ClearShown(QString());
    } else if (shown_ && shown_->GameDate != date) {
        // The drawing of another date must not stay on show beside Correct... and Delete...
        ClearShown(dialogtext::Placeholder);
    }
    SearchButton->setFocus();
}

bool SearchResultsDialog::HoldsMiddayDrawing(const QDate& date) const {
    // A weekend Mid-Day drawing the history holds (the lottery has held them for years, and the
    // entry dialog and the import take them) must be found like any other.
    const StoreResult<std::optional<Drawing>> found = WhileTheStoreWorks(
        this, [&] { return HistoryStore(game_, dataDir_).FindByDate(date, MiddayInstance(game_)); });
    // A failed read counts as not held and brings no message, so the midday choice is then
    // disabled for this date.
    return found.Ok() && found.Value->has_value();
}

// OnAction switches the search button off once it has answered; picking a choice switches it on
// again for the same date. That starts with the first drawing found, when DrawingShown becomes
// true, and nothing in these methods sets it back.
void SearchResultsDialog::OnDrawingChoice() {
    if (shown_ && shown_->Instance != ChosenInstance())
        ClearShown(dialogtext::Placeholder);
    if (!DrawingShown)
        return;
    SearchButton->setEnabled(true);
    SearchButton->setFocus();
}

// Heading, boxes and shown_ are reset together, so the boxes never keep numbers that the Correct
// and Delete buttons no longer act on. The argument is the text left in each box.
void SearchResultsDialog::ClearShown(const QString& boxText) {
    BoxesLabel->setText(texts_.BoxesCaptionAtOpening);
    for (QLineEdit* box : NumberBoxes)
        box->setText(boxText);
    SetShown(std::nullopt); // nothing on show to correct or delete any more
}

void SearchResultsDialog::OnAction() {
    const QDate date = AcceptedDate();
    const QString instance = ChosenInstance();
    // Stops before the store is read and leaves the search button on. In the ball games an empty
    // instance is normal and goes on to the lookup.
    if (game_.IsDigitGame() && instance.isEmpty()) {
        services_.prompts->Message(this, texts_.NoDrawingChosen, texts_.NoChoiceIcon);
        return;
    }

    const StoreResult<std::optional<Drawing>> found =
        WhileTheStoreWorks(this, [&] { return HistoryStore(game_, dataDir_).FindByDate(date, instance); });
    if (!found.Ok()) {
        // The store could not be read; "Get Drawing" stays on so the player can try again.
        services_.prompts->Message(this, found.Error, MessageIcon::Warning);
        return;
    }
    // Two levels: Ok() above says the store could be read, and this inner value says whether it
    // holds such a drawing. The inner one may be looked at only after the outer check.
    if (!found.Value->has_value()) {
        services_.prompts->Message(this, NotFoundText(game_, date, instance), MessageIcon::Information);
    } else {
        ShowDrawing(**found.Value);
        DrawingShown = true;
    }
    // Repeating the same search would bring the same answer. The early returns above skip this
    // line, so after a missing choice or a failed read the player can press the button again.
    SearchButton->setEnabled(false);
}

// Serves both a search hit and a drawing just corrected. A box beyond the end of the values is
// left empty rather than read out of range.
void SearchResultsDialog::ShowDrawing(const Drawing& drawing) {
    BoxesLabel->setText(FoundHeading(texts_, drawing.GameDate));
    const QStringList values = ResultBoxTexts(game_, drawing);
    for (int i = 0; i < NumberBoxes.size(); ++i)
        NumberBoxes[i]->setText(values.value(i));
    SetShown(drawing);
}

// The other methods change shown_ through here, which keeps the two buttons enabled exactly while
// a drawing is on show. The buttons are null in a dialog for searching only.
void SearchResultsDialog::SetShown(std::optional<Drawing> drawing) {
    shown_ = std::move(drawing);
    for (QPushButton* button : {CorrectDrawing, DeleteDrawing})
        if (button)
            button->setEnabled(shown_.has_value());
}

void SearchResultsDialog::OpenCorrection() {
    if (!shown_ || !entryTexts_)
        return;
    // While a correction window exists, another click brings it to the front instead of opening a
    // second one.
    if (!correction_) {
        correction_ = new CorrectDrawingDialog(game_, *entryTexts_, services_, dataDir_, *shown_,
                                               NumberBoxes.first()->font(), this);
        connect(correction_, &CorrectDrawingDialog::Corrected, this, [this](const Drawing& corrected) {
            // This also replaces shown_, so a later delete asks for the corrected drawing and not
            // for the old numbers.
            ShowDrawing(corrected);
            emit HistoryChanged();
        });
    }
    correction_->show();
    correction_->raise();
    correction_->activateWindow();
}

void SearchResultsDialog::AskThenDelete() {
    if (!shown_)
        return;
    // A copy, because ClearShown empties shown_ below while DeletedText still needs the drawing.
    const Drawing drawing = *shown_;
    if (services_.prompts->YesNo(this, DeleteQuestion(game_, drawing), MessageIcon::Question) != Answer::Yes)
        return;
    const StoreResult<StoreDone> removed =
        WhileTheStoreWorks(this, [&] { return HistoryStore(game_, dataDir_).Remove(drawing); });
    if (!removed.Ok()) {
        services_.prompts->Message(this, removed.Error, MessageIcon::Warning);
        return;
    }
    // The boxes go back to how the dialog opened: the drawing they showed is no more.
    ClearShown(dialogtext::Placeholder);
    // Sent before the messages, so listeners need not wait until the player has closed them.
    emit HistoryChanged();
    services_.prompts->Message(this, DeletedText(game_, drawing), MessageIcon::Information);
    if (!removed.Value->BackupNote.isEmpty())
        services_.prompts->Message(this, removed.Value->BackupNote, MessageIcon::Warning);
    // ClearShown has disabled the Delete button, and a disabled widget cannot hold the focus, so
    // it is given to a button that still works.
    Cancel->setFocus();
}

} // namespace numora
