#include "dialogs/enterresultsdialog.h"

#include "dialogs/ballbox.h"
#include "dialogs/drawingrules.h"
#include "store/historystore.h"
#include "widgets/busycursor.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace numora {

EnterResultsDialog::EnterResultsDialog(const GameDefinition& game, const EntryDialogTexts& texts,
                                       const Services& services, QDir dataDir, QWidget* parent)
    : DateDialog(game, services, std::move(dataDir), parent), texts_(texts) {
    Frame frame;
    frame.Name = QStringLiteral("frmEnterResults");
    frame.Caption = texts_.Caption;
    frame.Label1 = texts_.Label1;
    frame.Label2 = texts_.Label2;
    frame.Label6AtOpening = texts_.Label6AtOpening;
    // The drawing choices take the room under the boxes.
    frame.DateUnderCalendar = game_.IsDigitGame();
    frame.BoxCaptions = texts_.BoxCaptions;
    frame.BoxFont = BoxFont(texts_.BoxFontFamily, texts_.BoxFontPoints, texts_.BoxFontBold);
    frame.BoxLength = BoxLength(game_);
    frame.MiddayCaption = texts_.MiddayCaption;
    frame.EveningCaption = texts_.EveningCaption;
    frame.LogoLinkTip = texts_.LogoLinkTip;
    frame.ActionName = QStringLiteral("UpdateDB");
    frame.ActionText = dialogtext::EnterResultsButton;
    Build(frame);
    UpdateDB = Action();
    for (QLineEdit* box : Text)
        box->installEventFilter(this);
}

void EnterResultsDialog::OnDateAccepted(const QDate&) {
    Text.first()->setFocus();
    Text.first()->clear();
}

QStringList EnterResultsDialog::BoxTexts() const {
    QStringList texts;
    for (const QLineEdit* box : Text)
        texts << box->text();
    return texts;
}

void EnterResultsDialog::OnAction() {
    const QDate date = AcceptedDate();
    const QStringList boxes = BoxTexts();
    const QString instance = ChosenInstance();
    if (const std::optional<EntryProblem> problem = CheckEntry(game_, texts_, boxes, !instance.isEmpty())) {
        services_.prompts->Message(this, problem->Message, MessageIcon::None);
        if (problem->FocusBox >= 0)
            MoveFocusToBox(problem->FocusBox, Qt::OtherFocusReason);
        return;
    }

    const StoreResult<StoreDone> appended = [&] {
        const BusyCursor busy;
        HistoryStore store(game_, dataDir_);
        return store.Append(MakeDrawing(game_, date, boxes, instance));
    }();
    if (!appended.Ok()) {
        // Nothing was stored; the entry stays as typed so the player can try again.
        services_.prompts->Message(this, appended.Error, MessageIcon::Warning);
        return;
    }
    emit DrawingAppended();

    const QString question = ConfirmationText(game_, texts_, boxes, instance, date);
    if (services_.prompts->YesNo(this, question, MessageIcon::None) != AnswerYes) {
        close();
        return;
    }
    for (int i = 1; i < Text.size(); ++i)
        Text[i]->setText(dialogtext::Placeholder);
    Text.first()->clear();
    Text.first()->setFocus();
}

void EnterResultsDialog::MoveFocusToBox(int index, Qt::FocusReason reason) {
    // Emptied here as well: while a message box still holds the activation the box gets its focus
    // only later, as a return to the window, which leaves the text alone.
    if (index > 0)
        Text[index]->clear();
    Text[index]->setFocus(reason);
}

bool EnterResultsDialog::eventFilter(QObject* watched, QEvent* event) {
    const int index = Text.indexOf(qobject_cast<QLineEdit*>(watched));
    if (index < 0)
        return DateDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Text[index]->clear();
        break;
    case QEvent::FocusIn: {
        // Coming back from another window is no new visit: what was typed stays.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (index > 0 && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Text[index]->clear();
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        if (index + 1 < Text.size()) {
            MoveFocusToBox(index + 1, Qt::TabFocusReason);
            return true;
        }
        if (UpdateDB->isEnabled()) {
            UpdateDB->setFocus(Qt::TabFocusReason);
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
