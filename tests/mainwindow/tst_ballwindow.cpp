#include "mainwindow/ballcommands.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/statuspanels.h"
#include "mainwindow/viewgame.h"
#include "mainwindow/windowtexts.h"
#include "programs/definitions.h"
#include "programs/profiles.h"
#include "store/historystore.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tests/support/seedstore.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using namespace numora;
using numora::testing::BallDrawingFor;
using numora::testing::FakeServices;
using numora::testing::GameNamed;
using numora::testing::MainWindowFixture;
using numora::testing::ProfileNamed;
using numora::testing::SeedStore;
using numora::testing::TimerTicksDuring;

namespace {

// Number 4 drawn three times, last on 3/15/2003 with 4 12 19 33 31 (PowerBall 7); 12 and 19 twice.
QList<Drawing> SmallHistory(const GameDefinition& game) {
    QList<int> last{4, 12, 19, 33, 31, 2};
    QList<int> middle{4, 12, 19, 20, 21, 22};
    QList<int> first{4, 5, 6, 8, 9, 10};
    // PowerBall 25 fits both Powerball pools (42 and 26).
    return {BallDrawingFor(game, QDate(1998, 1, 3), first, 25),
            BallDrawingFor(game, QDate(2003, 3, 15), last, 7),
            BallDrawingFor(game, QDate(2001, 6, 9), middle, 25)};
}

QStringList Row(const QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList{};
}

QTreeWidgetItem* RowOfNumber(const QTreeWidget* list, const QString& number) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == number)
            return list->topLevelItem(i);
    }
    return nullptr;
}

