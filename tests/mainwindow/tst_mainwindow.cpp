/*
 * Drives the main window of each of six lottery programs and checks what a user or screen reader
 * would meet. Most tests run once per program: a data slot lists the expectations in rows, and the
 * test slot fetches one row and builds a window from that program's profile, a set of fake
 * services and a new temporary folder. No state is kept in the test class, so a row cannot affect
 * the next one, and the window's store starts absent unless the test writes a file first. Widgets
 * are found mostly by object name, which makes those names part of what is being tested.
 */
#include "core/mnemonics.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/statuspanels.h"
#include "programs/definitions.h"
#include "programs/profiles.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace numora;
using namespace numora::testing;
using numora::testing::FakeServices;
using numora::testing::GameNamed;

namespace {

// What one push button must look like in a window that has just started. Name is the object name
// used for the lookup, not the visible text.
struct Control {
    QString Name;
    QString Caption; // empty: not checked
    // The "-" is turned into an empty string before the comparison, so such a row demands that the
    // button has no tooltip.
    QString Tip;     // "-" : none
    bool Enabled;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data feeds the slot of
// the same name without that ending. Renaming one of a pair without the other leaves the test
// without its rows.
class MainWindowTests : public QObject {
    Q_OBJECT

private slots:
    void startState_data();
    void startState();
    void menus_data();
    void menus();
    void everyMenuAnswersToAlt_data();
    void everyMenuAnswersToAlt();
    void escapeClicksCancelButtonOnlyWhenEnabled_data();
    void escapeClicksCancelButtonOnlyWhenEnabled();
    void powerballListColumnsComeFromFirstList();
    void createsStoreAndSaysSo_data();
    void createsStoreAndSaysSo();
    void damagedStoreIsReportedAndKept();
    void exitClosesAdoptedWindows();
    void ballLabelsExposeTheirNumbers();
};

// The column names and types here must match the QFETCH lines in startState, since a column is
// found by its name at run time. A new program needs a row here and in the other data slots that
// go through the programs.
void MainWindowTests::startState_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<Control>>("controls");
    QTest::addColumn<QStringList>("labels"); // name=text pairs

