#include "dialogs/correctdrawingdialog.h"
#include "dialogs/enterresultsdialog.h"
#include "dialogs/missingdrawingsdialog.h"
#include "dialogs/searchresultsdialog.h"
#include "gamefiles/gamefile.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/viewgame.h"
#include "prizes/ui/oddswindow.h"
#include "programs/numora/gameprofile.h"
#include "store/historystore.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/gamefixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace numora;
using namespace numora::testing;

namespace {

qint64 Sum(const QTreeWidget* list, int column) {
    qint64 sum = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        sum += list->topLevelItem(i)->text(column).remove(QLatin1Char(',')).toLongLong();
    return sum;
}

QStringList BoxTexts(const QList<QLineEdit*>& boxes) {
    QStringList texts;
    for (const QLineEdit* box : boxes)
        texts << box->text();
    return texts;
}

QList<Drawing> Stored(const GameDefinition& game, const QDir& dir) {
    HistoryStore store(game, dir);
    if (store.Open() == StoreOpening::Failed)
        return {};
    return store.ReadAll().Value.value_or(QList<Drawing>{});
}

} // namespace

class GameFileWindowTests : public QObject {
    Q_OBJECT
private slots:
    void historyAndSimulatorOfAGameFromAFile();
    void aLottoOfSevenInTheWindow();
};

