/*
 * Drives the dialog for entering drawing results through clicks and key presses and checks what
 * the player sees and what lands in the store. A typical test opens one dialog with Setup over a
 * store of its own, accepts a date in the calendar, fills the boxes and presses the button; the
 * fake prompts record the texts and give back queued answers, a signal spy counts appended
 * drawings, and the folder reads the rows back. The order matters: the button stays disabled until
 * a date is accepted, and answers have to be queued before the press that asks for them.
 */
#include "core/dates.h"
#include "dialogs/enterresultsdialog.h"
#include "jobs/storeworker.h"
#include "tests/dialogs/dialogfixture.h"
#include "tests/support/drawingdates.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/seedstore.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace numora;
using namespace numora::testing;

// Lets QTest keep a ProgramId in a data column and QFETCH read it back. It stands outside every
// namespace and names the type in full because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(numora::ProgramId)

namespace {
const QDate Today(2005, 8, 31); // a Wednesday
const QString Future = QStringLiteral("Drawing Date must be today or earlier!");
// Wording for a refused date before Mondays were added; PowerballWithMondays is the one for dates
// from 8/23/2021 on. Line ends and indents belong to the text, since the tests compare it in full.
const QString PowerballBeforeMondays = QStringLiteral(
    "You chose a date that wasn't a Wednesday or a Saturday (Mondays count from 8/23/2021 on)\r\n"
    "      Please Click on the correct date in the calendar");
const QString PowerballWeekday = QStringLiteral("You chose a date that wasn't a Wednesday or a Saturday\r\n"
                                                "      Please Click on the correct date in the calendar");
const QString LottoWeekday = QStringLiteral("You chose a date that wasn't a Tuesday or a Friday\r\n"
                                            "  Please Click on the correct date in the Calendar");
const QString PowerballWithMondays =
    QStringLiteral("You chose a date that wasn't a Monday, a Wednesday or a Saturday\r\n"
                   "      Please Click on the correct date in the calendar");
// Being a Tuesday, this day is itself no Powerball drawing day, while the next one, a Wednesday,
// is. So a click on today is refused for its weekday and a click on tomorrow can be refused only
// for lying in the future.
const QDate Later(2026, 12, 15); // a Tuesday, for today's Powerball
const QString Another = QStringLiteral("\r\rWould you like to enter another drawing result?");

// Prompts that, like a real message box, take the activation from the dialog while they are shown;
// it comes back only later, when the test gives it back in place of the window system.
class ModalPrompts : public FakePrompts {
public:
    // Records the message and then activates the box, so the dialog goes on with its work while it
    // is not the active window. A focus it sets then reaches the target as an event only once the
    // dialog is active again.
    void Message(QWidget* parent, const QString& text, MessageIcon icon) override {
        FakePrompts::Message(parent, text, icon);
        ShowActive(&box);
    }
    // Here the activation moves first, because the last step has to hand back the queued answer.
    // In both methods the dialog is inactive by the time it gets control again.
    Answer YesNo(QWidget* parent, const QString& text, MessageIcon icon) override {
        ShowActive(&box);
        return FakePrompts::YesNo(parent, text, icon);
    }
    // Has no parent, so it is a window of its own. It lives as long as the prompts, which the
    // tests create before Setup so that they outlast the dialog.
    QWidget box;
};

// One open dialog over a fresh, empty store, with fake prompts and a fake clock.
struct Setup {
    // With a `host`, the dialog belongs to it as to a main window (and to its store worker).
    explicit Setup(ProgramId program, Prompts* prompts = nullptr, QDate today = Today,
                   QWidget* host = nullptr)
        : game(GameFor(program)), folder(game) {
        services.clock.today = today;
        // A separate set of services, so that just the prompts are exchanged and the clock stays
        // the fake one. A test that brings its own prompts must read their `shown`, as
        // `services.prompts` then records nothing.
        Services all = services.All();
        if (prompts)
            all.prompts = prompts;
        dialog = new EnterResultsDialog(game, EntryTextsOf(game), all, folder.Dir(), host);
        // Attached before the dialog is shown, so no append can escape the count. It is held by
        // pointer because the spy needs a dialog that does not exist until this body runs.
        appended = std::make_unique<QSignalSpy>(dialog.data(), &EnterResultsDialog::DrawingAppended);
        ShowActive(dialog);
    }
    ~Setup() { delete dialog.data(); }

    QStringList Boxes() const { return BoxTexts(dialog->NumberBoxes); }
    // Values go in by position from box 1, so a list for a game with a bonus ball ends with the
    // bonus number. The list may be shorter than the row of boxes but not longer.
    void TypeAll(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i)
            TypeInto(dialog->NumberBoxes[i], values[i]);
    }
    // The whole entry, including the prompts, runs within this click, so the results can be
    // checked as soon as it returns.
    void Press() { QTest::mouseClick(dialog->EnterButton, Qt::LeftButton); }
    // The latest day up to today on which the game holds a drawing.
    QDate DrawingDay() const {
        QDate day = Today;
        while (!game.IsDrawingDay(day))
            day = day.addDays(-1);
        return day;
    }
    // Gives null when the focus is on something other than a line edit, such as a button, so a
    // comparison with a box then fails.
    QLineEdit* Focused() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    FakeServices services;
    const GameDefinition& game;
    StoreFolder folder;
    QPointer<EnterResultsDialog> dialog;
    std::unique_ptr<QSignalSpy> appended;
};
} // namespace