    // In this row, as in the others, just three buttons start enabled: loading history, entering
    // results and Exit. The rest start disabled.
    QTest::newRow("bonusball")
        << "bonusball"
        << "PBForm"
        << "PowerBall"
        << QList<Control>{{"History", "Load History", "Load Previous Winners", true},
                          {"Command1", "Start", "Start New Drawing Simulations", false},
                          {"Quit", "Stop", "Stop PowerBall Drawing Simulations", false},
                          {"Continue", "Continue", "Pick up where you left off", false},
                          {"QuickPick", "Quick Pick", "Generate a QuickPick", false},
                          {"SuperPick", "Super Picks", "Generate a SuperPick", false},
                          {"Overdue", "Overdue", "View Numbers that haven't been picked in a while", false},
                          {"EnterResults", "Enter Results", "Enter new drawing Results", true},
                          {"Command2", "Exit", "-", true}}
        << QStringList{"Label7=Top PowerBall Numbers Picked",
                       "Label8=Click Load History to get started",
                       "Games=History Games:",
                       "Label2=PB",
                       "Frame1=PB Simulator",
                       "Frame2=Generate Pick",
                       "Frame3=Add New Data"};
    // A digit game has CheckEntry where the ball games have SuperPick. This program also has
    // Pastyear in place of Overdue.
    QTest::newRow("fourdigit")
        << "fourdigit"
        << "CTP4Main"
        << "CT Play 4 / Mid-Day 4"
        << QList<Control>{{"History", "History", "Load past winning numbers", true},
                          {"Command1", "Start", "Start Drawing Simulations", false},
                          {"Quit", "Stop", "-", false},
                          {"Continue", "Continue", "Pick up where you left off", false},
                          {"QuickPick", "Quick Pick", "Generate your own Quick Pick", false},
                          {"CheckEntry", "Check #", "Check to see if a number has won", false},
                          {"Pastyear", "Past Year", "-", false},
                          {"EnterResults", "Enter Results", "Enter New Drawing Results", true},
                          {"Command2", "Exit", "-", true}}
        << QStringList{"Label7=Top Winning Numbers", "Label8=Click History button to get started",
                       "Games=Total Games:",         "Label5(0)=Number Drawn",
                       "Label6(0)= # of times won",  "DateLbl(1)= Last Date Drawn",
                       "Frame1=Simulate Games"};
    // The button for entering results is named Command3 here, not EnterResults as in the other
    // rows. The run of blanks inside the Label5(0) text is compared exactly, so it must not be
    // tidied.
    QTest::newRow("threedigit")
        << "threedigit"
        << "P3Form1"
        << "CT Pick 3 Lottery"
        << QList<Control>{{"History", "History", "-", true},
                          {"Command1", "Start", "Start New Drawings", false},
                          {"Quit", "Stop", "-", false},
                          {"Continue", "Continue", "Pick up where you left off", false},
                          {"QuickPick", "Quick Pick", "-", false},
                          {"CheckEntry", "Check #", "-", false},
                          {"Overdue", "Overdue", "-", false},
                          {"Command3", "Enter Results", "-", true},
                          {"Command2", "Exit", "-", true}}
        << QStringList{"Label7=Top Winning Numbers", "Label8=Click History button to get started",
                       "Games=Game #:", "Label5(0)=Number Drawn          times won           Last Date",
                       "Frame1=Simulate Games"};
    // The leading blanks in " Enter Results" and in the text of Frame2 are part of the expected
    // text. Trimming them here makes the row fail.
    QTest::newRow("sixball")
        << "sixball"
        << "CTLOTTO"
        << "CT Classic Lotto"
        << QList<Control>{{"History", "Lotto History", "Get or show Previous winning history", true},
                          {"Command1", "Start", "Start the Lotto Games Simulator", false},
                          {"Quit", "Stop", "Stop Simulator and show results", false},
                          {"Continue", "Continue", "Pick up simulation where you left off", false},
                          {"QuickPick", "Quick Pick", "Generate your own QuickPick", false},
                          {"SuperPick", "Super Picks", "Get a SuperPick", false},
                          {"Overdue", "Overdue", "See numbers that haven't won in a while", false},
                          {"EnterResults", " Enter Results", "Add new drawing results to the database", true},
                          {"Command2", "Exit", "-", true}}
        << QStringList{"Label7=Top 6 CT Lotto Numbers Picked",
                       "Label8=Click History button to get started",
                       "Games=History Drawings:",
                       "Frame1=Simulate Games",
                       "Frame2= Generate Picks",
                       "Frame3=Update database"};
    QTest::newRow("fiveball")
        << "fiveball"
        << "CTCash5"
        << "CT Cash 5 Lottery"
        << QList<Control>{{"History", "Load History", "Load Past Winning history", true},
                          {"Command1", "Start", "Begin Game Simulations", false},
                          {"Quit", "Stop", "-", false},
                          {"Continue", "Continue", "Pick up where you left off", false},
                          {"QuickPick", "Quick Pick", "Generate your own Quick Pick", false},
                          {"SuperPick", "Super Picks", "Generate a Super Pick", false},
                          {"Overdue", "Overdue #'s", "Show Numbers that are overdue", false},
                          {"EnterResults", "Enter Results", "Enter new drawing Results", true},
                          {"Command2", "Exit", "-", true}}
        << QStringList{"Label7=Top Cash 5 Numbers Picked",
                       "Label8=Click Load History button to get started",
                       "Games=Total Games:",
                       "Frame1=Cash5 Simulator",
                       "Frame2=Generate a Pick",
                       "Frame3=Update database"};
    // Shares the form name PBForm with bonusball, so the object name cannot tell the two windows
    // apart; the caption can. The caption holds a dash outside ASCII, so the source must stay in
    // UTF-8.
    QTest::newRow("powerball")
        << "powerball"
        << "PBForm"
        << "Powerball — 5 of 69 + 1 of 26"
        << QList<Control>{{"History", "Load History", "Load Previous Winners", true},
                          {"Command1", "Start", "Start New Drawing Simulations", false},
                          {"Quit", "Stop", "Stop Powerball Drawing Simulations", false},
                          {"Continue", "Continue", "Pick up where you left off", false},
                          {"QuickPick", "Quick Pick", "Generate a QuickPick", false},
                          {"SuperPick", "Super Picks", "Generate a SuperPick", false},
                          {"Overdue", "Overdue", "View Numbers that haven't been picked in a while", false},
                          {"EnterResults", "Enter Results", "Enter new drawing Results", true},
                          {"Command2", "Exit", "-", true}}
        << QStringList{"Label7=Top Powerball Numbers Picked",
                       "Label8=Click Load History to get started",
                       "Games=History Games:",
                       "Label2=PB",
                       "Frame1=PB Simulator",
                       "Frame2=Generate Pick",
                       "Frame3=Add New Data"};
}

// Checks one window from the outside in: its name and caption, then buttons, labels and frames,
// then focus, status bar, progress bar and size. Nothing is clicked, so what is compared is purely
// the state left by construction and showing.
void MainWindowTests::startState() {
    QFETCH(QString, program);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QList<Control>, controls);
    QFETCH(QStringList, labels);

