/*
 * Drives the digit-game part of the main window with simulated clicks and keys, then compares what
 * the user would see: list lines, digit boxes, status panels, prompts and printed pages. History
 * builds a known set of drawings, Window seeds a store with them under a fixed today, and each
 * test works on its own Window, so nothing carries over between tests. History is the first button
 * pressed in each test, since it reads the store that the other views draw on. Prompts and
 * printing go through fake services: a test queues its answers before the click that uses them and
 * reads the recorded texts and documents afterwards.
 */
#include "mainwindow/digitcommands.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/statuspanels.h"
#include "mainwindow/viewdetails.h"
#include "programs/definitions.h"
#include "store/historystore.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tests/support/seedstore.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace numora;
using numora::testing::DigitDrawing;
using numora::testing::FakeServices;
using numora::testing::MainWindowFixture;
using numora::testing::SeedStore;

namespace {

// 120 drawings: 0042 three times (the most), 1234 twice (365 and 366 days before today), the
// rest once each, 200 to 314 days before the fake today, 31 August 2005. 000 is never drawn.
QList<Drawing> History(int digits) {
    // The same date is handed to the fixture as its today, so every "days before" offset here
    // stays in step with the window's own idea of the past year.
    const QDate today(2005, 8, 31);
    QList<Drawing> rows;
    // The step of 7 keeps the 115 numbers distinct and of the right width without padding: 5000 to
    // 5798 for four digits, 100 to 898 for three. Neither run meets 0042, 1234, 042 or 123, so the
    // win counts of those stay exactly as added below.
    for (int i = 0; i < 115; ++i)
        rows << DigitDrawing(today.addDays(-200 - i), QString::number((digits == 4 ? 5000 : 100) + i * 7));
    const QString fortyTwo = digits == 4 ? "0042" : "042";
    const QString other = digits == 4 ? "1234" : "123";
    // The explicit "Evening" rows give the tests both draw times to tell apart; a row without that
    // argument shows up as MidDay in the details window.
    rows << DigitDrawing(QDate(2003, 5, 1), fortyTwo) << DigitDrawing(QDate(2003, 5, 2), fortyTwo, "Evening")
         << DigitDrawing(today.addDays(-366), other) << DigitDrawing(today.addDays(-365), other, "Evening")
         << DigitDrawing(today, fortyTwo);
    return rows;
}

// One seeded window with helpers that act as a user would. The base fixture is constructed first,
// so window already exists when panel is taken from it. The panel pointer is borrowed and must not
// be deleted here.
struct Window : MainWindowFixture {
    DigitPanel* panel = nullptr;

