/*
 * Builds the parts of a calendar dialog: its window settings, headings, calendar, date row,
 * buttons, logo and the pair of drawing choices. The functions keep no state; the widgets they
 * make belong to the parent passed in, and the caller places the returned part in its own layout.
 * DateRow and DrawingChoices return a container and hand out the inner widgets through pointer
 * parameters, so the caller can read or change them later.
 */
#include "dialogs/dialogparts.h"

#include "core/dates.h"
#include "dialogs/dialogtexts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>

namespace numora::dialogparts {

namespace {
// Turns Enter on the watched widget into the calendar's clicked signal, so keyboard and mouse
// reach the same slots. The calendar is also the filter's parent, so the filter is deleted with it
// and its pointer never outlives its target.
class EnterPicksDay : public QObject {
public:
    explicit EnterPicksDay(QCalendarWidget* calendar) : QObject(calendar), calendar_(calendar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Key_Return is the main key and Key_Enter the one on the keypad; both must be tested.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit calendar_->clicked(calendar_->selectedDate());
                // Returning true ends the event here, so Enter does not go on to press a default
                // button of the dialog.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QCalendarWidget* calendar_;
};
} // namespace

// Call this before the dialog is shown, since setWindowFlags hides a visible widget. The dialog
// must be created with new, because closing it deletes it.
void MakeFixedDialog(QWidget* dialog, const QString& name, const QString& caption) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    // A window of its own over the main window: no task bar entry, no minimise or maximise box.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
}

QLabel* Heading(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Changes a copy of the label's own font, so family and size stay as the style set them.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QCalendarWidget* Calendar(const QDate& today, QWidget* parent) {
    auto* calendar = new QCalendarWidget(parent);
    calendar->setObjectName(QStringLiteral("MonthView1"));
    calendar->setLocale(AppLocale());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(true);
    calendar->setSelectedDate(today);
    // The filter goes on the inner table because that has the focus and receives the keys, not the
    // calendar around it. The table is found by Qt's internal object name; if the search finds
    // nothing, the calendar still works but without this Enter handling.
    if (auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
        days->installEventFilter(new EnterPicksDay(calendar));
    return calendar;
}

// Both pointer parameters must be non-null, as they are written without a check. The labels belong
// to the returned row and are deleted with it.
QWidget* DateRow(QLabel** label7, QLabel** label6, const QString& initial, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    *label7 = new QLabel(dialogtext::DrawingDateCaption, row);
    (*label7)->setObjectName(QStringLiteral("Label7"));
    (*label7)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    *label6 = new QLabel(initial, row);
    (*label6)->setObjectName(QStringLiteral("Label6"));
    (*label6)->setAlignment(Qt::AlignCenter);
    (*label6)->setFrameShape(QFrame::Box);
    (*label6)->setMinimumWidth(130);
    (*label6)->setMinimumHeight(24);
    (*label7)->setBuddy(*label6);
    // Equal stretches at both ends keep the caption and date centred in a wider row.
    layout->addStretch();
    layout->addWidget(*label7);
    layout->addWidget(*label6);
    layout->addStretch();
    return row;
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter on a focused button presses it, as on every button of these programs.
    button->setAutoDefault(true);
    button->setMinimumWidth(100);
    return button;
}

QLabel* Logo(const GameDefinition& game, const QString& name, QWidget* parent) {
    // The path is a Qt resource named after the game: an ExecutableName of "abc" gives
    // ":/numora/logos/abc.png". A picture that cannot be loaded makes the function return null,
    // which callers must check.
    const QPixmap picture(QStringLiteral(":/numora/logos/%1.png").arg(game.ExecutableName));
    if (picture.isNull())
        return nullptr;
    auto* logo = new QLabel(parent);
    logo->setObjectName(name);
    logo->setPixmap(picture);
    logo->setAccessibleName(game.GameName);
    return logo;
}

// Both radio button pointers must be non-null. The buttons share one parent, so Qt lets only one
// be checked at a time. Neither is checked at the start, so the caller must allow for no choice.
QWidget* DrawingChoices(const GameDefinition& game, const QString& middayCaption,
                        const QString& eveningCaption, QRadioButton** midday, QRadioButton** evening,
                        QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // One picture of the game over both choices: there is no separate Mid-Day artwork.
    if (QLabel* logo = Logo(game, QStringLiteral("Image1"), box))
        layout->addWidget(logo, 0, Qt::AlignHCenter);
    auto* choices = new QHBoxLayout;
    *midday = new QRadioButton(middayCaption, box);
    (*midday)->setObjectName(QStringLiteral("midday"));
    *evening = new QRadioButton(eveningCaption, box);
    (*evening)->setObjectName(QStringLiteral("Evening"));
    // The outer stretches centre the pair under the logo, and 24 pixels separate the two choices.
    choices->addStretch();
    choices->addWidget(*midday);
    choices->addSpacing(24);
    choices->addWidget(*evening);
    choices->addStretch();
    layout->addLayout(choices);
    return box;
}

} // namespace numora::dialogparts