    // Locals are destroyed in reverse order: the window goes first, then the services, then the
    // folder with the store in it. Keep this order of declaration, so that the folder is removed
    // only after the window is gone.
    QTemporaryDir dir;
    FakeServices services;
    MainWindow window(ProfileOf(GameNamed(program)), services.All(), QDir(dir.path()));
    window.show();
    // Focus, visibility and geometry mean little until the window is really on screen, so the
    // checks below wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.objectName(), form);
    QCOMPARE(window.windowTitle(), caption);
    for (const Control& c : controls) {
        auto* button = window.findChild<QPushButton*>(c.Name);
        // A failed check returns from the slot, so a missing button is reported by name and the
        // lines below never use a null pointer.
        QVERIFY2(button, qPrintable(c.Name));
        QCOMPARE(button->text(), c.Caption);
        // QString's comparison treats null and empty as equal, so a button whose tooltip was never
        // set passes for "-".
        QCOMPARE(button->toolTip(), c.Tip == QLatin1String("-") ? QString() : c.Tip);
        QVERIFY2(button->isEnabled() == c.Enabled, qPrintable(c.Name));
    }
    for (const QString& pair : labels) {
        // Splits at the first "=" only: the name is what stands before it and the text is all the
        // rest, later "=" signs and leading blanks included. "Label6(0)= # of times won" gives the
        // name "Label6(0)" and the text " # of times won".
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const QString text = pair.section(QLatin1Char('='), 1);
        // A frame keeps its text in title() and a label in text(), so the name is tried as a group
        // box first and as a label after that.
        if (auto* frame = window.findChild<QGroupBox*>(name)) {
            QCOMPARE(frame->title(), text);
            continue;
        }
        auto* label = window.findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), text);
    }
    // Controls of the other family, or of other programs, are not there.
    const bool ball = GameNamed(program).IsBallGame();
    // Each comparison demands presence in some programs and absence in the others. For fourdigit,
    // CheckEntry and Pastyear must exist while SuperPick and Overdue must not; for threedigit,
    // CheckEntry and Overdue must exist and the other two must not.
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("SuperPick")) != nullptr, ball);
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("CheckEntry")) != nullptr, !ball);
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Pastyear")) != nullptr, program == "fourdigit");
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Overdue")) != nullptr, program != "fourdigit");

    // History has the focus at start, but in sixball.
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("History"))->hasFocus(), program != "sixball");

    // Panels 1 and 3 hold fixed headings. Panel 2, between them, carries the note that
    // createsStoreAndSaysSo reads.
    QCOMPARE(window.Status->PanelText(1), QStringLiteral("First Game in History:"));
    QCOMPARE(window.Status->PanelText(3), QStringLiteral("Last Game in History:"));
    // Panel 2 takes the rest of the bar and panel 3 stays inside it.
    QVERIFY(window.Status->Panel(3)->geometry().right() <= window.Status->width());
    QVERIFY(window.Status->Panel(2)->width() > 0);

    // A digit game must have this bar, hidden at first, with the largest number of its length as
    // maximum: 9999 for four digits and 999 for three. A window without the bar passes only if it
    // is a ball game.
    if (auto* progress = window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))) {
        QVERIFY(!progress->isVisible());
        QCOMPARE(progress->maximum(), program == "fourdigit" ? 9999 : 999);
        QCOMPARE(progress->minimum(), 0);
    } else {
        QVERIFY(ball);
    }
    // The window is never smaller than its design.
    const QSize designed(UnitsToPixels(window.Texts().WindowWidth),
                         UnitsToPixels(window.Texts().WindowHeight));
    QVERIFY(window.width() >= designed.width() && window.height() >= designed.height());
}