    Window(const GameDefinition& game, const QList<Drawing>& rows)
        : MainWindowFixture(numora::testing::ProfileOf(game), {rows, QDate(2005, 8, 31)}),
          panel(window->Digit()) {
        // A store that was not written would make every later comparison meaningless, so the run
        // is aborted instead of going on with failing checks.
        if (!ok)
            qFatal("The fixture store could not be written");
    }
    QStringList Lines() const {
        QStringList lines;
        for (int i = 0; i < panel->NumberList->count(); ++i)
            lines << panel->NumberList->item(i)->text();
        return lines;
    }
    // Gives one entry per digit box, an empty string for a blank box, so a test can check both how
    // many boxes there are and whether they are filled.
    QStringList Boxes() const {
        QStringList boxes;
        for (const BallLabel* box : panel->DigitBoxes)
            boxes << box->text();
        return boxes;
    }
    // Requires the button to be enabled, so each use also checks that the command is available at
    // that point. On failure QVERIFY marks the test failed but returns only from this helper; the
    // calling test carries on.
    void Click(QPushButton* button) {
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The row must exist in the list. Making it current can scroll the list, so its rectangle is
    // taken only afterwards. That rectangle is in viewport coordinates, which is why the events go
    // to the viewport and not to the list itself.
    void DoubleClickLine(int row) {
        QListWidget* list = panel->NumberList;
        list->setCurrentRow(row);
        const QRect rect = list->visualItemRect(list->item(row));
        // An item view takes a double-click only on the item its last press went to.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, rect.center());
        // Completes the first click, so the double-click arrives in the order a real mouse would
        // send it: press, release, double-click.
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Looks the window up afresh on each call and gives null when no details have been opened or
    // when the last details window has been destroyed.
    ViewDetails* Details() const { return window->findChild<ViewDetails*>(); }
    // Appends a drawing as the entry dialog does, tells the window, and presses History.
    void AppendAndReload(const Drawing& drawing) {
        // A separate store object on the same directory, so the window cannot learn of the new row
        // from its own data. The signal has to come after the append and before the press, because
        // without it History shows what was read earlier.
        HistoryStore store(window->Game(), QDir(dir.path()));
        QCOMPARE(store.Open(), StoreOpening::Opened);
        QVERIFY(store.Append(drawing).Ok());
        emit window->DrawingAppended();
        Click(panel->History);
    }
};

// Play 3's 000, later than every stored drawing of the fixtures.
Drawing ThreeZeroes() {
    return DigitDrawing(QDate(2005, 8, 31), "000", "Evening");
}

} // namespace

// Qt Test runs each private slot as a test and calls it once per row of the slot with the same
// name plus _data, where there is one. Q_OBJECT in a .cpp file needs the .moc include at the end
// of that file, or the slots are not found at link time.
class DigitWindowTests : public QObject {
    Q_OBJECT

private slots:
    void historyThenDetails_data();
    void historyThenDetails();
    void detailsWindowIsReusedAndEnterOpensItToo();
    void secondPressShowsWithoutReading();
    void nothingElseRunsDuringTheLoad();
    void emptyStoreKeepsCommandsOff();
    void unusableRowsAreSkippedAndReported();
    void checkNumberAsksUntilAccepted_data();
    void checkNumberAsksUntilAccepted();
    void checkNumberCancelled();
    void pastYearNewestFirstAndAfterAnAppend();
    void overdueNeverLinesAndPrintEntry();
    void printTopFifty_data();
    void printTopFifty();
    void neverWonPageFollowsAReload();
    void fourdigitColumnsUnderTheirHeadings();
};

void DigitWindowTests::historyThenDetails_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("Play 4") << "Play 4";
    QTest::newRow("Play 3") << "Play 3";
}

void DigitWindowTests::historyThenDetails() {
    QFETCH(QString, program);
    const bool four = program == "Play 4";
    const GameDefinition& game = four ? FourdigitDefinition() : ThreedigitDefinition();
    // BallCount doubles as the digit count, 4 or 3, so the seeded numbers always match the width
    // of the game under test.
    Window w(game, History(game.BallCount));
    w.Click(w.panel->History);

    const QStringList lines = w.Lines();
    // The list holds three parts: 100 top numbers in rows 0 to 99, three separating lines in rows
    // 100 to 102, and ten more lines from row 103 on.
    QCOMPARE(lines.size(), 100 + 3 + 10);
    QCOMPARE(lines[0], four ? QString(" 0042         3      8/31/2005")
                            : QString("  042                        3                      8/31/2005"));
    QCOMPARE(w.panel->Games->text(), QString("History Games: 120"));
    QCOMPARE(w.window->windowTitle(), four ? QString("Play 4 / Mid-Day 4 - Results thru 8/31/2005")
                                           : QString("CT Pick 3 - Results thru 8/31/2005"));
    QCOMPARE(w.window->Status->PanelText(1), QString("First Game in History: 5/1/2003 "));
    QCOMPARE(w.window->Status->PanelText(3), QString("Last Game in History: 8/31/2005 "));
    QCOMPARE(w.panel->Headline->text(), QString("Top Past Individual Numbers"));
    QCOMPARE(w.panel->Instruction->text(),
             four ? QString("Sorted list of Top Straight Wins") : QString("Top Previous Straight Wins"));
    QCOMPARE(w.Boxes().size(), game.BallCount);
    // No box may be blank in this view. Past Year and Overdue blank them all, so this tells the
    // views apart.
    QVERIFY(!w.Boxes().contains(QString()));
    QVERIFY(w.panel->SortProgress->isHidden());
    QVERIFY(w.panel->SortProgress->value() > 0); // the long sort moved it while it was shown
    // History goes off once its own view is showing. Another view, a cancelled number check or an
    // announced append turns it on again, which later tests rely on when they press it a second
    // time.
    QVERIFY(!w.panel->History->isEnabled());
    QVERIFY(w.panel->CheckEntry->isEnabled());
    QVERIFY(w.panel->QuickPick->isEnabled());
    QVERIFY(w.panel->StartButton->isEnabled());
    QCOMPARE(w.window->PrintAction->isEnabled(), four); // Play 3 prints once its overdue list exists
    if (four)
        QVERIFY(w.panel->PastYearButton->isEnabled());
    else
        QVERIFY(w.panel->Overdue->isEnabled());

    w.DoubleClickLine(0);
    ViewDetails* details = w.Details();
    QVERIFY(details);
    QVERIFY(details->isVisible());
    QCOMPARE(details->windowTitle(), QString("View Details"));
    const QString number = four ? "0042" : "042";
    QCOMPARE(details->TitleLabel->text(), "Winning History Details for: " + number);
    // The three 042 or 0042 drawings come oldest first: 5/1/2003 midday, 5/2/2003 evening,
    // 8/31/2005. This is the opposite order to the Past Year list.
    QCOMPARE(details->DrawingList->topLevelItemCount(), 3);
    const QTreeWidgetItem* first = details->DrawingList->topLevelItem(0);
    QCOMPARE((QStringList{first->text(0), first->text(1), first->text(2)}),
             (QStringList{number, "5/1/2003", "MidDay"}));
    QCOMPARE(details->DrawingList->topLevelItem(1)->text(2), QString("Evening"));
    QCOMPARE(details->DrawingList->topLevelItem(2)->text(1), QString("8/31/2005"));

    // The heading line between the lists asks for nothing.
    w.DoubleClickLine(101);
    QCOMPARE(w.services.prompts.shown.size(), 0);
    QCOMPARE(details->TitleLabel->text(), "Winning History Details for: " + number);
}

void DigitWindowTests::detailsWindowIsReusedAndEnterOpensItToo() {
    Window w(FourdigitDefinition(), History(4));
    w.Click(w.panel->History);
    w.DoubleClickLine(0);
    // QPointer turns null by itself when the window is destroyed, which is what the check after
    // closing depends on. A plain pointer would dangle there.
    QPointer<ViewDetails> details = w.Details();
    QVERIFY(details);
    const int line1234 = w.Lines().indexOf(QRegularExpression("^ 1234 .*"));
    // Above 0 rules out two cases at once: -1 for no such line, and row 0, whose details are
    // already open and would prove nothing.
    QVERIFY(line1234 > 0);
    w.panel->NumberList->setCurrentRow(line1234);
    // The Return key is delivered to the list, so the list gets the focus and the 1234 row is made
    // current before the key is sent.
    w.panel->NumberList->setFocus();
    QTest::keyClick(w.panel->NumberList, Qt::Key_Return);
    // Still one window: the Return key refilled the existing one with the two 1234 drawings
    // instead of opening another.
    QCOMPARE(w.window->findChildren<ViewDetails*>().size(), 1);
    QCOMPARE(details->TitleLabel->text(), QString("Winning History Details for: 1234"));
    QCOMPARE(details->DrawingList->topLevelItemCount(), 2);
    QTest::keyClick(w.panel->NumberList, Qt::Key_A); // any other key does nothing
    QCOMPARE(details->DrawingList->topLevelItemCount(), 2);

    QTest::mouseClick(details->CloseButton, Qt::LeftButton);
    // The destruction may wait for the event loop, so this keeps processing events until the
    // pointer is null or the timeout passes. A plain QVERIFY could look too early.
    QTRY_VERIFY(details.isNull()); // closing destroys it; the next request builds a new one
    w.DoubleClickLine(0);
    QVERIFY(w.Details());
    QCOMPARE(w.Details()->DrawingList->topLevelItemCount(), 3);
}

void DigitWindowTests::secondPressShowsWithoutReading() {
    Window w(FourdigitDefinition(), History(4));
    w.Click(w.panel->History);
    const QStringList first = w.Lines();
    // A drawing written behind the window's back is not read until an append is announced.
    HistoryStore store(FourdigitDefinition(), QDir(w.dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);
    QVERIFY(store.Append(DigitDrawing(QDate(2005, 8, 31), "0042", "Evening")).Ok());
    // History is disabled while its view shows, so it needs some other command to bring it back.
    // The cancelled number check does that without an append being announced, leaving the stored
    // extra row unread.
    w.Click(w.panel->CheckEntry); // cancelled: History comes back
    w.Click(w.panel->History);
    QCOMPARE(w.Lines(), first);

    emit w.window->DrawingAppended();
    QVERIFY(w.panel->History->isEnabled());
    w.Click(w.panel->History);
    // The announced append makes the next press read the store: 120 seeded drawings plus the one
    // added give 121, and 0042 rises from 3 wins to 4.
    QCOMPARE(w.panel->Games->text(), QString("History Games: 121"));
    QCOMPARE(w.Lines()[0], QString(" 0042         4      8/31/2005"));
}

void DigitWindowTests::nothingElseRunsDuringTheLoad() {
    Window w(FourdigitDefinition(), History(4));
    DigitCommands* commands = w.window->findChild<DigitCommands*>();
    QVERIFY(commands);
    // The window's events go on while the store is read and the lists sorted (it repaints, its
    // timers fire), but no command runs inside the load: the gate is held, a second History press
    // is turned away, and the load ends complete.
    bool ran = false;
    bool gateHeld = false;
    // The store is held for a moment, so the load is still going when the events run, however
    // fast the machine reads.
    testing::RawConnection other(HistoryStore(FourdigitDefinition(), QDir(w.dir.path())).FilePath());
    QVERIFY(other.Exec("BEGIN EXCLUSIVE").isEmpty());
    // Ends the hold after 300 ms. The load runs inside the click on the same thread, so this timer
    // can fire only because the load lets events through; if it did not, the lock would not be
    // released during it.
    QTimer::singleShot(300, w.window.get(), [&] { other.Exec("COMMIT"); });
    // Due at once, so it fires at the first chance the load gives, well before the lock is
    // released. It records that the gate is held and then tries a second History press from inside
    // the load.
    QTimer::singleShot(0, w.window.get(), [&] {
        ran = true;
        gateHeld = w.window->Gate().Busy();
        w.panel->History->click();
    });
    w.Click(w.panel->History);
    // Nothing waits between the click and these checks: the load has to be finished, and the gate
    // free again, by the time the click returns.
    QVERIFY(ran);
    QVERIFY(gateHeld);
    QVERIFY(commands->State().HistoryLoaded);
    QVERIFY(!w.window->Gate().Busy());
    QCOMPARE(w.panel->Games->text(), QString("History Games: 120"));
}

void DigitWindowTests::emptyStoreKeepsCommandsOff() {
    Window w(FourdigitDefinition(), {});
    w.Click(w.panel->History);
    QCOMPARE(w.services.prompts.LastText(),
             QString("The drawing history is empty. Use File > Import History... to read a history "
                     "file, or Enter Results to add the drawings one by one."));
    // History stays on here, unlike after a successful load, so the user can press it again once
    // drawings have been added.
    QVERIFY(w.panel->History->isEnabled());
    QVERIFY(!w.panel->CheckEntry->isEnabled());
    QVERIFY(!w.panel->PastYearButton->isEnabled());
    QVERIFY(!w.window->PrintAction->isEnabled());
    // The title has no "Results thru" part, as there is no last drawing to name.
    QCOMPARE(w.window->windowTitle(), QString("CT Play 4 / Mid-Day 4"));
}

void DigitWindowTests::unusableRowsAreSkippedAndReported() {
    QList<Drawing> rows = History(3);
    Drawing missing = DigitDrawing(QDate(2004, 1, 1), "555");
    // One row for each kind of bad digit: a ball with no value, and a ball of 12, which is outside
    // 0 to 9. The store then holds 122 rows, of which 120 are counted and 2 reported.
    missing.Ball[1].reset();
    Drawing tooBig = DigitDrawing(QDate(2004, 1, 2), "555");
    tooBig.Ball[2] = 12;
    rows << missing << tooBig;
    Window w(ThreedigitDefinition(), rows);
    w.Click(w.panel->History);
    QCOMPARE(w.panel->Games->text(), QString("History Games: 120"));
    QCOMPARE(w.services.prompts.LastText(),
             QString("2 stored drawings were left out of the history: their date is missing, or one of their "
                     "digits is missing or not a digit from 0 to 9."));
    QVERIFY(w.panel->CheckEntry->isEnabled());
}

void DigitWindowTests::checkNumberAsksUntilAccepted_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("line");
    // Three wrong answers before the right one. "123" is a digit short, "abc" is no number and
    // gets its own message, and "-123" has four characters yet still gets the range message.
    // Leading zeroes count: 0042 fills the boxes as 0, 0, 4, 2.
    QTest::newRow("Play 4") << "Play 4" << QStringList{"123", "abc", "-123", "0042"}
                            << QStringList{"Please enter a number between 0000 and 9999",
                                           "Only valid numbers can be checked!",
                                           "Please enter a number between 0000 and 9999"}
                            << QStringList{"0", "0", "4", "2"} << " 0042         3         8/31/2005";
    // "99" is refused where "099" is accepted, so the width matters and not just the value. 099 is
    // not among the seeded numbers, which gives the 0 wins and "Never" line.
    QTest::newRow("Play 3") << "Play 3" << QStringList{"99", "099"}
                            << QStringList{"Please enter a number between 000 and 999"}
                            << QStringList{"0", "9", "9"}
                            << "  099                        0                        Never";
}

void DigitWindowTests::checkNumberAsksUntilAccepted() {
    QFETCH(QString, program);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, boxes);
    QFETCH(QString, line);
    const GameDefinition& game = program == "Play 4" ? FourdigitDefinition() : ThreedigitDefinition();
    Window w(game, History(game.BallCount));
    w.Click(w.panel->History);
    // All answers are queued before the click, because the whole cycle of asking, refusing and
    // asking again runs inside it.
    for (const QString& answer : answers)
        w.services.prompts.inputAnswers.push_back(answer);
    w.Click(w.panel->CheckEntry);

