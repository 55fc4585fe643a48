#pragma once

#include "core/services.h"

#include <QString>
#include <QStringList>

namespace numora {

// Texts shared by every program.
namespace dialogtext {
inline const QString FutureDate = QStringLiteral("Drawing Date must be today or earlier!");
inline const QString Duplicate = QStringLiteral("You entered a duplicate number - please correct the error");
inline const QString NoDrawingChosen = QStringLiteral("Please choose either Mid-Day or Evening Drawing");
inline const QString AnotherDrawing = QStringLiteral("Would you like to enter another drawing result?");
inline const QString ChooseAnotherDate = QStringLiteral("Please choose another date");
inline const QString DrawingDateCaption = QStringLiteral("Drawing Date: ");
inline const QString EnterResultsButton = QStringLiteral("Enter Results");
inline const QString CancelButton = QStringLiteral("Cancel");
inline const QString GetDrawingButton = QStringLiteral("Get Drawing");
inline const QString SearchHeading = QStringLiteral("Search for Winning Numbers by Date");
inline const QString Placeholder = QStringLiteral("?");
} // namespace dialogtext

// The texts and looks of one program's Enter Results dialog.
struct EntryDialogTexts {
    QString Caption;
    QString CalendarCaption; // over the calendar
    QString BoxesCaption;    // over the number boxes
    QString DateAtOpening;   // the date display before a date is accepted
    QStringList BoxCaptions; // one per box, the PowerBall's last
    // Digit games: the choice of each of the day's drawings, in the order of the game's Instances,
    // and what the dialog says when none is chosen.
    QStringList DrawingCaptions;
    QString NoDrawingChosen = dialogtext::NoDrawingChosen;
    QStringList BoxMessages; // one per main box
    QString BonusMessage;    // the PowerBall box
    // The confirmation sentence with the fields {numbers}, {bonus}, {instance} and {date};
    // {numbers} are the box texts joined by NumberSeparator.
    QString ConfirmSentence;
    QString NumberSeparator;
    QString BoxFontFamily;
    qreal BoxFontPoints = 18;
    bool BoxFontBold = true;
    // Whether an append enables the main window's History button.
    bool EnablesHistory = true;
    // The game's picture opens the lottery's home page and shows this tooltip; empty: decoration only.
    QString LogoLinkTip;
};

// The texts of one program's search by date dialog.
struct SearchDialogTexts {
    QString Caption;
    QString CalendarCaption;         // over the calendar
    QString BoxesCaptionAtOpening;   // over the result boxes
    QString BoxesCaptionFoundPrefix; // followed by the date once a drawing is found
    QString DateAtOpening;
    QString CalendarNote;        // the drawing days, under the calendar
    QString CalendarNoteName;    // its control's name
    QStringList BoxCaptions;     // one per box; empty texts show no caption
    QStringList DrawingCaptions; // digit games, as in the entry dialog
    QString NoDrawingChosen = dialogtext::NoDrawingChosen;
    // Digit games: the first drawing's choice is open on weekdays only (the compiled games' Mid-Day),
    // or on a weekend day that holds one.
    bool FirstChoiceOnWeekdaysOnly = false;
    MessageIcon FutureDateIcon = MessageIcon::None;
    MessageIcon WrongWeekdayIcon = MessageIcon::None;
    MessageIcon NoChoiceIcon = MessageIcon::None;
    // Whether the game's picture has a thin border (the pictures that are decoration only).
    bool LogoFramed = false;
    // Whether an accepted date empties the result boxes before the search.
    bool EmptiesBoxesOnDateClick = false;
    // The game's picture opens the lottery's home page and shows this tooltip; empty: decoration only.
    QString LogoLinkTip;
};

} // namespace numora