// Holds just the texts that differ between programs; those shared by all of them stand in menus
// itself.
void MainWindowTests::menus_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("printText");
    QTest::addColumn<QString>("searchMenu");
    QTest::addColumn<QString>("searchText");
    QTest::newRow("bonusball") << "bonusball"
                               << "Print Winning Number Summary"
                               << "Search"
                               << "Get results for a specific date";
    // The one program whose print entry names the top 50 straight winners instead of the summary.
    QTest::newRow("fourdigit") << "fourdigit"
                               << "Print Top 50 Straight Winners"
                               << "Search"
                               << "Get results for a specific date";
    QTest::newRow("threedigit") << "threedigit"
                                << "Print Winning Number Summary"
                                << "Search"
                                << "Get Results for a specific date";
    QTest::newRow("sixball") << "sixball"
                             << "Print Winning Number Summary"
                             << "Search"
                             << "Get results for a specific date";
    // The blank at the end of "Search " belongs to the menu title and is compared. The capital R
    // in "Results" also counts, here and for threedigit.
    QTest::newRow("fiveball") << "fiveball"
                              << "Print Winning Number Summary"
                              << "Search "
                              << "Get Results for a specific date";
    QTest::newRow("powerball") << "powerball"
                               << "Print Winning Number Summary"
                               << "Search"
                               << "Get results for a specific date";
}

// The window is never shown here: menus, shortcuts and enabled states must be complete once the
// constructor returns.
void MainWindowTests::menus() {
    QFETCH(QString, program);
    QFETCH(QString, printText);
    QFETCH(QString, searchMenu);
    QFETCH(QString, searchText);
    QTemporaryDir dir;
    FakeServices services;
    MainWindow window(ProfileOf(GameNamed(program)), services.All(), QDir(dir.path()));

    // Titles are compared without their mnemonic marks, so moving a letter does not break this
    // test. everyMenuAnswersToAlt checks the letters.
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions())
        titles << WithoutMnemonic(menu->text());
    // The specified menus keep their order; the charts' View menu sits before Help.
    QCOMPARE(titles, (QStringList{"File", searchMenu, "View", "Help"}));

    // Pairs an action of the window with what it must show. Print is the only one that starts
    // disabled. Ctrl+X, Ctrl+S and Ctrl+A are taken by Exit, the date search and About, so a new
    // action cannot use them for cut, save or select all without a clash.
    struct Entry {
        QAction* action;
        QString text;
        QKeySequence keys;
        bool enabled;
    };
    const QList<Entry> entries{
        {window.PrintAction, printText, QKeySequence(Qt::CTRL | Qt::Key_P), false},
        {window.ExitAction, "Exit", QKeySequence(Qt::CTRL | Qt::Key_X), true},
        {window.SearchByDateAction, searchText, QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {window.HelpAction, "CT Lottery Numora Help", QKeySequence(Qt::Key_F1), true},
        {window.AboutAction, "About the CT Lottery Numora", QKeySequence(Qt::CTRL | Qt::Key_A), true},
    };
    for (const Entry& e : entries) {
        // Must come first, as the lines after it read through the pointer.
        QVERIFY(e.action);
        QCOMPARE(WithoutMnemonic(e.action->text()), e.text);
        QCOMPARE(e.action->shortcut(), e.keys);
        QCOMPARE(e.action->isEnabled(), e.enabled);
    }
    QCOMPARE(window.PrintAction->objectName(), QStringLiteral("mnuFPrint"));
    QCOMPARE(window.SearchByDateAction->objectName(), QStringLiteral("mnuByDate"));
}

void MainWindowTests::everyMenuAnswersToAlt_data() {
    QTest::addColumn<QString>("program");
    for (const char* program : {"bonusball", "sixball", "fiveball", "fourdigit", "threedigit", "powerball"})
        QTest::newRow(program) << program;
}