    QStringList shownMessages;
    // The record mixes the input boxes with the messages, so only the messages are picked out
    // here. Its first entry is the input box, whose wording differs between the games by a
    // question mark.
    for (const auto& shown : w.services.prompts.shown) {
        if (shown.Kind == "message")
            shownMessages << shown.Text;
    }
    QCOMPARE(shownMessages, messages);
    // One box per answer shows that each refusal asked again and that the accepted answer ended
    // the asking.
    QCOMPARE(w.services.prompts.inputTitles.size(), answers.size());
    QCOMPARE(w.services.prompts.inputTitles.first(), QString("Check to see if Number has won"));
    QCOMPARE(w.services.prompts.shown.first().Text, program == "Play 4"
                                                        ? QString("Enter the number you'd like to check")
                                                        : QString("Enter the number you'd like to check?"));
    QCOMPARE(w.Boxes(), boxes);
    QCOMPARE(w.panel->Headline->text(), QString("Number You Are Checking"));
    QCOMPARE(w.panel->Instruction->text(), "Winning History Data for " + answers.last());
    // The answer replaces the whole list with two rows, the second a single space.
    QCOMPARE(w.Lines(), (QStringList{line, " "}));
    QVERIFY(w.panel->History->isEnabled());

    // The answer line opens the details of its number, or says it never won.
    w.DoubleClickLine(0);
    if (line.endsWith("Never"))
        QCOMPARE(w.services.prompts.LastText(), QString("No history info - that number has never won "));
    else
        QCOMPARE(w.Details()->TitleLabel->text(), "Winning History Details for: " + answers.last());
}

