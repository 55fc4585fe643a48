/*
 * Checks which drawings are reported as missing from a store. Short texts are turned into Drawing
 * rows by Stored() and StoredAll(), MissingDrawings() looks for gaps in them by the game's own
 * schedule, and Texts() turns the result back into the same notation for comparison. Gaps are
 * sought only between the earliest and the latest stored drawing, so neither end is reported, nor
 * anything outside them. The other slots test the Mid-Day rule and a gap of a whole year.
 */
#include "core/drawingschedule.h"
#include "programs/definitions.h"

#include <QTest>

using namespace numora;

namespace {
// "2005-08-26" for a ball-game drawing, "2005-08-26 Evening" for a digit-game one; a date that
// does not read ("no date") gives a row without a valid date.
Drawing Stored(const QString& text) {
    // A ball-game text has no blank and gives one part. value(1) then returns an empty string,
    // where at(1) would fail, so the Instance stays empty.
    const QStringList parts = text.split(QLatin1Char(' '));
    Drawing drawing;
    drawing.GameDate = QDate::fromString(parts.value(0), Qt::ISODate);
    drawing.Instance = parts.value(1);
    return drawing;
}

// Keeps the order and the repeats of the texts, because some rows test exactly those.
QList<Drawing> StoredAll(const QStringList& texts) {
    QList<Drawing> drawings;
    for (const QString& text : texts)
        drawings << Stored(text);
    return drawings;
}

// Keeps the order of the result, so comparing the lists also checks that missing drawings come out
// by date, Mid-Day before Evening.
QStringList Texts(const QList<MissingDrawing>& missing) {
    QStringList texts;
    for (const MissingDrawing& m : missing)
        texts << (m.Date.toString(Qt::ISODate) + (m.Instance.isEmpty() ? QString() : " " + m.Instance));
    return texts;
}
} // namespace