// Every menu and entry has a letter; the menus' letters differ from each other and from the
// window's buttons', and the entries' within their menu. Alt+F opens File.
void MainWindowTests::everyMenuAnswersToAlt() {
    QFETCH(QString, program);
    QTemporaryDir dir;
    FakeServices services;
    MainWindow window(ProfileOf(GameNamed(program)), services.All(), QDir(dir.path()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Letters already in use with Alt in this window. It starts with those of the buttons and
    // grows by one with each menu, so a menu is checked against the buttons and against the menus
    // before it. Buttons without a letter are skipped, and two buttons sharing one are not
    // reported.
    QStringList windowLetters;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QChar letter = MnemonicOf(button->text());
        if (!letter.isNull())
            windowLetters << QString(letter);
    }
    QMenu* file = nullptr;
    for (QAction* menuAction : window.menuBar()->actions()) {
        const QChar letter = MnemonicOf(menuAction->text());
        QVERIFY2(!letter.isNull(), qPrintable(menuAction->text()));
        QVERIFY2(!windowLetters.contains(QString(letter)), qPrintable(menuAction->text()));
        windowLetters << QString(letter);
        // Relies on each entry of the menu bar opening a menu, because menu() is null for a plain
        // action. The File menu is recognised by object name, so its title may change without
        // breaking the lookup.
        if (menuAction->menu()->objectName() == QLatin1String("mnuFile"))
            file = menuAction->menu();
        // Made anew for each menu, because an entry's letter counts only while its own menu is
        // open. The same letter may therefore appear in two menus.
        QStringList entryLetters;
        for (const QAction* entry : menuAction->menu()->actions()) {
            // A separator has no text to carry a letter, so it is left out.
            if (entry->isSeparator())
                continue;
            const QChar entryLetter = MnemonicOf(entry->text());
            QVERIFY2(!entryLetter.isNull(), qPrintable(entry->text()));
            QVERIFY2(!entryLetters.contains(QString(entryLetter)), qPrintable(entry->text()));
            entryLetters << QString(entryLetter);
        }
    }
    QVERIFY(file);
    // The expected letter is lower case although the title reads "File", so MnemonicOf has to fold
    // case. The list lookups above depend on that too: "F" and "f" must count as the same letter.
    QCOMPARE(MnemonicOf(file->title()), QLatin1Char('f'));
    // Qt matches Alt letters and shortcuts only in the active window, so the key press below would
    // do nothing without this.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    // The menu may open only after further events have run, so the check is repeated until it
    // passes or times out.
    QTRY_VERIFY(file->isVisible());
    // An open popup holds keyboard and mouse input, so it is closed before the window goes away.
    file->close();
}

// Names the button that Escape stands for in each program. It is not the same one everywhere:
// SuperPick in three programs, EnterResults in two and Quit in threedigit.
void MainWindowTests::escapeClicksCancelButtonOnlyWhenEnabled_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::newRow("bonusball") << "bonusball"
                               << "SuperPick";
    QTest::newRow("fourdigit") << "fourdigit"
                               << "EnterResults";
    QTest::newRow("threedigit") << "threedigit"
                                << "Quit";
    QTest::newRow("sixball") << "sixball"
                             << "SuperPick";
    QTest::newRow("fiveball") << "fiveball"
                              << "EnterResults";
    QTest::newRow("powerball") << "powerball"
                               << "SuperPick";
}

