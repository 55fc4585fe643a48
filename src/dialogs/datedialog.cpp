#include "dialogs/datedialog.h"

#include "core/artwork.h"

#include "core/dates.h"
#include "core/dialogtexts.h"
#include "core/drawingcheck.h"
#include "core/drawingrules.h"
#include "core/suite.h"
#include "widgets/ballbox.h"
#include "widgets/clickableimage.h"
#include "widgets/readablecolours.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QSpinBox>
#include <QTableView>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace numora {

namespace {
// Enter on the calendar's day grid counts as a click on the selected day, so a player without a
// mouse can pick a date too.
class EnterPicksDay : public QObject {
public:
    explicit EnterPicksDay(QCalendarWidget* calendar) : QObject(calendar), calendar_(calendar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit calendar_->clicked(calendar_->selectedDate());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QCalendarWidget* calendar_;
};

// Enter in the calendar's year field only takes the typed year: the field closes and the day grid
// gets the focus, and the key goes no further, so it presses no button of the dialog.
class EnterCommitsYear : public QObject {
public:
    EnterCommitsYear(QSpinBox* year, QWidget* days) : QObject(year), year_(year), days_(days) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                year_->interpretText();
                emit year_->editingFinished();
                days_->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSpinBox* year_;
    QWidget* days_;
};

QCalendarWidget* NewCalendar(const QDate& today, QWidget* parent) {
    auto* calendar = new QCalendarWidget(parent);
    calendar->setObjectName(QStringLiteral("MonthView1"));
    calendar->setLocale(AppLocale());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(true);
    calendar->setSelectedDate(today);
    // Weekend dates keep their red, in a shade that reads on the calendar's own ground in a light
    // and in a dark palette alike.
    const QColor weekend = ReadableOn(Qt::red, calendar->palette().color(QPalette::Base));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = calendar->weekdayTextFormat(day);
        format.setForeground(weekend);
        calendar->setWeekdayTextFormat(day, format);
    }
    if (auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        days->installEventFilter(new EnterPicksDay(calendar));
        if (auto* year = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit")))
            year->installEventFilter(new EnterCommitsYear(year, days));
    }
    return calendar;
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // A dialog presses its default button for Enter anywhere, even in a number box; so no button
    // is one, and the dialog's keyPressEvent gives Enter to the focused button only.
    button->setAutoDefault(false);
    button->setMinimumWidth(100);
    return button;
}

// The game's logo, or null when the program has none built in. With a tooltip it is a link to the
// lottery's home page; without one it is decoration.
QLabel* Logo(const GameDefinition& game, const QString& linkTip, const Services& services, QWidget* parent) {
    const QPixmap picture(GameLogoPath(game));
    if (picture.isNull())
        return nullptr;
    QLabel* logo = nullptr;
    if (linkTip.isEmpty()) {
        logo = new QLabel(parent);
    } else {
        auto* link = new ClickableImage(parent);
        link->setToolTip(linkTip);
        link->setAccessibleDescription(linkTip);
        QObject::connect(link, &ClickableImage::clicked, link,
                         [services, link]() { OpenOrTell(services, link->window(), LotteryHomePage); });
        logo = link;
    }
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setPixmap(picture);
    PutOnLogoPlate(logo);
    logo->setAccessibleName(game.GameName);
    return logo;
}
} // namespace

DateDialog::DateDialog(const GameDefinition& game, const Services& services, QDir dataDir, QWidget* parent)
    : QDialog(parent), game_(game), services_(services), dataDir_(std::move(dataDir)) {}

QLabel* DateDialog::Heading(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void DateDialog::Build(const Frame& frame) {
    setObjectName(frame.Name);
    setWindowTitle(frame.Caption);
    // A window of its own over the main window: no task bar entry, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    futureDateIcon_ = frame.FutureDateIcon;
    wrongWeekdayIcon_ = frame.WrongWeekdayIcon;

    // The steps make the widgets in the order they are read.
    CalendarLabel = Heading(QStringLiteral("Label1"), frame.CalendarCaption, this);
    BoxesLabel = Heading(QStringLiteral("Label2"), frame.BoxesCaption, this);
    Calendar = NewCalendar(services_.clock->Today(), this);
    QWidget* dateRow = MakeDateRow(frame);
    QGridLayout* boxes = MakeNumberBoxes(frame);
    QHBoxLayout* buttons = MakeButtons(frame);
    LayOut(frame, dateRow, boxes, buttons);

    connect(Calendar, &QCalendarWidget::clicked, this, &DateDialog::OnDateClick);
    connect(action_, &QPushButton::clicked, this, [this]() {
        // The button is enabled only once a date was accepted, but a click may still be queued.
        if (acceptedDate_.isValid())
            OnAction();
    });
    connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
    action_->setEnabled(false);
    SetTabOrder(frame);
    Cancel->setFocus();
}

// "Drawing Date: " and the bordered display of the accepted date beside it.
QWidget* DateDialog::MakeDateRow(const Frame& frame) {
    auto* dateRow = new QWidget(this);
    auto* dateLayout = new QHBoxLayout(dateRow);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    DateCaptionLabel = new QLabel(dialogtext::DrawingDateCaption, dateRow);
    DateCaptionLabel->setObjectName(QStringLiteral("Label7"));
    DateCaptionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DateLabel = new QLabel(frame.DateAtOpening, dateRow);
    DateLabel->setObjectName(QStringLiteral("Label6"));
    DateLabel->setAlignment(Qt::AlignCenter);
    DateLabel->setFrameShape(QFrame::Box);
    DateLabel->setMinimumWidth(130);
    DateLabel->setMinimumHeight(24);
    DateCaptionLabel->setBuddy(DateLabel);
    dateLayout->addStretch();
    dateLayout->addWidget(DateCaptionLabel);
    dateLayout->addWidget(DateLabel);
    dateLayout->addStretch();
    return dateRow;
}

QGridLayout* DateDialog::MakeNumberBoxes(const Frame& frame) {
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    for (int i = 0; i < BoxCount(game_); ++i) {
        const bool bonus = game_.HasBonusBall() && i == game_.BallCount;
        const QString spoken = bonus ? QStringLiteral("PowerBall") : QStringLiteral("Ball %1").arg(i + 1);
        auto* box = new BallBox(QStringLiteral("Text%1").arg(i + 1), spoken, bonus, frame.BoxFont,
                                frame.BoxLength, this);
        box->UseColoursOf(game_);
        box->Edit()->setText(dialogtext::Placeholder);
        if (!frame.BoxesEditable) {
            box->Edit()->setReadOnly(true);
            box->Edit()->setFocusPolicy(Qt::NoFocus);
        }
        NumberBoxes << box->Edit();
        boxes->addWidget(box, 0, i, Qt::AlignCenter);
        const QString caption = frame.BoxCaptions.value(i);
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption, this);
            label->setAlignment(Qt::AlignCenter);
            boxes->addWidget(label, 1, i, Qt::AlignCenter);
        }
    }
    return boxes;
}

