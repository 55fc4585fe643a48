#include "dialogs/enterresultsdialog.h"

#include "core/dates.h"
#include "dialogs/ballbox.h"
#include "dialogs/dialogparts.h"
#include "dialogs/drawingrules.h"
#include "store/historystore.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace numora {

EnterResultsDialog::EnterResultsDialog(const GameDefinition& game, const EntryDialogTexts& texts, const Services& services, QDir dataDir,
                                       QWidget* parent)
    : QWidget(parent), game_(game), texts_(texts), services_(services),
      dataDir_(std::move(dataDir)) {
    using namespace dialogparts;
    MakeFixedDialog(this, QStringLiteral("frmEnterResults"), texts_.Caption);

    Label1 = Heading(QStringLiteral("Label1"), texts_.Label1, this);
    Label2 = Heading(QStringLiteral("Label2"), texts_.Label2, this);
    MonthView1 = Calendar(services_.clock->Today(), this);
    QWidget* dateRow = DateRow(&Label7, &Label6, texts_.Label6AtOpening, this);

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    const QFont font = BoxFont(texts_.BoxFontFamily, texts_.BoxFontPoints, texts_.BoxFontBold);
    for (int i = 0; i < BoxCount(game_); ++i) {
        const QString caption = texts_.BoxCaptions.value(i);
        const bool bonus = game_.HasBonusBall() && i == game_.BallCount;
        auto* box =
            new BallBox(QStringLiteral("Text%1").arg(i + 1), bonus ? QStringLiteral("PowerBall") : caption,
                        bonus, font, BoxLength(game_), this);
        box->Edit()->setText(dialogtext::Placeholder);
        box->Edit()->installEventFilter(this);
        Text << box->Edit();
        auto* label = new QLabel(caption, this);
        label->setAlignment(Qt::AlignCenter);
        boxes->addWidget(box, 0, i, Qt::AlignCenter);
        boxes->addWidget(label, 1, i, Qt::AlignCenter);
    }

    UpdateDB = Button(QStringLiteral("UpdateDB"), dialogtext::EnterResultsButton, this);
    quitform = Button(QStringLiteral("quitform"), dialogtext::CancelButton, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(UpdateDB);
    buttons->addWidget(quitform);

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(MonthView1);
    auto* right = new QVBoxLayout;
    right->addWidget(Label2, 0, Qt::AlignHCenter);
    right->addLayout(boxes);
    right->addSpacing(8);
    if (game_.IsDigitGame()) {
        left->addWidget(dateRow);
        right->addWidget(
            DrawingChoices(game_, texts_.MiddayCaption, texts_.EveningCaption, &midday, &Evening, this));
    } else {
        right->addWidget(dateRow);
        if (QLabel* logo = Logo(game_, QStringLiteral("Image1"), this))
            right->addWidget(logo, 0, Qt::AlignHCenter);
    }
    right->addStretch();
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(16);
    layout->addLayout(left);
    layout->addLayout(right);

    connect(MonthView1, &QCalendarWidget::clicked, this, &EnterResultsDialog::OnDateClick);
    connect(UpdateDB, &QPushButton::clicked, this, &EnterResultsDialog::OnEnterResults);
    connect(quitform, &QPushButton::clicked, this, &QWidget::close);

    UpdateDB->setEnabled(false);
    setTabOrder(MonthView1, Text.first());
    for (int i = 1; i < Text.size(); ++i)
        setTabOrder(Text[i - 1], Text[i]);
    setTabOrder(Text.last(), UpdateDB);
    setTabOrder(UpdateDB, quitform);
    quitform->setFocus();
}

void EnterResultsDialog::OnDateClick(const QDate& date) {
    if (const std::optional<QString> refusal = CheckDrawingDate(game_, date, services_.clock->Today())) {
        services_.prompts->Message(this, *refusal, MessageIcon::None);
        quitform->setFocus();
        return;
    }
    acceptedDate_ = date;
    Label6->setText(DateText(date));
    Text.first()->setFocus();
    Text.first()->clear();
    UpdateDB->setEnabled(true);
}

QStringList EnterResultsDialog::BoxTexts() const {
    QStringList texts;
    for (const QLineEdit* box : Text)
        texts << box->text();
    return texts;
}

QString EnterResultsDialog::ChosenInstance() const {
    if (!game_.IsDigitGame())
        return {};
    if (midday->isChecked())
        return game_.Instances.value(0);
    return Evening->isChecked() ? game_.Instances.value(1) : QString();
}

void EnterResultsDialog::OnEnterResults() {
    // The button is enabled only once a date was accepted, but a click may still be queued.
    if (!acceptedDate_.isValid())
        return;
    const QStringList boxes = BoxTexts();
    const QString instance = ChosenInstance();
    if (const std::optional<EntryProblem> problem = CheckEntry(game_, texts_, boxes, !instance.isEmpty())) {
        services_.prompts->Message(this, problem->Message, MessageIcon::None);
        if (problem->FocusBox >= 0)
            MoveFocusToBox(problem->FocusBox, Qt::OtherFocusReason);
        return;
    }

    HistoryStore store(game_, dataDir_);
    const StoreResult<StoreDone> appended = store.Append(MakeDrawing(game_, acceptedDate_, boxes, instance));
    if (!appended.Ok()) {
        // Nothing was stored; the entry stays as typed so the player can try again.
        services_.prompts->Message(this, appended.Error, MessageIcon::Warning);
        return;
    }
    emit DrawingAppended();

    const QString question = ConfirmationText(game_, texts_, boxes, instance, acceptedDate_);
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
        return QWidget::eventFilter(watched, event);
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
    return QWidget::eventFilter(watched, event);
}

void EnterResultsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace numora