// Sets the button's state itself in both halves, since the starting state differs: by the rows of
// startState, EnterResults starts enabled while SuperPick and Quit start disabled.
void MainWindowTests::escapeClicksCancelButtonOnlyWhenEnabled() {
    QFETCH(QString, program);
    QFETCH(QString, button);
    QTemporaryDir dir;
    FakeServices services;
    MainWindow window(ProfileOf(GameNamed(program)), services.All(), QDir(dir.path()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();

    auto* cancel = window.findChild<QPushButton*>(button);
    QVERIFY(cancel);
    // The spy adds up clicks over the whole test. The count must be 0 after the first Escape and 1
    // after the second, which also rules out a double click.
    QSignalSpy clicks(cancel, &QPushButton::clicked);
    cancel->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_Escape);
    // Checked before the button is enabled again, so that a click from the first key press cannot
    // be mistaken for one from the second.
    QCOMPARE(clicks.count(), 0);
    cancel->setEnabled(true);
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(clicks.count(), 1);
}

void MainWindowTests::powerballListColumnsComeFromFirstList() {
    QTemporaryDir dir;
    FakeServices services;
    MainWindow window(BonusballProfile(), services.All(), QDir(dir.path()));
    auto* first = window.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    auto* second = window.findChild<QTreeWidget*>(QStringLiteral("ListView2"));
    QVERIFY(first && second);
    // The width on which the column shares are reckoned, turned from layout units into pixels.
    const int w = UnitsToPixels(2955);
    QCOMPARE(first->headerItem()->text(0), QStringLiteral("Number"));
    QCOMPARE(second->headerItem()->text(0), QStringLiteral("Powerball"));
    // Each column has at least its share of the first list's width; a column whose heading, widest
    // count or date needs more gets more.
    QVERIFY(second->columnWidth(0) >= int(w / 3.3));
    // The bounds are cut down to whole pixels. If the width were 197, the three columns of the
    // second list would need at least 59, 45 and 72 pixels, and the last column of the first list
    // at least 70.
    QVERIFY(second->columnWidth(1) >= int(w / 4.3));
    QVERIFY(second->columnWidth(2) >= int(w / 2.7));
    QVERIFY(first->columnWidth(2) >= int(w / 2.8));
    // Measured in the list's own font, so the check holds with any font size. It asks for more
    // than the bare text width, as a column exactly as wide as the text leaves nothing for the
    // margins.
    QVERIFY(first->columnWidth(2) > first->fontMetrics().horizontalAdvance(QStringLiteral("12/28/2005")));
    // Widening the second list alone does not change its columns: they follow the first list.
    const QList<int> before{second->columnWidth(0), second->columnWidth(1), second->columnWidth(2)};
    // Three times the reference width, so columns computed from the second list's own width would
    // come out clearly different.
    second->setFixedWidth(w * 3);
    // Called directly so that the columns are surely computed again after the width change, in a
    // window that is never shown.
    window.Ball()->ApplyListColumns();
    QCOMPARE((QList<int>{second->columnWidth(0), second->columnWidth(1), second->columnWidth(2)}), before);
}

// The store's file name for each program. All six differ, so the programs can share a folder;
// bonusball and powerball in particular use Powerball.sqlite and Powerball2015.sqlite.
void MainWindowTests::createsStoreAndSaysSo_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("file");
    QTest::newRow("bonusball") << "bonusball"
                               << "Powerball.sqlite";
    QTest::newRow("fourdigit") << "fourdigit"
                               << "CTP4-combined.sqlite";
    QTest::newRow("threedigit") << "threedigit"
                                << "CtP3-combined.sqlite";
    QTest::newRow("sixball") << "sixball"
                             << "CTLotto.sqlite";
    QTest::newRow("fiveball") << "fiveball"
                              << "CTcash5.sqlite";
    QTest::newRow("powerball") << "powerball"
                               << "Powerball2015.sqlite";
}

