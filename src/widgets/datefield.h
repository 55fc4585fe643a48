#pragma once

#include <QDate>
#include <QLineEdit>

QT_FORWARD_DECLARE_CLASS(QAction)
QT_FORWARD_DECLARE_CLASS(QCalendarWidget)

namespace numora {

// A date typed as the player reads it (10/9/2002), in one Tab stop, with a calendar beside it.
// A typed date is taken exactly as typed once it is finished (Enter or leaving the field); a text
// that is no date is refused visibly: the field keeps it, shows a warning mark with the reason and
// keeps its last good date in force. Up and Down step a day; Alt+Down opens the calendar.
class DateField : public QLineEdit {
    Q_OBJECT

public:
    explicit DateField(QWidget* parent = nullptr);

    QDate date() const { return date_; }
    // Shows `date` and makes it the one in force; says dateChanged when it differs.
    void setDate(const QDate& date);
    // True while the text shown is one the field refused.
    bool IsRefused() const { return refused_; }
    // Why the text was refused; empty when it was not.
    QString RefusalText() const;
    // The calendar, created on first use; for tests.
    QCalendarWidget* Calendar();

signals:
    void dateChanged(const QDate& date);
    // A finished text that is no date.
    void refused(const QString& why);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Commit();
    void Refuse();
    void ShowCalendar();
    void SetRefused(bool refused);

    QDate date_;
    bool refused_ = false;
    QAction* warning_ = nullptr;
    QAction* calendarButton_ = nullptr;
    QWidget* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};

} // namespace numora