QHBoxLayout* DateDialog::MakeButtons(const Frame& frame) {
    action_ = Button(frame.ActionName, frame.ActionText, this);
    Cancel = Button(QStringLiteral("quitform"), dialogtext::CancelButton, this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* extra : frame.ExtraButtons)
        buttons->addWidget(extra);
    buttons->addStretch();
    buttons->addWidget(action_);
    buttons->addWidget(Cancel);
    return buttons;
}

void DateDialog::LayOut(const Frame& frame, QWidget* dateRow, QGridLayout* boxes, QHBoxLayout* buttons) {
    auto* left = new QVBoxLayout;
    left->addWidget(CalendarLabel);
    left->addWidget(Calendar);
    if (frame.CalendarNote)
        left->addWidget(frame.CalendarNote);
    auto* right = new QVBoxLayout;
    right->addWidget(BoxesLabel, 0, Qt::AlignHCenter);
    right->addLayout(boxes);
    right->addSpacing(8);
    (frame.DateUnderCalendar ? left : right)->addWidget(dateRow);
    if (game_.IsDigitGame()) {
        AddDrawingChoices(frame, right);
    } else if (QLabel* logo = Logo(game_, frame.LogoLinkTip, services_, this)) {
        if (frame.LogoFramed)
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
    if (frame.Banner)
        layout->addWidget(frame.Banner, 0, Qt::AlignHCenter);
    layout->addLayout(columns);
}

// The calendar, the number boxes that take input, the action, Cancel, then the frame's own buttons.
void DateDialog::SetTabOrder(const Frame& frame) {
    QWidget* previous = Calendar;
    for (QLineEdit* box : NumberBoxes) {
        if (box->focusPolicy() != Qt::NoFocus) {
            setTabOrder(previous, box);
            previous = box;
        }
    }
    setTabOrder(previous, action_);
    setTabOrder(action_, Cancel);
    previous = Cancel;
    for (QPushButton* extra : frame.ExtraButtons) {
        setTabOrder(previous, extra);
        previous = extra;
    }
}

void DateDialog::AddDrawingChoices(const Frame& frame, QBoxLayout* column) {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // One picture of the game over both choices: there is no separate Mid-Day artwork.
    if (QLabel* logo = Logo(game_, frame.LogoLinkTip, services_, box))
        layout->addWidget(logo, 0, Qt::AlignHCenter);
    auto* choices = new QHBoxLayout;
    choices->addStretch();
    for (int i = 0; i < game_.Instances.size(); ++i) {
        // The first two keep the names scripts and screen readers know from the compiled games.
        const QString name = i == 0   ? QStringLiteral("midday")
                             : i == 1 ? QStringLiteral("Evening")
                                      : QStringLiteral("Drawing%1").arg(i + 1);
        auto* choice =
            new QRadioButton(frame.DrawingCaptions.value(i, DrawingNameOf(game_.Instances[i])), box);
        choice->setObjectName(name);
        if (i > 0)
            choices->addSpacing(24);
        choices->addWidget(choice);
        DrawingChoices << choice;
    }
    choices->addStretch();
    MiddayChoice = DrawingChoices.value(0);
    EveningChoice = DrawingChoices.value(1);
    layout->addLayout(choices);
    column->addWidget(box);
}

void DateDialog::OnDateClick(const QDate& date) {
    const QDate today = services_.clock->Today();
    if (const std::optional<QString> refusal = CheckDrawingDate(game_, date, today)) {
        services_.prompts->Message(this, *refusal, date > today ? futureDateIcon_ : wrongWeekdayIcon_);
        Cancel->setFocus();
        return;
    }
    acceptedDate_ = date;
    DateLabel->setText(DateText(date));
    action_->setEnabled(true);
    OnDateAccepted(date);
}

QString DateDialog::ChosenInstance() const {
    if (!game_.IsDigitGame())
        return {};
    for (int i = 0; i < DrawingChoices.size(); ++i)
        if (DrawingChoices[i]->isChecked())
            return game_.Instances.value(i);
    return {};
}

void DateDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, as on every button of these programs; anywhere else it
        // presses nothing.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        else
            event->ignore();
        return;
    default:
        // Not QDialog's handler: the keys above are all the dialog answers, as it did as a plain window.
        QWidget::keyPressEvent(event);
    }
}

} // namespace numora
