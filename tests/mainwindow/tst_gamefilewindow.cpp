/*
 * Runs whole main windows built from game files. ParseGameFile reads a text, GameFileProfile turns
 * the result into a program profile, and MainWindowFixture opens a window on it with a starting
 * history and a given today. The tests press buttons, pick calendar days and type into boxes, then
 * read the outcome from the panels' lists, the recorded prompts and printouts, and the history
 * store in the fixture's folder. Every test has a window of its own, but the steps inside one
 * build on each other: a drawing entered early is searched for or corrected later. The helpers
 * ahead of the class turn widgets and stored drawings into plain values for comparing.
 */
#include "core/dates.h"
#include "dialogs/correctdrawingdialog.h"
#include "dialogs/enterresultsdialog.h"
#include "dialogs/missingdrawingsdialog.h"
#include "dialogs/searchresultsdialog.h"
#include "gamefiles/gamefile.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/viewgame.h"
#include "prizes/ui/oddswindow.h"
#include "programs/numora/gameprofile.h"
#include "store/historystore.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/gamefixtures.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace numora;
using namespace numora::testing;

namespace {

// Adds up one column of counts over the top-level rows. The commas come out first because
// toLongLong rejects grouped digits: "1,234" must become "1234" or it would count as 0. Text that
// is no number also adds 0, so a wrong column shows up as a sum that is too low.
qint64 Sum(const QTreeWidget* list, int column) {
    qint64 sum = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        sum += list->topLevelItem(i)->text(column).remove(QLatin1Char(',')).toLongLong();
    return sum;
}

// Keeps the order of the boxes, so a comparison with a list of numbers also checks that each one
// stands in its own box.
QStringList BoxTexts(const QList<QLineEdit*>& boxes) {
    QStringList texts;
    for (const QLineEdit* box : boxes)
        texts << box->text();
    return texts;
}

// Reads the history through a store of its own instead of asking the window, so a test sees what
// was really written to the folder. A failed opening or reading gives an empty list; callers
// therefore compare the size before they call last(), which needs at least one drawing.
QList<Drawing> Stored(const GameDefinition& game, const QDir& dir) {
    HistoryStore store(game, dir);
    if (store.Open() == StoreOpening::Failed)
        return {};
    return store.ReadAll().Value.value_or(QList<Drawing>{});
}

// The key doubles as the file name: "duodaily" is parsed as "duodaily.toml". A parse error ends
// the whole test program with the parser's text, since QVERIFY returns without a value and can't
// be used in a function that must return a profile.
ProgramProfile ProfileOfFile(const QByteArray& text, const QString& key) {
    const GameFileReading reading = ParseGameFile(text, key + ".toml", key);
    if (const auto* error = std::get_if<GameFileError>(&reading))
        qFatal("%s", qPrintable(error->Text()));
    return GameFileProfile(std::get<GameFile>(reading));
}

// Fills in the digits twice, as the text and one by one: "07" gives StrNum "07", Ball[0] 0 and
// Ball[1] 7. The leading zero survives in the text. There is no length check, so the text must not
// be longer than Ball, and a character that is no digit would be stored as -1.
Drawing Digits(QDate date, const QString& instance, const QString& digits) {
    Drawing d;
    d.GameDate = date;
    d.Instance = instance;
    d.StrNum = digits;
    for (int i = 0; i < digits.size(); ++i)
        d.Ball[std::size_t(i)] = digits.at(i).digitValue();
    return d;
}

// A list line: its parts set apart by the given numbers of spaces.
QString Line(const QString& number, int gap1, const QString& count, int gap2, const QString& date) {
    // The leading space belongs to the line: Line("42", 11, "2", 6, date) is a space, 42, eleven
    // spaces, 2, six spaces and the date.
    return QLatin1Char(' ') + number + QString(gap1, QLatin1Char(' ')) + count +
           QString(gap2, QLatin1Char(' ')) + date;
}

// Copies the texts as they are now. The result doesn't follow the list, so it has to be fetched
// again after every command that refills the panel.
QStringList Lines(const DigitPanel* panel) {
    QStringList lines;
    for (int i = 0; i < panel->NumberList->count(); ++i)
        lines << panel->NumberList->item(i)->text();
    return lines;
}

// Clicks a day of a date dialog's calendar, as the player does.
void ClickDay(DateDialog* dialog, const QDate& day) {
    // Selecting comes first because it makes the day the view's current index, from which the
    // cell's rectangle is taken. The mouse click then makes the calendar emit its clicked signal,
    // which setSelectedDate alone does not. The table is looked up by the name Qt gives it inside
    // QCalendarWidget, and the day must be one the calendar lets the player select.
    dialog->Calendar->setSelectedDate(day);
    auto* view = dialog->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->currentIndex()).center());
}

} // namespace