class EnterResultsTests : public QObject {
    Q_OBJECT

private slots:
    void opening_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<int>("boxLength");
        QTest::addColumn<QStringList>("boxCaptions");
        QTest::addColumn<QString>("middayCaption"); // empty: the game has no drawing choice
        const QStringList balls{"Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Ball 6"};
        // The brackets make PB part of the list of captions; without them the stream would take it
        // as the next column. mid() returns a new list, so `balls` stays the same for the rows
        // below.
        QTest::newRow("bonusball") << ProgramId::Bonusball << "Enter Drawing Results - PowerBall"
                                   << "Click on date of drawing below"
                                   << "Enter Winning PowerBall Numbers below"
                                   << "" << 2 << (balls.mid(0, 5) << "PB") << "";
        // The texts differ between the games even in capitals and spaces, as in "Click date above"
        // here and "Click Date Above" below, so each row spells out its own.
        QTest::newRow("fourdigit") << ProgramId::Fourdigit << "Enter Drawing Results"
                                   << "Click on date of drawing below"
                                   << "Enter Winning Numbers Below"
                                   << "Click date above" << 1 << balls.mid(0, 4) << "Mid-Day";
        QTest::newRow("threedigit") << ProgramId::Threedigit << "Enter Drawing Results"
                                    << "Click date of drawing below"
                                    << "Enter Winning Numbers below"
                                    << "Click Date Above" << 1 << balls.mid(0, 3) << "Mid - Day";
        QTest::newRow("sixball") << ProgramId::Sixball << "Enter Drawing Results"
                                 << "Click on date of drawing below"
                                 << "Enter Winning CT Lotto Numbers below"
                                 << "" << 2 << balls << "";
        QTest::newRow("fiveball") << ProgramId::Fiveball << "Enter Drawing Results"
                                  << "Click on date of drawing below"
                                  << "Enter Winning Cash 5 Numbers below"
                                  << "" << 2 << balls.mid(0, 5) << "";
        QTest::newRow("powerball") << ProgramId::Powerball << "Enter Drawing Results - Powerball"
                                   << "Click on date of drawing below"
                                   << "Enter Winning Powerball Numbers below"
                                   << "" << 2 << (balls.mid(0, 5) << "PB") << "";
    }
    void opening() {
        QFETCH(ProgramId, program);
        QFETCH(QString, caption);
        QFETCH(QString, label1);
        QFETCH(QString, label2);
        QFETCH(QString, dateText);
        QFETCH(int, boxLength);
        QFETCH(QStringList, boxCaptions);
        QFETCH(QString, middayCaption);
        Setup s(program);
        QCOMPARE(s.dialog->objectName(), QStringLiteral("frmEnterResults"));
        QCOMPARE(s.dialog->windowTitle(), caption);
        QCOMPARE(s.dialog->CalendarLabel->text(), label1);
        QCOMPARE(s.dialog->BoxesLabel->text(), label2);
        QCOMPARE(s.dialog->DateCaptionLabel->text(), QStringLiteral("Drawing Date: "));
        QCOMPARE(s.dialog->EnterButton->text(), QStringLiteral("Enter Results"));
        QCOMPARE(s.dialog->Cancel->text(), QStringLiteral("Cancel"));
        // The calendar opens with today selected, yet that does not count as choosing a date: the
        // button waits for a click or Enter on a day.
        QVERIFY(!s.dialog->EnterButton->isEnabled());
        // With the focus on Cancel no box has been visited, which is why the loop below finds the
        // question mark in all of them.
        QVERIFY(s.dialog->Cancel->hasFocus());
        QCOMPARE(s.dialog->Calendar->selectedDate(), Today);
        QCOMPARE(s.dialog->DateLabel->text(), dateText);
        // BallCount leaves out the bonus ball: Bonusball has 5 + 1 = 6 boxes, a three-digit game 3
        // + 0 = 3.
        QCOMPARE(s.dialog->NumberBoxes.size(), s.game.BallCount + (s.game.HasBonusBall() ? 1 : 0));
        for (QLineEdit* box : s.dialog->NumberBoxes) {
            QCOMPARE(box->text(), QStringLiteral("?"));
            QCOMPARE(box->maxLength(), boxLength);
        }
        QCOMPARE(CaptionsUnderBoxes(s.dialog), boxCaptions);
        QCOMPARE(s.dialog->findChild<QLineEdit*>("Text1"), s.dialog->NumberBoxes.first());
        QCOMPARE(s.dialog->MiddayChoice != nullptr, !middayCaption.isEmpty());
        if (s.game.IsDigitGame()) {
            QCOMPARE(s.dialog->MiddayChoice->text(), middayCaption);
            QCOMPARE(s.dialog->EveningChoice->text(), QStringLiteral("Evening"));
            QVERIFY(!s.dialog->MiddayChoice->isChecked());
            QVERIFY(!s.dialog->EveningChoice->isChecked());
        }
    }

    // The rows come from a shared helper; its columns must include the program, date and refusal
    // that the test fetches, as QFETCH aborts on a column it can't find.
    void dateClick_data() { AddDrawingDateRows(); }
    void dateClick() {
        QFETCH(ProgramId, program);
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        Setup s(program);
        // Not the same for all games: the digit games start with a hint in this label, the others
        // with an empty text. A refused click must leave either in place.
        const QString before = s.dialog->DateLabel->text();
        ClickDate(s.dialog->Calendar, date);
        if (refusal.isEmpty()) {
            QVERIFY(s.services.prompts.shown.isEmpty());
            QCOMPARE(s.dialog->DateLabel->text(), DateText(date));
            QVERIFY(s.dialog->EnterButton->isEnabled());
            QCOMPARE(s.Focused(), s.dialog->NumberBoxes.first());
            // Box 1 keeps its text when the focus merely arrives, so accepting a date has to empty
            // it on its own account.
            QCOMPARE(s.dialog->NumberBoxes.first()->text(), QString());
        } else {
            QCOMPARE(s.services.prompts.Texts(), QStringList{refusal});
            QCOMPARE(s.services.prompts.shown.first().Icon, MessageIcon::None);
            QCOMPARE(s.dialog->DateLabel->text(), before);
            QVERIFY(!s.dialog->EnterButton->isEnabled());
            QVERIFY(s.dialog->Cancel->hasFocus());
            QCOMPARE(s.dialog->NumberBoxes.first()->text(), QStringLiteral("?"));
        }
    }

    // Today's Powerball draws on Mondays too from 8/23/2021 on; the refusal names the days of the date.
    void powerballDaysByDate_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("first drawing, a Wednesday") << QDate(2015, 10, 7) << "";
        // Exactly a week before the first Monday that counts, so the same weekday gives a refusal
        // here and is accepted three rows further down.
        QTest::newRow("a Monday before") << QDate(2021, 8, 16) << PowerballBeforeMondays;
        QTest::newRow("a Tuesday before") << QDate(2021, 8, 17) << PowerballBeforeMondays;
        QTest::newRow("the Saturday before") << QDate(2021, 8, 21) << "";
        QTest::newRow("the first Monday") << QDate(2021, 8, 23) << "";
        QTest::newRow("a Tuesday after") << QDate(2021, 8, 24) << PowerballWithMondays;
        QTest::newRow("a Sunday after") << QDate(2026, 12, 13) << PowerballWithMondays;
        QTest::newRow("today, a Tuesday") << Later << PowerballWithMondays;
        QTest::newRow("tomorrow") << Later.addDays(1) << Future;
    }
    void powerballDaysByDate() {
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        // The later clock is needed because every date in the table would lie in the future on
        // 8/31/2005 and be refused for that.
        Setup s(ProgramId::Powerball, nullptr, Later);
        ClickDate(s.dialog->Calendar, date);
        if (refusal.isEmpty()) {
            QVERIFY(s.services.prompts.shown.isEmpty());
            QCOMPARE(s.dialog->DateLabel->text(), DateText(date));
            QVERIFY(s.dialog->EnterButton->isEnabled());
        } else {
            QCOMPARE(s.services.prompts.Texts(), QStringList{refusal});
            QVERIFY(!s.dialog->EnterButton->isEnabled());
        }
    }

    // A Monday drawing of today's Powerball goes to its own file, after its own backup.
    void powerballAppendsToItsOwnFile() {
        Setup s(ProgramId::Powerball, nullptr, Later);
        s.services.prompts.yesNoAnswers = {Answer::No};
        const QDate monday(2021, 8, 23);
        ClickDate(s.dialog->Calendar, monday);
        // 69 is allowed here although Bonusball stops at 53, so the limits have to come from the
        // game chosen.
        s.TypeAll({"1", "12", "23", "45", "69", "26"});
        s.Press();
        QCOMPARE(s.services.prompts.Texts(),
                 QStringList{"The drawing of 1-12-23-45-69 PB-26  for 8/23/2021 has been added" + Another});
        QCOMPARE(s.appended->count(), 1);
        QVERIFY(s.folder.HasBackup());
        QVERIFY(QFile::exists(s.folder.Dir().filePath(QStringLiteral("Powerball2015.sqlite"))));
        QVERIFY(QFile::exists(s.folder.Dir().filePath(QStringLiteral("Powerball2015.bak"))));
        QVERIFY(!QFile::exists(s.folder.Dir().filePath(QStringLiteral("Powerball.sqlite"))));
        const QList<Drawing> rows = s.folder.Rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].GameDate, monday);
        QCOMPARE(rows[0].Ball[4], std::optional<int>(69));
        QCOMPARE(rows[0].PowerBall, std::optional<int>(26));
    }

    // Box 2 on empty themselves on every visit, box 1 only on a click; Enter walks the boxes.    // Box 2 on
    // empty themselves on every visit, box 1 only on a click; Enter walks the boxes.
    void boxFocusAndEnter() {
        Setup s(ProgramId::Bonusball);
        ClickDate(s.dialog->Calendar, Today);
        QList<QLineEdit*>& box = s.dialog->NumberBoxes;
        QTest::keyClicks(box[0], "5");
        QTest::keyClick(box[0], Qt::Key_Return);
        QCOMPARE(s.Focused(), box[1]);
        QCOMPARE(box[1]->text(), QString());
        QTest::keyClicks(box[1], "12");
        QTest::keyClick(box[1], Qt::Key_Tab);
        QCOMPARE(s.Focused(), box[2]);
        QCOMPARE(box[2]->text(), QString());
        QTest::keyClicks(box[2], "23");
        // Back to box 1 by Shift+Tab twice: box 2 empties on the way, box 1 keeps its text.
        QTest::keyClick(box[2], Qt::Key_Backtab);
        // Box 2 held 12 until this step; arriving backwards counts as a visit just as Tab and
        // Enter do.
        QCOMPARE(box[1]->text(), QString());
        QTest::keyClick(box[1], Qt::Key_Backtab);
        QCOMPARE(s.Focused(), box[0]);
        QCOMPARE(box[0]->text(), QStringLiteral("5"));
        QTest::mouseClick(box[0], Qt::LeftButton);
        QCOMPARE(box[0]->text(), QString());
        QCOMPARE(box[2]->text(), QStringLiteral("23"));
        // The boxes only limit the length.
        QTest::keyClicks(box[0], "a+7");
        // With a maximum length of 2 the 7 is dropped, while the letter and the sign stay. Whether
        // the text is a valid number is judged when the results are entered.
        QCOMPARE(box[0]->text(), QStringLiteral("a+"));

        // Enter in the last box goes to "Enter Results" once it is enabled.
        TypeInto(box[5], "6");
        // A date was accepted at the start, so the button is enabled and can take the focus. Enter
        // only moves there; the empty prompt list shows that it did not press the button as well.
        QTest::keyClick(box[5], Qt::Key_Return);
        QVERIFY(s.dialog->EnterButton->hasFocus());
        QVERIFY(s.services.prompts.shown.isEmpty());
    }

    // Counterpart of the visits above: a focus that comes back with the window's activation is not
    // a visit, or switching to another program and back would wipe the number just typed. Box 4 is
    // used because box 1 would keep its text anyway.
    void returningToTheWindowKeepsTheBox() {
        Setup s(ProgramId::Fiveball);
        ClickDate(s.dialog->Calendar, Today);
        TypeInto(s.dialog->NumberBoxes[3], "17");
        QWidget other;
        ShowActive(&other);
        ShowActive(s.dialog);
        QCOMPARE(s.Focused(), s.dialog->NumberBoxes[3]);
        QCOMPARE(s.dialog->NumberBoxes[3]->text(), QStringLiteral("17"));
    }

    void enterInLastBoxBeforeADate() {
        Setup s(ProgramId::Fourdigit);
        QLineEdit* last = s.dialog->NumberBoxes.last();
        // No date has been clicked, so the button is disabled and there is nowhere for Enter to go
        // on to.
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Return);
        QCOMPARE(s.Focused(), last);
        QVERIFY(s.dialog->isVisible());
        QVERIFY(s.services.prompts.shown.isEmpty());
    }

    void refusedEntries_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("choice"); // objectName of the drawing choice to click, or empty
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus"); // -1: the focus stays on "Enter Results"
        QTest::addColumn<QString>("focusedText");
        // The focus column counts from 0, so box 3 is 2. The messages are compared letter by
        // letter, down to the two spaces after "Ball # 3:" and the one after "Ball # 5:".
        QTest::newRow("bonusball box 3 empty")
            << ProgramId::Bonusball << QStringList{"5", "12", "", "34", "45", "6"} << ""
            << "Ball # 3:  Only Numbers from 1 - 53 are allowed!" << 2 << "";
        // 54 is one past the limit. It stays in view since box 1 does not empty itself on
        // receiving the focus, unlike the later boxes.
        QTest::newRow("bonusball 54 in box 1 stays")
            << ProgramId::Bonusball << QStringList{"54", "12", "23", "34", "45", "6"} << ""
            << "Ball # 1:  Only Numbers from 1 - 53 are allowed!" << 0 << "54";
        QTest::newRow("bonusball 0 in box 5")
            << ProgramId::Bonusball << QStringList{"5", "12", "23", "34", "0", "6"} << ""
            << "Ball # 5: Only Numbers from 1 - 53 are allowed!" << 4 << "";
        // 53 in box 5 is the highest ball allowed and passes, so the complaint is about 43, one
        // past the bonus limit.
        QTest::newRow("bonusball PowerBall 43")
            << ProgramId::Bonusball << QStringList{"5", "12", "23", "34", "53", "43"} << ""
            << "PowerBall: Only PowerBall Numbers from 1 - 42 are allowed!" << 5 << "";
        // Duplicates are compared as numbers, not as text: 7 and 07 count as the same ball. No
        // single box is at fault, so the focus stays on the button.
        QTest::newRow("bonusball 7 and 07")
            << ProgramId::Bonusball << QStringList{"1", "7", "23", "07", "45", "6"} << ""
            << "You entered a duplicate number - please correct the error" << -1 << "";
        // A conversion with QString::toInt() would accept +1 as 1, so a check of the number alone
        // would let this through; a sign has to be refused.
        QTest::newRow("bonusball plus sign")
            << ProgramId::Bonusball << QStringList{"5", "+1", "23", "34", "45", "6"} << ""
            << "Ball # 2:  Only Numbers from 1 - 53 are allowed!" << 1 << "";
        QTest::newRow("sixball 45") << ProgramId::Sixball << QStringList{"1", "2", "3", "4", "5", "45"} << ""
                                    << "Only Numbers from 1 - 44 are allowed!" << 5 << "";
        QTest::newRow("fiveball 36") << ProgramId::Fiveball << QStringList{"1", "2", "36", "4", "5"} << ""
                                     << "Ball 3 Error: Only Numbers from 1 - 35 are allowed!" << 2 << "";
        QTest::newRow("fourdigit letter in box 2")
            << ProgramId::Fourdigit << QStringList{"1", "x", "3", "4"} << "Evening"
            << "Only Numbers from 0 - 9 are allowed!" << 1 << "";
        QTest::newRow("fourdigit no drawing chosen")
            << ProgramId::Fourdigit << QStringList{"1", "2", "3", "4"} << ""
            << "Please choose either Mid-Day or Evening Drawing" << -1 << "";
        QTest::newRow("threedigit no drawing chosen")
            << ProgramId::Threedigit << QStringList{"1", "2", "3"} << ""
            << "Please choose either Mid-Day or Evening Drawing" << -1 << "";
    }
    void refusedEntries() {
        QFETCH(ProgramId, program);
        QFETCH(QStringList, typed);
        QFETCH(QString, choice);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QString, focusedText);
        Setup s(program);
        ClickDate(s.dialog->Calendar, s.DrawingDay());
        s.TypeAll(typed);
        if (!choice.isEmpty())
            QTest::mouseClick(s.dialog->findChild<QRadioButton*>(choice), Qt::LeftButton);
        s.Press();
        QCOMPARE(s.services.prompts.Texts(), QStringList{message});
        QCOMPARE(s.services.prompts.shown.first().Icon, MessageIcon::None);
        // The click itself put the focus on the button; -1 means that the dialog left it there.
        if (focus < 0) {
            QVERIFY(s.dialog->EnterButton->hasFocus());
        } else {
            QCOMPARE(s.Focused(), s.dialog->NumberBoxes[focus]);
            QCOMPARE(s.dialog->NumberBoxes[focus]->text(), focusedText);
        }
        // A refusal comes before anything is written: no row, no signal, and the dialog stays open
        // for a correction.
        QVERIFY(s.folder.Rows().isEmpty());
        QCOMPARE(s.appended->count(), 0);
        QVERIFY(s.dialog->isVisible());
    }

    // Where the dialog itself moves the focus to box 2 on, the box is emptied even when the focus
    // arrives only as the window gets its activation back from the message box.
    void focusAfterAMessageEmptiesTheBox_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("box");
        QTest::newRow("fourdigit letter in box 2")
            << ProgramId::Fourdigit << QStringList{"0", "a", "0", "7"} << "Evening" << 1;
        QTest::newRow("bonusball 99 in box 3")
            << ProgramId::Bonusball << QStringList{"5", "12", "99", "34", "45", "6"} << "" << 2;
        QTest::newRow("bonusball PowerBall 43")
            << ProgramId::Bonusball << QStringList{"5", "12", "23", "34", "45", "43"} << "" << 5;
    }
    void focusAfterAMessageEmptiesTheBox() {
        QFETCH(ProgramId, program);
        QFETCH(QStringList, typed);
        QFETCH(QString, choice);
        QFETCH(int, box);
        ModalPrompts prompts;
        Setup s(program, &prompts);
        ClickDate(s.dialog->Calendar, s.DrawingDay());
        s.TypeAll(typed);
        if (!choice.isEmpty())
            QTest::mouseClick(s.dialog->findChild<QRadioButton*>(choice), Qt::LeftButton);
        s.Press();
        QCOMPARE(prompts.shown.size(), 1);
        // Stands for the window system giving the activation back; the dialog's earlier move of
        // the focus turns into a focus event only here. That event carries the window's activation
        // as its reason, just like a plain return to the window, yet this time the box has to be
        // emptied.
        ShowActive(s.dialog);
        QCOMPARE(s.Focused(), s.dialog->NumberBoxes[box]);
        QCOMPARE(s.dialog->NumberBoxes[box]->text(), QString());
    }

    // Right after Yes the activation may not be back yet; Enter still leads into an empty box 2.
    void enterAfterYesLeadsIntoAnEmptyBox() {
        ModalPrompts prompts;
        prompts.yesNoAnswers = {Answer::Yes};
        Setup s(ProgramId::Fiveball, &prompts);
        ClickDate(s.dialog->Calendar, Today);
        s.TypeAll({"1", "2", "3", "4", "5"});
        s.Press();
        QCOMPARE(prompts.shown.size(), 1);
        // The dialog is still inactive here, as nothing has given the activation back. The keys
        // are therefore sent straight to box 1, and box 2 has to be emptied without waiting for a
        // focus event.
        QTest::keyClicks(s.dialog->NumberBoxes[0], "9");
        QTest::keyClick(s.dialog->NumberBoxes[0], Qt::Key_Return);
        QCOMPARE(s.dialog->NumberBoxes[1]->text(), QString());
        QCOMPARE(s.dialog->NumberBoxes[2]->text(), QStringLiteral("?"));
    }

    void append_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QList<int>>("balls");
        QTest::addColumn<int>("powerBall"); // -1: none
        QTest::addColumn<QString>("strNum");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("backup");
        const QDate saturday(2005, 8, 27), friday(2005, 8, 26), sunday(2005, 8, 28);
        // 05 keeps its zero in the sentence but is stored as 5. 53 and 42 are the highest numbers
        // allowed.
        QTest::newRow("bonusball") << ProgramId::Bonusball << saturday
                                   << QStringList{"05", "12", "23", "34", "53", "42"} << ""
                                   << "The drawing of 05-12-23-34-53 PB-42  for 8/27/2005 has been added"
                                   << QList<int>{5, 12, 23, 34, 53} << 42 << ""
                                   << "" << true;
        // The bonus number is left out of the check for duplicates, so 6 may appear twice.
        QTest::newRow("bonusball PowerBall equal to box 1")
            << ProgramId::Bonusball << Today << QStringList{"6", "12", "23", "34", "45", "6"} << ""
            << "The drawing of 6-12-23-34-45 PB-6  for 8/31/2005 has been added"
            << QList<int>{6, 12, 23, 34, 45} << 6 << ""
            << "" << true;
        QTest::newRow("sixball") << ProgramId::Sixball << friday << QStringList{"1", "2", "3", "4", "5", "44"}
                                 << ""
                                 << "The drawing of 1-2-3-4-5-44 for 8/26/2005 has been added"
                                 << QList<int>{1, 2, 3, 4, 5, 44} << -1 << ""
                                 << "" << true;
        // The numbers are stored in the order typed, not sorted. The last column is false:
        // entering a drawing for this game makes no backup.
        QTest::newRow("fiveball") << ProgramId::Fiveball << sunday << QStringList{"35", "1", "7", "20", "3"}
                                  << ""
                                  << "The drawing of: 35-1-7-20-3 for 8/28/2005 has been added"
                                  << QList<int>{35, 1, 7, 20, 3} << -1 << ""
                                  << "" << false;
        // Digits may repeat here, unlike balls. StrNum holds them as text, so 0007 keeps its
        // leading zeros.
        QTest::newRow("fourdigit Evening")
            << ProgramId::Fourdigit << Today << QStringList{"0", "0", "0", "7"} << "Evening"
            << "The Evening drawing of 0007 for 8/31/2005 has been added" << QList<int>{0, 0, 0, 7} << -1
            << "0007"
            << "Evening" << false;
        QTest::newRow("threedigit Mid-Day")
            << ProgramId::Threedigit << sunday << QStringList{"0", "4", "7"} << "midday"
            << "The MidDay drawing of 047 for 8/28/2005 has been added" << QList<int>{0, 4, 7} << -1 << "047"
            << "MidDay" << false;
    }
    void append() {
        QFETCH(ProgramId, program);
        QFETCH(QDate, date);
        QFETCH(QStringList, typed);
        QFETCH(QString, choice);
        QFETCH(QString, sentence);
        QFETCH(QList<int>, balls);
        QFETCH(int, powerBall);
        QFETCH(QString, strNum);
        QFETCH(QString, instance);
        QFETCH(bool, backup);
        Setup s(program);
        // One answer for each press below: Yes keeps the dialog open for a second round, No closes
        // it.
        s.services.prompts.yesNoAnswers = {Answer::Yes, Answer::No};
        ClickDate(s.dialog->Calendar, date);
        s.TypeAll(typed);
        if (!choice.isEmpty())
            QTest::mouseClick(s.dialog->findChild<QRadioButton*>(choice), Qt::LeftButton);
        s.Press();

        QCOMPARE(s.services.prompts.shown.size(), 1);
        QCOMPARE(s.services.prompts.shown[0].Kind, QStringLiteral("yesno"));
        QCOMPARE(s.services.prompts.shown[0].Text, sentence + Another);
        QCOMPARE(s.services.prompts.shown[0].Icon, MessageIcon::None);
        QCOMPARE(s.appended->count(), 1);
        QCOMPARE(s.folder.HasBackup(), backup);
        QList<Drawing> rows = s.folder.Rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].GameDate, date);
        // Checks six places for balls; those past the game's count must be unset rather than 0.
        // For a three-digit game that is places 3 to 5.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(rows[0].Ball[i], i < balls.size() ? std::optional<int>(balls[i]) : std::nullopt);
        QCOMPARE(rows[0].PowerBall, powerBall < 0 ? std::nullopt : std::optional<int>(powerBall));
        QCOMPARE(rows[0].StrNum, strNum);
        QCOMPARE(rows[0].Instance, instance);

        // Yes: fresh boxes, the date and the choice stay for the next drawing.
        QStringList fresh(typed.size(), QStringLiteral("?"));
        // For five balls this expects an empty first box and four question marks: Yes resets the
        // row and puts the focus into box 1, which is emptied.
        fresh[0] = QString();
        QCOMPARE(s.Boxes(), fresh);
        QCOMPARE(s.Focused(), s.dialog->NumberBoxes.first());
        QCOMPARE(s.dialog->DateLabel->text(), DateText(date));
        QVERIFY(s.dialog->EnterButton->isEnabled());
        if (!choice.isEmpty())
            QVERIFY(s.dialog->findChild<QRadioButton*>(choice)->isChecked());

        // The same drawing again is a second row; No closes the dialog.
        s.TypeAll(typed);
        s.Press();
        QCOMPARE(s.appended->count(), 2);
        rows = s.folder.Rows();
        QCOMPARE(rows.size(), 2);
        // Two equal rows: the dialog does not turn away a drawing that is already stored.
        QCOMPARE(rows[1], rows[0]);
        FlushDeletes();
        QVERIFY(s.dialog.isNull());
    }

    // The drawing went in but its backup copy could not follow: the player hears that first, with
    // where the previous copy is, then the usual question.
    void backupThatCannotFollowIsTold() {
        Setup s(ProgramId::Bonusball);
        // Adding a first row leaves a backup behind, as the check below shows; that copy is then
        // the one which can't be replaced.
        s.folder.Add(BallDrawing(QDate(2005, 8, 24), {1, 2, 3, 4, 5}, 6));
        const QString backup = s.folder.Dir().filePath("Powerball.bak");
        QVERIFY(QFile::exists(backup));
        // Declared after the Setup, so it goes out of scope first, while the folder still exists.
        const UnreplaceableFile pinned(backup);
        if (!pinned.Active())
            QSKIP("files cannot be made immutable here");
        s.services.prompts.yesNoAnswers = {Answer::No};
        ClickDate(s.dialog->Calendar, QDate(2005, 8, 27));
        s.TypeAll({"05", "12", "23", "34", "53", "42"});
        s.Press();

        QCOMPARE(s.services.prompts.shown.size(), 2);
        QCOMPARE(s.services.prompts.shown[0].Kind, QStringLiteral("message"));
        QCOMPARE(s.services.prompts.shown[0].Icon, MessageIcon::Warning);
        const QString note = s.services.prompts.shown[0].Text;
        QVERIFY2(note.startsWith(
                     "The drawing was stored, but the backup copy \"Powerball.bak\" could not be replaced"),
                 qPrintable(note));
        QVERIFY2(note.contains("The previous backup copy is still \"Powerball.bak\""), qPrintable(note));
        QCOMPARE(s.services.prompts.shown[1].Kind, QStringLiteral("yesno"));
        QCOMPARE(s.services.prompts.shown[1].Text,
                 "The drawing of 05-12-23-34-53 PB-42  for 8/27/2005 has been added" + Another);
        // The missing backup does not undo the entry: the signal is sent and the store holds the
        // earlier row and the new one.
        QCOMPARE(s.appended->count(), 1);
        QCOMPARE(s.folder.Rows().size(), 2);
    }

    // Another program holds the store while a drawing is entered. The append runs on the window's
    // store worker: the window's thread goes on (its timer fires throughout the wait), the drawing
    // goes in once when the lock is let go within the busy limit, and not at all past it, with a
    // plain message and a dialog that takes the next try.
    void appendWaitsForABusyStoreWithoutFreezing_data() {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("waitedFor");
        QTest::newRow("let go after 1.5 s of the 2 s limit") << 1500 << true;
        QTest::newRow("held past the limit") << 3500 << false;
    }
    void appendWaitsForABusyStoreWithoutFreezing() {
        QFETCH(int, holdMs);
        QFETCH(bool, waitedFor);
        // Declared before the Setup, so the host and its worker outlive the dialog that uses them.
        QWidget host;
        new StoreWorker(&host);
        Setup s(ProgramId::Bonusball, nullptr, Today, &host);
        // Goes in before the lock is taken. It leaves one row, so 2 below means the new drawing
        // was stored and 1 that it was not.
        s.folder.Add(BallDrawing(QDate(2005, 8, 24), {1, 2, 3, 4, 5}, 6));
        s.services.prompts.yesNoAnswers = {Answer::No};
        ClickDate(s.dialog->Calendar, QDate(2005, 8, 27));
        s.TypeAll({"05", "12", "23", "34", "53", "42"});

        StoreLockHolder holder(s.folder.StorePath(), holdMs);
        QVERIFY(holder.Locked());
        const int ticks = TimerTicksDuring([&] { s.Press(); });
        qInfo("%d ticks of 50 ms while the store was held %d ms", ticks, holdMs);
        // A wait of about 1.5 s has room for some 30 ticks of 50 ms, and a blocked thread would
        // give almost none; asking for 10 leaves room for a slow machine.
        QVERIFY2(ticks >= 10, qPrintable(QStringLiteral("%1 ticks during the wait").arg(ticks)));
        if (waitedFor) {
            QCOMPARE(s.appended->count(), 1);
            QCOMPARE(s.folder.Rows().size(), 2);
            return;
        }
        QCOMPARE(s.appended->count(), 0);
        QCOMPARE(s.folder.Rows().size(), 1);
        QVERIFY(!s.services.prompts.shown.isEmpty());
        QVERIFY2(s.services.prompts.shown[0].Text.contains("another program is using the drawing history"),
                 qPrintable(s.services.prompts.shown[0].Text));
        // Once the other program has let go, the same entry goes in, once.
        holder.Join();
        s.services.prompts.shown.clear();
        s.Press();
        // Still 1 after the second press: the try that failed was given up for good and did not go
        // in later by itself.
        QCOMPARE(s.appended->count(), 1);
        QCOMPARE(s.folder.Rows().size(), 2);
    }

    // The date stored is the accepted one, not where a refused click or the keyboard left the calendar.
    void storesTheAcceptedDate() {
        Setup s(ProgramId::Bonusball);
        const QDate wednesday(2005, 8, 24);
        ClickDate(s.dialog->Calendar, wednesday);
        s.TypeAll({"1", "2", "3", "4", "5", "6"});
        ClickDate(s.dialog->Calendar, QDate(2005, 8, 25));       // a Thursday: refused
        s.dialog->Calendar->setSelectedDate(QDate(2005, 8, 20)); // moved by keyboard: no click
        QCOMPARE(s.dialog->DateLabel->text(), DateText(wednesday));
        QVERIFY(s.dialog->EnterButton->isEnabled());
        // By now the calendar has 8/20 selected, so a dialog that read the selection on pressing
        // would store the wrong day.
        s.Press();
        QCOMPARE(s.services.prompts.Texts().first(), PowerballWeekday);
        QVERIFY(s.services.prompts.LastText().contains(QStringLiteral(" for 8/24/2005 has been added")));
        const QList<Drawing> rows = s.folder.Rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].GameDate, wednesday);
    }

    // Moving over the days with the keys accepts nothing; Enter picks the day like a click.
    void keyboardPicksADate() {
        Setup s(ProgramId::Fiveball);
        auto* days = s.dialog->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        days->setFocus();
        QTest::keyClick(days, Qt::Key_Left);
        QCOMPARE(s.dialog->Calendar->selectedDate(), Today.addDays(-1));
        QVERIFY(!s.dialog->EnterButton->isEnabled());
        QCOMPARE(s.dialog->DateLabel->text(), QString());
        // Return takes the day the arrow key moved to, 8/30/2005, which is a drawing day for this
        // game.
        QTest::keyClick(days, Qt::Key_Return);
        QCOMPARE(s.dialog->DateLabel->text(), DateText(Today.addDays(-1)));
        QVERIFY(s.dialog->EnterButton->isEnabled());
        QCOMPARE(s.Focused(), s.dialog->NumberBoxes.first());
    }

    void storeThatCannotBeWritten_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<QString>("fault"); // "read-only", "missing" or "backup"
        QTest::newRow("bonusball read-only") << ProgramId::Bonusball << "read-only";
        QTest::newRow("fourdigit read-only") << ProgramId::Fourdigit << "read-only";
        QTest::newRow("sixball missing") << ProgramId::Sixball << "missing";
        QTest::newRow("sixball backup cannot be made") << ProgramId::Sixball << "backup";
    }
    void storeThatCannotBeWritten() {
        QFETCH(ProgramId, program);
        QFETCH(QString, fault);
        Setup s(program);
        QString named = s.game.StoreFileName(); // the file the message must name
        if (fault == QLatin1String("missing")) {
            QVERIFY(QFile::remove(s.folder.StorePath()));
        } else if (fault == QLatin1String("backup")) {
            // A folder where the backup belongs: the copy can never be put in place.
            named = s.game.BackupFile;
            // The subfolder keeps the folder from being empty, so it can't be removed or replaced
            // as simply as an empty one.
            QVERIFY(s.folder.Dir().mkpath(named + QStringLiteral("/inside")));
        } else {
            s.folder.MakeReadOnly();
        }
        const QStringList typed = s.game.IsDigitGame() ? QStringList{"1", "2", "3", "4"}
                                                       : QStringList{"1", "2", "3", "4", "5", "6"};
        ClickDate(s.dialog->Calendar, s.DrawingDay());
        s.TypeAll(typed);
        if (s.game.IsDigitGame())
            QTest::mouseClick(s.dialog->EveningChoice, Qt::LeftButton);
        s.Press();

        QCOMPARE(s.services.prompts.shown.size(), 1);
        QCOMPARE(s.services.prompts.shown[0].Kind, QStringLiteral("message"));
        // The store words the reason; it names the file so the player knows which one to look at.
        QVERIFY2(s.services.prompts.shown[0].Text.contains(named),
                 qPrintable(s.services.prompts.shown[0].Text));
        QCOMPARE(s.services.prompts.shown[0].Icon, MessageIcon::Warning);
        QCOMPARE(s.appended->count(), 0);
        QVERIFY(s.dialog->isVisible());
        // The numbers typed stay, so the player can try again without typing them anew.
        QCOMPARE(s.Boxes(), typed);
        QVERIFY(s.dialog->EnterButton->isEnabled());
        // Rows are not read when the file was removed; the point there is that the failed entry
        // has not made a new, empty store.
        if (fault == QLatin1String("missing"))
            QVERIFY(!QFile::exists(s.folder.StorePath()));
        else
            QVERIFY(s.folder.Rows().isEmpty());
    }

    void cancelAndCloseBoxStoreNothing() {
        // A fresh dialog for each way of closing. All the numbers are typed first, so there was
        // something that could have been stored or asked about.
        for (bool closeBox : {false, true}) {
            Setup s(ProgramId::Fiveball);
            ClickDate(s.dialog->Calendar, Today);
            s.TypeAll({"1", "2", "3", "4", "5"});
            if (closeBox)
                QVERIFY(s.dialog->close());
            else
                QTest::mouseClick(s.dialog->Cancel, Qt::LeftButton);
            FlushDeletes();
            QVERIFY(s.dialog.isNull());
            QVERIFY(s.folder.Rows().isEmpty());
            QVERIFY(s.services.prompts.shown.isEmpty());
        }
    }
};

QTEST_MAIN(EnterResultsTests)
#include "tst_enterresults.moc"
