#include "mainwindow/viewgame.h"
#include "tests/support/games.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

using namespace numora;
using numora::testing::GameNamed;
using numora::testing::ProfileNamed;

// The drawing window as a screen reader and the keyboard meet it.
class ViewGameTests : public QObject {
    Q_OBJECT
private slots:
    void announcedAsDialog_data();
    void announcedAsDialog();
    void keysLeaveItOpen_data();
    void keysLeaveItOpen();
};

void ViewGameTests::announcedAsDialog_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("bonusball") << "bonusball";
    QTest::newRow("sixball") << "sixball";
    QTest::newRow("powerball") << "powerball";
    QTest::newRow("fiveball") << "fiveball";
}

void ViewGameTests::announcedAsDialog() {
    QFETCH(QString, program);
    QWidget owner;
    auto* view = new ViewGame(GameNamed(program), ProfileNamed(program).Ball, &owner);
    view->show();
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(view);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Dialog);
    QCOMPARE(spoken->text(QAccessible::Name), "Drawing Results");
}

// Only the Close button (clicked or pressed with Space) and the title bar close the window; a key
// pressed while reading the numbers must not throw it away.
void ViewGameTests::keysLeaveItOpen_data() {
    QTest::addColumn<bool>("onClose"); // the key goes to the Close button, else to the first number box
    QTest::addColumn<int>("key");
    QTest::newRow("Return on Close") << true << int(Qt::Key_Return);
    QTest::newRow("Enter on Close") << true << int(Qt::Key_Enter);
    QTest::newRow("Return in a number box") << false << int(Qt::Key_Return);
    QTest::newRow("Enter in a number box") << false << int(Qt::Key_Enter);
    QTest::newRow("Escape in a number box") << false << int(Qt::Key_Escape);
    QTest::newRow("Escape on Close") << true << int(Qt::Key_Escape);
}

void ViewGameTests::keysLeaveItOpen() {
    QFETCH(bool, onClose);
    QFETCH(int, key);
    QWidget owner;
    QPointer<ViewGame> view = new ViewGame(GameNamed("bonusball"), ProfileNamed("bonusball").Ball, &owner);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QWidget* target = onClose ? static_cast<QWidget*>(view->CloseButton) : view->NumberBoxes.first();
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QVERIFY(view);
    QVERIFY(view->isVisible());

    // The Close button still closes it.
    QTest::keyClick(view->CloseButton, Qt::Key_Space);
    QVERIFY(!view || !view->isVisible());
}

QTEST_MAIN(ViewGameTests)
#include "tst_viewgame.moc"
