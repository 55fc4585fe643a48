#include "dialogs/searchresultsdialog.h"

#include "core/dates.h"
#include "dialogs/ballbox.h"
#include "dialogs/dialogparts.h"
#include "dialogs/drawingrules.h"
#include "store/historystore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace numora {

SearchResultsDialog::SearchResultsDialog(const GameDefinition& game, const SearchDialogTexts& texts, const Services& services, QDir dataDir,
                                         QWidget* parent)
    : QWidget(parent), game_(game), texts_(texts), services_(services),
      dataDir_(std::move(dataDir)) {
    using namespace dialogparts;
    MakeFixedDialog(this, QStringLiteral("frmSearchResults"), texts_.Caption);

    Label12 = Heading(QStringLiteral("Label12"), dialogtext::SearchHeading, this);
    QFont headingFont = Label12->font();
    headingFont.setPointSizeF(12);
    Label12->setFont(headingFont);
    Label1 = Heading(QStringLiteral("Label1"), texts_.Label1, this);
    MonthView1 = Calendar(services_.clock->Today(), this);
    CalendarNote = new QLabel(texts_.CalendarNote, this);
    CalendarNote->setObjectName(texts_.CalendarNoteName);
    CalendarNote->setAlignment(Qt::AlignCenter);
    Label2 = Heading(QStringLiteral("Label2"), texts_.Label2AtOpening, this);
    QWidget* dateRow = DateRow(&Label7, &Label6, texts_.Label6AtOpening, this);

    const QFont font = BoxFont(QStringLiteral("Arial"), 18, true);
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    for (int i = 0; i < BoxCount(game_); ++i) {
        const bool bonus = game_.HasBonusBall() && i == game_.BallCount;
        const QString caption = texts_.BoxCaptions.value(i);
        const QString spoken = bonus ? QStringLiteral("PowerBall") : QStringLiteral("Ball %1").arg(i + 1);
        auto* box = new BallBox(QStringLiteral("Text%1").arg(i + 1), spoken, bonus, font, 2, this);
        box->Edit()->setText(dialogtext::Placeholder);
        box->Edit()->setReadOnly(true);
        box->Edit()->setFocusPolicy(Qt::NoFocus);
        Text << box->Edit();
        boxes->addWidget(box, 0, i, Qt::AlignCenter);
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption, this);
            label->setAlignment(Qt::AlignCenter);
            boxes->addWidget(label, 1, i, Qt::AlignCenter);
        }
    }

    SearchDB = Button(QStringLiteral("SearchDB"), dialogtext::GetDrawingButton, this);
    quitform = Button(QStringLiteral("quitform"), dialogtext::CancelButton, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SearchDB);
    buttons->addWidget(quitform);

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(MonthView1);
    left->addWidget(CalendarNote);
    auto* right = new QVBoxLayout;
    right->addWidget(Label2, 0, Qt::AlignHCenter);
    right->addLayout(boxes);
    right->addSpacing(8);
    right->addWidget(dateRow);
    if (game_.IsDigitGame()) {
        right->addWidget(
            DrawingChoices(game_, texts_.MiddayCaption, texts_.EveningCaption, &midday, &Evening, this));
        connect(midday, &QRadioButton::clicked, this, &SearchResultsDialog::OnDrawingChoice);
        connect(Evening, &QRadioButton::clicked, this, &SearchResultsDialog::OnDrawingChoice);
    } else if (QLabel* logo = Logo(game_, QStringLiteral("Image1"), this)) {
        if (texts_.LogoFramed)
            logo->setFrameShape(QFrame::Box);
        right->addWidget(logo, 0, Qt::AlignHCenter);
    }
    right->addStretch();
    right->addLayout(buttons);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Label12, 0, Qt::AlignHCenter);
    layout->addLayout(columns);

    connect(MonthView1, &QCalendarWidget::clicked, this, &SearchResultsDialog::OnDateClick);
    connect(SearchDB, &QPushButton::clicked, this, &SearchResultsDialog::OnGetDrawing);
    connect(quitform, &QPushButton::clicked, this, &QWidget::close);

    SearchDB->setEnabled(false);
    setTabOrder(MonthView1, SearchDB);
    setTabOrder(SearchDB, quitform);
    quitform->setFocus();
}

void SearchResultsDialog::OnDateClick(const QDate& date) {
    if (const std::optional<QString> refusal = CheckDrawingDate(game_, date, services_.clock->Today())) {
        const bool future = date > services_.clock->Today();
        services_.prompts->Message(this, *refusal, future ? texts_.FutureDateIcon : texts_.WrongWeekdayIcon);
        quitform->setFocus();
        return;
    }
    if (game_.IsDigitGame())
        midday->setEnabled(HasMiddayDrawing(date));
    acceptedDate_ = date;
    Label6->setText(DateText(date));
    if (texts_.EmptiesBoxesOnDateClick)
        for (QLineEdit* box : Text)
            box->clear();
    SearchDB->setEnabled(true);
    SearchDB->setFocus();
}

void SearchResultsDialog::OnDrawingChoice() {
    if (!DrawingShown)
        return;
    SearchDB->setEnabled(true);
    SearchDB->setFocus();
}

void SearchResultsDialog::OnGetDrawing() {
    if (!acceptedDate_.isValid())
        return;
    QString instance;
    if (game_.IsDigitGame()) {
        if (!midday->isChecked() && !Evening->isChecked()) {
            services_.prompts->Message(this, dialogtext::NoDrawingChosen, texts_.NoChoiceIcon);
            return;
        }
        instance = game_.Instances.value(midday->isChecked() ? 0 : 1);
    }

    HistoryStore store(game_, dataDir_);
    const StoreResult<std::optional<Drawing>> found = store.FindByDate(acceptedDate_, instance);
    if (!found.Ok()) {
        // The store could not be read; "Get Drawing" stays on so the player can try again.
        services_.prompts->Message(this, found.Error, MessageIcon::Warning);
        return;
    }
    if (!found.Value->has_value()) {
        services_.prompts->Message(this, NotFoundText(game_, acceptedDate_, instance),
                                   MessageIcon::Information);
    } else {
        Label2->setText(FoundHeading(texts_, acceptedDate_));
        const QStringList values = ResultBoxTexts(game_, **found.Value);
        for (int i = 0; i < Text.size(); ++i)
            Text[i]->setText(values.value(i));
        DrawingShown = true;
    }
    SearchDB->setEnabled(false);
}

void SearchResultsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace numora
