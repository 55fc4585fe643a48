/*
 * Takes a player through entering one drawing after another. An accepted date leads to the first
 * number box, the event filter carries Enter from box to box and on to the action button, and
 * OnAction checks the boxes, appends the drawing to the store and asks whether to go on. Boxes
 * after the first are emptied when the player reaches them, so the placeholders left in them
 * between two drawings need no deleting by hand.
 */
#include "dialogs/enterresultsdialog.h"

#include "core/drawingrules.h"
#include "jobs/storeworker.h"
#include "store/historystore.h"
#include "widgets/ballbox.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace numora {

EnterResultsDialog::EnterResultsDialog(const GameDefinition& game, const EntryDialogTexts& texts,
                                       const Services& services, QDir dataDir, QWidget* parent)
    : DateDialog(game, services, std::move(dataDir), parent), texts_(texts) {
    Frame frame;
    frame.Name = QStringLiteral("frmEnterResults");
    frame.Caption = texts_.Caption;
    frame.CalendarCaption = texts_.CalendarCaption;
    frame.BoxesCaption = texts_.BoxesCaption;
    frame.DateAtOpening = texts_.DateAtOpening;
    // The drawing choices take the room under the boxes.
    frame.DateUnderCalendar = game_.IsDigitGame();
    frame.BoxCaptions = texts_.BoxCaptions;
    frame.BoxFont = BoxFont(texts_.BoxFontFamily, texts_.BoxFontPoints, texts_.BoxFontBold);
    frame.BoxLength = BoxLength(game_);
    frame.DrawingCaptions = texts_.DrawingCaptions;
    frame.LogoLinkTip = texts_.LogoLinkTip;
    frame.ActionName = QStringLiteral("UpdateDB");
    frame.ActionText = dialogtext::EnterResultsButton;
    Build(frame);
    // Read after Build, which is given the description of the button and the boxes.
    EnterButton = Action();
    for (QLineEdit* box : NumberBoxes)
        box->installEventFilter(this);
}

// The first box is emptied here because the event filter leaves its text alone when it gains the
// focus.
void EnterResultsDialog::OnDateAccepted(const QDate&) {
    NumberBoxes.first()->setFocus();
    NumberBoxes.first()->clear();
}

QStringList EnterResultsDialog::BoxTexts() const {
    QStringList texts;
    for (const QLineEdit* box : NumberBoxes)
        texts << box->text();
    return texts;
}

void EnterResultsDialog::OnAction() {
    const QDate date = AcceptedDate();
    // Boxes and instance are read once, so the check, the stored drawing and the closing question
    // all work on the same values. A non-empty instance counts as a chosen drawing, which
    // CheckEntry looks at in the digit games only.
    const QStringList boxes = BoxTexts();
    const QString instance = ChosenInstance();
    if (const std::optional<EntryProblem> problem = CheckEntry(game_, texts_, boxes, !instance.isEmpty())) {
        services_.prompts->Message(this, problem->Message, MessageIcon::None);
        if (problem->FocusBox >= 0)
            MoveFocusToBox(problem->FocusBox, Qt::OtherFocusReason);
        return;
    }

    const StoreResult<StoreDone> appended = WhileTheStoreWorks(this, [&] {
        return HistoryStore(game_, dataDir_).Append(MakeDrawing(game_, date, boxes, instance));
    });
    if (!appended.Ok()) {
        // Nothing was stored; the entry stays as typed so the player can try again.
        services_.prompts->Message(this, appended.Error, MessageIcon::Warning);
        return;
    }
    // Sent once the drawing is stored and before the prompts, so listeners learn of it whatever
    // the player answers.
    emit DrawingAppended();
    // Stored, but the backup did not follow: the player hears it before anything else.
    if (!appended.Value->BackupNote.isEmpty())
        services_.prompts->Message(this, appended.Value->BackupNote, MessageIcon::Warning);

    const QString question = ConfirmationText(game_, texts_, boxes, instance, date);
    if (services_.prompts->YesNo(this, question, MessageIcon::None) != Answer::Yes) {
        close();
        return;
    }
    // After a Yes the dialog stays open for the next drawing, and this method leaves the accepted
    // date as it was. Each placeholder goes when its box is visited.
    for (int i = 1; i < NumberBoxes.size(); ++i)
        NumberBoxes[i]->setText(dialogtext::Placeholder);
    NumberBoxes.first()->clear();
    NumberBoxes.first()->setFocus();
}

void EnterResultsDialog::MoveFocusToBox(int index, Qt::FocusReason reason) {
    // Emptied here as well: while a message box still holds the activation the box gets its focus
    // only later, as a return to the window, which leaves the text alone.
    if (index > 0)
        NumberBoxes[index]->clear();
    NumberBoxes[index]->setFocus(reason);
}

bool EnterResultsDialog::eventFilter(QObject* watched, QEvent* event) {
    // An object that is not a line edit casts to null, is not found in the list and is left to the
    // base class.
    const int index = NumberBoxes.indexOf(qobject_cast<QLineEdit*>(watched));
    if (index < 0)
        return DateDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A click empties any of the boxes, the first included, even one that already has the
        // focus.
        NumberBoxes[index]->clear();
        break;
    case QEvent::FocusIn: {
        // Coming back from another window is no new visit: what was typed stays.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (index > 0 && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            NumberBoxes[index]->clear();
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        // With six boxes, indexes 0 to 4 hand the focus on and index 5 goes to the button.
        // Returning true ends the key press here, so neither the box nor the base class sees it.
        if (index + 1 < NumberBoxes.size()) {
            MoveFocusToBox(index + 1, Qt::TabFocusReason);
            return true;
        }
        if (EnterButton->isEnabled()) {
            EnterButton->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return DateDialog::eventFilter(watched, event);
}

} // namespace numora
