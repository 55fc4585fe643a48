/*
 * Plays the player's part in the dialog that looks up a stored drawing by its date, for all six
 * programs. The path is the same throughout: a click on the calendar is accepted or refused, an
 * accepted date enables "Get Drawing", and that button reads the store and fills the number boxes
 * or raises a message. Digit games also need a Mid-Day or Evening choice. Every test builds its
 * own Setup, with a fixed clock, recorded prompts and a store folder, so drawings can be added
 * while the dialog is open and messages checked without a real message box.
 */
#include "core/dates.h"
#include "dialogs/enterresultsdialog.h"
#include "dialogs/searchresultsdialog.h"
#include "tests/dialogs/dialogfixture.h"
#include "tests/support/drawingdates.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/widgets.h"
#include "widgets/readablecolours.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QPointer>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>

using namespace numora;
using namespace numora::testing;

// Lets these enums travel through QTest's data columns as QVariants. The macro has to stand
// outside any namespace and before the first use of the types there.
Q_DECLARE_METATYPE(numora::ProgramId)
Q_DECLARE_METATYPE(numora::MessageIcon)

namespace {
// The tests count on the weekday: the calendar opens on this date, and four steps back from it
// reach Saturday 8/27.
const QDate Today(2005, 8, 31); // a Wednesday
const QDate Wednesday(2005, 8, 24), Friday(2005, 8, 26), Saturday(2005, 8, 27), Sunday(2005, 8, 28);
const QString Future = QStringLiteral("Drawing Date must be today or earlier!");

// The icon of the search dialog's message for a refused date, which differs between the programs.
MessageIcon RefusalIcon(ProgramId program, bool future) {
    switch (program) {
    // Sixball is the one program here whose icon depends on why the date was refused: none for a
    // future date, Information for a day without a drawing.
    case ProgramId::Sixball:
        return future ? MessageIcon::None : MessageIcon::Information;
    case ProgramId::Fourdigit:
        return MessageIcon::Warning;
    case ProgramId::Fiveball:
        return MessageIcon::Information;
    default:
        return MessageIcon::None;
    }
}
const QString Choose = QStringLiteral("Please choose either Mid-Day or Evening Drawing");

// One open dialog with all it works on. Members are built in the order they are declared, so game
// has to stay ahead of folder, which is constructed from it.
struct Setup {
    explicit Setup(ProgramId program, QDate today = Today) : game(GameFor(program)), folder(game) {
        // The clock is set before the dialog is built, so that the calendar already opens on the
        // test's own today.
        services.clock.today = today;
        dialog = new SearchResultsDialog(game, SearchTextsOf(game), services.All(), folder.Dir());
        ShowActive(dialog);
    }
    // Runs before the members are destroyed, so the dialog goes while the services and the folder
    // still exist. If the dialog has closed and deleted itself, the QPointer is null and the
    // delete does nothing.
    ~Setup() { delete dialog.data(); }

