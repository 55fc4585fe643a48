// The frame both date dialogs share: what a screen reader announces and what the keys do.
#include "dialogs/enterresultsdialog.h"
#include "dialogs/searchresultsdialog.h"
#include "tests/dialogs/dialogfixture.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tests/support/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace numora;
using namespace numora::testing;

namespace {
const QDate Today(2005, 8, 31); // a Wednesday
const QString Entry = QStringLiteral("entry");
const QString Search = QStringLiteral("search");

// One open dialog of either kind over a fresh, empty store; widgets are found by their names.
struct Setup {
    // The members are built in the order they are declared, so `game` already refers to its
    // definition when `folder` is made from it. The clock is set before the dialog exists, so the
    // dialog opens with 8/31/2005 as today on whatever day the tests run.
    Setup(const QString& kind, const QString& program) : game(GameNamed(program)), folder(game) {
        services.clock.today = Today;
        if (kind == Entry)
            dialog = new EnterResultsDialog(game, EntryTextsOf(game), services.All(), folder.Dir());
        else
            dialog = new SearchResultsDialog(game, SearchTextsOf(game), services.All(), folder.Dir());
        actionName = kind == Entry ? QStringLiteral("UpdateDB") : QStringLiteral("SearchDB");
        ShowActive(dialog);
    }
    // Runs before the members go, so the dialog is destroyed while the services and the folder it
    // was given are still there. If a test has closed the dialog and it is gone, the pointer is
    // null and the delete does nothing.
    ~Setup() { delete dialog.data(); }

    // Searches the whole tree under the dialog, so it also reaches widgets nested inside the
    // calendar. A missing name ends the program through qFatal, which is why callers use the
    // result without testing it.
    template <class T> T* Named(const QString& name) const {
        T* widget = dialog->findChild<T*>(name);
        if (!widget)
            qFatal("The dialog has no %s", qPrintable(name));
        return widget;
    }
    QPushButton* Action() const { return Named<QPushButton>(actionName); }
    QPushButton* Cancel() const { return Named<QPushButton>(QStringLiteral("quitform")); }
    // Clicks the latest day up to today on which the game holds a drawing.
    void AcceptDrawingDay() {
        // Steps back one day at a time from Wednesday 8/31/2005: a game that draws on that day
        // keeps it, one that draws on Tuesdays and Fridays gets 8/30. The loop ends only if the
        // game has a drawing day on or before today.
        QDate day = Today;
        while (!game.IsDrawingDay(day))
            day = day.addDays(-1);
        ClickDate(Named<QCalendarWidget>(QStringLiteral("MonthView1")), day);
    }
    // Gives the focus to each button in turn, the way a dialog chooses its default button.
    void VisitButtons() {
        // setFocus() has no effect on a disabled button, so in the entry dialog a date must be
        // accepted before this is called. The round ends on the action button, which is thus the
        // last button to have had the focus.
        Action()->setFocus(Qt::TabFocusReason);
        Cancel()->setFocus(Qt::TabFocusReason);
        Action()->setFocus(Qt::TabFocusReason);
    }
    // focusWidget() reports a widget only while its window is active, so this relies on the dialog
    // having been activated by the constructor. A failed QCOMPARE here returns from this helper
    // alone: the test is marked as failed but its next lines still run.
    void Focus(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), widget);
    }

    FakeServices services;
    const GameDefinition& game;
    StoreFolder folder;
    QString actionName;
    // Turns null by itself when the dialog is destroyed, which is how the tests tell a dialog that
    // closed from one still open or just hidden.
    QPointer<QWidget> dialog;
};
} // namespace