void GameFileWindowTests::historyAndSimulatorOfAGameFromAFile() {
    const GameFileReading reading = ParseGameFile(FourOfThirty, "fourthirty.toml", "fourthirty");
    QVERIFY(std::holds_alternative<GameFile>(reading));
    const ProgramProfile profile = GameFileProfile(std::get<GameFile>(reading));
    auto drawing = [](QDate date, std::array<int, 4> numbers, int star) {
        Drawing d;
        d.GameDate = date;
        for (int i = 0; i < 4; ++i)
            d.Ball[std::size_t(i)] = numbers[std::size_t(i)];
        d.PowerBall = star;
        return d;
    };
    MainWindowFixture w(profile, WindowStart({drawing(QDate(2024, 12, 2), {3, 14, 22, 30}, 7),
                                              drawing(QDate(2024, 12, 5), {1, 2, 3, 4}, 10)},
                                             QDate(2024, 12, 31)));
    QVERIFY(w.ok);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Four Thirty — 4 of 30 + 1 of 10"));
    auto* panel = w.window->findChild<BallPanel*>();
    QVERIFY(panel);
    w.Press("History");
    QTRY_COMPARE(panel->NumberList->topLevelItemCount(), 30);
    QCOMPARE(panel->BonusList->topLevelItemCount(), 10);
    QCOMPARE(Sum(panel->NumberList, 1), 8);
    QCOMPARE(Sum(panel->BonusList, 1), 2);
    QCOMPARE(panel->Balls.size(), 5);
    // The bonus ball is captioned with the game's own name for it, not bonusball's "PB".
    QVERIFY(panel->BonusCaption);
    QCOMPARE(panel->BonusCaption->text(), QStringLiteral("Star"));
    QCOMPARE(w.Label("Label7"), QStringLiteral("Top Previous Four Thirty Winners"));
    QCOMPARE(panel->NumberList->topLevelItem(0)->text(0), QStringLiteral("3"));

    w.Press("Command1");
    w.Press("Quit");
    QTRY_VERIFY(w.Button("Continue")->isEnabled());
    // Whole thousands of simulated drawings, four numbers and a Star each.
    const qint64 numbers = Sum(panel->NumberList, 1);
    QVERIFY(numbers > 0 && numbers % 4000 == 0);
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
    QCOMPARE(entry->NumberBoxes.size(), 5);
    entry->Calendar->setSelectedDate(QDate(2024, 12, 9));
    auto* days = entry->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->currentIndex()).center());
    const QStringList entered{"5", "6", "17", "29", "9"};
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(entry->NumberBoxes[i], Qt::LeftButton);
        entry->NumberBoxes[i]->selectAll();
        QTest::keyClicks(entry->NumberBoxes[i], entered[i]);
    }
    QTest::mouseClick(entry->EnterButton, Qt::LeftButton);
    QTRY_COMPARE(Stored(profile.Game, QDir(w.dir.path())).size(), 3);
    QCOMPARE(Stored(profile.Game, QDir(w.dir.path())).last(), drawing(QDate(2024, 12, 9), {5, 6, 17, 29}, 9));

    w.window->SearchByDateAction->trigger();
    auto* search = w.window->findChild<SearchResultsDialog*>();
    QVERIFY(search);
    QCOMPARE(search->NumberBoxes.size(), 5);
    search->Calendar->setSelectedDate(QDate(2024, 12, 9));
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
    const Drawing second = BallDrawing(QDate(2024, 12, 11), {1, 2, 3, 4, 5, 6, 7});
    MainWindowFixture w(profile, WindowStart({first, second}, QDate(2024, 12, 11)));
    QVERIFY(w.ok);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Seven Lotto — 7 of 47"));
    auto* panel = w.window->findChild<BallPanel*>();
    QVERIFY(panel);
    QCOMPARE(panel->Balls.size(), 7);
    QVERIFY(!panel->BonusList);

    // History: 47 numbers, fourteen drawn in two drawings; 3 was drawn twice.
    w.Press("History");
    QTRY_COMPARE(panel->NumberList->topLevelItemCount(), 47);
    QCOMPARE(Sum(panel->NumberList, 1), 14);
    QCOMPARE(panel->NumberList->topLevelItem(0)->text(0), QStringLiteral("3"));
    QCOMPARE(panel->NumberList->topLevelItem(0)->text(1), QStringLiteral("2"));

    // Details of a number: the drawing it was last drawn in, all seven numbers.
    QTreeWidgetItem* fortySeven = nullptr;
    for (int i = 0; i < panel->NumberList->topLevelItemCount(); ++i)
        if (panel->NumberList->topLevelItem(i)->text(0) == QLatin1String("47"))
            fortySeven = panel->NumberList->topLevelItem(i);
    QVERIFY(fortySeven);
    panel->NumberList->scrollToItem(fortySeven);
    const QPoint at = panel->NumberList->visualItemRect(fortySeven).center();
    QTest::mouseClick(panel->NumberList->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(panel->NumberList->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(w.window->findChild<ViewGame*>());
    const ViewGame* view = w.window->findChild<ViewGame*>();
    QTRY_COMPARE(BoxTexts(view->NumberBoxes), (QStringList{"3", "9", "17", "22", "31", "40", "47"}));

    // Overdue: every number, the never drawn first.
    w.Press("Overdue");
    QTRY_COMPARE(panel->NumberList->topLevelItemCount(), 47);

    // The printed summary lists all 47 numbers.
    w.services.prompts.yesNoAnswers = {Answer::Yes};
    w.window->PrintAction->trigger();
    QCOMPARE(w.services.printer.printed.size(), 1);
    QCOMPARE(w.services.printer.printed[0].Pages.size(), 1);
    QCOMPARE(w.services.printer.printed[0].Pages[0].size(), 5 + 47);

    // Whole thousands of simulated drawings of seven numbers each.
    w.Press("Command1");
    w.Press("Quit");
    QTRY_VERIFY(w.Button("Continue")->isEnabled());
    const qint64 simulated = Sum(panel->NumberList, 1);
    QVERIFY(simulated > 0 && simulated % 7000 == 0);

    // Both picks reveal seven different numbers of 1-47 and list them.
    for (const char* pick : {"QuickPick", "SuperPick"}) {
        w.Press(QString::fromLatin1(pick));
        QTRY_VERIFY(w.Button(QStringLiteral("QuickPick"))->isEnabled());
        QCOMPARE(panel->NumberList->topLevelItemCount(), 7);
        QSet<int> numbers;
        for (const BallLabel* ball : panel->Balls) {
            QVERIFY(ball->isVisibleTo(w.window.get()));
            const int number = ball->text().toInt();
            QVERIFY2(number >= 1 && number <= 47, qPrintable(ball->text()));
            numbers << number;
        }
        QCOMPARE(numbers.size(), 7);
    }

    w.window->MissingDrawingsAction->trigger();
    auto* missing = w.window->findChild<MissingDrawingsDialog*>();
    QVERIFY(missing);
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
    QCOMPARE(Stored(game, QDir(w.dir.path())).last(),
             BallDrawing(QDate(2024, 12, 7), {11, 12, 13, 14, 15, 16, 46}));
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
    QTRY_VERIFY(search->Correction());
    QCOMPARE(search->Correction()->NumberBoxes.size(), 7);
    QLineEdit* seventh = search->Correction()->NumberBoxes.last();
    seventh->selectAll();
    QTest::keyClicks(seventh, QStringLiteral("45"));
    QTest::mouseClick(search->Correction()->SaveCorrection, Qt::LeftButton);
    QTRY_COMPARE(Stored(game, QDir(w.dir.path())).last().Ball[6], 45);
    QCOMPARE(Stored(game, QDir(w.dir.path())).size(), 3);
}

QTEST_MAIN(GameFileWindowTests)
#include "tst_gamefilewindow.moc"