    QStringList Boxes() const { return BoxTexts(dialog->NumberBoxes); }
    // The button is pressed even when the date was refused. It is disabled then, so the press has
    // no effect and just the refusal is left among the prompts.
    void Search(const QDate& date) {
        ClickDate(dialog->Calendar, date);
        Get();
    }
    void Get() { QTest::mouseClick(dialog->SearchButton, Qt::LeftButton); }
    void Click(QRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    FakeServices services;
    const GameDefinition& game;
    StoreFolder folder;
    // A QPointer because the dialog deletes itself when closed; tests can ask whether it is still
    // there without touching freed memory.
    QPointer<SearchResultsDialog> dialog;
};
} // namespace

class SearchResultsTests : public QObject {
    Q_OBJECT

private slots:
    void opening_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("noteName");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("boxCaptions");
        // Six blank captions to cut from: Sixball uses all of them, Fiveball the first five, and
        // the games with a bonus ball take five and add "PB" for the sixth box.
        const QStringList none(6, QString());
        QTest::newRow("bonusball") << ProgramId::Bonusball << "Search History for Winners by Date"
                                   << "Click on date to search"
                                   << "Here are the Winning PowerBall Numbers"
                                   << ""
                                   << "Label9"
                                   << "Drawings held on Wed and Sat" << (none.mid(0, 5) << "PB");
        QTest::newRow("fourdigit") << ProgramId::Fourdigit << "Search for winning results by date"
                                   << "Click date to Search"
                                   << "Winning Numbers below"
                                   << "Click Date Above"
                                   << "Label10"
                                   << "Drawings Held Daily"
                                   << QStringList{"Ball 1", "Ball 2", "Ball 3", "Ball 4"};
        QTest::newRow("threedigit") << ProgramId::Threedigit << "Search for winning results by date"
                                    << "Click date to Search"
                                    << "Winning Numbers below"
                                    << "Click Date Above"
                                    << "Label10"
                                    << "Drawings Held Daily" << QStringList{"Ball 1", "Ball 2", "Ball 3"};
        QTest::newRow("sixball") << ProgramId::Sixball << "Search History for Winners by Date"
                                 << "Click on date to search"
                                 << "Here are the Winning Lotto Numbers below"
                                 << ""
                                 << "Label9"
                                 << "Drawings held on Tues and Fri" << none;
        QTest::newRow("fiveball") << ProgramId::Fiveball << "Search History for Winners by Date"
                                  << "Click on date to search"
                                  << "Here are the Winning Cash 5 Numbers below"
                                  << ""
                                  << "Label9"
                                  << "Drawings held Daily" << none.mid(0, 5);
        QTest::newRow("powerball") << ProgramId::Powerball << "Search History for Winners by Date"
                                   << "Click on date to search"
                                   << "Here are the Winning Powerball Numbers"
                                   << ""
                                   << "Label9"
                                   << "Drawings held on Mon, Wed and Sat (Mon from 8/23/2021)"
                                   << (none.mid(0, 5) << "PB");
    }
    // Checks the state before any click. Today is selected in the calendar but not accepted, so
    // "Get Drawing" is off and the focus rests on Cancel.
    void opening() {
        QFETCH(ProgramId, program);
        QFETCH(QString, caption);
        QFETCH(QString, label1);
        QFETCH(QString, heading);
        QFETCH(QString, dateText);
        QFETCH(QString, noteName);
        QFETCH(QString, note);
        QFETCH(QStringList, boxCaptions);
        Setup s(program);
        QCOMPARE(s.dialog->objectName(), QStringLiteral("frmSearchResults"));
        QCOMPARE(s.dialog->windowTitle(), caption);
        QCOMPARE(s.dialog->HeadingLabel->text(), QStringLiteral("Search for Winning Numbers by Date"));
        QCOMPARE(s.dialog->CalendarLabel->text(), label1);
        QCOMPARE(s.dialog->BoxesLabel->text(), heading);
        QCOMPARE(s.dialog->DateCaptionLabel->text(), QStringLiteral("Drawing Date: "));
        QCOMPARE(s.dialog->DateLabel->text(), dateText);
        // The note's label is found by object name because that name differs: Label10 in the digit
        // games, Label9 in the others.
        QCOMPARE(s.dialog->findChild<QLabel*>(noteName)->text(), note);
        QCOMPARE(CaptionsUnderBoxes(s.dialog), boxCaptions);
        QCOMPARE(s.dialog->SearchButton->text(), QStringLiteral("Get Drawing"));
        QCOMPARE(s.dialog->Cancel->text(), QStringLiteral("Cancel"));
        if (s.game.IsDigitGame()) {
            QCOMPARE(s.dialog->MiddayChoice->text(), QStringLiteral("Mid - Day"));
            QCOMPARE(s.dialog->EveningChoice->text(), QStringLiteral("Evening"));
            QVERIFY(!s.dialog->MiddayChoice->isChecked());
            QVERIFY(!s.dialog->EveningChoice->isChecked());
        }
        QCOMPARE(s.dialog->Calendar->selectedDate(), Today);
        QVERIFY(!s.dialog->SearchButton->isEnabled());
        QVERIFY(s.dialog->Cancel->hasFocus());
        QVERIFY(!s.dialog->DrawingShown);
        // One "?" for each ball and one more for a bonus ball: Bonusball has 5 + 1 = 6 boxes,
        // Fourdigit has 4.
        QCOMPARE(s.Boxes(),
                 QStringList(s.game.BallCount + (s.game.HasBonusBall() ? 1 : 0), QStringLiteral("?")));
        for (QLineEdit* box : s.dialog->NumberBoxes)
            QVERIFY(box->isReadOnly());
    }

