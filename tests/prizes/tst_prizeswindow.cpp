/*
 * Opens the odds and prizes window for several games and reads back the text a user would see in
 * its tables and labels. Each test builds a window of its own from a game and a given day, so the
 * results do not hang on the date of the run and no window is shared between tests. Cells are
 * looked up by the text that starts their row, not by row number, and the entries are filled by
 * simulated key presses. The expected odds and returns can be worked out by counting outcomes, as
 * the figures beside them show.
 */
#include "prizes/ui/oddswindow.h"
#include "tests/support/games.h"

#include <QLabel>
#include <QTest>

using namespace numora;
using numora::testing::GameNamed;

namespace {

// The row of a table whose first cell is `first`; -1 when none is.
int RowOf(const QTableWidget* table, const QString& first) {
    // Rows whose first cell has no item are passed over. The first match wins, so a label that
    // stood in two rows would always give the upper one.
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0) && table->item(r, 0)->text() == first)
            return r;
    return -1;
}

// The text in the given column of the row found by RowOf. A missing row, a missing item and an
// empty cell all give an empty string, so a test that must know whether a row exists asks RowOf
// itself.
QString Cell(const QTableWidget* table, const QString& first, int column) {
    const int row = RowOf(table, first);
    return row < 0 || !table->item(row, column) ? QString() : table->item(row, column)->text();
}

// Replaces the entry's text through key events, so the window reacts as it does to a user.
// Backspace removes the selected text before anything is typed; with an empty text no further key
// follows, which is how a test clears a field.
void Type(QLineEdit* entry, const QString& text) {
    entry->setFocus();
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClicks(entry, text);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only fills the
// table of rows for the test of the same name, which then runs once per row.
class PrizesWindowTests : public QObject {
    Q_OBJECT
private slots:
    void todaysPowerballTiers();
    void opensOnThePeriodOfToday_data();
    void opensOnThePeriodOfToday();
    void choosingAPeriodShowsItsTable();
    void jackpotGivesTheExpectedValue();
    void badAssumptionsAreRefused_data();
    void badAssumptionsAreRefused();
    void digitGameShowsItsPlays();
    void notesStandBelowTheTable();
};

// Every tier with its prize, exact odds and fraction; the odds of any prize and the sources.
void PrizesWindowTests::todaysPowerballTiers() {
    OddsWindow window(GameNamed(QStringLiteral("powerball")), QDate(2026, 12, 18));
    // Shown and exposed before anything is read, because the loops at the end measure real column
    // widths. Those loops leave out the last column and read each item without a null test, so
    // every cell they visit must have one.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Odds and Prizes"));
    QVERIFY2(window.HeadingLabel->text().contains(QStringLiteral("5 of 69 + 26")) &&
                 window.HeadingLabel->text().endsWith(QStringLiteral("$2 a play")),
             qPrintable(window.HeadingLabel->text()));
    // Columns 0 to 3 hold the tier, its prize, its odds as 1 in N, and the exact fraction.
    QCOMPARE(window.TierTable->rowCount(), 9);
    QCOMPARE(Cell(window.TierTable, QStringLiteral("5 + bonus"), 1), QStringLiteral("Jackpot"));
    QCOMPARE(Cell(window.TierTable, QStringLiteral("5 + bonus"), 2), QStringLiteral("1 in 292,201,338"));
    QCOMPARE(Cell(window.TierTable, QStringLiteral("5 + bonus"), 3), QStringLiteral("1 in 292,201,338"));
    // 5 without the Powerball: 25 of the 26 Powerballs.
    QCOMPARE(Cell(window.TierTable, QStringLiteral("5"), 1), QStringLiteral("$1,000,000"));
    QCOMPARE(Cell(window.TierTable, QStringLiteral("5"), 3), QStringLiteral("25 in 292,201,338"));
    // The winning outcomes of all nine tiers add up to 11,750,538, the jackpot's single one
    // included; 292,201,338 / 11,750,538 = 24.87.
    QCOMPARE(Cell(window.PlayTable, QStringLiteral("Any prize"), 1), QStringLiteral("1 in 24.87"));
    QVERIFY(window.SourcesLabel->text().startsWith(QStringLiteral("Source: ")));
    QVERIFY(window.ValueBox && window.ValueBox->isEnabled());
    // Nothing is cut off: every column shows its widest cell.
    for (const QTableWidget* table : {window.TierTable, window.PlayTable})
        for (int c = 0; c + 1 < table->columnCount(); ++c)
            for (int r = 0; r < table->rowCount(); ++r)
                QVERIFY2(table->columnWidth(c) >=
                             table->fontMetrics().horizontalAdvance(table->item(r, c)->text()),
                         qPrintable(table->item(r, c)->text()));
}

// The column names and types must match the QFETCH lines of the test. A period is named by its
// matrix, such as 5 of 49 + 42, and the two bonusball days before its end fall in different
// periods.
void PrizesWindowTests::opensOnThePeriodOfToday_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("period");
    QTest::newRow("bonusball in 2000") << "bonusball" << QDate(2000, 6, 1) << "5 of 49 + 42";
    QTest::newRow("bonusball in 2004") << "bonusball" << QDate(2004, 6, 1) << "5 of 53 + 42";
    // Long after its game ended: its last period.
    QTest::newRow("bonusball today") << "bonusball" << QDate(2026, 12, 18) << "5 of 53 + 42";
    QTest::newRow("powerball") << "powerball" << QDate(2026, 12, 18) << "5 of 69 + 26";
}

