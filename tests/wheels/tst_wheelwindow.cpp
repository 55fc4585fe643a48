#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tickets/ticket.h"
#include "wheels/pointsets.h"
#include "wheels/ui/wheelwindow.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <bit>

using namespace numora;
using numora::testing::FakeServices;
using numora::testing::GameNamed;

namespace {

// The 14 planes of the affine space of 8 points on the numbers 11..18, each a Cash 5 ticket with
// 30 besides: every 3 of the 8 numbers lie on exactly one ticket, so a missing ticket leaves exactly
// its own draws uncovered.
QStringList PlaneTickets() {
    QStringList lines;
    ForEachSubset(FirstPoints(8), 4, [&](PointSet set) {
        int sum = 0;
        QStringList numbers;
        for (PointSet rest = set; rest; rest &= rest - 1) {
            sum ^= std::countr_zero(rest);
            numbers << QString::number(11 + std::countr_zero(rest));
        }
        if (sum == 0)
            lines << numbers.join(QLatin1Char(' ')) + QStringLiteral(" 30");
    });
    return lines;
}

QString WriteFile(const QTemporaryDir& dir, const QStringList& lines) {
    const QString path = dir.filePath(QStringLiteral("wheel.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return path;
}

QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Whether every draw of `drawn` of the numbers meets some ticket in `matched` of them, the plain way.
bool PlainProof(const QList<int>& numbers, int drawn, int matched, const QList<Ticket>& tickets) {
    for (PointSet draw = FirstPoints(drawn); draw <= FirstPoints(int(numbers.size()));
         draw = NextSubset(draw)) {
        bool met = false;
        for (const Ticket& ticket : tickets) {
            int shared = 0;
            for (PointSet rest = draw; rest; rest &= rest - 1)
                shared += ticket.Numbers.contains(numbers.value(std::countr_zero(rest))) ? 1 : 0;
            met = met || shared >= matched;
        }
        if (!met)
            return false;
    }
    return true;
}

// A wheel window of one game with fake prompts, and a folder for its files.
struct Window {
    explicit Window(const QString& program) : window(GameNamed(program), services.All()) { window.show(); }
    void Choose(const QString& numbers, const QString& guarantee) {
        window.NumbersBox->setText(numbers);
        window.GuaranteeChoice->setCurrentText(guarantee);
    }
    // Presses "Check a wheel…" and answers the file question with these lines.
    void Check(const QStringList& lines) {
        services.prompts.openAnswers.push_back(WriteFile(dir, lines));
        window.CheckButton->click();
    }
    bool Idle() {
        return QTest::qWaitFor([this] { return !window.Searching(); }, 120000);
    }

    QTemporaryDir dir;
    FakeServices services;
    WheelWindow window;
};

} // namespace

class WheelWindowTests : public QObject {
    Q_OBJECT
private slots:
    void aTicketLessShowsItsHolesAndRepairClosesThem_data();
    void aTicketLessShowsItsHolesAndRepairClosesThem();
    void aProvenFileIsShownAsTheWheel();
    void aBadLineIsNamed();
    void cancelLeavesTheWindowUsable();
};

void WheelWindowTests::aTicketLessShowsItsHolesAndRepairClosesThem_data() {
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("guarantee");
    QTest::addColumn<QStringList>("holes");
    QTest::addColumn<QString>("result");
    const QString eight = QStringLiteral("11 12 13 14 15 16 17 18");
    QTest::newRow("3 if 3")
        << eight << "3 if 3" << QStringList{"11 12 13", "11 12 14", "11 13 14", "12 13 14"}
        << "Not proven: 4 of the 56 draws of 3 of these 8 numbers lie in no ticket (92.8 % "
           "covered).\nThe draws no ticket covers are listed below. Repair adds tickets to "
           "close them.";
    QTest::newRow("3 if 4")
        << eight << "3 if 4" << QStringList{"11 12 13 14"}
        << "Not proven: 1 of the 70 draws of 4 of these 8 numbers lie in no ticket with 3 of "
           "them (98.5 % covered).\nThe draws no ticket covers are listed below. Repair adds "
           "tickets to close them.";
    // None chosen: the file's own nine. Every draw with 30 and two others is covered, as every pair
    // of the eight still lies on a ticket.
    QTest::newRow("the file's numbers")
        << ""
        << "3 if 4" << QStringList{"11 12 13 14"}
        << "Not proven: 1 of the 126 draws of 4 of these 9 numbers lie in no ticket with 3 of them (99.2 % "
           "covered).\nThe draws no ticket covers are listed below. Repair adds tickets to close them.";
}

void WheelWindowTests::aTicketLessShowsItsHolesAndRepairClosesThem() {
    QFETCH(QString, numbers);
    QFETCH(QString, guarantee);
    QFETCH(QStringList, holes);
    QFETCH(QString, result);
    Window w(QStringLiteral("fiveball"));
    w.Choose(numbers, guarantee);
    QStringList lines = PlaneTickets();
    QCOMPARE(lines.takeFirst(), QStringLiteral("11 12 13 14 30"));
    w.Check(lines);
    QVERIFY(w.Idle());
    QCOMPARE(w.services.prompts.shown.size(), 1); // the file question, nothing else
    QCOMPARE(w.window.ResultLabel->text(), result);
    QCOMPARE(Rows(w.window.TicketList), holes);
    QCOMPARE(w.window.TicketList->accessibleName(), QStringLiteral("Draws no ticket covers"));
    QVERIFY(!w.window.Shown());
    QVERIFY(!w.window.AddButton->isEnabled());

    w.window.RepairButton->click();
    QVERIFY(w.Idle());
    QVERIFY(w.window.Shown());
    const Wheel& wheel = *w.window.Shown();
    // One ticket with the missing plane's four numbers closes every hole.
    QCOMPARE(wheel.Tickets.size(), 14);
    QVERIFY2(w.window.ResultLabel->text().startsWith(QStringLiteral("Proven: every ")),
             qPrintable(w.window.ResultLabel->text()));
    QCOMPARE(w.window.TicketList->count(), wheel.Tickets.size());
    QList<int> checked;
    for (const QString& number :
         (numbers.isEmpty() ? QStringLiteral("11 12 13 14 15 16 17 18 30") : numbers).split(QLatin1Char(' ')))
        checked << number.toInt();
    QVERIFY(PlainProof(checked, wheel.Shape.Drawn, wheel.Shape.Matched, wheel.Tickets));
    QVERIFY(!w.window.RepairButton->isEnabled());

    // The repaired wheel is the window's: Add to tickets hands it on.
    QSignalSpy wanted(&w.window, &WheelWindow::TicketsWanted);
    QVERIFY(w.window.AddButton->isEnabled());
    w.window.AddButton->click();
    QCOMPARE(wanted.size(), 1);
    QCOMPARE(wanted.at(0).at(0).value<QList<Ticket>>(), wheel.Tickets);
}

void WheelWindowTests::aProvenFileIsShownAsTheWheel() {
    Window w(QStringLiteral("fiveball"));
    w.Choose(QStringLiteral("11 12 13 14 15 16 17 18"), QStringLiteral("3 if 4"));
    w.Check(PlaneTickets());
    QVERIFY(w.Idle());
    QCOMPARE(w.window.ResultLabel->text(),
             QStringLiteral(
                 "Proven: every 4 of these 8 numbers lie in a ticket with 3 of them: 70 draws checked.\n"
                 "The file's 14 tickets are listed below."));
    QVERIFY(w.window.Shown());
    QCOMPARE(w.window.Shown()->Tickets.size(), 14);
    QCOMPARE(Rows(w.window.TicketList).first(), QStringLiteral("11 12 13 14 30"));
    QVERIFY(w.window.AddButton->isEnabled());
    QVERIFY(!w.window.RepairButton->isEnabled());
}

void WheelWindowTests::aBadLineIsNamed() {
    Window w(QStringLiteral("fiveball"));
    w.Choose(QStringLiteral("11 12 13 14 15 16 17 18"), QStringLiteral("3 if 3"));
    QStringList lines = PlaneTickets();
    lines[2] = QStringLiteral("11 12 13 14 99");
    w.Check(lines);
    QVERIFY(w.Idle());
    // As the command line says it.
    QCOMPARE(
        w.services.prompts.LastText(),
        QStringLiteral("\"wheel.txt\" is not a wheel: Line 3: Number 5: 99 is not within 1 - 35 (11 12 13 14 "
                       "99)."));
    QCOMPARE(w.services.prompts.shown.last().Icon, MessageIcon::Warning);
    QCOMPARE(w.window.TicketList->count(), 0);
    QVERIFY(!w.window.RepairButton->isEnabled());
    QVERIFY(w.window.CheckButton->isEnabled());
}

void WheelWindowTests::cancelLeavesTheWindowUsable() {
    Window w(QStringLiteral("sixball"));
    QStringList forty;
    for (int number = 1; number <= 40; ++number)
        forty << QString::number(number);
    w.Choose(forty.join(QLatin1Char(' ')), QStringLiteral("4 if 6"));
    const QStringList oneTicket{QStringLiteral("35 36 37 38 39 40")};

    // Cancelled before its answer arrives, a check shows nothing of it.
    w.Check(oneTicket);
    QVERIFY(w.window.CancelButton->isEnabled());
    w.window.CancelButton->click();
    QVERIFY(w.Idle());
    QCOMPARE(w.window.StatusLabel->text(), QStringLiteral("Check stopped before every draw was checked."));
    QCOMPARE(w.window.TicketList->count(), 0);
    QVERIFY(!w.window.RepairButton->isEnabled());

    // The next check runs in full. A draw is missed unless 4 of its 6 are on the one ticket.
    w.Check(oneTicket);
    QVERIFY(w.Idle());
    QCOMPARE(
        w.window.ResultLabel->text(),
        QStringLiteral("Not proven: 3,829,760 of the 3,838,380 draws of 6 of these 40 numbers lie in no "
                       "ticket with 4 of them (0.2 % covered).\nThe first 1,000 draws no ticket covers are "
                       "listed below. Repair adds tickets to close them."));
    QCOMPARE(w.window.TicketList->count(), 1000);
    QCOMPARE(w.window.TicketList->item(0)->text(), QStringLiteral("1 2 3 4 5 6"));

    // Closing millions of holes takes long enough to be stopped half-way; the check's holes stay.
    w.window.RepairButton->click();
    QVERIFY(QTest::qWaitFor(
        [&] { return w.window.StatusLabel->text().startsWith(QStringLiteral("Closing the holes: ")); },
        30000));
    QVERIFY(w.window.Searching());
    w.window.CancelButton->click();
    QVERIFY(w.Idle());
    QCOMPARE(w.window.StatusLabel->text(), QStringLiteral("Repair stopped: no ticket was added."));
    QCOMPARE(w.window.TicketList->count(), 1000);
    QVERIFY(!w.window.Shown());
    for (QPushButton* button : {w.window.MakeButton, w.window.CheckButton, w.window.RepairButton})
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(!w.window.CancelButton->isEnabled());
    QVERIFY(w.window.NumbersBox->isEnabled());
}

QTEST_MAIN(WheelWindowTests)
#include "tst_wheelwindow.moc"