void DigitWindowTests::checkNumberCancelled() {
    Window w(FourdigitDefinition(), History(4));
    w.Click(w.panel->History);
    const QStringList before = w.Lines();
    w.Click(w.panel->CheckEntry); // the empty queue answers as a cancelled box
    QCOMPARE(w.Lines(), before);
    QVERIFY(w.panel->History->isEnabled());
    // The one recorded prompt is the input box itself: cancelling brings no message and leaves the
    // list as it was.
    QCOMPARE(w.services.prompts.shown.size(), 1);
}

void DigitWindowTests::pastYearNewestFirstAndAfterAnAppend() {
    Window w(FourdigitDefinition(), History(4));
    w.Click(w.panel->History);
    w.Click(w.panel->PastYearButton);
    // 365 days before today is in, 366 out; 200..314 days before are the single drawings.
    const QStringList lines = w.Lines();
    // One line per drawing within the year: today's 0042, the 115 single drawings, and the 1234 of
    // exactly 365 days ago, 117 in all. The 0042 drawings of 2003 and the 1234 of 366 days ago
    // fall outside.
    QCOMPARE(lines.size(), 1 + 115 + 1);
    // The mark gives the draw time of that one drawing, (M) or (E), while the count covers the
    // whole history. 0042 therefore shows 3 and 1234 shows 2, though just one drawing of each lies
    // in the past year.
    QCOMPARE(lines.first(), QString(" 0042 (M)     3      8/31/2005"));
    QCOMPARE(lines.last(), QString(" 1234 (E)     2      8/31/2004"));
    QCOMPARE(w.panel->Games->text(), QString("Total Games: 117"));
    QCOMPARE(w.panel->Headline->text(), QString("See Past Year Info Below"));
    QCOMPARE(w.panel->Instruction->text(), QString("Winning Numbers for Past Year"));
    QCOMPARE(w.Boxes(), (QStringList{"", "", "", ""}));
    QVERIFY(w.panel->History->isEnabled());
    QVERIFY(w.panel->SortProgress->isHidden());

    // Double-click: the mark is not part of the number.
    w.DoubleClickLine(lines.size() - 1);
    QCOMPARE(w.Details()->TitleLabel->text(), QString("Winning History Details for: 1234"));

    // Enter Results, Past Year, History, Past Year: the new drawing leads the list.
    HistoryStore store(FourdigitDefinition(), QDir(w.dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);
    QVERIFY(store.Append(DigitDrawing(QDate(2005, 8, 31), "9876", "Evening")).Ok());
    emit w.window->DrawingAppended();
    w.Click(w.panel->PastYearButton);
    // Still 117: the append has been announced, but Past Year works from the drawings already
    // loaded. The new one appears only after History has read the store again, giving 118.
    QCOMPARE(w.Lines().size(), 117);
    w.Click(w.panel->History);
    QVERIFY(!w.Boxes().contains(QString())); // the history view fills the boxes again
    w.Click(w.panel->PastYearButton);
    QCOMPARE(w.Lines().size(), 118);
    // Both lines carry the same date, and the midday drawing stands before the evening one.
    QCOMPARE(w.Lines().mid(0, 2),
             (QStringList{" 0042 (M)     3      8/31/2005", " 9876 (E)     1      8/31/2005"}));
    QCOMPARE(w.panel->Games->text(), QString("Total Games: 118"));
}

void DigitWindowTests::overdueNeverLinesAndPrintEntry() {
    Window w(ThreedigitDefinition(), History(3));
    w.Click(w.panel->History);
    QVERIFY(!w.window->PrintAction->isEnabled());
    w.Click(w.panel->Overdue);
    const QStringList lines = w.Lines();
    // Every number from 000 to 999 has a line, drawn or not. Those never drawn come first, and the
    // rest follow from the longest wait to the most recent win, so 042, drawn today, is last.
    QCOMPARE(lines.size(), 1000);
    QCOMPARE(lines[0], QString("  000                         0                       Never"));
    QCOMPARE(lines.last(), QString("  042                         3                       8/31/2005"));
    QCOMPARE(w.panel->Headline->text(), QString("See Overdue Numbers below"));
    QCOMPARE(w.panel->Instruction->text(), QString("Most Overdue Straight Picks"));
    QCOMPARE(w.Boxes(), (QStringList{"", "", ""}));
    QVERIFY(w.window->PrintAction->isEnabled());
    QVERIFY(w.panel->History->isEnabled());

    w.DoubleClickLine(0);
    QCOMPARE(w.services.prompts.LastText(), QString("No history info - that number has never won "));
    // A number without wins gets the message alone; no details window is created for it.
    QVERIFY(!w.Details());

    w.Click(w.panel->History);
    w.Click(w.panel->Overdue);
    QCOMPARE(w.Lines(), lines);

    // A drawing later than every stored one, a reload, and the list is built again: 000 now
    // shares the newest date with 042, so it is one of the last two lines.
    w.AppendAndReload(ThreeZeroes());
    w.Click(w.panel->Overdue);
    const QStringList rebuilt = w.Lines();
    // 000 has left the head of the list now that it has won, and 001, which was never drawn, moves
    // up. Which of 000 and 042 comes last is left open because their dates are equal.
    QVERIFY(rebuilt[0].startsWith("  001 "));
    QVERIFY(rebuilt[998].startsWith("  000 ") || rebuilt[999].startsWith("  000 "));
}

void DigitWindowTests::printTopFifty_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("pages");
    QTest::newRow("Play 4") << "Play 4" << 1;
    QTest::newRow("Play 3") << "Play 3" << 2;
}