void PrizesWindowTests::opensOnThePeriodOfToday() {
    QFETCH(QString, program);
    QFETCH(QDate, today);
    QFETCH(QString, period);
    // The window is not shown here, so the period must already be chosen and the heading filled
    // when the constructor returns.
    OddsWindow window(GameNamed(program), today);
    QVERIFY2(window.PeriodBox->currentText().startsWith(period), qPrintable(window.PeriodBox->currentText()));
    QVERIFY2(window.HeadingLabel->text().contains(period), qPrintable(window.HeadingLabel->text()));
}

void PrizesWindowTests::choosingAPeriodShowsItsTable() {
    OddsWindow window(GameNamed(QStringLiteral("bonusball")), QDate(2004, 6, 1));
    QCOMPARE(window.PeriodBox->count(), 2);
    // C(53,5) x 42 = 2,869,685 x 42, the odds of the later period, on which the window opens.
    QCOMPARE(Cell(window.TierTable, QStringLiteral("5 + bonus"), 2), QStringLiteral("1 in 120,526,770"));
    QCOMPARE(Cell(window.TierTable, QStringLiteral("4 + bonus"), 1), QStringLiteral("$5,000"));
    // Index 0 is the earlier period. The combo box signals only a real change of index, so the
    // window must have opened on the other one, and no event loop runs before the next checks: the
    // table has to be refilled within this call.
    window.PeriodBox->setCurrentIndex(0);
    QVERIFY(window.HeadingLabel->text().contains(QStringLiteral("5 of 49 + 42")));
    // C(49,5) x 42.
    QCOMPARE(Cell(window.TierTable, QStringLiteral("5 + bonus"), 2), QStringLiteral("1 in 80,089,128"));
    // The prize of this tier is not known for the earlier period, though its odds are. It must
    // read as unknown and not carry over the $5,000 shown before.
    QCOMPARE(Cell(window.TierTable, QStringLiteral("4 + bonus"), 1), QStringLiteral("Unknown"));
}

