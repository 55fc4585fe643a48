#include "widgets/datefield.h"

#include "core/dates.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace numora {

namespace {

// A small calendar page drawn in the palette's text colour, so it shows in light and dark themes.
QIcon CalendarIcon(const QPalette& palette) {
    QPixmap page(16, 16);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    const QColor ink = palette.color(QPalette::Text);
    painter.setPen(QPen(ink, 1));
    painter.drawRect(1, 2, 13, 12);
    painter.fillRect(1, 2, 14, 3, ink);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            painter.fillRect(3 + column * 3, 7 + row * 2, 2, 1, ink);
    }
    return QIcon(page);
}

} // namespace

DateField::DateField(QWidget* parent) : QLineEdit(parent) {
    setPlaceholderText(DateFormat().toUpper());
    setClearButtonEnabled(false);
    warning_ = addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    warning_->setVisible(false);
    calendarButton_ = addAction(CalendarIcon(palette()), QLineEdit::TrailingPosition);
    calendarButton_->setText(QStringLiteral("Calendar"));
    calendarButton_->setToolTip(QStringLiteral("Choose the date on a calendar (Alt+Down)"));
    connect(calendarButton_, &QAction::triggered, this, &DateField::ShowCalendar);
    connect(this, &QLineEdit::editingFinished, this, &DateField::Commit);
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (refused_)
            SetRefused(false);
    });
    // Wide enough for the longest date of the form and the two marks.
    setMinimumWidth(fontMetrics().horizontalAdvance(DateText(QDate(2000, 12, 28))) + 3 * 20);
}

void DateField::setDate(const QDate& date) {
    SetRefused(false);
    setText(date.isValid() ? DateText(date) : QString());
    if (date == date_)
        return;
    date_ = date;
    emit dateChanged(date_);
}

QString DateField::RefusalText() const {
    if (!refused_)
        return {};
    return QStringLiteral("\"%1\" is not a date; type it as %2, for example %3.")
        .arg(text().trimmed(), DateFormat().toUpper(), DateText(QDate(2002, 10, 9)));
}

QCalendarWidget* DateField::Calendar() {
    if (!calendar_) {
        popup_ = new QWidget(this, Qt::Popup);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(0, 0, 0, 0);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setObjectName(QStringLiteral("DateFieldCalendar"));
        calendar_->setLocale(AppLocale());
        // Every calendar of the suite starts its week on the locale's first day.
        calendar_->setFirstDayOfWeek(AppLocale().firstDayOfWeek());
        calendar_->setGridVisible(true);
        layout->addWidget(calendar_);
        connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& date) {
            popup_->hide();
            setDate(date);
            setFocus();
        });
        connect(calendar_, &QCalendarWidget::activated, this, [this](const QDate& date) {
            popup_->hide();
            setDate(date);
            setFocus();
        });
    }
    return calendar_;
}

void DateField::keyPressEvent(QKeyEvent* event) {
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (event->key() == Qt::Key_Down && alt) {
        ShowCalendar();
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !alt) {
        Commit();
        if (!refused_ && date_.isValid())
            setDate(date_.addDays(event->key() == Qt::Key_Up ? 1 : -1));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::Commit() {
    const QString typed = text().trimmed();
    const QDate date = ParseDateText(typed);
    if (!date.isValid()) {
        Refuse();
        return;
    }
    setDate(date);
}

void DateField::Refuse() {
    SetRefused(true);
    emit refused(RefusalText());
}

void DateField::ShowCalendar() {
    QCalendarWidget* calendar = Calendar();
    Commit();
    if (date_.isValid())
        calendar->setSelectedDate(date_);
    popup_->adjustSize();
    popup_->move(mapToGlobal(QPoint(0, height())));
    popup_->show();
    calendar->setFocus();
}

void DateField::SetRefused(bool refused) {
    refused_ = refused;
    warning_->setVisible(refused);
    const QString why = RefusalText();
    warning_->setToolTip(why);
    setToolTip(why);
    setAccessibleDescription(why);
}

} // namespace numora
