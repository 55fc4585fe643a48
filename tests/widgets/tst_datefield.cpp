/*
 * Drives a DateField with simulated keys, and once through its calendar, and checks the date,
 * text, refusal mark and signals that result. Each test builds its own FieldWindow, so nothing
 * carries over from one to the next and the field begins on 1 November 1997. A slot ending in
 * _data fills the table that the slot of the same name reads with QFETCH, once per row. Spies are
 * attached after the window is built, so setting the starting date is not counted.
 */
#include "core/dates.h"
#include "widgets/datefield.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace numora;

namespace {
// The field in a window, after a button, as the windows place it; it starts on a date in force.
struct FieldWindow {
    // Declared before the widgets because their initialisers take its address; as their parent it
    // also deletes them.
    QWidget window;
    QPushButton* before = new QPushButton(QStringLiteral("Before"), &window);
    DateField* field = new DateField(&window);
    QPushButton* after = new QPushButton(QStringLiteral("After"), &window);

    FieldWindow() {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        field->setDate(QDate(1997, 11, 1));
        window.show();
        QApplication::setActiveWindow(&window);
        // The result is stored for the test to check, since a QVERIFY here would leave only the
        // constructor and the test would run on.
        active = QTest::qWaitForWindowActive(&window);
    }
    bool active = false;

    // As a player does: select what is there, type key by key, finish.
    void Type(const QString& text, Qt::Key finish = Qt::Key_Return) {
        field->setFocus();
        // Clears the starting date first, or the typed keys would be added to its text.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        // Tab is sent to the window, whose focus handling moves the focus on from the field, so
        // the text is finished by losing focus and not by a key given to the field.
        if (finish == Qt::Key_Tab)
            QTest::keyClick(&window, Qt::Key_Tab);
        else
            QTest::keyClick(field, finish);
    }
};
} // namespace

class DateFieldTests : public QObject {
    Q_OBJECT

private slots:
    // Dates typed key by key are taken exactly as typed, whether finished by Enter or by leaving.
    void typedDateTakenAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("byTab");
        // Month first: 10/9/2002 is 9 October, not 10 September.
        QTest::newRow("10/9/2002") << "10/9/2002" << QDate(2002, 10, 9) << false;
        QTest::newRow("12/31/2004") << "12/31/2004" << QDate(2004, 12, 31) << false;
        QTest::newRow("leading zeros") << "08/05/2003" << QDate(2003, 8, 5) << false;
        QTest::newRow("left by Tab") << "2/29/2004" << QDate(2004, 2, 29) << true;
        QTest::newRow("blanks around") << " 3/4/2001 " << QDate(2001, 3, 4) << false;
    }
    void typedDateTakenAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QFETCH(bool, byTab);
        FieldWindow w;
        QVERIFY(w.active);
        QSignalSpy changed(w.field, &DateField::dateChanged);
        w.Type(typed, byTab ? Qt::Key_Tab : Qt::Key_Return);
        QCOMPARE(w.field->date(), date);
        // One signal for the whole entry: the partial texts on the way, such as 10/9/2 and
        // 10/9/20, must not be announced as dates.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toDate(), date);
        // Compared with DateText and not with the typed text, so leading zeros and blanks are
        // accepted without having to survive.
        QCOMPARE(w.field->text(), DateText(date));
        QVERIFY(!w.field->IsRefused());
    }

    // A text that is no date changes nothing and says so; typing again takes the mark away.
    void noDateRefusedVisibly_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("month 13") << "13/9/2002";
        QTest::newRow("day 31 of a month of 30") << "9/31/2002";
        QTest::newRow("29 February of a common year") << "2/29/2003";
        QTest::newRow("no year") << "10/9";
        QTest::newRow("words") << "yesterday";
        QTest::newRow("empty") << "";
    }
    void noDateRefusedVisibly() {
        QFETCH(QString, typed);
        FieldWindow w;
        QSignalSpy changed(w.field, &DateField::dateChanged);
        QSignalSpy refused(w.field, &DateField::refused);
        w.Type(typed);
        QCOMPARE(w.field->date(), QDate(1997, 11, 1));
        QCOMPARE(changed.count(), 0);
        QVERIFY(w.field->IsRefused());
        QCOMPARE(refused.count(), 1);
        const QString why = refused.first().first().toString();
        // Only the start of the reason is fixed, here "13/9/2002" is not a date for the first row;
        // the rest of the wording is free. The quoted text is trimmed, while the field keeps what
        // was typed.
        QVERIFY2(why.startsWith(QStringLiteral("\"%1\" is not a date").arg(typed.trimmed())),
                 qPrintable(why));
        QCOMPARE(w.field->toolTip(), why);
        QCOMPARE(w.field->accessibleDescription(), why);
        // The text stays for the player to correct.
        QCOMPARE(w.field->text(), typed);
        // A single digit must clear the mark at once, before the new text is finished.
        QTest::keyClick(w.field, Qt::Key_1);
        QVERIFY(!w.field->IsRefused());
        QVERIFY(w.field->toolTip().isEmpty());
    }

    void arrowsStepADay() {
        FieldWindow w;
        w.field->setFocus();
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(w.field->date(), QDate(1997, 11, 2));
        QTest::keyClick(w.field, Qt::Key_Down);
        // From 2 November two steps down reach 31 October, so stepping has to cross the month's
        // edge.
        QTest::keyClick(w.field, Qt::Key_Down);
        QCOMPARE(w.field->date(), QDate(1997, 10, 31));
        QCOMPARE(w.field->text(), DateText(QDate(1997, 10, 31)));
    }

    // One Tab stop: Tab goes from the field to the next control, Shift+Tab back.
    void oneTabStop() {
        FieldWindow w;
        QApplication::setActiveWindow(&w.window);
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.field));
        // If a part inside the field took the focus for itself, it would hold it here in place of
        // the next button.
        QTest::keyClick(w.field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.after));
        QTest::keyClick(w.after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.field));
    }

    void calendarPicksADay() {
        FieldWindow w;
        QSignalSpy changed(w.field, &DateField::dateChanged);
        QCalendarWidget* calendar = w.field->Calendar();
        QCOMPARE(calendar->firstDayOfWeek(), AppLocale().firstDayOfWeek());
        // Emitting the calendar's own signal stands in for a click on a day, so no popup has to be
        // opened or aimed at.
        emit calendar->clicked(QDate(2002, 10, 9));
        QCOMPARE(w.field->date(), QDate(2002, 10, 9));
        QCOMPARE(changed.count(), 1);
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(DateFieldTests)
#include "tst_datefield.moc"