class GameFileWindowTests : public QObject {
    Q_OBJECT
private slots:
    // QTest runs the private slots in the order they are declared here; a slot missing from this
    // section would not run as a test.
    void historyAndSimulatorOfAGameFromAFile();
    void aLottoOfSevenInTheWindow();
    void aDigitGameOfThreeDrawingsInTheWindow();
    void enterAndFindADrawingOfTheThird();
    void missingDrawingsOfAWeekend();
    void aGameOfFiveDigitsInTheWindow();
};

// Takes one window through history, simulator, odds, entry and search. The order matters: the
// search at the end looks for the drawing that Enter Results stored just before.
void GameFileWindowTests::historyAndSimulatorOfAGameFromAFile() {
    const GameFileReading reading = ParseGameFile(FourOfThirty, "fourthirty.toml", "fourthirty");
    // Checked before std::get, which would throw on a reading that holds an error instead of a
    // game.
    QVERIFY(std::holds_alternative<GameFile>(reading));
    const ProgramProfile profile = GameFileProfile(std::get<GameFile>(reading));
    // The four numbers go into Ball[0] to Ball[3], while the Star is kept apart in PowerBall. The
    // same lambda builds the expected drawing for the comparison with the store further down.
    auto drawing = [](QDate date, std::array<int, 4> numbers, int star) {
        Drawing d;
        d.GameDate = date;
        for (int i = 0; i < 4; ++i)
            d.Ball[std::size_t(i)] = numbers[std::size_t(i)];
        d.PowerBall = star;
        return d;
    };
    // The number 3 is in both drawings and no other number is repeated, which settles what must
    // head the history list.
    MainWindowFixture w(profile, WindowStart({drawing(QDate(2024, 12, 2), {3, 14, 22, 30}, 7),
                                              drawing(QDate(2024, 12, 5), {1, 2, 3, 4}, 10)},
                                             QDate(2024, 12, 31)));
    QVERIFY(w.ok);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Four Thirty — 4 of 30 + 1 of 10"));
    auto* panel = w.window->findChild<BallPanel*>();
    QVERIFY(panel);
    w.Press("History");
    // Waits for the rows instead of comparing at once, since the list may be filled only after
    // events have been processed.
    QTRY_COMPARE(panel->NumberList->topLevelItemCount(), 30);
    QCOMPARE(panel->BonusList->topLevelItemCount(), 10);
    // Two drawings of four numbers make 8 counts, and one Star apiece makes 2. Numbers not drawn
    // are listed too, but add nothing.
    QCOMPARE(Sum(panel->NumberList, 1), 8);
    QCOMPARE(Sum(panel->BonusList, 1), 2);
    // Four balls for the numbers and one for the Star.
    QCOMPARE(panel->Balls.size(), 5);
    // The bonus ball is captioned with the game's own name for it, not bonusball's "PB".
    QVERIFY(panel->BonusCaption);
    QCOMPARE(panel->BonusCaption->text(), QStringLiteral("Star"));
    QCOMPARE(w.Label("Label7"), QStringLiteral("Top Previous Four Thirty Winners"));
    // 3 was drawn twice and the other numbers once at most, so it leads the list whatever order is
    // used among equal counts.
    QCOMPARE(panel->NumberList->topLevelItem(0)->text(0), QStringLiteral("3"));

    // Command1 starts the simulator and Quit stops it. The counts are read after Continue has
    // become enabled, when the run has halted and the two lists belong to the same drawings.
    w.Press("Command1");
    w.Press("Quit");
    QTRY_VERIFY(w.Button("Continue")->isEnabled());
    // Whole thousands of simulated drawings, four numbers and a Star each.
    const qint64 numbers = Sum(panel->NumberList, 1);
    // A thousand drawings give 4000 counts, three thousand give 12000. The check for more than 0
    // is needed because an empty list would pass the remainder test as well.
    QVERIFY(numbers > 0 && numbers % 4000 == 0);
    // With one Star for every four numbers, 3000 Stars stand against 12000 numbers. Multiplying
    // keeps the comparison exact, where an integer division could hide a remainder.
    QCOMPARE(Sum(panel->BonusList, 1) * 4, numbers);
    QVERIFY(w.services.prompts.shown.isEmpty());

    // The game's odds and prizes open from Help like every program's.
    auto* odds = w.window->findChild<QAction*>(QStringLiteral("mnuHOdds"));
    QVERIFY(odds);
    odds->trigger();
    auto* window = w.window->findChild<OddsWindow*>();
    QVERIFY(window && window->isVisible());
    QVERIFY2(window->HeadingLabel->text().startsWith(QStringLiteral("Four Thirty")),
             qPrintable(window->HeadingLabel->text()));
    window->close();

    // Enter Results takes a Monday's four numbers and its Star; Search finds them again.
    w.Press("EnterResults");
    auto* entry = w.window->findChild<EnterResultsDialog*>();
    QVERIFY(entry);
    // The fifth box takes the Star, so the values typed below are four numbers followed by the
    // bonus ball.
    QCOMPARE(entry->NumberBoxes.size(), 5);
    entry->Calendar->setSelectedDate(QDate(2024, 12, 9));
    auto* days = entry->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->currentIndex()).center());
    // Kept as texts because the search boxes are compared with the same list at the end: a typed
    // "5" must come back as "5", without padding.
    const QStringList entered{"5", "6", "17", "29", "9"};
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(entry->NumberBoxes[i], Qt::LeftButton);
        // With the old text selected, the typed digits replace it instead of being added to it.
        entry->NumberBoxes[i]->selectAll();
        QTest::keyClicks(entry->NumberBoxes[i], entered[i]);
    }
    QTest::mouseClick(entry->EnterButton, Qt::LeftButton);
    // Comparing the size first both waits for the new drawing and makes the call of last() below
    // valid.
    QTRY_COMPARE(Stored(profile.Game, QDir(w.dir.path())).size(), 3);
    QCOMPARE(Stored(profile.Game, QDir(w.dir.path())).last(), drawing(QDate(2024, 12, 9), {5, 6, 17, 29}, 9));

    w.window->SearchByDateAction->trigger();
    auto* search = w.window->findChild<SearchResultsDialog*>();
    QVERIFY(search);
    QCOMPARE(search->NumberBoxes.size(), 5);
    search->Calendar->setSelectedDate(QDate(2024, 12, 9));
    // The search has a calendar of its own, so the table view must be looked up again; the earlier
    // pointer belongs to Enter Results.
    days = search->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->currentIndex()).center());
    QTest::mouseClick(search->SearchButton, Qt::LeftButton);
    QTRY_COMPARE(BoxTexts(search->NumberBoxes), entered);
}