void Click(QTreeWidget* list, QTreeWidgetItem* item) {
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A real double-click: press and release (a click), then the double-click event.
void DoubleClick(QTreeWidget* list, QTreeWidgetItem* item) {
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList Numbers(const ViewGame* view) {
    QStringList numbers;
    for (const QLineEdit* box : view->NumberBoxes)
        numbers << box->text();
    return numbers;
}

// A main window of one program on a fixture store in a temporary folder.
struct Window : MainWindowFixture {
    Window(const QString& program, const QList<Drawing>& drawings)
        : MainWindowFixture(ProfileNamed(program), {drawings}), panel(window->Ball()) {}
    void PressHistory() { QTest::mouseClick(panel->History, Qt::LeftButton); }
    ViewGame* View() const { return window->findChild<ViewGame*>(); }

    BallPanel* panel = nullptr;
};

} // namespace

class BallWindowTests : public QObject {
    Q_OBJECT

private slots:
    void historyFillsTheWindow_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("secondRow");
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("label7");
        QTest::addColumn<QString>("label8");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("neverRow");
        QTest::newRow("bonusball") << "bonusball" << 53 << QStringList() << "History Games: 3"
                                   << "Top Previous PowerBall Winners"
                                   << "Previous Winners by Most Picked"
                                   << "PowerBall - Results thru 3/15/2003" << QStringList{"53", "0", "Never"};
        QTest::newRow("sixball") << "sixball" << 44 << QStringList() << "History Drawings: 3"
                                 << "Top Previous CT Lotto Winners"
                                 << "Numbers Sorted by Most Picked"
                                 << "CT Classic Lotto - Results thru 3/15/2003"
                                 << QStringList{"44", "", "Never"};
        QTest::newRow("fiveball") << "fiveball" << 35 << QStringList() << "History Games: 3"
                                  << "Top Previous Cash 5 Winners"
                                  << "Numbers Sorted by Most Picked"
                                  << "CT Cash 5 - Results thru 3/15/2003" << QStringList{"35", "", "Never"};
        QTest::newRow("powerball") << "powerball" << 69 << QStringList() << "History Games: 3"
                                   << "Top Previous Powerball Winners"
                                   << "Previous Winners by Most Picked"
                                   << "Powerball — 5 of 69 + 1 of 26 - Results thru 3/15/2003"
                                   << QStringList{"69", "0", "Never"};
    }
    void historyFillsTheWindow() {
        QFETCH(QString, program);
        QFETCH(int, rows);
        QFETCH(QString, games);
        QFETCH(QString, label7);
        QFETCH(QString, label8);
        QFETCH(QString, caption);
        QFETCH(QStringList, neverRow);
        Window w(program, SmallHistory(GameNamed(program)));
        QVERIFY(w.ok);
        w.PressHistory();
        BallPanel* p = w.panel;
        QCOMPARE(p->NumberList->topLevelItemCount(), rows);
        QCOMPARE(Row(p->NumberList, 0), (QStringList{"4", "3", "3/15/2003"}));
        // 12 and 19 were drawn twice; they follow in either order.
        QVERIFY(QStringList({"12", "19"}).contains(Row(p->NumberList, 1).at(0)));
        QCOMPARE(Row(p->NumberList, 1).mid(1), (QStringList{"2", "3/15/2003"}));
        const QTreeWidgetItem* never = RowOfNumber(p->NumberList, neverRow[0]);
        QVERIFY(never);
        QCOMPARE((QStringList{never->text(0), never->text(1), never->text(2)}), neverRow);
        QCOMPARE(p->Balls[0]->text(), "4");
        QCOMPARE(p->Balls[0]->accessibleName(), "4");
        QCOMPARE(p->Games->text(), games);
        QCOMPARE(p->Headline->text(), label7);
        QCOMPARE(p->Instruction->text(), label8);
        QCOMPARE(w.window->windowTitle(), caption);
        QCOMPARE(w.window->Status->PanelText(1), "First Game in History: 1/3/1998 ");
        QCOMPARE(w.window->Status->PanelText(3), "Last Game in History: 3/15/2003 ");
        QCOMPARE(p->History->text(), "Show History");
        QVERIFY(!p->History->isEnabled());
        for (QPushButton* b : {p->StartButton, p->QuickPick, p->Overdue, p->SuperPick})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(w.window->PrintAction->isEnabled());
        if (p->BonusList) {
            QCOMPARE(p->BonusList->topLevelItemCount(), int(w.game.BonusMax));
            QCOMPARE(Row(p->BonusList, 0), (QStringList{"25", "2", "6/9/2001"}));
            QCOMPARE(p->Balls[5]->text(), "25");
        }
        QVERIFY(w.services.prompts.shown.isEmpty());
    }

    void emptyHistorySaysSo_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("caption");
        QTest::newRow("bonusball") << "bonusball"
                                   << "PowerBall";
        QTest::newRow("sixball") << "sixball"
                                 << "CT Classic Lotto";
        QTest::newRow("fiveball") << "fiveball"
                                  << "CT Cash 5 Lottery";
    }
    // With nothing stored there are no winners to show: a message says how to fill the history,
    // the balls and lists stay empty and no "never" date (12/30/1899) shows up anywhere.
    void emptyHistorySaysSo() {
        QFETCH(QString, program);
        QFETCH(QString, caption);
        Window w(program, {});
        QVERIFY(w.ok);
        const QString label7 = w.panel->Headline->text();
        w.PressHistory();
        QCOMPARE(w.services.prompts.Texts(),
                 QStringList{"The drawing history is empty. Use File > Import History... to read a "
                             "history file, or Enter Results to add the drawings one by one."});
        QCOMPARE(w.services.prompts.shown[0].Icon, MessageIcon::Information);
        for (const BallLabel* ball : w.panel->Balls)
            QCOMPARE(ball->text(), QString());
        QCOMPARE(w.panel->NumberList->topLevelItemCount(), 0);
        if (w.panel->BonusList)
            QCOMPARE(w.panel->BonusList->topLevelItemCount(), 0);
        QCOMPARE(w.panel->Headline->text(), label7);
        QCOMPARE(w.window->windowTitle(), caption);
        QStringList shown{w.window->windowTitle(), w.panel->Games->text()};
        for (int panel = 1; panel <= 3; ++panel)
            shown << w.window->Status->PanelText(panel);
        for (const QString& text : shown)
            QVERIFY2(!text.contains("1899") && !text.contains("8/31/2005"), qPrintable(text));
        // Nothing was loaded: History can be pressed again, the analysis commands stay off.
        QVERIFY(w.panel->History->isEnabled());
        for (QPushButton* b :
             {w.panel->StartButton, w.panel->QuickPick, w.panel->Overdue, w.panel->SuperPick})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(!w.window->PrintAction->isEnabled());

        // Once a drawing is there, the next press loads it.
        QCOMPARE(SeedStore(w.game, QDir(w.dir.path()), SmallHistory(w.game)), QString());
        w.PressHistory();
        QCOMPARE(Row(w.panel->NumberList, 0), (QStringList{"4", "3", "3/15/2003"}));
        QCOMPARE(w.panel->Balls[0]->text(), "4");
    }

    void widestCountFits_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("scale");
        for (const char* program : {"bonusball", "sixball", "fiveball"}) {
            for (const char* scale : {"1", "1.75"})
                QTest::addRow("%s@%s", program, scale) << QString(program) << QString(scale);
        }
    }
    // The largest count a simulation run can reach, grouped as the counter shows it, fits its column
    // in full, and so do the dates beside it; no column is pushed out of the list.
    void widestCountFits() {
        QFETCH(QString, program);
        QFETCH(QString, scale);
        if (qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")) != scale) {
            // The scale is fixed for the life of a process: this row runs in a process of its own.
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("widestCountFits:") + QTest::currentDataTag()});
            QVERIFY(child.waitForFinished(120000));
            const QByteArray output = child.readAll();
            QVERIFY2(child.exitCode() == 0 && output.contains("PASS   : BallWindowTests::widestCountFits("),
                     output.constData());
            return;
        }
        Window w(program, {});
        QVERIFY(w.ok);
        QCOMPARE(w.window->devicePixelRatioF(), scale.toDouble());
        const ProgramProfile& profile = numora::testing::ProfileOf(w.game);
        QList<NumberStat> stats(w.game.NumberMax);
        stats[0].LastDrawn = QDate(2005, 12, 28);
        const QList<NumberCount> order{{2, 0}, {1, profile.Simulator.Limit}};
        BallView view;
        view.Rows = FrequencyRows(std::span<const NumberCount>(order.constData(), size_t(order.size())),
                                  stats, w.game.NeverCutoffs.HistoryLists, profile.Simulator.WonGrouped);
        if (w.panel->BonusList)
            view.BonusRows = view.Rows;
        w.window->findChild<BallCommands*>()->ShowView(view);
        const QString widest =
            QLocale(QLocale::English, QLocale::UnitedStates).toString(profile.Simulator.Limit);
        QCOMPARE(w.panel->NumberList->topLevelItem(0)->text(1), widest);

        for (QTreeWidget* list : {w.panel->NumberList, w.panel->BonusList}) {
            if (!list)
                continue;
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            int columns = 0;
            for (int c = 0; c < list->columnCount(); ++c) {
                columns += list->columnWidth(c);
                for (int row = 0; row < list->topLevelItemCount(); ++row) {
                    const QString text = list->topLevelItem(row)->text(c);
                    const int advance = list->fontMetrics().horizontalAdvance(text);
                    QVERIFY2(advance + 2 * margin <= list->columnWidth(c),
                             qPrintable(QString("%1 column %2: \"%3\" needs %4 + %5, has %6")
                                            .arg(list->objectName())
                                            .arg(c)
                                            .arg(text)
                                            .arg(advance)
                                            .arg(2 * margin)
                                            .arg(list->columnWidth(c))));
                }
                const QString heading = list->headerItem()->text(c);
                QVERIFY2(list->header()->fontMetrics().horizontalAdvance(heading) < list->columnWidth(c),
                         qPrintable(heading));
            }
            QVERIFY2(columns <= list->viewport()->width(), qPrintable(QString("%1: columns %2, viewport %3")
                                                                          .arg(list->objectName())
                                                                          .arg(columns)
                                                                          .arg(list->viewport()->width())));
        }
        // The window still fits a 1280 x 1024 screen at this scale.
        QVERIFY(w.window->frameGeometry().width() * w.window->devicePixelRatioF() <= 1280);
    }

    void reloadsOnlyAfterAnAppend() {
        Window w("bonusball", SmallHistory(BonusballDefinition()));
        QVERIFY(w.ok);
        w.PressHistory();
        QCOMPARE(SeedStore(w.game, QDir(w.dir.path()),
                           {BallDrawingFor(w.game, QDate(2003, 3, 19), {1, 2, 3, 4, 5}, 9)}),
                 QString());
        // Not stale: the second press shows the kept statistics and reads nothing.
        QTest::mouseClick(w.panel->Overdue, Qt::LeftButton);
        QVERIFY(w.panel->History->isEnabled());
        w.PressHistory();
        QCOMPARE(w.panel->Games->text(), "History Games: 3");
        QCOMPARE(Row(w.panel->NumberList, 0), (QStringList{"4", "3", "3/15/2003"}));
        // After an append the next press reads the store again.
        QTest::mouseClick(w.panel->Overdue, Qt::LeftButton);
        emit w.window->DrawingAppended();
        w.PressHistory();
        QCOMPARE(w.panel->Games->text(), "History Games: 4");
        QCOMPARE(Row(w.panel->NumberList, 0), (QStringList{"4", "4", "3/19/2003"}));
        QCOMPARE(w.window->windowTitle(), "PowerBall - Results thru 3/19/2003");
        QVERIFY(!w.window->findChild<BallCommands*>()->State().HistoryStale);
    }

    // A press after new drawings changes the cells of the rows already shown; every cell must then
    // be what a window that reads the store for the first time shows, and nothing stays chosen.
    void reloadedListsMatchAFreshWindow_data() {
        QTest::addColumn<QString>("program");
        for (const char* program : {"bonusball", "sixball", "fiveball", "powerball"})
            QTest::newRow(program) << program;
    }
    void reloadedListsMatchAFreshWindow() {
        QFETCH(QString, program);
        Window w(program, SmallHistory(GameNamed(program)));
        QVERIFY(w.ok);
        w.PressHistory();
        QTreeWidget* list = w.panel->NumberList;
        list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
        list->scrollToBottom();
        QVERIFY(!list->selectedItems().isEmpty());
        QVERIFY(list->verticalScrollBar()->value() > 0);
        // 30, never drawn before, drawn four times: it moves to the top, and the counts and dates
        // of the other new numbers change below it.
        const QList<Drawing> added{BallDrawingFor(w.game, QDate(2003, 3, 19), {30, 31, 32, 33, 34, 35}, 3),
                                   BallDrawingFor(w.game, QDate(2003, 3, 22), {30, 20, 21, 22, 23, 24}, 3),
                                   BallDrawingFor(w.game, QDate(2003, 3, 26), {30, 25, 26, 27, 28, 29}, 3),
                                   BallDrawingFor(w.game, QDate(2003, 3, 29), {30, 13, 14, 15, 16, 17}, 3)};
        QCOMPARE(SeedStore(w.game, QDir(w.dir.path()), added), QString());
        emit w.window->DrawingAppended();
        w.panel->History->setEnabled(true); // as Enter Results leaves it
        w.PressHistory();
        QCOMPARE(w.panel->Games->text().right(2), " 7");
        // As after the first press: the earlier choice is gone and the list shows its first rows
        // (the focus, passed on by the History button as it turns off, may choose the first row).
        for (QTreeWidgetItem* selected : list->selectedItems())
            QCOMPARE(list->indexOfTopLevelItem(selected), 0);
        QVERIFY(!list->currentItem() || list->indexOfTopLevelItem(list->currentItem()) == 0);
        QCOMPARE(list->verticalScrollBar()->value(), 0);

        FakeServices services;
        MainWindow fresh(w.window->Profile(), services.All(), QDir(w.dir.path()));
        QTest::mouseClick(fresh.Ball()->History, Qt::LeftButton);
        QList<std::pair<QTreeWidget*, QTreeWidget*>> lists{{w.panel->NumberList, fresh.Ball()->NumberList}};
        if (w.panel->BonusList)
            lists.append(std::pair{w.panel->BonusList, fresh.Ball()->BonusList});
        // Rows of equal counts come in any order, so the rows are compared as sets.
        auto rowsOf = [](const QTreeWidget* list) {
            QList<QStringList> rows;
            for (int r = 0; r < list->topLevelItemCount(); ++r)
                rows << Row(list, r);
            std::sort(rows.begin(), rows.end());
            return rows;
        };
        for (const auto& [shown, expected] : lists)
            QCOMPARE(rowsOf(shown), rowsOf(expected));
        QCOMPARE(Row(list, 0), (QStringList{"30", "4", "3/29/2003"}));
        QCOMPARE(Row(list, 1), (QStringList{"4", "3", "3/15/2003"}));
    }

    void skippedDrawingsAreReported() {
        const GameDefinition& game = FiveballDefinition();
        QList<Drawing> drawings = SmallHistory(game);
        drawings << BallDrawingFor(game, QDate(2004, 1, 1), {1, 2, 3, 4, 99})
                 << BallDrawingFor(game, QDate(2004, 1, 2), {1, 2, 3});
        Window w("fiveball", drawings);
        QVERIFY(w.ok);
        w.PressHistory();
        QCOMPARE(w.services.prompts.shown.size(), 1);
        QVERIFY2(w.services.prompts.LastText().startsWith("2 stored drawings were left out of the history"),
                 qPrintable(w.services.prompts.LastText()));
        // The rest is shown as usual and the window goes on working.
        QCOMPARE(w.panel->Games->text(), "History Games: 3");
        QCOMPARE(Row(w.panel->NumberList, 0), (QStringList{"4", "3", "3/15/2003"}));
        QVERIFY(w.panel->Overdue->isEnabled());
    }

    void unreadableStoreLeavesTheWindowUsable() {
        QTemporaryDir dir;
        QFile file(dir.filePath("CTLotto.sqlite"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a database at all, but a file the user keeps here\n");
        file.close();
        FakeServices services;
        MainWindow window(SixballProfile(), services.All(), QDir(dir.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        services.prompts.shown.clear();
        QTest::mouseClick(window.Ball()->History, Qt::LeftButton);
        QCOMPARE(services.prompts.shown.size(), 1);
        QCOMPARE(services.prompts.shown[0].Icon, MessageIcon::Warning);
        // Nothing was loaded: History can be pressed again, the analysis commands stay off.
        QVERIFY(window.Ball()->History->isEnabled());
        QCOMPARE(window.Ball()->History->text(), "Lotto History");
        QVERIFY(!window.Ball()->Overdue->isEnabled());
        QVERIFY(!window.PrintAction->isEnabled());
        QCOMPARE(window.Ball()->NumberList->topLevelItemCount(), 0);
    }

    // Another program holds the store. A lock let go within the busy limit is waited for and the
    // history loads; one held past it is reported in plain words, and the window takes the next
    // press as usual.
    void busyStore_data() {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("waitedFor");
        QTest::newRow("let go after 1.5 s of the 2 s limit") << 1500 << true;
        QTest::newRow("held past the limit") << 3500 << false;
    }
    void busyStore() {
        QFETCH(int, holdMs);
        QFETCH(bool, waitedFor);
        Window w("bonusball", SmallHistory(GameNamed("bonusball")));
        QVERIFY(w.ok);
        w.services.prompts.shown.clear();
        numora::testing::StoreLockHolder holder(w.window->Store().FilePath(), holdMs);
        QVERIFY(holder.Locked());
        // A timer of the window's thread keeps firing while the press waits for the store.
        const int ticks = TimerTicksDuring([&] { w.PressHistory(); });
        qInfo("%d ticks of 50 ms while the store was held %d ms", ticks, holdMs);
        QVERIFY2(ticks >= 10, qPrintable(QStringLiteral("%1 ticks during the wait").arg(ticks)));
        if (waitedFor) {
            QTRY_COMPARE_WITH_TIMEOUT(w.panel->NumberList->topLevelItemCount(), 53, 10000);
            QVERIFY2(w.services.prompts.shown.isEmpty(), qPrintable(w.services.prompts.LastText()));
            QCOMPARE(Row(w.panel->NumberList, 0), (QStringList{"4", "3", "3/15/2003"}));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(w.services.prompts.shown.size(), 1, 10000);
        QCOMPARE(w.services.prompts.shown[0].Icon, MessageIcon::Warning);
        QVERIFY2(
            w.services.prompts.LastText().contains("another program is using the drawing history; try again"),
            qPrintable(w.services.prompts.LastText()));
        QCOMPARE(w.panel->NumberList->topLevelItemCount(), 0);
        QVERIFY(w.panel->History->isEnabled());
        holder.Join();
        w.PressHistory();
        QTRY_COMPARE_WITH_TIMEOUT(w.panel->NumberList->topLevelItemCount(), 53, 10000);
        QCOMPARE(w.services.prompts.shown.size(), 1);
    }

    void doubleClickShowsTheDrawing() {
        Window w("bonusball", SmallHistory(BonusballDefinition()));
        QVERIFY(w.ok);
        QTreeWidget* list = w.panel->NumberList;
        // Before any row was clicked, even a double-click below the rows finds no date.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 3));
        QCOMPARE(w.services.prompts.LastText(), "Game date not found!");
        QVERIFY(!w.View());

        w.PressHistory();
        DoubleClick(list, RowOfNumber(list, "4"));
        ViewGame* view = w.View();
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->windowTitle(), "Drawing Results");
        QCOMPARE(view->TitleLabel->text(), "Winning Results for: 3/15/2003");
        QCOMPARE(Numbers(view), (QStringList{"4", "12", "19", "33", "31", "7"}));
        QCOMPARE(view->BonusCaption->text(), "PB");

        // A click on one row and a double-click on another: the second row's drawing, same window.
        Click(list, RowOfNumber(list, "33"));
        DoubleClick(list, RowOfNumber(list, "20"));
        QCOMPARE(w.window->findChildren<ViewGame*>().size(), 1);
        QCOMPARE(w.View(), view);
        QCOMPARE(view->TitleLabel->text(), "Winning Results for: 6/9/2001");
        QCOMPARE(Numbers(view), (QStringList{"4", "12", "19", "20", "21", "25"}));

        // The PowerBall list shares the remembered date.
        DoubleClick(w.panel->BonusList, RowOfNumber(w.panel->BonusList, "7"));
        QCOMPARE(view->TitleLabel->text(), "Winning Results for: 3/15/2003");

        // A never-drawn number: the message, and the window keeps what it showed.
        const int shown = w.services.prompts.shown.size();
        DoubleClick(list, RowOfNumber(list, "53"));
        QCOMPARE(w.services.prompts.shown.size(), shown + 1);
        QCOMPARE(w.services.prompts.LastText(), "Game date not found!");
        QCOMPARE(view->TitleLabel->text(), "Winning Results for: 3/15/2003");

        // Below the rows the date clicked last is used.
        Click(list, RowOfNumber(list, "20"));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 3));
        QCOMPARE(view->TitleLabel->text(), "Winning Results for: 6/9/2001");

        QTest::mouseClick(view->CloseButton, Qt::LeftButton);
        QTRY_VERIFY(!w.View());
        DoubleClick(list, RowOfNumber(list, "31"));
        QVERIFY(w.View());
        QCOMPARE(Numbers(w.View()), (QStringList{"4", "12", "19", "33", "31", "7"}));
    }

    // Each program's drawing window: its boxes, the PowerBall only in bonusball, its designed size.
    void drawingWindowOfEachProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("width"); // 1/1440 inch
        QTest::addColumn<int>("height");
        QTest::newRow("bonusball") << "bonusball" << QStringList{"4", "12", "19", "33", "31", "7"} << 5775
                                   << 2520;
        QTest::newRow("sixball") << "sixball" << QStringList{"4", "12", "19", "33", "31", "2"} << 5745
                                 << 2610;
        QTest::newRow("fiveball") << "fiveball" << QStringList{"4", "12", "19", "33", "31"} << 5730 << 2505;
        QTest::newRow("powerball") << "powerball" << QStringList{"4", "12", "19", "33", "31", "7"} << 5775
                                   << 2520;
    }
    void drawingWindowOfEachProgram() {
        QFETCH(QString, program);
        QFETCH(QStringList, numbers);
        QFETCH(int, width);
        QFETCH(int, height);
        Window w(program, SmallHistory(GameNamed(program)));
        QVERIFY(w.ok);
        w.PressHistory();
        QTreeWidget* list = w.panel->NumberList;
        DoubleClick(list, RowOfNumber(list, "4"));
        ViewGame* view = w.View();
        QVERIFY(view);
        QCOMPARE(view->objectName(), "ViewGame");
        QCOMPARE(view->windowTitle(), "Drawing Results");
        QVERIFY(view->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!view->isModal());
        QCOMPARE(view->TitleLabel->text(), "Winning Results for: 3/15/2003");
        QCOMPARE(Numbers(view), numbers);
        for (int i = 0; i < view->NumberBoxes.size(); ++i) {
            QCOMPARE(view->NumberBoxes[i]->objectName(), QStringLiteral("Text%1").arg(i + 1));
            QVERIFY(view->NumberBoxes[i]->isReadOnly());
        }
        QCOMPARE(view->BonusCaption != nullptr, GameNamed(program).HasBonusBall());
        if (view->BonusCaption)
            QCOMPARE(view->BonusCaption->text(), "PB");
        QCOMPARE(view->CloseButton->text(), "Close");
        // The designed size, grown only where the contents need more room.
        QCOMPARE(view->width(), qMax(UnitsToPixels(width), view->sizeHint().width()));
        QCOMPARE(view->height(), qMax(UnitsToPixels(height), view->sizeHint().height()));
        QCOMPARE(view->minimumSize(), view->maximumSize());
        QTest::mouseClick(view->CloseButton, Qt::LeftButton);
        QTRY_VERIFY(!w.View());
    }

    void dateWithoutAStoredDrawing() {
        // The list says 6/9/2001, but the store no longer has that drawing (another copy changed it).
        const GameDefinition& game = SixballDefinition();
        Window w("sixball", SmallHistory(game));
        QVERIFY(w.ok);
        w.PressHistory();
        QTreeWidget* list = w.panel->NumberList;
        QTreeWidgetItem* row = RowOfNumber(list, "20");
        row->setText(2, "6/10/2001");
        DoubleClick(list, row);
        QCOMPARE(w.services.prompts.LastText(), "Game date not found!");
        QVERIFY(!w.View());
    }

    void enterKeyShowsTheDrawing_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("opens");
        QTest::newRow("fiveball") << "fiveball" << true;
        QTest::newRow("sixball") << "sixball" << false;
    }
    void enterKeyShowsTheDrawing() {
        QFETCH(QString, program);
        QFETCH(bool, opens);
        Window w(program, SmallHistory(GameNamed(program)));
        QVERIFY(w.ok);
        w.PressHistory();
        QTreeWidget* list = w.panel->NumberList;
        Click(list, RowOfNumber(list, "5"));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(w.View() != nullptr, opens);
        if (opens) {
            QCOMPARE(w.View()->TitleLabel->text(), "Winning Results for: 1/3/1998");
            QCOMPARE(Numbers(w.View()), (QStringList{"4", "5", "6", "8", "9"}));
        }
    }

    void overdueView_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("label7");
        QTest::addColumn<bool>("overdueStaysOn");
        QTest::newRow("bonusball") << "bonusball"
                                   << "Numbers and PB Most Overdue" << true;
        QTest::newRow("sixball") << "sixball"
                                 << "6 Numbers Most Overdue" << true;
        QTest::newRow("fiveball") << "fiveball"
                                  << "5 Numbers Most Overdue" << false;
        QTest::newRow("powerball") << "powerball"
                                   << "Numbers and PB Most Overdue" << true;
    }
    void overdueView() {
        QFETCH(QString, program);
        QFETCH(QString, label7);
        QFETCH(bool, overdueStaysOn);
        Window w(program, SmallHistory(GameNamed(program)));
        QVERIFY(w.ok);
        w.PressHistory();
        QTest::mouseClick(w.panel->Overdue, Qt::LeftButton);
        BallPanel* p = w.panel;
        QCOMPARE(p->Headline->text(), label7);
        QCOMPARE(p->Instruction->text(), "Overdue Numbers History");
        QCOMPARE(Row(p->NumberList, 0), (QStringList{"1", "0", "Never"}));
        QCOMPARE(p->Balls[0]->text(), "1");
        // The numbers of the last drawing close the list.
        const QString lastDate = Row(p->NumberList, p->NumberList->topLevelItemCount() - 1).at(2);
        QCOMPARE(lastDate, "3/15/2003");
        QVERIFY(p->History->isEnabled());
        QCOMPARE(p->Overdue->isEnabled(), overdueStaysOn);
        if (p->BonusList) {
            QCOMPARE(Row(p->BonusList, 0), (QStringList{"1", "0", "Never"}));
            QCOMPARE(Row(p->BonusList, p->BonusList->topLevelItemCount() - 1),
                     (QStringList{"7", "1", "3/15/2003"}));
            QCOMPARE(p->Balls[5]->text(), "1");
        }
        // Show History brings the history view back and Overdue with it.
        w.PressHistory();
        QCOMPARE(Row(p->NumberList, 0), (QStringList{"4", "3", "3/15/2003"}));
        QVERIFY(p->Overdue->isEnabled());
    }

    void printsTheSummary() {
        Window w("bonusball", SmallHistory(BonusballDefinition()));
        QVERIFY(w.ok);
        w.PressHistory();
        // No: nothing printed.
        w.window->PrintAction->trigger();
        QCOMPARE(w.services.prompts.LastText(), "Do you want to print a Winning Number Summary?");
        QVERIFY(w.services.printer.printed.isEmpty());
        // Yes: both pages, even while the window shows the overdue view.
        QTest::mouseClick(w.panel->Overdue, Qt::LeftButton);
        w.services.prompts.yesNoAnswers = {Answer::Yes};
        w.window->PrintAction->trigger();
        QCOMPARE(w.services.printer.printed.size(), 1);
        const PrintDocument& doc = w.services.printer.printed[0];
        QCOMPARE(doc.Pages.size(), 2);
        QCOMPARE(doc.Pages[0].size(), 58);
        QCOMPARE(doc.Pages[0].last(), (PrintLine{{0, " 4 "}, {24, " 3 "}, {44, "3/15/2003"}}));
        QCOMPARE(doc.Pages[1][0], (PrintLine{{0, "Powerball Numbers Picked Info"}}));
        QCOMPARE(doc.Pages[1].last(), (PrintLine{{0, " 25 "}, {24, " 2 "}, {44, "6/9/2001"}}));
    }

    void withoutAPrinterOffersAPdf() {
        Window w("fiveball", SmallHistory(FiveballDefinition()));
        QVERIFY(w.ok);
        w.PressHistory();
        w.services.printer.available = false;
        const QString pdf = w.dir.filePath("summary.pdf");
        w.services.prompts.yesNoAnswers = {Answer::Yes, Answer::Yes};
        w.services.prompts.saveAnswers = {pdf};
        QTest::keyClick(w.window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w.services.prompts.Texts().at(1).startsWith("No printer is installed"));
        QCOMPARE(w.services.printer.pdfPaths, QStringList{pdf});
        const PrintDocument& doc = w.services.printer.printed.at(0);
        QCOMPARE(doc.Pages.size(), 1);
        QCOMPARE(doc.Pages[0].size(), 40);
        QCOMPARE(doc.Pages[0][5], (PrintLine{{0, " 4 "}, {24, " 3 "}, {44, "3/15/2003"}}));
        QVERIFY(w.panel->History->isVisible());
    }
};

QTEST_MAIN(BallWindowTests)
#include "tst_ballwindow.moc"
