#include "dialogs/searchresultsdialog.h"

#include "dialogs/ballbox.h"
#include "dialogs/drawingrules.h"
#include "store/historystore.h"
#include "widgets/busycursor.h"

namespace numora {

SearchResultsDialog::SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts,
                                         const Services& services, QDir dataDir, QWidget* parent)
    : DateDialog(game, services, std::move(dataDir), parent), texts_(texts) {
    Label12 = Heading(QStringLiteral("Label12"), dialogtext::SearchHeading, this);
    QFont headingFont = Label12->font();
    headingFont.setPointSizeF(12);
    Label12->setFont(headingFont);
    CalendarNote = new QLabel(texts_.CalendarNote, this);
    CalendarNote->setObjectName(texts_.CalendarNoteName);
    CalendarNote->setAlignment(Qt::AlignCenter);

    Frame frame;
    frame.Name = QStringLiteral("frmSearchResults");
    frame.Caption = texts_.Caption;
    frame.Label1 = texts_.Label1;
    frame.Label2 = texts_.Label2AtOpening;
    frame.Label6AtOpening = texts_.Label6AtOpening;
    frame.Banner = Label12;
    frame.CalendarNote = CalendarNote;
    frame.BoxCaptions = texts_.BoxCaptions;
    frame.BoxFont = BoxFont(QStringLiteral("Arial"), 18, true);
    frame.BoxLength = 2;
    frame.BoxesEditable = false;
    frame.MiddayCaption = texts_.MiddayCaption;
    frame.EveningCaption = texts_.EveningCaption;
    frame.LogoFramed = texts_.LogoFramed;
    frame.LogoLinkTip = texts_.LogoLinkTip;
    frame.ActionName = QStringLiteral("SearchDB");
    frame.ActionText = dialogtext::GetDrawingButton;
    frame.FutureDateIcon = texts_.FutureDateIcon;
    frame.WrongWeekdayIcon = texts_.WrongWeekdayIcon;
    Build(frame);
    SearchDB = Action();
    if (game_.IsDigitGame()) {
        connect(midday, &QRadioButton::clicked, this, &SearchResultsDialog::OnDrawingChoice);
        connect(Evening, &QRadioButton::clicked, this, &SearchResultsDialog::OnDrawingChoice);
    }
}

void SearchResultsDialog::OnDateAccepted(const QDate& date) {
    if (game_.IsDigitGame())
        midday->setEnabled(HasMiddayDrawing(date));
    if (texts_.EmptiesBoxesOnDateClick)
        for (QLineEdit* box : Text)
            box->clear();
    SearchDB->setFocus();
}

void SearchResultsDialog::OnDrawingChoice() {
    if (!DrawingShown)
        return;
    SearchDB->setEnabled(true);
    SearchDB->setFocus();
}

void SearchResultsDialog::OnAction() {
    const QDate date = AcceptedDate();
    const QString instance = ChosenInstance();
    if (game_.IsDigitGame() && instance.isEmpty()) {
        services_.prompts->Message(this, dialogtext::NoDrawingChosen, texts_.NoChoiceIcon);
        return;
    }

    const StoreResult<std::optional<Drawing>> found = [&] {
        const BusyCursor busy;
        HistoryStore store(game_, dataDir_);
        return store.FindByDate(date, instance);
    }();
    if (!found.Ok()) {
        // The store could not be read; "Get Drawing" stays on so the player can try again.
        services_.prompts->Message(this, found.Error, MessageIcon::Warning);
        return;
    }
    if (!found.Value->has_value()) {
        services_.prompts->Message(this, NotFoundText(game_, date, instance), MessageIcon::Information);
    } else {
        Label2->setText(FoundHeading(texts_, date));
        const QStringList values = ResultBoxTexts(game_, **found.Value);
        for (int i = 0; i < Text.size(); ++i)
            Text[i]->setText(values.value(i));
        DrawingShown = true;
    }
    SearchDB->setEnabled(false);
}

} // namespace numora