void DigitWindowTests::printTopFifty() {
    QFETCH(QString, program);
    QFETCH(int, pages);
    const GameDefinition& game = program == "Play 4" ? FourdigitDefinition() : ThreedigitDefinition();
    Window w(game, History(game.BallCount));
    w.Click(w.panel->History);
    // The pointer is tested because the panel need not have an Overdue button. Where it does, the
    // overdue list must be built before Print is enabled.
    if (w.panel->Overdue)
        w.Click(w.panel->Overdue);
    QVERIFY(w.window->PrintAction->isEnabled());

    // Declining comes first, to show that the question alone sends nothing to the printer.
    w.services.prompts.yesNoAnswers.push_back(Answer::No);
    w.window->PrintAction->trigger();
    QCOMPARE(w.services.prompts.LastText(), QString("Do you want to print a Winning Number Summary?"));
    QCOMPARE(w.services.printer.printed.size(), 0);

    w.services.prompts.yesNoAnswers.push_back(Answer::Yes);
    w.window->PrintAction->trigger();
    QCOMPARE(w.services.printer.printed.size(), 1);
    const PrintDocument& document = w.services.printer.printed.first();
    QCOMPARE(document.Pages.size(), pages);
    // Each page opens with six lines, so the first number is at line index 6, and field 0 of that
    // line is the number itself. Page one then lists the top 50.
    QCOMPARE(document.Pages[0].size(), 6 + 50);
    const QString firstNumber = document.Pages[0][6][0].Text;
    QCOMPARE(firstNumber, game.BallCount == 4 ? QString("0042") : QString("042"));
    if (pages == 2)
        QCOMPARE(document.Pages[1].size(), 6 + 67); // far more than 67 numbers never won
}

