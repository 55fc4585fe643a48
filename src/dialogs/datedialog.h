#pragma once

#include "core/gamedefinition.h"
#include "core/services.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

class QBoxLayout;

namespace numora {

// The frame both date dialogs are built on: a modeless, fixed-size dialog, discarded when closed, with
// a month calendar, the number boxes, the accepted date, the digit games' drawing choices, the dialog's
// own button and Cancel. A clicked day (or Enter on the day grid) goes through the drawing date rule;
// the accepted one is shown and enables the dialog's button. Each dialog adds only what it does.
class DateDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* CalendarLabel = nullptr; // over the calendar
    QCalendarWidget* Calendar = nullptr;
    QLabel* BoxesLabel = nullptr;       // over the number boxes
    QLabel* DateLabel = nullptr;        // the accepted date
    QLabel* DateCaptionLabel = nullptr; // "Drawing Date: "
    QList<QLineEdit*> NumberBoxes;      // object names Text1, Text2, ...; bonusball's PowerBall box last
    // Digit games: one choice per drawing of the day, in the order of the game's Instances; the
    // first two are also known by the names the compiled games give them.
    QList<QRadioButton*> DrawingChoices;
    QRadioButton* MiddayChoice = nullptr;  // the first drawing's choice, objectName "midday"
    QRadioButton* EveningChoice = nullptr; // the second's, objectName "Evening"
    QPushButton* Cancel = nullptr;

protected:
    // What one dialog puts into the frame.
    struct Frame {
        QString Name; // the dialog's objectName
        QString Caption;
        QString CalendarCaption, BoxesCaption, DateAtOpening;
        QWidget* Banner = nullptr;       // over both columns, when the dialog has one
        QWidget* CalendarNote = nullptr; // under the calendar, when the dialog has one
        bool DateUnderCalendar = false;  // else under the number boxes
        QStringList BoxCaptions;         // one per box; an empty one shows no caption
        QFont BoxFont;
        int BoxLength = 2;
        bool BoxesEditable = true;
        QStringList DrawingCaptions; // digit games: one per drawing of the day
        bool LogoFramed = false;
        QString LogoLinkTip;            // non-empty: the picture is a link to the lottery's home page
        QString ActionName, ActionText; // the dialog's own button
        // Further buttons of a dialog, on the left of the button row and last in the tab order.
        QList<QPushButton*> ExtraButtons;
        MessageIcon FutureDateIcon = MessageIcon::None;
        MessageIcon WrongWeekdayIcon = MessageIcon::None;
    };

    DateDialog(const GameDefinition& game, const Services& services, QDir dataDir, QWidget* parent);
    // Builds the frame; the dialog's constructor calls it once its texts are at hand.
    void Build(const Frame& frame);

    // A bold heading label.
    static QLabel* Heading(const QString& name, const QString& text, QWidget* parent);

    QPushButton* Action() const { return action_; }
    // The date the rule accepted and DateLabel shows: the one the dialog works on, whatever the calendar
    // moved to since.
    QDate AcceptedDate() const { return acceptedDate_; }
    // The chosen drawing's Instance; empty in the ball games or while neither drawing is chosen.
    QString ChosenInstance() const;

    // After a date was accepted, shown and the dialog's button enabled.
    virtual void OnDateAccepted(const QDate& date) = 0;
    // The dialog's button was pressed while a date is accepted.
    virtual void OnAction() = 0;

    void keyPressEvent(QKeyEvent* event) override;

    const GameDefinition& game_;
    Services services_;
    QDir dataDir_;

private:
    QWidget* MakeDateRow(const Frame& frame);
    QGridLayout* MakeNumberBoxes(const Frame& frame);
    QHBoxLayout* MakeButtons(const Frame& frame);
    void LayOut(const Frame& frame, QWidget* dateRow, QGridLayout* boxes, QHBoxLayout* buttons);
    void SetTabOrder(const Frame& frame);
    void OnDateClick(const QDate& date);
    void AddDrawingChoices(const Frame& frame, QBoxLayout* column);

    QPushButton* action_ = nullptr;
    MessageIcon futureDateIcon_ = MessageIcon::None;
    MessageIcon wrongWeekdayIcon_ = MessageIcon::None;
    QDate acceptedDate_;
};

} // namespace numora