    // The rows come from a shared helper that supplies the columns program, date and refusal; an
    // empty refusal means that the date is accepted.
    void dateRule_data() { AddDrawingDateRows(); }
    void dateRule() {
        QFETCH(ProgramId, program);
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        const MessageIcon icon = RefusalIcon(program, refusal == FutureDateRefusal);
        Setup s(program);
        // Kept for the refused case, where the label must not change. Its first text depends on
        // the program: blank in the ball games, "Click Date Above" in the digit games.
        const QString before = s.dialog->DateLabel->text();
        ClickDate(s.dialog->Calendar, date);
        if (refusal.isEmpty()) {
            QVERIFY(s.services.prompts.shown.isEmpty());
            QCOMPARE(s.dialog->DateLabel->text(), DateText(date));
            QVERIFY(s.dialog->SearchButton->isEnabled());
            QVERIFY(s.dialog->SearchButton->hasFocus());
        } else {
            QCOMPARE(s.services.prompts.Texts(), QStringList{refusal});
            QCOMPARE(s.services.prompts.shown[0].Icon, icon);
            QCOMPARE(s.dialog->DateLabel->text(), before);
            QVERIFY(!s.dialog->SearchButton->isEnabled());
            QVERIFY(s.dialog->Cancel->hasFocus());
        }
    }