// Today's Powerball, nobody sharing: the set prizes return 93,466,048 / 292,201,338 dollars a ticket
// (25 x $1,000,000 + 320 x $50,000 + 8,000 x $100 + 20,160 x $100 + 504,000 x $7 + 416,640 x $7
// + 3,176,880 x $4 + 7,624,512 x $4 over every outcome), the jackpot J / 292,201,338; the price of
// $2 is reached at J = 584,402,676 - 93,466,048.
void PrizesWindowTests::jackpotGivesTheExpectedValue() {
    OddsWindow window(GameNamed(QStringLiteral("powerball")), QDate(2026, 12, 18));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Without a jackpot there is nothing to work out, so the label asks for one instead of showing
    // a value.
    QVERIFY(window.ValueLabel->text().startsWith(QStringLiteral("Type the advertised jackpot")));
    // No Return key follows, so the value has to keep up with the typing. Commas between the
    // digits are accepted here, and the next jackpot is typed without them.
    Type(window.JackpotEntry, QStringLiteral("500,000,000"));
    QString value = window.ValueLabel->text();
    QVERIFY(!window.ValueRefused());
    // 1.71115 + 0.31987
    QVERIFY2(value.contains(QStringLiteral("Expected return per ticket: $2.03 ")), qPrintable(value));
    QVERIFY2(value.contains(QStringLiteral("Expected return of the set prizes: $0.32")), qPrintable(value));
    QVERIFY2(value.contains(QStringLiteral("Break-even jackpot: $490,936,628")), qPrintable(value));
    QVERIFY2(value.contains(QStringLiteral("Assumes a jackpot of $500,000,000 taken as the annuity, no tax")),
             qPrintable(value));

    Type(window.JackpotEntry, QStringLiteral("1000000000"));
    value = window.ValueLabel->text();
    // 3.42230 + 0.31987
    QVERIFY2(value.contains(QStringLiteral("Expected return per ticket: $3.74 ")), qPrintable(value));

    // Half the jackpot in cash and half of every prize in tax: a quarter of the jackpot's 3.42 and
    // half of the set prizes' 0.32.
    Type(window.CashFactorEntry, QStringLiteral("0.5"));
    // Both factors apply to the jackpot, 3.42230 x 0.5 x 0.5 = 0.8556, but only the tax to the set
    // prizes, 0.31987 x 0.5 = 0.1599. The jackpot typed earlier still stands in its entry.
    Type(window.TaxEntry, QStringLiteral("50"));
    value = window.ValueLabel->text();
    QVERIFY2(value.contains(QStringLiteral("Expected return of the jackpot: $0.86")), qPrintable(value));
    QVERIFY2(value.contains(QStringLiteral("Expected return of the set prizes: $0.16")), qPrintable(value));
    QVERIFY2(value.contains(QStringLiteral("the cash option at 0.5 of it, 50 % tax on every prize")),
             qPrintable(value));

    // With other tickets sold the jackpot may be shared: it returns less.
    Type(window.TicketsSoldEntry, QStringLiteral("300,000,000"));
    value = window.ValueLabel->text();
    QVERIFY2(value.contains(QStringLiteral("300,000,000 tickets sold")), qPrintable(value));
    // Only the change is checked, not the new figure: the jackpot, cash and tax are as before, so
    // the old $0.86 may not stay once other tickets count.
    QVERIFY2(!value.contains(QStringLiteral("Expected return of the jackpot: $0.86")), qPrintable(value));
}

// Refused with the command line's message, in place of a value; never quietly changed.
void PrizesWindowTests::badAssumptionsAreRefused_data() {
    // Each row holds one bad entry and leaves the others empty or valid, so the message can come
    // from that entry alone. The message ends with the text as it was typed, commas included.
    QTest::addColumn<QString>("jackpot");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("sold");
    QTest::addColumn<QString>("message");
    QTest::newRow("negative jackpot") << "-5"
                                      << ""
                                      << "" << QStringLiteral("The jackpot cannot be negative: -5");
    QTest::newRow("absurd jackpot") << "200,000,000,000"
                                    << ""
                                    << ""
                                    << QStringLiteral("A jackpot above $100,000,000,000 is not a real one: "
                                                      "200,000,000,000");
    QTest::newRow("jackpot not an amount")
        << "1e9"
        << ""
        << ""
        << QStringLiteral("The jackpot must be an amount in dollars and cents, such as "
                          "500000000 or 1,250,000.50: 1e9");
    QTest::newRow("tax above 100") << "500000000"
                                   << "101"
                                   << "" << QStringLiteral("The tax rate cannot be above 100 %: 101");
    QTest::newRow("tickets below zero")
        << "500000000"
        << ""
        << "-1" << QStringLiteral("The tickets sold cannot be below zero: -1");
}