class DateDialogTests : public QObject {
    Q_OBJECT

private slots:
    // A screen reader announces a dialog with its caption, not an unnamed filler.
    void isADialogWindow_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("program");
        QTest::newRow("enter results, bonusball") << Entry << "bonusball";
        QTest::newRow("enter results, threedigit") << Entry << "threedigit";
        QTest::newRow("search, sixball") << Search << "sixball";
        QTest::newRow("search, fourdigit") << Search << "fourdigit";
    }
    void isADialogWindow() {
        QFETCH(QString, kind);
        QFETCH(QString, program);
        Setup s(kind, program);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(s.dialog);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Dialog);
        QCOMPARE(spoken->text(QAccessible::Name), s.dialog->windowTitle());
        QVERIFY(s.dialog->isWindow());
        QVERIFY(!s.dialog->isModal());
        // Equal minimum and maximum sizes mean a fixed size; the next check makes sure the dialog
        // has actually taken it.
        QCOMPARE(s.dialog->minimumSize(), s.dialog->maximumSize());
        QCOMPARE(s.dialog->size(), s.dialog->minimumSize());
    }

    // Enter where no button has the focus presses no button, even one that had the focus before.
    void enterOffTheButtonsPressesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("focus"); // objectName
        QTest::addColumn<int>("key");
        QTest::newRow("enter results, Evening") << Entry << "fourdigit"
                                                << "Evening" << int(Qt::Key_Return);
        QTest::newRow("enter results, Mid-Day, keypad") << Entry << "threedigit"
                                                        << "midday" << int(Qt::Key_Enter);
        QTest::newRow("search, Evening") << Search << "threedigit"
                                         << "Evening" << int(Qt::Key_Return);
        QTest::newRow("search, Mid-Day, keypad") << Search << "fourdigit"
                                                 << "midday" << int(Qt::Key_Enter);
    }
    void enterOffTheButtonsPressesNothing() {
        QFETCH(QString, kind);
        QFETCH(QString, program);
        QFETCH(QString, focus);
        QFETCH(int, key);
        Setup s(kind, program);
        // Without an accepted date the entry dialog's own button is disabled, and an Enter that
        // wrongly reached it would go unnoticed.
        s.AcceptDrawingDay();
        s.VisitButtons();
        QWidget* target = s.Named<QWidget>(focus);
        s.Focus(target);
        // The keypad's Enter is a key code of its own and arrives from a real keyboard with the
        // keypad modifier, so both are sent together; Return goes without a modifier.
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(target, Qt::Key(key), keypad);
        QVERIFY(s.dialog->isVisible());              // not Cancel
        QVERIFY(s.services.prompts.shown.isEmpty()); // not the dialog's own button either
        QVERIFY(s.Action()->isEnabled());
        QVERIFY(s.folder.Rows().isEmpty());
    }

    // Enter on a focused button presses it, as on every button of these programs.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("prompt"); // empty: the dialog closes without one
        QTest::newRow("enter results, Cancel") << Entry << "fiveball"
                                               << "quitform" << int(Qt::Key_Return) << "";
        QTest::newRow("search, Cancel, keypad") << Search << "bonusball"
                                                << "quitform" << int(Qt::Key_Enter) << "";
        QTest::newRow("enter results, Enter Results")
            << Entry << "fiveball"
            << "UpdateDB" << int(Qt::Key_Return)
            << "The drawing of: 1-2-3-4-5 for 8/31/2005 has been added\r\r"
               "Would you like to enter another drawing result?";
        // The store starts empty, so a search that really ran has nothing to show for 8/31/2005
        // and answers with this prompt.
        QTest::newRow("search, Get Drawing, keypad")
            << Search << "fiveball"
            << "SearchDB" << int(Qt::Key_Enter)
            << "There are no drawing results for 8/31/2005\r\nPlease choose another date";
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, kind);
        QFETCH(QString, program);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, prompt);
        Setup s(kind, program);
        s.AcceptDrawingDay();
        if (kind == Entry) {
            // Box names count from 1, so box i is Text(i + 1) and gets the number i + 1: five
            // boxes give the 1-2-3-4-5 in the expected prompt. BallCount leaves out a bonus ball's
            // box.
            for (int i = 0; i < s.game.BallCount; ++i)
                TypeInto(s.Named<QLineEdit>(QStringLiteral("Text%1").arg(i + 1)), QString::number(i + 1));
        }
        QPushButton* pressed = s.Named<QPushButton>(button);
        s.Focus(pressed);
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(pressed, Qt::Key(key), keypad);
        if (prompt.isEmpty()) {
            // Closing does not destroy the dialog at once; the pending deletes must run before the
            // pointer can be null.
            FlushDeletes();
            QVERIFY(s.dialog.isNull());
            QVERIFY(s.services.prompts.shown.isEmpty());
            QVERIFY(s.folder.Rows().isEmpty());
        } else {
            QCOMPARE(s.services.prompts.Texts(), QStringList{prompt});
            QCOMPARE(s.folder.Rows().size(), kind == Entry ? 1 : 0);
        }
    }

    // Esc closes the dialog wherever the focus is; nothing is asked or stored.
    void escapeCloses_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("focus"); // objectName
        QTest::newRow("enter results, Cancel") << Entry << "bonusball"
                                               << "quitform";
        QTest::newRow("enter results, a box") << Entry << "bonusball"
                                              << "Text3";
        QTest::newRow("enter results, Enter Results") << Entry << "sixball"
                                                      << "UpdateDB";
        QTest::newRow("enter results, Evening") << Entry << "fourdigit"
                                                << "Evening";
        // This is the name QCalendarWidget gives the table of days inside it. That table handles
        // many keys itself, so the row shows that Esc still gets through to the dialog.
        QTest::newRow("enter results, the days") << Entry << "fiveball"
                                                 << "qt_calendar_calendarview";
        QTest::newRow("search, Cancel") << Search << "sixball"
                                        << "quitform";
        QTest::newRow("search, Get Drawing") << Search << "fiveball"
                                             << "SearchDB";
        QTest::newRow("search, Mid-Day") << Search << "threedigit"
                                         << "midday";
        QTest::newRow("search, the days") << Search << "bonusball"
                                          << "qt_calendar_calendarview";
    }
    void escapeCloses() {
        QFETCH(QString, kind);
        QFETCH(QString, program);
        QFETCH(QString, focus);
        Setup s(kind, program);
        // The row that focuses UpdateDB needs this: the button takes no focus while it is
        // disabled.
        s.AcceptDrawingDay();
        QWidget* target = s.Named<QWidget>(focus);
        s.Focus(target);
        QTest::keyClick(target, Qt::Key_Escape);
        FlushDeletes();
        QVERIFY(s.dialog.isNull());
        QVERIFY(s.services.prompts.shown.isEmpty());
        QVERIFY(s.folder.Rows().isEmpty());
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it;
// without it the Q_OBJECT class does not link.
QTEST_MAIN(DateDialogTests)
#include "tst_datedialog.moc"