    // Today's Powerball: a Monday is a drawing day from 8/23/2021 on, and a found Monday drawing shows.
    void powerballMondaysByDate_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("refusal");
        // The refusal depends on the date clicked. Before 8/23/2021 it names Wednesday and
        // Saturday and adds when Mondays begin; from then on it lists Monday as a drawing day like
        // the other two.
        const QString before = QStringLiteral(
            "You chose a date that wasn't a Wednesday or a Saturday (Mondays count from 8/23/2021 on)\r\n"
            "      Please Click on the correct date in the calendar");
        const QString after =
            QStringLiteral("You chose a date that wasn't a Monday, a Wednesday or a Saturday\r\n"
                           "      Please Click on the correct date in the calendar");
        QTest::newRow("a Monday before") << QDate(2021, 8, 16) << before;
        QTest::newRow("the first Monday") << QDate(2021, 8, 23) << "";
        QTest::newRow("a Friday after") << QDate(2021, 8, 27) << after;
    }
    void powerballMondaysByDate() {
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        // With the usual today in 2005 these dates would be refused as future ones, and the
        // weekday rule would never be reached.
        Setup s(ProgramId::Powerball, QDate(2026, 12, 15));
        s.folder.Add(BallDrawingFor(s.game, QDate(2021, 8, 23), {3, 19, 33, 44, 69}, 26));
        s.Search(date);
        if (refusal.isEmpty()) {
            QVERIFY(s.services.prompts.shown.isEmpty());
            QCOMPARE(s.Boxes(), (QStringList{"3", "19", "33", "44", "69", "26"}));
        } else {
            QCOMPARE(s.services.prompts.Texts(), QStringList{refusal});
            QVERIFY(!s.dialog->SearchButton->isEnabled());
        }
    }

    // Moving over the days with the keys accepts nothing; Enter picks the day like a click.    // Moving over
    // the days with the keys accepts nothing; Enter picks the day like a click.
    void keyboardPicksADate() {
        Setup s(ProgramId::Fourdigit);
        // This is the name Qt gives the day grid inside its calendar. The keys must go to that
        // grid, as it is what handles the arrows.
        auto* days = s.dialog->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(days);
        days->setFocus();
        // Four days back from Wednesday 8/31 is Saturday 8/27. The calendar's selection moves
        // along, but the dialog's accepted date doesn't.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(days, Qt::Key_Left);
        QCOMPARE(s.dialog->Calendar->selectedDate(), Saturday);
        QVERIFY(!s.dialog->SearchButton->isEnabled());
        QCOMPARE(s.dialog->DateLabel->text(), QStringLiteral("Click Date Above"));
        // Mid-Day is still on offer although a Saturday is selected: the choice follows the
        // accepted date. After Return it is switched off, as that Saturday has no stored Mid-Day
        // drawing.
        QVERIFY(s.dialog->MiddayChoice->isEnabled());
        QTest::keyClick(days, Qt::Key_Return);
        QCOMPARE(s.dialog->DateLabel->text(), DateText(Saturday));
        QVERIFY(s.dialog->SearchButton->isEnabled());
        QVERIFY(s.dialog->SearchButton->hasFocus());
        QVERIFY(!s.dialog->MiddayChoice->isEnabled());
        QVERIFY(s.services.prompts.shown.isEmpty());
    }

    // Enter typed in the calendar's year field takes the year; the dialog stays open and no button
    // is pressed.
    void enterInTheYearFieldOnlyTakesTheYear_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::newRow("bonusball") << ProgramId::Bonusball;
        QTest::newRow("fourdigit") << ProgramId::Fourdigit;
    }
    void enterInTheYearFieldOnlyTakesTheYear() {
        QFETCH(ProgramId, program);
        Setup s(program);
        ClickDate(s.dialog->Calendar, Wednesday); // "Get Drawing" on, as a press would show
        auto* yearButton =
            s.dialog->Calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
        auto* year = s.dialog->Calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
        QVERIFY(yearButton && year);
        // The year field is hidden until its button is clicked, so the test opens it first and
        // waits for it to appear before typing.
        QTest::mouseClick(yearButton, Qt::LeftButton);
        QTRY_VERIFY(year->isVisible());
        year->setFocus();
        year->selectAll();
        QTest::keyClicks(year, "2003");
        QTest::keyClick(year, Qt::Key_Return);
        // Handles whatever the key press left in the event queue, so that a late close or button
        // press would show in the checks below.
        QApplication::processEvents();
        // Asks whether the dialog still exists before using it: had Enter closed it, it could be
        // deleted and the pointer null.
        QVERIFY(s.dialog);
        QVERIFY(s.dialog->isVisible());
        QCOMPARE(s.dialog->Calendar->yearShown(), 2003);
        QVERIFY(!year->isVisible());
        QVERIFY(s.services.prompts.shown.isEmpty());
        QCOMPARE(s.dialog->DateLabel->text(), DateText(Wednesday)); // nothing searched, nothing picked
        QVERIFY(s.dialog->SearchButton->isEnabled());
    }

    void weekendDatesRead_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    // The red weekend dates reach 4.5:1 on the calendar's ground in either palette.
    void weekendDatesRead() {
        QFETCH(bool, dark);
        // The palette belongs to the whole application, so it is kept here and put back at the end
        // for the tests that follow.
        const QPalette before = QApplication::palette();
        if (dark) {
            QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
            palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
            palette.setColor(QPalette::Text, Qt::white);
            palette.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(palette);
        }
        {
            // Built after the palette is set, so the dialog picks its weekend colour for that
            // ground. The inner block ends the dialog's life before the old palette returns.
            Setup s(ProgramId::Sixball);
            const QColor ground = s.dialog->Calendar->palette().color(QPalette::Base);
            for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
                const QColor ink = s.dialog->Calendar->weekdayTextFormat(day).foreground().color();
                QVERIFY2(ContrastRatio(ink, ground) >= 4.5, qPrintable(ink.name() + " on " + ground.name()));
                // A pale or whitish ink could pass the contrast check on a dark ground; this makes
                // sure that the red hasn't been given up for it.
                QVERIFY(ink.red() > 2 * ink.green()); // still red
            }
        }
        QApplication::setPalette(before);
    }

    // Follows one dialog through a hit, a new date and a miss. The button goes off after either
    // kind of search, so the same date can't be searched twice in a row without another click.
    void ballGameFoundAndNotFound() {
        Setup s(ProgramId::Bonusball);
        s.folder.Add(BallDrawing(Wednesday, {5, 12, 23, 34, 45}, 6));
        s.folder.Add(
            BallDrawing(Wednesday, {1, 2, 3, 4, 5}, 7)); // a second row of the date: the first one counts
        s.Search(Wednesday);
        QVERIFY(s.services.prompts.shown.isEmpty());
        QCOMPARE(s.dialog->BoxesLabel->text(),
                 QStringLiteral("Here are the Winning Numbers for:  8/24/2005"));
        QCOMPARE(s.Boxes(), (QStringList{"5", "12", "23", "34", "45", "6"}));
        QVERIFY(!s.dialog->SearchButton->isEnabled());

        // Another date takes the earlier drawing off show at once; finding nothing shows nothing.
        ClickDate(s.dialog->Calendar, Saturday);
        // The boxes return to "?" and the heading to its opening text, so numbers never stand
        // beside a date they don't belong to.
        QCOMPARE(s.Boxes(), QStringList(6, "?"));
        QCOMPARE(s.dialog->BoxesLabel->text(), QStringLiteral("Here are the Winning PowerBall Numbers"));
        s.Get();
        QCOMPARE(s.services.prompts.Texts(),
                 QStringList{"There are no drawing results for 8/27/2005\r\nPlease choose another date"});
        QCOMPARE(s.services.prompts.shown[0].Icon, MessageIcon::Information);
        QCOMPARE(s.dialog->BoxesLabel->text(), QStringLiteral("Here are the Winning PowerBall Numbers"));
        QCOMPARE(s.Boxes(), QStringList(6, "?"));
        QVERIFY(!s.dialog->SearchButton->isEnabled());
    }

    // The date searched is the accepted one that DateLabel shows, not where a refused click or the
    // keyboard left the calendar.
    void searchesTheAcceptedDate() {
        // Both Saturday 8/20 and Wednesday 8/24 are stored, so a search by the calendar's
        // selection would also succeed, but with 1 2 3 4 5 and 1. Only the numbers shown tell the
        // two dates apart.
        Setup s(ProgramId::Bonusball);
        const QDate earlierSaturday(2005, 8, 20);
        s.folder.Add(BallDrawing(earlierSaturday, {1, 2, 3, 4, 5}, 1));
        s.folder.Add(BallDrawing(Wednesday, {5, 12, 23, 34, 45}, 6));
        ClickDate(s.dialog->Calendar, Wednesday);
        ClickDate(s.dialog->Calendar, QDate(2005, 8, 25));    // a Thursday: refused
        s.dialog->Calendar->setSelectedDate(earlierSaturday); // moved by keyboard: no click
        QCOMPARE(s.dialog->DateLabel->text(), DateText(Wednesday));
        s.Get();
        QCOMPARE(s.dialog->BoxesLabel->text(),
                 QStringLiteral("Here are the Winning Numbers for:  8/24/2005"));
        QCOMPARE(s.Boxes(), (QStringList{"5", "12", "23", "34", "45", "6"}));
    }

    // Fiveball clears its boxes to blanks on a new date, where Bonusball goes back to "?".
    void fiveballEmptiesBoxesOnDateClick() {
        Setup s(ProgramId::Fiveball);
        Drawing gap = BallDrawing(Sunday, {1, 2, 3, 4, 35});
        // Ball counts from zero, so this empties the third number and the third box stays blank
        // between 2 and 4.
        gap.Ball[2].reset(); // a row with an empty field shows an empty box
        s.folder.Add(gap);
        s.Search(Sunday);
        QCOMPARE(s.Boxes(), (QStringList{"1", "2", "", "4", "35"}));
        ClickDate(s.dialog->Calendar, Friday);
        QCOMPARE(s.Boxes(), QStringList(5, QString()));
        QCOMPARE(s.dialog->BoxesLabel->text(), QStringLiteral("Here are the Winning Cash 5 Numbers below"));
    }

    // Once a drawing is on show, switching between Mid-Day and Evening is enough to search the
    // same date again. The numbers are kept digit by digit, so the leading 0 of "0427" has its own
    // box.
    void digitGameSwitchesDrawingWithoutNewDate() {
        Setup s(ProgramId::Fourdigit);
        s.folder.Add(DigitDrawing(Friday, "0427", "MidDay"));
        s.folder.Add(DigitDrawing(Friday, "9001", "Evening"));
        ClickDate(s.dialog->Calendar, Friday);
        s.Click(s.dialog->MiddayChoice);
        s.Get();
        QCOMPARE(s.Boxes(), (QStringList{"0", "4", "2", "7"}));
        QCOMPARE(s.dialog->BoxesLabel->text(), QStringLiteral("Winning Numbers for:  8/26/2005"));
        QVERIFY(s.dialog->DrawingShown);
        QVERIFY(!s.dialog->SearchButton->isEnabled());

        s.Click(s.dialog->EveningChoice);
        QVERIFY(s.dialog->SearchButton->isEnabled());
        QVERIFY(s.dialog->SearchButton->hasFocus());
        s.Get();
        QCOMPARE(s.Boxes(), (QStringList{"9", "0", "0", "1"}));
        QVERIFY(s.services.prompts.shown.isEmpty());
    }

    void digitGameWeekendHasNoMidday() {
        Setup s(ProgramId::Fourdigit);
        s.folder.Add(DigitDrawing(Sunday, "1234", "Evening"));
        ClickDate(s.dialog->Calendar, Friday);
        s.Click(s.dialog->MiddayChoice);
        // Moving on to a Sunday disables Mid-Day but doesn't uncheck it. The search then asks for
        // the MidDay drawing and finds none, although an Evening one is stored for that date.
        ClickDate(s.dialog->Calendar, Sunday);
        QVERIFY(!s.dialog->MiddayChoice->isEnabled());
        QVERIFY(s.dialog->MiddayChoice->isChecked()); // the earlier choice stays
        s.Get();
        QCOMPARE(
            s.services.prompts.Texts(),
            QStringList{"There are no MidDay drawing results for 8/28/2005\r\nPlease choose another date"});
        QCOMPARE(s.services.prompts.shown[0].Icon, MessageIcon::Information);
        QCOMPARE(s.Boxes(), QStringList(4, QStringLiteral("?")));
        QVERIFY(!s.dialog->DrawingShown);

        // The date has to be clicked again: the failed search turned the button off, and a new
        // choice turns it on only while a drawing is shown.
        ClickDate(s.dialog->Calendar, Sunday);
        s.Click(s.dialog->EveningChoice);
        s.Get();
        QCOMPARE(s.Boxes(), (QStringList{"1", "2", "3", "4"}));
        // An ordinary weekday offers Mid-Day even though nothing is stored for it.
        ClickDate(s.dialog->Calendar, QDate(2005, 8, 29)); // a Monday
        QVERIFY(s.dialog->MiddayChoice->isEnabled());
    }

    // Where the history holds a weekend Mid-Day drawing (one entered or imported), it is found.
    void digitGameWeekendMiddayThatIsStoredIsFound() {
        // The weekend rule is applied date by date: Saturday has no stored Mid-Day drawing and
        // keeps the choice off, while the one stored for Sunday turns it on.
        Setup s(ProgramId::Threedigit);
        s.folder.Add(DigitDrawing(Sunday, "047", "MidDay"));
        s.folder.Add(DigitDrawing(Sunday, "912", "Evening"));
        ClickDate(s.dialog->Calendar, Saturday);
        QVERIFY(!s.dialog->MiddayChoice->isEnabled());
        ClickDate(s.dialog->Calendar, Sunday);
        QVERIFY(s.dialog->MiddayChoice->isEnabled());
        s.Click(s.dialog->MiddayChoice);
        s.Get();
        QCOMPARE(s.Boxes(), (QStringList{"0", "4", "7"}));
        QVERIFY(s.services.prompts.shown.isEmpty());
    }

    // The prompt that asks for a choice has the same text in both digit games; only its icon
    // differs.
    void digitGameNeedsADrawingChoice_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<MessageIcon>("icon");
        QTest::newRow("fourdigit") << ProgramId::Fourdigit << MessageIcon::Information;
        QTest::newRow("threedigit") << ProgramId::Threedigit << MessageIcon::None;
    }
    void digitGameNeedsADrawingChoice() {
        QFETCH(ProgramId, program);
        QFETCH(MessageIcon, icon);
        Setup s(program);
        // Right after opening a choice enables nothing: no drawing has been shown yet.
        s.Click(s.dialog->EveningChoice);
        QVERIFY(!s.dialog->SearchButton->isEnabled());
        s.Click(s.dialog->MiddayChoice);
        ClickDate(s.dialog->Calendar, Today);
        QVERIFY(s.dialog->SearchButton->isEnabled());

        // Clicking the choices above has left one checked, so a second dialog is needed to search
        // with neither chosen. It comes with prompts of its own.
        Setup fresh(program);
        ClickDate(fresh.dialog->Calendar, Today);
        fresh.Get();
        QCOMPARE(fresh.services.prompts.Texts(), QStringList{Choose});
        QCOMPARE(fresh.services.prompts.shown[0].Icon, icon);
        // A missing choice isn't a failed search: the date stays accepted and the button on, so
        // the player can choose and press again. After the search that finds nothing, the button
        // goes off.
        QVERIFY(fresh.dialog->SearchButton->isEnabled());
        fresh.Click(fresh.dialog->EveningChoice);
        fresh.Get();
        QCOMPARE(fresh.services.prompts.LastText(),
                 QStringLiteral(
                     "There are no Evening drawing results for 8/31/2005\r\nPlease choose another date"));
        QVERIFY(!fresh.dialog->SearchButton->isEnabled());
    }

    // A drawing entered while the search is open is found by its next search.
    void findsADrawingAppendedWhileOpen() {
        Setup s(ProgramId::Threedigit);
        ClickDate(s.dialog->Calendar, Sunday);
        s.Click(s.dialog->EveningChoice);
        s.Get();
        QCOMPARE(s.services.prompts.shown.size(), 1);

        // The entry dialog works on the same folder and services as the open search. What it
        // stores is there for the next search, and its prompts land in the same list.
        EnterResultsDialog entry(s.game, EntryTextsOf(s.game), s.services.All(), s.folder.Dir());
        ShowActive(&entry);
        ClickDate(entry.Calendar, Sunday);
        TypeInto(entry.NumberBoxes[0], "0");
        TypeInto(entry.NumberBoxes[1], "4");
        TypeInto(entry.NumberBoxes[2], "7");
        QTest::mouseClick(entry.EveningChoice, Qt::LeftButton);
        // The answer has to be ready before the click, because the confirmation is raised and
        // answered while the click is being handled.
        s.services.prompts.yesNoAnswers = {Answer::Yes};
        QTest::mouseClick(entry.EnterButton, Qt::LeftButton);
        QCOMPARE(s.services.prompts.shown.last().Kind, QStringLiteral("yesno"));

        ShowActive(s.dialog);
        ClickDate(s.dialog->Calendar, Sunday);
        s.Get();
        // Two prompts in all: the first search's "no results" and the entry's yes/no question. The
        // second search adds none, as it reads the new drawing; Evening is still chosen from the
        // first search.
        QCOMPARE(s.services.prompts.shown.size(), 2);
        QCOMPARE(s.Boxes(), (QStringList{"0", "4", "7"}));
    }

    void storeThatCannotBeRead() {
        Setup s(ProgramId::Sixball);
        // The store is removed after the dialog has opened, so it is the search itself that meets
        // the missing file.
        QVERIFY(QFile::remove(s.folder.StorePath()));
        s.Search(Friday);
        QCOMPARE(s.services.prompts.shown.size(), 1);
        // The message must name the store file, so the player learns which file couldn't be read.
        QVERIFY2(s.services.prompts.LastText().contains(s.game.StoreFileName()),
                 qPrintable(s.services.prompts.LastText()));
        QCOMPARE(s.services.prompts.shown[0].Icon, MessageIcon::Warning);
        QVERIFY(s.dialog->isVisible());
        QVERIFY(s.dialog->SearchButton->isEnabled()); // so the player can try again
        // A failed read must not leave a new, empty store behind, which later searches would take
        // for a history without drawings.
        QVERIFY(!QFile::exists(s.folder.StorePath()));
    }

    void cancelCloses() {
        Setup s(ProgramId::Bonusball);
        QTest::mouseClick(s.dialog->Cancel, Qt::LeftButton);
        FlushDeletes();
        // Closing deletes the dialog and not just hides it; Setup's destructor then finds a null
        // pointer.
        QVERIFY(s.dialog.isNull());
    }
};

QTEST_MAIN(SearchResultsTests)
#include "tst_searchresults.moc"
