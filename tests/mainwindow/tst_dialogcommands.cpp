/*
 * Drives the dialogs the main window opens for entering, searching and reporting missing drawings,
 * using clicks and menu actions as a player would. Each test builds its own Setup with a fresh
 * store, a fixed date and scripted prompt answers, so no state passes between tests. The tests
 * check that a dialog is reused while open, that a stored change raises DrawingAppended, and that
 * the next History press then shows the new contents. Several write to the store directly first,
 * to have known drawings in place.
 */
#include "core/mnemonics.h"
#include "dialogs/enterresultsdialog.h"
#include "dialogs/missingdrawingsdialog.h"
#include "dialogs/searchresultsdialog.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/dialogcommands.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "programs/definitions.h"
#include "store/historystore.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace numora;
using numora::testing::BallDrawingFor;
using numora::testing::DigitDrawing;
using numora::testing::FakeServices;
using numora::testing::FlushDeletes;
using numora::testing::GameNamed;
using numora::testing::MainWindowFixture;
using numora::testing::ProfileNamed;
using numora::testing::WindowStart;

namespace {
// A main window over a fresh store in a temporary folder, today a Wednesday.
struct Setup : MainWindowFixture {
    explicit Setup(const QString& program)
        : MainWindowFixture(ProfileNamed(program), WindowStart(QDate(2005, 8, 31))) {}
    // A window has either a ball panel or a digit panel; a null Ball() means the digit one is in
    // use. The two helpers after this choose in the same way.
    QPushButton* EntryButton() const {
        return window->Ball() ? window->Ball()->EnterResults : window->Digit()->EnterResults;
    }
    QPushButton* History() const {
        return window->Ball() ? window->Ball()->History : window->Digit()->History;
    }
    QLabel* Games() const { return window->Ball() ? window->Ball()->Games : window->Digit()->Games; }
    // Looks the dialogs up among the window's children, so a second instance opened by mistake
    // would show in the list's size.
    QList<EnterResultsDialog*> EntryDialogs() const { return window->findChildren<EnterResultsDialog*>(); }
    QList<SearchResultsDialog*> SearchDialogs() const { return window->findChildren<SearchResultsDialog*>(); }