class DrawingScheduleTests : public QObject {
    Q_OBJECT

private slots:
    void middayOnWeekdaysOnly_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("hasMidday");
        QTest::newRow("Monday") << QDate(2005, 8, 29) << true;
        QTest::newRow("Friday") << QDate(2005, 8, 26) << true;
        QTest::newRow("Saturday") << QDate(2005, 8, 27) << false;
        QTest::newRow("Sunday") << QDate(2005, 8, 28) << false;
    }
    void middayOnWeekdaysOnly() {
        QFETCH(QDate, date);
        QFETCH(bool, hasMidday);
        QCOMPARE(HasMiddayDrawing(date), hasMidday);
    }

    void missingDrawings_data() {
        // Rows hold only a pointer, read after the data slot has returned, so the definition
        // functions must return references to objects that live on.
        QTest::addColumn<const GameDefinition*>("game");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("missing");

        // August 2005: Wed 3, Sat 6, Wed 10, Sat 13; Tue 2, Fri 5, Tue 9; Fri 26, Sat 27, Sun 28, Mon 29.
        QTest::newRow("bonusball: Wednesdays and Saturdays between")
            << &BonusballDefinition() << QStringList{"2005-08-03", "2005-08-13"}
            << QStringList{"2005-08-06", "2005-08-10"};
        QTest::newRow("bonusball: stored order does not matter")
            << &BonusballDefinition() << QStringList{"2005-08-13", "2005-08-06", "2005-08-03"}
            << QStringList{"2005-08-10"};
        // 4 and 11 August 2005 are Thursdays, when this game has no drawing. They still set the
        // range, so the 6th and the 10th are missing but the 3rd is not.
        QTest::newRow("bonusball: a row on another weekday still bounds the range")
            << &BonusballDefinition() << QStringList{"2005-08-04", "2005-08-11"}
            << QStringList{"2005-08-06", "2005-08-10"};
        // August 2021: Sat 14, Mon 16, Wed 18, Sat 21, Mon 23, Wed 25, Sat 28; Mondays count from the 23rd.
        QTest::newRow("powerball: Mondays from 8/23/2021 on")
            << &PowerballDefinition() << QStringList{"2021-08-14", "2021-08-28"}
            << QStringList{"2021-08-18", "2021-08-21", "2021-08-23", "2021-08-25"};
        QTest::newRow("sixball: Tuesdays and Fridays")
            << &SixballDefinition() << QStringList{"2005-08-02", "2005-08-12"}
            << QStringList{"2005-08-05", "2005-08-09"};
        // The 4th is stored twice, which must not change the result.
        QTest::newRow("fiveball: every day")
            << &FiveballDefinition() << QStringList{"2005-08-01", "2005-08-04", "2005-08-04"}
            << QStringList{"2005-08-02", "2005-08-03"};
        QTest::newRow("fiveball: none missing")
            << &FiveballDefinition() << QStringList{"2005-08-01", "2005-08-02"} << QStringList{};
        QTest::newRow("fiveball: one drawing")
            << &FiveballDefinition() << QStringList{"2005-08-01"} << QStringList{};
        QTest::newRow("fiveball: empty store") << &FiveballDefinition() << QStringList{} << QStringList{};
        // An invalid QDate sorts before every valid one; if it were counted, it would become the
        // start of the range.
        QTest::newRow("fiveball: a row without a date counts for nothing")
            << &FiveballDefinition() << QStringList{"2005-08-01", "no-date", "2005-08-03"}
            << QStringList{"2005-08-02"};
        QTest::newRow("fiveball: across a year's end")
            << &FiveballDefinition() << QStringList{"2004-12-30", "2005-01-02"}
            << QStringList{"2004-12-31", "2005-01-01"};

        // Friday's Mid-Day comes before the first stored drawing, Monday's Evening after the last.
        QTest::newRow("fourdigit: no Mid-Day at the weekend, ends kept out")
            << &FourdigitDefinition() << QStringList{"2005-08-26 Evening", "2005-08-29 MidDay"}
            << QStringList{"2005-08-27 Evening", "2005-08-28 Evening"};
        // From Monday Mid-Day to Wednesday Evening there are six drawings. The two ends are
        // stored, which leaves four.
        QTest::newRow("threedigit: both drawings of a weekday")
            << &ThreedigitDefinition() << QStringList{"2005-08-22 MidDay", "2005-08-24 Evening"}
            << QStringList{"2005-08-22 Evening", "2005-08-23 MidDay", "2005-08-23 Evening",
                           "2005-08-24 MidDay"};
        // All four drawings of the two days are there once "evening" and "MIDDAY" are matched
        // without regard to case.
        QTest::newRow("threedigit: Instance in another letter case")
            << &ThreedigitDefinition()
            << QStringList{"2005-08-22 MidDay", "2005-08-22 evening", "2005-08-23 MIDDAY",
                           "2005-08-23 Evening"}
            << QStringList{};
        // The "Night" row is neither of the two drawings, so Monday's Evening is still missing.
        QTest::newRow("fourdigit: an unknown Instance fills no gap")
            << &FourdigitDefinition()
            << QStringList{"2005-08-22 MidDay", "2005-08-22 Night", "2005-08-23 MidDay"}
            << QStringList{"2005-08-22 Evening"};
        // The stored Evening comes first in the list but is the later end; nothing lies between
        // the two.
        QTest::newRow("fourdigit: one day, both drawings")
            << &FourdigitDefinition() << QStringList{"2005-08-22 Evening", "2005-08-22 MidDay"}
            << QStringList{};
    }
    void missingDrawings() {
        QFETCH(const GameDefinition*, game);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, missing);
        QCOMPARE(Texts(MissingDrawings(*game, StoredAll(stored))), missing);
    }

    // Over a long gap every drawing day is counted once, and only drawing days.
    void longGapCountsEveryDrawingDay() {
        const QList<MissingDrawing> missing =
            MissingDrawings(BonusballDefinition(), StoredAll({"2004-01-03", "2005-01-01"}));
        // 2004 has 52 Wednesdays and 52 Saturdays (the first on 3 January), 2005 starts on a Saturday;
        // both ends are stored.
        QCOMPARE(missing.size(), 52 + 52 + 1 - 2);
        // The total of 103 could also be reached with wrong days that make up for skipped ones, so
        // each date is tested and printed if it fails.
        for (const MissingDrawing& m : missing)
            QVERIFY2(BonusballDefinition().IsDrawingDay(m.Date), qPrintable(m.Date.toString()));
        // The first gap after the stored Saturday, 3 January, is Wednesday the 7th; the last
        // before Saturday, 1 January 2005, is Wednesday, 29 December.
        QCOMPARE(missing.first().Date, QDate(2004, 1, 7));
        QCOMPARE(missing.last().Date, QDate(2004, 12, 29));
    }
};

QTEST_GUILESS_MAIN(DrawingScheduleTests)
#include "tst_drawingschedule.moc"
