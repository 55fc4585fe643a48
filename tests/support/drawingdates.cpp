/*
 * Fills a Qt Test table with programs, dates and the refusal text expected for each, so the tests
 * that share it check the same rule. The dates are fixed around one pretended today, and the
 * results do not depend on the day the tests run.
 */
#include "tests/support/drawingdates.h"

#include "tests/support/games.h"

#include <QTest>

namespace numora::testing {

// Call it from a _data slot. Values are streamed in the order of the columns, and an empty refusal
// means that the date is accepted.
void AddDrawingDateRows() {
    QTest::addColumn<ProgramId>("program");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("refusal");
    // The two weekday texts differ in indentation and in the case of the last word, so they cannot
    // be merged into one pattern.
    const QString powerballWeekday =
        QStringLiteral("You chose a date that wasn't a Wednesday or a Saturday\r\n"
                       "      Please Click on the correct date in the calendar");
    const QString lottoWeekday = QStringLiteral("You chose a date that wasn't a Tuesday or a Friday\r\n"
                                                "  Please Click on the correct date in the Calendar");
    const QDate today = DrawingDateToday;
    const QDate tomorrow = today.addDays(1); // a Thursday: no drawing in Powerball nor Lotto
    const QString future = FutureDateRefusal;
    QTest::newRow("bonusball today, a Wednesday") << ProgramId::Bonusball << today << QString();
    QTest::newRow("bonusball past Wednesday") << ProgramId::Bonusball << QDate(2005, 8, 24) << QString();
    QTest::newRow("bonusball Saturday") << ProgramId::Bonusball << QDate(2005, 8, 27) << QString();
    QTest::newRow("bonusball Thursday") << ProgramId::Bonusball << QDate(2005, 8, 25) << powerballWeekday;
    QTest::newRow("bonusball Sunday") << ProgramId::Bonusball << QDate(2005, 8, 28) << powerballWeekday;
    // 1 September 2005 breaks both rules at once, being a Thursday and in the future. Expecting
    // the future text fixes the order of the checks.
    QTest::newRow("bonusball tomorrow, date before weekday") << ProgramId::Bonusball << tomorrow << future;
    // 7 September is the right weekday, so only the future can be the reason here.
    QTest::newRow("bonusball next Wednesday") << ProgramId::Bonusball << today.addDays(7) << future;
    QTest::newRow("sixball today, a Wednesday") << ProgramId::Sixball << today << lottoWeekday;
    QTest::newRow("sixball Tuesday") << ProgramId::Sixball << QDate(2005, 8, 30) << QString();
    QTest::newRow("sixball Friday") << ProgramId::Sixball << QDate(2005, 8, 26) << QString();
    QTest::newRow("sixball Saturday") << ProgramId::Sixball << QDate(2005, 8, 27) << lottoWeekday;
    QTest::newRow("sixball tomorrow") << ProgramId::Sixball << tomorrow << future;
    // These three draw daily, so no weekday is refused and only the future row carries a text. The
    // executable name keeps the row names of the three apart.
    for (ProgramId daily : {ProgramId::Fourdigit, ProgramId::Threedigit, ProgramId::Fiveball}) {
        const QByteArray name = GameFor(daily).ExecutableName.toLatin1();
        QTest::newRow(name + " today") << daily << today << QString();
        QTest::newRow(name + " a Sunday") << daily << QDate(2005, 8, 28) << QString();
        QTest::newRow(name + " a Sunday years ago") << daily << QDate(1999, 4, 11) << QString();
        QTest::newRow(name + " tomorrow") << daily << tomorrow << future;
    }
}

} // namespace numora::testing