    // Enters one drawing of the last drawing day through the dialog, as the player does; answers No.
    void EnterDrawing(EnterResultsDialog* dialog) {
        QDate day = services.clock.today;
        // Today counts if it is a drawing day. A game that draws on Tuesdays but not on Wednesdays
        // goes back one step, from 31 to 30 August. The loop relies on the game having some
        // drawing day.
        while (!game.IsDrawingDay(day))
            day = day.addDays(-1);
        dialog->Calendar->setSelectedDate(day);
        // Selecting the date in code does not make the calendar emit clicked(), so the cell is
        // also pressed with the mouse. The view is found by the object name Qt gives it inside
        // QCalendarWidget, and its current index is the cell of the date just selected.
        auto* view = dialog->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->currentIndex()).center());
        // Box 0 gets 1, box 1 gets 2 and so on, which keeps the numbers distinct and ascending.
        for (int i = 0; i < dialog->NumberBoxes.size(); ++i) {
            QTest::mouseClick(dialog->NumberBoxes[i], Qt::LeftButton);
            QTest::keyClicks(dialog->NumberBoxes[i], QString::number(i + 1));
        }
        // The choice is null where the dialog offers no evening drawing.
        if (dialog->EveningChoice)
            QTest::mouseClick(dialog->EveningChoice, Qt::LeftButton);
        QTest::mouseClick(dialog->EnterButton, Qt::LeftButton);
    }
};
} // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data function once per
// row, with the row's values read by QFETCH.
class DialogCommandsTests : public QObject {
    Q_OBJECT

private slots:
    void opensOneOfEach_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("entryButton");
        QTest::newRow("bonusball") << "bonusball"
                                   << "EnterResults";
        QTest::newRow("threedigit") << "threedigit"
                                    << "Command3";
    }
    void opensOneOfEach() {
        QFETCH(QString, program);
        QFETCH(QString, entryButton);
        Setup s(program);
        // The button found by its object name must be the very one the panel exposes, since the
        // other tests press it through the panel.
        QCOMPARE(s.EntryButton(), s.Button(entryButton));
        QTest::mouseClick(s.Button(entryButton), Qt::LeftButton);
        QCOMPARE(s.EntryDialogs().size(), 1);
        // A QPointer turns null when the dialog is destroyed, which the end of this test depends
        // on.
        QPointer<EnterResultsDialog> entry = s.EntryDialogs().first();
        QVERIFY(entry->isVisible());
        QVERIFY(entry->isWindow());
        // The dialog is a window of its own that leaves the main window usable, so the entry
        // button can be pressed again while it is open.
        QVERIFY(!entry->isModal());
        QVERIFY(s.window->isEnabled());

        // Asked again: the same dialog, as it was.
        entry->NumberBoxes[1]->setText(QStringLiteral("4"));
        QTest::mouseClick(s.Button(entryButton), Qt::LeftButton);
        QCOMPARE(s.EntryDialogs(), QList<EnterResultsDialog*>{entry.data()});
        // The typed 4 acts as a marker: a rebuilt dialog would show the initial question mark, as
        // the last check of this test does.
        QCOMPARE(entry->NumberBoxes[1]->text(), QStringLiteral("4"));

        s.window->SearchByDateAction->trigger();
        s.window->SearchByDateAction->trigger();
        QCOMPARE(s.SearchDialogs().size(), 1);
        QVERIFY(s.SearchDialogs().first()->isVisible());

        // Closed, it is built afresh.
        QTest::mouseClick(entry->Cancel, Qt::LeftButton);
        // Closing may only schedule the deletion, so pending deletes are flushed before the
        // pointer is tested.
        FlushDeletes();
        QVERIFY(entry.isNull());
        QTest::mouseClick(s.Button(entryButton), Qt::LeftButton);
        QCOMPARE(s.EntryDialogs().size(), 1);
        QCOMPARE(s.EntryDialogs().first()->NumberBoxes[1]->text(), QStringLiteral("?"));
    }

    void appendReachesTheMainWindow_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("enablesHistory");
        QTest::newRow("bonusball leaves History alone") << "bonusball" << false;
        QTest::newRow("fourdigit") << "fourdigit" << true;
        QTest::newRow("threedigit") << "threedigit" << true;
        QTest::newRow("sixball") << "sixball" << true;
        QTest::newRow("powerball") << "powerball" << false;
        QTest::newRow("fiveball") << "fiveball" << true;
    }
    void appendReachesTheMainWindow() {
        QFETCH(QString, program);
        QFETCH(bool, enablesHistory);
        Setup s(program);
        // Disabled by hand beforehand, so that finding it enabled later can only come from the
        // append.
        s.History()->setEnabled(false);
        QSignalSpy appended(s.window.get(), &MainWindow::DrawingAppended);
        QTest::mouseClick(s.EntryButton(), Qt::LeftButton);
        s.EnterDrawing(s.EntryDialogs().first());
        // Entering a drawing ends with a yes/no question, so the last prompt recorded must be of
        // that kind.
        QCOMPARE(s.services.prompts.shown.last().Kind, QStringLiteral("yesno"));
        QCOMPARE(appended.count(), 1);
        QCOMPARE(s.History()->isEnabled(), enablesHistory);
    }

    // The next History press reads the store again and counts the drawing just entered.
    void nextHistoryCountsTheAppend_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("sixball") << "sixball";
        QTest::newRow("fourdigit") << "fourdigit";
    }
    void nextHistoryCountsTheAppend() {
        QFETCH(QString, program);
        Setup s(program);
        // EnterDrawing starts at 31 August and needs at most six steps back for a game that draws
        // every week, so it stops by 25 August and cannot hit this date.
        const QDate day(2005, 8, 23);
        const Drawing first = s.game.IsDigitGame()
                                  ? DigitDrawing(day, QStringLiteral("0123").left(s.game.BallCount))
                                  : BallDrawingFor(s.game, day, {10, 11, 12, 13, 14, 15});
        // Written through a separate store object on the same folder, before the window has read
        // any history.
        QVERIFY(HistoryStore(s.game, QDir(s.dir.path())).Append(first).Ok());
        QTest::mouseClick(s.History(), Qt::LeftButton);
        QVERIFY2(s.Games()->text().endsWith(QLatin1Char('1')), qPrintable(s.Games()->text()));

        QTest::mouseClick(s.EntryButton(), Qt::LeftButton);
        s.EnterDrawing(s.EntryDialogs().first());
        // Without a fresh read this press would still report one game, as the first press did.
        QTest::mouseClick(s.History(), Qt::LeftButton);
        QVERIFY2(s.Games()->text().endsWith(QLatin1Char('2')), qPrintable(s.Games()->text()));
    }

    // A corrected or deleted drawing makes the history stale like a new one: the next History press
    // reads the store again and shows the change.
    void changeShowsAtTheNextHistory_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("remove");
        QTest::newRow("sixball correct") << "sixball" << false;
        QTest::newRow("sixball delete") << "sixball" << true;
        QTest::newRow("fourdigit delete") << "fourdigit" << true;
    }
    void changeShowsAtTheNextHistory() {
        QFETCH(QString, program);
        QFETCH(bool, remove);
        Setup s(program);
        const QDate first(2005, 8, 23), second(2005, 8, 26); // a Tuesday and a Friday
        // For six balls, a start of 1 gives 1 to 6 and a start of 2 gives 2 to 7. For four digits
        // the results are 1111 and 2222. Digit drawings are stored as evening ones, which is why
        // the search below has to pick the evening choice.
        const auto drawingOf = [&](const QDate& day, int from) {
            return s.game.IsDigitGame()
                       ? DigitDrawing(day, QString::number(from * 1111).left(s.game.BallCount), "Evening")
                       : BallDrawingFor(s.game, day,
                                        {from, from + 1, from + 2, from + 3, from + 4, from + 5});
        };
        QVERIFY(HistoryStore(s.game, QDir(s.dir.path()))
                    .AppendAll({drawingOf(first, 1), drawingOf(second, 2)})
                    .Ok());
        QTest::mouseClick(s.History(), Qt::LeftButton);
        QVERIFY2(s.Games()->text().endsWith(QLatin1Char('2')), qPrintable(s.Games()->text()));
        // Finds the row whose first column is the number and returns its second column, the count.
        // A number without a row gives an empty string. It reads the ball panel, so it is called
        // only for the correction row, which is a ball game.
        const auto timesDrawn = [&](int number) {
            for (int i = 0; i < s.window->Ball()->NumberList->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = s.window->Ball()->NumberList->topLevelItem(i);
                if (item->text(0) == QString::number(number))
                    return item->text(1);
            }
            return QString();
        };
        if (!remove) {
            // Number 2 occurs in both 1 to 6 and 2 to 7, hence a count of two.
            QCOMPARE(timesDrawn(2), QStringLiteral("2"));
            QCOMPARE(timesDrawn(30), QString()); // never drawn: the count picture shows 0 as nothing
        }
        // The spy is attached after the setup, so it counts only what the correction or deletion
        // raises.
        QSignalSpy appended(s.window.get(), &MainWindow::DrawingAppended);

        s.window->SearchByDateAction->trigger();
        SearchResultsDialog* search = s.SearchDialogs().first();
        // The later drawing is the one changed; the first stays as it was and serves as the
        // control.
        search->Calendar->setSelectedDate(second);
        auto* view = search->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->currentIndex()).center());
        if (search->EveningChoice)
            QTest::mouseClick(search->EveningChoice, Qt::LeftButton);
        QTest::mouseClick(search->SearchButton, Qt::LeftButton);
        if (remove) {
            // Deleting asks for confirmation during the click, so the Yes has to be in place
            // beforehand.
            s.services.prompts.yesNoAnswers = {Answer::Yes};
            QTest::mouseClick(search->DeleteDrawing, Qt::LeftButton);
        } else {
            QTest::mouseClick(search->CorrectDrawing, Qt::LeftButton);
            QLineEdit* box = search->Correction()->NumberBoxes.first();
            // The box already holds the drawing's first number, 2; selecting it lets the typed 30
            // replace it instead of being added to it.
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("30"));
            QTest::mouseClick(search->Correction()->SaveCorrection, Qt::LeftButton);
        }
        // Despite its name the signal is also raised for a correction or a deletion, and exactly
        // once.
        QCOMPARE(appended.count(), 1);
        QVERIFY(s.History()->isEnabled());

        QTest::mouseClick(s.History(), Qt::LeftButton);
        // A deletion leaves one of the two games, while a correction replaces a drawing and keeps
        // the count at two.
        QVERIFY2(s.Games()->text().endsWith(QLatin1Char(remove ? '1' : '2')), qPrintable(s.Games()->text()));
        if (!remove) {
            // 1-6 and 2-7 became 1-6 and 30, 3-7: the 2 the second drawing had is gone, the rest stays.
            QCOMPARE(timesDrawn(30), QStringLiteral("1"));
            QCOMPARE(timesDrawn(2), QStringLiteral("1"));
            QCOMPARE(timesDrawn(3), QStringLiteral("2"));
        }
    }

    // "Missing Drawings..." follows the search entry and reports the store as it is each time.
    void missingDrawingsReport() {
        Setup s(QStringLiteral("fiveball"));
        // The menu is reached through the action's associated objects. If there are none the list
        // stays empty, so the comparison below fails cleanly instead of first() being called on an
        // empty list.
        const QList<QAction*> entries =
            s.window->SearchByDateAction->associatedObjects().isEmpty()
                ? QList<QAction*>()
                : qobject_cast<QMenu*>(s.window->SearchByDateAction->associatedObjects().first())->actions();
        QCOMPARE(entries, (QList<QAction*>{s.window->SearchByDateAction, s.window->MissingDrawingsAction}));
        QCOMPARE(s.window->MissingDrawingsAction->objectName(), QStringLiteral("mnuSMissing"));
        QCOMPARE(WithoutMnemonic(s.window->MissingDrawingsAction->text()),
                 QStringLiteral("Missing Drawings..."));
        QVERIFY(s.window->MissingDrawingsAction->isEnabled());

        HistoryStore store(s.game, QDir(s.dir.path()));
        // Drawings on 1 and 4 August leave 2 and 3 August as gaps. The report is expected to list
        // just those two, although today is 31 August, so the days after the last stored drawing
        // do not count as missing.
        QVERIFY(store
                    .AppendAll({BallDrawingFor(s.game, QDate(2005, 8, 1), {1, 2, 3, 4, 5}),
                                BallDrawingFor(s.game, QDate(2005, 8, 4), {1, 2, 3, 4, 5})})
                    .Ok());
        s.window->MissingDrawingsAction->trigger();
        const QList<MissingDrawingsDialog*> reports = s.window->findChildren<MissingDrawingsDialog*>();
        QCOMPARE(reports.size(), 1);
        QPointer<MissingDrawingsDialog> report = reports.first();
        QVERIFY(report->isVisible());
        QCOMPARE(report->MissingList->count(), 2);
        QCOMPARE(report->MissingList->item(0)->text(), MissingLine({QDate(2005, 8, 2), {}}));
        QCOMPARE(report->MissingList->item(1)->text(), MissingLine({QDate(2005, 8, 3), {}}));

        // Asked again after a gap was filled: the same window, the store as it is now.
        QVERIFY(store.Append(BallDrawingFor(s.game, QDate(2005, 8, 3), {1, 2, 3, 4, 5})).Ok());
        s.window->MissingDrawingsAction->trigger();
        // Comparing with the first report's pointer shows that the open window was refreshed, not
        // joined by a second one.
        QCOMPARE(s.window->findChildren<MissingDrawingsDialog*>(),
                 QList<MissingDrawingsDialog*>{report.data()});
        QCOMPARE(report->MissingList->count(), 1);
        QCOMPARE(report->MissingList->item(0)->text(), MissingLine({QDate(2005, 8, 2), {}}));
        // The report appears in its own window, so no prompt may have been shown on the way.
        QVERIFY(s.services.prompts.shown.isEmpty());
    }

    void closingTheMainWindowClosesTheDialogs() {
        Setup s(QStringLiteral("fiveball"));
        QTest::mouseClick(s.EntryButton(), Qt::LeftButton);
        s.window->SearchByDateAction->trigger();
        QPointer<EnterResultsDialog> entry = s.EntryDialogs().first();
        QPointer<SearchResultsDialog> search = s.SearchDialogs().first();
        // The window object itself lives on in the setup until the test ends, so the dialogs must
        // go because of close() and not because their parent was destroyed.
        s.window->close();
        FlushDeletes();
        QVERIFY(entry.isNull());
        QVERIFY(search.isNull());
    }
};

QTEST_MAIN(DialogCommandsTests)
#include "tst_dialogcommands.moc"