// A lotto of seven numbers in the window: every view, pick and dialog shows all seven.
void GameFileWindowTests::aLottoOfSevenInTheWindow() {
    const GameFileReading reading = ParseGameFile(SevenOfFortySeven, "sevenlotto.toml", "sevenlotto");
    QVERIFY(std::holds_alternative<GameFile>(reading));
    const ProgramProfile profile = GameFileProfile(std::get<GameFile>(reading));
    const GameDefinition& game = profile.Game;
    // Two Wednesdays; the Saturday between them is missing, and today is the second Wednesday.
    const Drawing first = BallDrawing(QDate(2024, 12, 4), {3, 9, 17, 22, 31, 40, 47});
    // 3 is the one number both drawings share, and 47 is in the first alone. The checks of the
    // list's head and of the number details below depend on this.
    const Drawing second = BallDrawing(QDate(2024, 12, 11), {1, 2, 3, 4, 5, 6, 7});
    MainWindowFixture w(profile, WindowStart({first, second}, QDate(2024, 12, 11)));
    QVERIFY(w.ok);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Seven Lotto — 7 of 47"));
    auto* panel = w.window->findChild<BallPanel*>();
    QVERIFY(panel);
    QCOMPARE(panel->Balls.size(), 7);
    // A game without a bonus ball has no bonus list at all: the pointer is null, not an empty
    // list.
    QVERIFY(!panel->BonusList);

    // History: 47 numbers, fourteen drawn in two drawings; 3 was drawn twice.
    w.Press("History");
    QTRY_COMPARE(panel->NumberList->topLevelItemCount(), 47);
    // The 14 counts fall on 13 different numbers, as 3 counts twice. The other 34 of the 47 rows
    // must therefore add nothing.
    QCOMPARE(Sum(panel->NumberList, 1), 14);
    QCOMPARE(panel->NumberList->topLevelItem(0)->text(0), QStringLiteral("3"));
    QCOMPARE(panel->NumberList->topLevelItem(0)->text(1), QStringLiteral("2"));

    // Details of a number: the drawing it was last drawn in, all seven numbers.
    QTreeWidgetItem* fortySeven = nullptr;
    // The list is sorted by count, so the row of 47 is not known beforehand and is found by its
    // text.
    for (int i = 0; i < panel->NumberList->topLevelItemCount(); ++i)
        if (panel->NumberList->topLevelItem(i)->text(0) == QLatin1String("47"))
            fortySeven = panel->NumberList->topLevelItem(i);
    QVERIFY(fortySeven);
    // The rectangle is measured in the viewport's coordinates. Without scrolling, a row further
    // down would lie outside the visible part and the clicks would miss it.
    panel->NumberList->scrollToItem(fortySeven);
    const QPoint at = panel->NumberList->visualItemRect(fortySeven).center();
    QTest::mouseClick(panel->NumberList->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(panel->NumberList->viewport(), Qt::LeftButton, {}, at);
    // Two waits, because the detail window can exist before its boxes are filled.
    QTRY_VERIFY(w.window->findChild<ViewGame*>());
    const ViewGame* view = w.window->findChild<ViewGame*>();
    // 47 was last drawn on 4 December, so the boxes must show that drawing and not the newer one
    // of 11 December.
    QTRY_COMPARE(BoxTexts(view->NumberBoxes), (QStringList{"3", "9", "17", "22", "31", "40", "47"}));

    // Overdue: every number, the never drawn first.
    w.Press("Overdue");
    QTRY_COMPARE(panel->NumberList->topLevelItemCount(), 47);

    // The printed summary lists all 47 numbers.
    w.services.prompts.yesNoAnswers = {Answer::Yes};
    // Printing asks a yes-or-no question first. Its answer had to be put in place above, before
    // the action is triggered.
    w.window->PrintAction->trigger();
    QCOMPARE(w.services.printer.printed.size(), 1);
    QCOMPARE(w.services.printer.printed[0].Pages.size(), 1);
    // One line for every number and five more: 52 in all, on a single page.
    QCOMPARE(w.services.printer.printed[0].Pages[0].size(), 5 + 47);

    // Whole thousands of simulated drawings of seven numbers each.
    w.Press("Command1");
    w.Press("Quit");
    QTRY_VERIFY(w.Button("Continue")->isEnabled());
    // A thousand drawings of seven numbers make 7000 counts, so a remainder would mean that a
    // drawing was counted in part.
    const qint64 simulated = Sum(panel->NumberList, 1);
    QVERIFY(simulated > 0 && simulated % 7000 == 0);

    // Both picks reveal seven different numbers of 1-47 and list them.
    for (const char* pick : {"QuickPick", "SuperPick"}) {
        w.Press(QString::fromLatin1(pick));
        // QuickPick's button serves as the sign for both picks: once it is enabled again the
        // reveal is over and the balls can be read.
        QTRY_VERIFY(w.Button(QStringLiteral("QuickPick"))->isEnabled());
        QCOMPARE(panel->NumberList->topLevelItemCount(), 7);
        // A set drops repeats, so seven entries at the end prove seven different numbers.
        QSet<int> numbers;
        for (const BallLabel* ball : panel->Balls) {
            QVERIFY(ball->isVisibleTo(w.window.get()));
            // An empty or unreadable ball gives 0 here and fails the range check, so a ball that
            // was not revealed is caught too.
            const int number = ball->text().toInt();
            QVERIFY2(number >= 1 && number <= 47, qPrintable(ball->text()));
            numbers << number;
        }
        QCOMPARE(numbers.size(), 7);
    }

    w.window->MissingDrawingsAction->trigger();
    auto* missing = w.window->findChild<MissingDrawingsDialog*>();
    QVERIFY(missing);
    // Saturday 7 December is the one drawing day between the two stored Wednesdays.
    QCOMPARE(missing->MissingList->count(), 1);
    QCOMPARE(missing->MissingList->item(0)->text(), MissingLine({QDate(2024, 12, 7), {}}));

    // Enter Results has a box for each of the seven numbers: the missing Saturday.
    w.Press("EnterResults");
    auto* entry = w.window->findChild<EnterResultsDialog*>();
    QVERIFY(entry);
    QCOMPARE(entry->NumberBoxes.size(), 7);
    entry->Calendar->setSelectedDate(QDate(2024, 12, 7));
    auto* days = entry->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->currentIndex()).center());
    const QStringList entered{"11", "12", "13", "14", "15", "16", "46"};
    for (int i = 0; i < 7; ++i) {
        QTest::mouseClick(entry->NumberBoxes[i], Qt::LeftButton);
        entry->NumberBoxes[i]->selectAll();
        QTest::keyClicks(entry->NumberBoxes[i], entered[i]);
    }
    QTest::mouseClick(entry->EnterButton, Qt::LeftButton);
    QTRY_COMPARE(Stored(game, QDir(w.dir.path())).size(), 3);
    // The Saturday comes last although 11 December is already stored: the store returns the
    // drawing entered last at the end, without sorting by date.
    QCOMPARE(Stored(game, QDir(w.dir.path())).last(),
             BallDrawing(QDate(2024, 12, 7), {11, 12, 13, 14, 15, 16, 46}));
    // The dialog found earlier is used again. The action has to refresh its list, which is empty
    // now that the Saturday is stored.
    w.window->MissingDrawingsAction->trigger();
    QCOMPARE(missing->MissingList->count(), 0);

    // Search finds it with its seven numbers; the correction has seven boxes and keeps a change to
    // the seventh.
    w.window->SearchByDateAction->trigger();
    auto* search = w.window->findChild<SearchResultsDialog*>();
    QVERIFY(search);
    QCOMPARE(search->NumberBoxes.size(), 7);
    search->Calendar->setSelectedDate(QDate(2024, 12, 7));
    days = search->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->currentIndex()).center());
    QTest::mouseClick(search->SearchButton, Qt::LeftButton);
    QTRY_COMPARE(BoxTexts(search->NumberBoxes), entered);
    QTest::mouseClick(search->CorrectDrawing, Qt::LeftButton);
    // Correction() is null until the correction dialog has been opened, so it is waited for before
    // its boxes are touched.
    QTRY_VERIFY(search->Correction());
    QCOMPARE(search->Correction()->NumberBoxes.size(), 7);
    // The last of the seven boxes corresponds to Ball[6], as the balls are counted from 0.
    QLineEdit* seventh = search->Correction()->NumberBoxes.last();
    seventh->selectAll();
    QTest::keyClicks(seventh, QStringLiteral("45"));
    QTest::mouseClick(search->Correction()->SaveCorrection, Qt::LeftButton);
    QTRY_COMPARE(Stored(game, QDir(w.dir.path())).last().Ball[6], 45);
    // Still three drawings: the correction replaced 46 by 45 in the stored drawing and did not
    // append a second one for the same day.
    QCOMPARE(Stored(game, QDir(w.dir.path())).size(), 3);
}