void DigitWindowTests::neverWonPageFollowsAReload() {
    Window w(ThreedigitDefinition(), History(3));
    w.Click(w.panel->History);
    w.Click(w.panel->Overdue);
    w.AppendAndReload(ThreeZeroes());

    // Printed straight after the reload, without pressing Overdue: 000 has won now.
    w.services.prompts.yesNoAnswers.push_back(Answer::Yes);
    w.window->PrintAction->trigger();
    QCOMPARE(w.services.printer.printed.size(), 1);
    // Page index 1 is the never-won page. It must follow the reloaded history and not the overdue
    // list built before the append, in which 000 still stood first.
    const PrintPage& never = w.services.printer.printed.first().Pages[1];
    QCOMPARE(never[6][0].Text, QString("001"));
    // Lines without fields occur on a page, so emptiness is tested before the first field is read.
    for (const PrintLine& line : never)
        QVERIFY(line.isEmpty() || line[0].Text != "000");
}

QTEST_MAIN(DigitWindowTests)
// Play 4's lines are counted in characters: one fixed-pitch font, whose every character is one
// advance wide, puts each number, count and date of History, Check # and Past Year under its heading.
void DigitWindowTests::fourdigitColumnsUnderTheirHeadings() {
    Window w(FourdigitDefinition(), History(4));
    // Positions are compared in pixels below, so the window has to be on screen with its layout
    // done before anything is measured.
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    QListWidget* list = w.panel->NumberList;
    const QFontMetricsF metrics(list->font());
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
    // A mix of narrow and wide characters: in a proportional font at least one of them would
    // differ from the width of 0, and counting characters would no longer give a position.
    for (const QChar c : QString(" /()EMW#1il"))
        QCOMPARE(metrics.horizontalAdvance(c), advance);
    qInfo("List font %s %.2fpt, advance %.2f px", qPrintable(QFontInfo(list->font()).family()),
          QFontInfo(list->font()).pointSizeF(), advance);

    // Each heading spans from its left edge to the next one's.
    QList<int> starts;
    // Heading positions are mapped into the panel's coordinates. The list rows are mapped there
    // too, since x values from different parents could not be compared.
    for (const QLabel* heading : w.panel->ListHeaders)
        starts << heading->mapTo(w.panel, QPoint(0, 0)).x();
    QCOMPARE(starts.size(), 3);
    QVERIFY(starts[0] < starts[1] && starts[1] < starts[2]);
    // Gives the index of the last heading that starts at or before x, or -1 when x lies left of
    // them all. It relies on the ascending order checked above. With starts of 10, 60 and 120, an
    // x of 75 gives 1.
    const auto headingOver = [&](qreal x) {
        int found = -1;
        for (int i = 0; i < starts.size(); ++i)
            found = x >= starts[i] ? i : found;
        return found;
    };

    // Groups 2, 4 and 6 are the number with its optional mark, the count and the date or "Never";
    // the groups between them are the spaces. In " 0042 (M)     3      8/31/2005" they start at
    // characters 1, 14 and 21.
    const QRegularExpression fields(QStringLiteral("^( +)(\\d{4}(?: \\([EM]\\))?)( +)(\\d+)( +)(\\S+)$"));
    const auto checkView = [&](const char* view) {
        int checked = 0;
        for (int row = 0; row < list->count(); ++row) {
            const QString line = list->item(row)->text();
            const QRegularExpressionMatch m = fields.match(line);
            // Heading and spacer lines do not have the three fields and are passed over.
            if (!m.hasMatch())
                continue;
            // An item's text starts a little inside its rectangle, and this adds that inset.
            // Without it each computed position would be a few pixels too far left.
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            const int origin =
                list->viewport()->mapTo(w.panel, list->visualItemRect(list->item(row)).topLeft()).x() +
                margin;
            const QList<int> columns{int(m.capturedStart(2)), int(m.capturedStart(4)),
                                     int(m.capturedStart(6))};
            for (int field = 0; field < 3; ++field) {
                // Character index times the fixed advance, from where the text begins. With an
                // origin of 5 and an advance of 8, columns 1, 14 and 21 land at 13, 117 and 173.
                const qreal x = origin + columns[field] * advance;
                QVERIFY2(headingOver(x) == field,
                         qPrintable(QString("%1: \"%2\" field %3 at %4 px, headings at %5, %6, %7")
                                        .arg(QString::fromLatin1(view), line)
                                        .arg(field)
                                        .arg(x)
                                        .arg(starts[0])
                                        .arg(starts[1])
                                        .arg(starts[2])));
            }
            ++checked;
        }
        // Guards against passing on nothing: if the line format changed and no row matched, the
        // loop would otherwise succeed without a single comparison.
        QVERIFY2(checked > 0, view);
    };
    w.Click(w.panel->History);
    checkView("History");
    w.services.prompts.inputAnswers.push_back(QStringLiteral("42"));
    w.Click(w.panel->CheckEntry);
    checkView("Check #");
    w.Click(w.panel->PastYearButton);
    checkView("Past Year");
}

#include "tst_digitwindow.moc"