void PrizesWindowTests::badAssumptionsAreRefused() {
    QFETCH(QString, jackpot);
    QFETCH(QString, tax);
    QFETCH(QString, sold);
    QFETCH(QString, message);
    OddsWindow window(GameNamed(QStringLiteral("powerball")), QDate(2026, 12, 18));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Type(window.TaxEntry, tax);
    Type(window.TicketsSoldEntry, sold);
    Type(window.JackpotEntry, jackpot);
    // A refusal has three signs: the flag, the message in the value's place, and a text colour
    // unlike that of the surrounding box. The entry keeps what was typed.
    QVERIFY(window.ValueRefused());
    QCOMPARE(window.ValueLabel->text(), message);
    QCOMPARE(window.JackpotEntry->text(), jackpot);
    QVERIFY(window.ValueLabel->palette().color(QPalette::WindowText) !=
            window.ValueBox->palette().color(QPalette::WindowText));
    // Put right, the value is back.
    Type(window.JackpotEntry, QStringLiteral("500000000"));
    // Which entry was bad differs by row, so all three are put right before the value is checked.
    // Tax and tickets sold may be empty; only the jackpot needs an amount.
    Type(window.TaxEntry, QString());
    Type(window.TicketsSoldEntry, QString());
    QVERIFY(!window.ValueRefused());
    QVERIFY(window.ValueLabel->text().contains(QStringLiteral("Expected return per ticket: $2.03 ")));
}

// A digit game: every play with its chance and what a $1 play returns where all its amounts are
// known; no jackpot, so no expected-value fields.
void PrizesWindowTests::digitGameShowsItsPlays() {
    OddsWindow window(GameNamed(QStringLiteral("threedigit")), QDate(2026, 12, 18));
    // The pointer itself is null for a game without a jackpot, so code that reaches for the value
    // fields has to test it first.
    QVERIFY(!window.ValueBox);
    QCOMPARE(Cell(window.TierTable, QStringLiteral("Straight"), 1), QStringLiteral("$500"));
    QCOMPARE(Cell(window.TierTable, QStringLiteral("Straight"), 2), QStringLiteral("1 in 1,000"));
    QCOMPARE(Cell(window.PlayTable, QStringLiteral("Straight"), 1), QStringLiteral("1 in 1,000"));
    QCOMPARE(Cell(window.PlayTable, QStringLiteral("Straight"), 3), QStringLiteral("$0.50 of $1"));
    // Box 6-way: 6 orders of 1,000 win $83 each.
    QCOMPARE(Cell(window.PlayTable, QStringLiteral("Box 6-way"), 1), QStringLiteral("1 in 166.67"));
    // 6 x $83 / 1,000 = $0.498, shown rounded to cents, which makes it look equal to the straight
    // play's exact $0.50.
    QCOMPARE(Cell(window.PlayTable, QStringLiteral("Box 6-way"), 3), QStringLiteral("$0.50 of $1"));
    // Box 3-way's amount is unknown: no average return.
    QCOMPARE(Cell(window.PlayTable, QStringLiteral("Box 3-way"), 3), QString());
    // RowOf is asked directly, since Cell would give an empty string for an absent row as well as
    // for an empty cell.
    QCOMPARE(RowOf(window.PlayTable, QStringLiteral("No prize")), -1);
}

// A tier's note is a line of its own below the table; the cell says what kind of prize it is.
void PrizesWindowTests::notesStandBelowTheTable() {
    OddsWindow window(GameNamed(QStringLiteral("sixball")), QDate(2026, 12, 18));
    QCOMPARE(Cell(window.TierTable, QStringLiteral("5"), 1), QStringLiteral("Shared"));
    QCOMPARE(Cell(window.TierTable, QStringLiteral("6"), 1), QStringLiteral("Jackpot"));
    // Four columns as in the other games: a note adds lines to the label below and no column to
    // the table.
    QCOMPARE(window.TierTable->columnCount(), 4);
    // The notes come first, one line for each tier that has one, from the highest tier down, and
    // the sources follow. A game without notes starts straight with its sources, as the Powerball
    // test expects.
    QVERIFY2(window.SourcesLabel->text().startsWith(
                 QStringLiteral("6: starts at $1 million\n5: estimated $2,000\n4: estimated $50\nSource: ")),
             qPrintable(window.SourcesLabel->text()));
}

// Makes a QApplication, which widgets need, and runs the slots. The moc output is included below
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(PrizesWindowTests)
#include "tst_prizeswindow.moc"