// Duo Daily: two digits, drawn at Midday, in the Evening and at Night.
void GameFileWindowTests::aDigitGameOfThreeDrawingsInTheWindow() {
    const ProgramProfile profile = ProfileOfFile(TwoDigitsThreeTimes, QStringLiteral("duodaily"));
    const QDate monday(2024, 12, 2), tuesday(2024, 12, 3);
    // Five drawings of four different numbers: 42 comes twice on Monday, and Tuesday has no
    // Evening drawing. The counts below all follow from this set.
    MainWindowFixture w(profile, WindowStart({Digits(monday, "Midday", "44"), Digits(monday, "Evening", "42"),
                                              Digits(monday, "Night", "42"), Digits(tuesday, "Midday", "07"),
                                              Digits(tuesday, "Night", "99")},
                                             QDate(2024, 12, 4)));
    QVERIFY(w.ok);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Duo Daily — 2 digits"));
    DigitPanel* panel = w.window->Digit();
    QVERIFY(panel);
    QCOMPARE(panel->DigitBoxes.size(), 2);
    QVERIFY(panel->PastYearButton);

    // History: the straight numbers most drawn first, their counts in one column whatever the
    // number's width; then the ten digits.
    w.Press("History");
    QStringList lines = Lines(panel);
    // Five positions, one of them empty: the history holds four different numbers.
    QCOMPARE(lines.size(), 5 + 3 + 10);
    // The count stands at the same place for every width: a space, two digits and 11 spaces make
    // 14 characters, as do a space, one digit and 12 spaces in the digit lines further down.
    QCOMPARE(lines.first(), Line("42", 11, "2", 6, DateText(monday)));
    QCOMPARE(lines.at(5), QStringLiteral(" "));
    QCOMPARE(lines.at(6), QStringLiteral("Digits sorted by most drawn..."));
    // The digit 4 is counted per position: twice in 44 and once in each of the two 42s, which
    // makes 4.
    QCOMPARE(lines.at(8), Line("4", 12, "4", 6, DateText(monday)));
    QCOMPARE(panel->DigitBoxes.first()->text(), QStringLiteral("4"));
    QCOMPARE(panel->Instruction->text(), QStringLiteral("Duo Daily numbers sorted by most drawn"));
    // Counts drawings, not days: five drawings on two days.
    QCOMPARE(panel->Games->text(), QStringLiteral("History Games: 5"));
    // The title names the date of the latest stored drawing, Tuesday, and not today, which is
    // Wednesday.
    QCOMPARE(w.window->windowTitle(), "Duo Daily — 2 digits - Results thru " + DateText(tuesday));

    // The past year marks each drawing by its name's initial and counts that number's drawings so far.
    w.Press("Pastyear");
    lines = Lines(panel);
    // One line per drawing, with no filler or digit section as in the history.
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines.contains(Line("99 (N)", 5, "1", 6, DateText(tuesday))), qPrintable(lines.join('|')));
    // The lines are looked up anywhere in the list, so the order within a day is left open. 42
    // stands at 1 for Monday's Evening and at 2 for its Night, because the count runs up to that
    // drawing.
    QVERIFY2(lines.contains(Line("42 (E)", 5, "1", 6, DateText(monday))), qPrintable(lines.join('|')));
    QVERIFY2(lines.contains(Line("42 (N)", 5, "2", 6, DateText(monday))), qPrintable(lines.join('|')));
    QVERIFY2(lines.contains(Line("44 (M)", 5, "1", 6, DateText(monday))), qPrintable(lines.join('|')));
    QVERIFY(lines.first().endsWith(DateText(tuesday)));
    QCOMPARE(panel->Games->text(), QStringLiteral("Total Games: 5"));

    // Check #: a number of the game's two digits, with its leading zero.
    w.services.prompts.inputAnswers = {QStringLiteral("7"), QStringLiteral("07")};
    // The first answer, "7", is refused for lack of its leading zero, and the question is put
    // again and answered "07". The recorded prompts begin with the question, so the refusal is the
    // entry at index 1.
    w.Press("CheckEntry");
    QCOMPARE(w.services.prompts.shown.at(1).Text, QStringLiteral("Please enter a number between 00 and 99"));
    QCOMPARE(Lines(panel).first(), Line("07", 11, "1", 11, DateText(tuesday)));
    QCOMPARE(panel->DigitBoxes.at(1)->text(), QStringLiteral("7"));

    // The simulator draws straight numbers of two digits: 50 most and 10 least drawn listed.
    w.Press("Command1");
    w.Press("Quit");
    QTRY_VERIFY(w.Button("Continue")->isEnabled());
    lines = Lines(panel);
    QCOMPARE(lines.size(), 50 + 3 + 10);
    qint64 listed = 0;
    // A count of one digit follows 11 spaces and a count of two digits follows 10, so the counts
    // end in the same column. mid(3) cuts off the leading space and the number, and the first word
    // of what remains is the count.
    for (const QString& line : lines.mid(0, 50)) {
        QVERIFY2(QRegularExpression(QStringLiteral("^ \\d\\d {10,11}\\d+ ")).match(line).hasMatch(),
                 qPrintable(line));
        listed += line.mid(3).trimmed().section(QLatin1Char(' '), 0, 0).toLongLong();
    }
    // At least 1000 drawings are spread over 100 possible numbers. The more often drawn half of
    // the numbers must hold at least half of the counts, so 500 is a bound that chance cannot
    // break.
    QVERIFY(listed >= 1000 * 50 / 100);
    QCOMPARE(lines.at(51), QStringLiteral("10 least picked Straight Wins..."));
    // No message but the one about the short answer.
    int messages = 0;
    // Questions for input are recorded among the prompts as well, so the entries are counted by
    // their kind.
    for (const auto& shown : w.services.prompts.shown)
        messages += shown.Kind == "message" ? 1 : 0;
    QCOMPARE(messages, 1);
}