// Starts the same program twice in one folder. The first start must create the store and say so,
// and the second must find it and stay silent.
void MainWindowTests::createsStoreAndSaysSo() {
    QFETCH(QString, program);
    QFETCH(QString, file);
    QTemporaryDir dir;
    FakeServices services;
    {
        // Lives in its own block so that it is destroyed before the second window opens the same
        // file.
        MainWindow window(ProfileOf(GameNamed(program)), services.All(), QDir(dir.path()));
        // The file must exist as soon as the constructor returns, before the window is shown.
        QVERIFY(QFile::exists(dir.filePath(file)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The note names the folder and the file. Too long for its panel, it is cut short with an
        // ellipsis that fits; the tooltip and the screen reader have all of it.
        const QString note = window.Status->PanelText(2);
        // The folder is compared in native form, because Qt uses forward slashes inside while the
        // note shows the path as the platform writes it.
        QVERIFY2(note.contains(QDir::toNativeSeparators(dir.path())) && note.contains(file),
                 qPrintable(note));
        QLabel* panel = window.Status->Panel(2);
        QCOMPARE(panel->toolTip(), note);
        QCOMPARE(panel->accessibleName(), note);
        const QString shown = panel->text();
        // U+2026 is the single ellipsis character. A shortened text must end in it, and what
        // remains without it must be the start of the note: for a note "abcdef", "abc…" passes and
        // "abd…" does not.
        QVERIFY2(shown == note || (shown.endsWith(QChar(0x2026)) && note.startsWith(shown.chopped(1))),
                 qPrintable(shown));
        // Uses the contents rectangle, which leaves out frame and margins, since text wider than
        // that would be clipped even where the panel itself is wide enough.
        QVERIFY2(panel->fontMetrics().horizontalAdvance(shown) <= panel->contentsRect().width(),
                 qPrintable(shown));
        // The whole bar, bottom border included, lies inside the window.
        const QRect bar(window.Status->mapTo(&window, QPoint(0, 0)), window.Status->size());
        // The bar's corner was mapped into the window's coordinates first, because window.rect()
        // starts at 0,0 and the bar's own geometry is relative to its parent.
        QVERIFY(window.rect().contains(bar));
        // The store is read through StoreWork, and the result has to be asked for Ok before its
        // Value is used. A new store must be readable and empty, not merely present.
        auto history = window.StoreWork().Run([&] { return window.Store().ReadAll(); });
        QVERIFY(history.Ok());
        QVERIFY(history.Value->isEmpty());
    }
    // A second start finds the store it made and creates nothing beside it.
    MainWindow again(ProfileOf(GameNamed(program)), services.All(), QDir(dir.path()));
    // An empty panel means that nothing was created this time.
    QCOMPARE(again.Status->PanelText(2), QString());
    // The list must match exactly, so a second store or a side file left behind by the database
    // would fail here too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{file});
    // Both windows were given the same services, so this covers both starts: creating a store must
    // not raise a prompt.
    QVERIFY(services.prompts.shown.isEmpty());
}

// Puts plain text where the store should be and checks that the program reports it once, refuses
// to read it and leaves its bytes alone.
void MainWindowTests::damagedStoreIsReportedAndKept() {
    QTemporaryDir dir;
    // Must be the name that the bonusball profile opens, as listed in createsStoreAndSaysSo_data.
    // With another name the window would create a new store and meet no damage.
    const QString path = dir.filePath(QStringLiteral("Powerball.sqlite"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray garbage("This is not a database, just some text the user had in the folder.\n");
    f.write(garbage);
    // Closing writes the buffered bytes to disk, so the window finds the whole text. The same
    // object is opened again below for reading.
    f.close();

    FakeServices services;
    MainWindow window(BonusballProfile(), services.All(), QDir(dir.path()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits for the prompt, which may come only after the window is up, and requires exactly one.
    QTRY_COMPARE(services.prompts.shown.size(), 1);
    QVERIFY2(services.prompts.LastText().contains(QStringLiteral("Powerball.sqlite")),
             qPrintable(services.prompts.LastText()));
    // Reading must give a failed result, not an empty history that would look like a new store.
    QVERIFY(!window.StoreWork().Run([&] { return window.Store().ReadAll(); }).Ok());

    // The file is untouched and the window still works for what needs no store.
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compares the whole content, so overwriting, truncating or adding to the file would all be
    // noticed.
    QCOMPARE(f.readAll(), garbage);
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
    QVERIFY(window.SearchByDateAction->isEnabled());
}

void MainWindowTests::exitClosesAdoptedWindows() {
    QTemporaryDir dir;
    FakeServices services;
    // Made with new and deleted at the end. The window must not delete itself when it closes,
    // because it is still asked for its visibility after the click.
    auto* window = new MainWindow(FiveballProfile(), services.All(), QDir(dir.path()));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Covers two kinds of ownership. This widget lives on the stack, so Exit may close it but must
    // not delete it; the dialog below is on the heap and deletes itself when closed.
    QWidget other;
    other.show();
    auto* dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Turns null when the dialog is destroyed, which makes the deletion visible without touching a
    // dead object.
    QPointer<QDialog> watch(dialog);
    dialog->show();
    window->AdoptWindow(&other);
    window->AdoptWindow(dialog);

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(!other.isVisible());
    // Deletion on close happens later, from the event loop, so this waits where the visibility
    // checks above need not.
    QTRY_VERIFY(watch.isNull());
    delete window;
}

void MainWindowTests::ballLabelsExposeTheirNumbers() {
    QTemporaryDir dir;
    FakeServices services;
    MainWindow window(BonusballProfile(), services.All(), QDir(dir.path()));
    // Six balls, numbered from 0, so index 5 is the last one. The same index stands in brackets in
    // the object name.
    QCOMPARE(window.Ball()->Balls.size(), 6);
    QCOMPARE(window.Ball()->Balls[5]->objectName(), QStringLiteral("Label1(5)"));
    // Setting the number must also update the accessible name, since that is what a screen reader
    // reads out for the ball.
    window.Ball()->Balls[5]->SetNumber(QStringLiteral("42"));
    QCOMPARE(window.Ball()->Balls[5]->accessibleName(), QStringLiteral("42"));
    QCOMPARE(window.Ball()->NumberList->accessibleDescription(),
             QStringLiteral("DoubleClick a number for more details"));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(MainWindowTests)
#include "tst_mainwindow.moc"