// Enter Results offers each of the day's three drawings; the search finds the one entered.
void GameFileWindowTests::enterAndFindADrawingOfTheThird() {
    const ProgramProfile profile = ProfileOfFile(TwoDigitsThreeTimes, QStringLiteral("duodaily"));
    const QDate today(2024, 12, 4);
    MainWindowFixture w(profile, WindowStart({Digits(QDate(2024, 12, 2), "Midday", "44")}, today));
    QVERIFY(w.ok);
    w.Press("EnterResults");
    auto* entry = w.window->findChild<EnterResultsDialog*>();
    QVERIFY(entry && entry->isVisible());
    QCOMPARE(entry->DrawingChoices.size(), 3);
    QStringList captions;
    for (const QRadioButton* choice : entry->DrawingChoices)
        captions << choice->objectName() + "=" + choice->text();
    // The object names are compared exactly, lower-case "midday" included; the third choice is
    // named by its position, not by its caption.
    QCOMPARE(captions, (QStringList{"midday=Midday", "Evening=Evening", "Drawing3=Night"}));
    QCOMPARE(entry->NumberBoxes.size(), 2);

    ClickDay(entry, today);
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(entry->NumberBoxes[i], Qt::LeftButton);
        // Types 5 into the first box and 8 into the second, which makes the number 58.
        QTest::keyClicks(entry->NumberBoxes[i], QString::number(5 + 3 * i));
    }
    // Pressed with no drawing chosen: the dialog must refuse and keep the digits, because the
    // second try below does not type them again.
    QTest::mouseClick(entry->EnterButton, Qt::LeftButton);
    QCOMPARE(w.services.prompts.LastText(),
             QStringLiteral("Please choose the Midday, Evening or Night drawing"));
    QTest::mouseClick(entry->DrawingChoices.at(2), Qt::LeftButton);
    QTest::mouseClick(entry->EnterButton, Qt::LeftButton);
    QVERIFY2(w.services.prompts.LastText().startsWith("The Night drawing of 58 for " + DateText(today) +
                                                      " has been added"),
             qPrintable(w.services.prompts.LastText()));
    HistoryStore store(profile.Game, QDir(w.dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);
    const auto found = store.FindByDate(today, QStringLiteral("Night"));
    // Two things are checked: that the reading succeeded, and that it found a drawing. Value holds
    // the result of the search, which may itself be empty, hence the double dereference below.
    QVERIFY(found.Ok() && found.Value->has_value());
    QCOMPARE((*found.Value)->StrNum, QStringLiteral("58"));

    w.window->SearchByDateAction->trigger();
    auto* search = w.window->findChild<SearchResultsDialog*>();
    QVERIFY(search && search->isVisible());
    QCOMPARE(search->DrawingChoices.size(), 3);
    ClickDay(search, today);
    QTest::mouseClick(search->SearchButton, Qt::LeftButton);
    QCOMPARE(w.services.prompts.LastText(),
             QStringLiteral("Please choose the Midday, Evening or Night drawing"));
    QTest::mouseClick(search->DrawingChoices.at(2), Qt::LeftButton);
    QTest::mouseClick(search->SearchButton, Qt::LeftButton);
    QCOMPARE(BoxTexts(search->NumberBoxes), (QStringList{"5", "8"}));
    // The day stays selected and just the drawing changes. On 4 December there is a Night drawing
    // but no Midday one; the stored Midday drawing is of 2 December.
    QTest::mouseClick(search->DrawingChoices.at(0), Qt::LeftButton);
    QTest::mouseClick(search->SearchButton, Qt::LeftButton);
    QVERIFY2(w.services.prompts.LastText().startsWith("There are no Midday drawing results for " +
                                                      DateText(today)),
             qPrintable(w.services.prompts.LastText()));
}

// Every drawing of Duo Daily is held on every day, the weekend's Midday too.
void GameFileWindowTests::missingDrawingsOfAWeekend() {
    // The history runs from Saturday's Night to Sunday's Evening, and the one drawing between them
    // is Sunday's Midday. What would follow after the last stored drawing, up to today, is not
    // listed as missing.
    const ProgramProfile profile = ProfileOfFile(TwoDigitsThreeTimes, QStringLiteral("duodaily"));
    MainWindowFixture w(profile, WindowStart({Digits(QDate(2024, 11, 30), "Night", "12"),
                                              Digits(QDate(2024, 12, 1), "Evening", "34")},
                                             QDate(2024, 12, 4)));
    QVERIFY(w.ok);
    w.window->MissingDrawingsAction->trigger();
    auto* dialog = w.window->findChild<MissingDrawingsDialog*>();
    QVERIFY(dialog);
    QTRY_COMPARE(dialog->MissingList->count(), 1);
    // Day 7 is Sunday in Qt's numbering, which begins with Monday as 1.
    QCOMPARE(dialog->MissingList->item(0)->text(),
             AppLocale().dayName(7) + " " + DateText(QDate(2024, 12, 1)) + ", Midday");
}

// Five Up: five digits, one drawing a day. History, Past Year without marks, the Top 50 printout.
void GameFileWindowTests::aGameOfFiveDigitsInTheWindow() {
    const ProgramProfile profile = ProfileOfFile(FiveDigits, QStringLiteral("fiveup"));
    const QDate friday(2024, 11, 29), saturday(2024, 11, 30), monday(2024, 12, 2);
    MainWindowFixture w(profile,
                        WindowStart({Digits(friday, "Evening", "01234"), Digits(saturday, "Evening", "99999"),
                                     Digits(monday, "Evening", "01234")},
                                    QDate(2024, 12, 4)));
    QVERIFY(w.ok);
    DigitPanel* panel = w.window->Digit();
    QCOMPARE(panel->DigitBoxes.size(), 5);
    w.Press("History");
    QStringList lines = Lines(panel);
    // A space, five digits and 8 spaces again make 14 characters, so the counts stand where they
    // do in the two-digit game.
    QCOMPARE(lines.mid(0, 2), (QStringList{Line("01234", 8, "2", 6, DateText(monday)),
                                           Line("99999", 8, "1", 6, DateText(saturday))}));
    // The box holds 9 and not the 0 that the leading number 01234 starts with: 9 was drawn five
    // times in 99999, the digits 0 to 4 twice each.
    QCOMPARE(panel->DigitBoxes.first()->text(), QStringLiteral("9"));

    w.Press("Pastyear");
    // The whole list is compared, so the order counts: newest first, with 01234 at 2 on Monday and
    // still at 1 on Friday.
    QCOMPARE(Lines(panel), (QStringList{Line("01234", 5, "2", 6, DateText(monday)),
                                        Line("99999", 5, "1", 6, DateText(saturday)),
                                        Line("01234", 5, "1", 6, DateText(friday))}));

    QVERIFY(w.window->PrintAction->isEnabled());
    w.services.prompts.yesNoAnswers = {Answer::Yes};
    w.window->PrintAction->trigger();
    QCOMPARE(w.services.printer.printed.size(), 1);
    const PrintPage& page = w.services.printer.printed.first().Pages.first();
    // Three positions for three drawings of two numbers: the last is empty.
    QCOMPARE(page.size(), 6 + 3);
    // Six lines come before the numbers, so the first number is at index 6. Its line is made of
    // separate texts, the number first and then the count with a space on either side.
    QCOMPARE(page.at(6).first().Text, QStringLiteral("01234"));
    QCOMPARE(page.at(6).at(1).Text, QStringLiteral(" 2 "));
    QCOMPARE(page.at(7).first().Text, QStringLiteral("99999"));
}

// Supplies main() with the QApplication that widgets need. The moc output is included after it
// because a Q_OBJECT class defined in a .cpp file has its generated code compiled in that same
// file.
QTEST_MAIN(GameFileWindowTests)
#include "tst_gamefilewindow.moc"
