/*
 * Checks the rules and exact wording used when a drawing is entered by hand or searched for. The
 * typed box texts are followed through separate steps: the date is judged, a text is read as a
 * number, the whole entry is checked, a Drawing is built from it and a confirmation sentence is
 * formed. Most slots take their rows from a matching "_data" slot and keep no state between them.
 * Messages are compared character by character, so line breaks and runs of spaces in the expected
 * texts are part of the test.
 */
#include "core/dates.h"
#include "core/dialogtexts.h"
#include "core/drawingrules.h"
#include "programs/definitions.h"
#include "tests/support/drawingdates.h"
#include "tests/support/games.h"

#include <QTest>

using namespace numora;
using namespace numora::testing;
using numora::testing::GameFor;

// Lets a ProgramId be stored in a QVariant, which is how Qt Test holds the columns of a row. The
// macro belongs outside any namespace and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(numora::ProgramId)

namespace {
const QDate Wednesday(2005, 8, 31);
// Expected for a date before the Monday drawings began: it names only the two older days and adds
// when Mondays start to count.
const QString PowerballBeforeMondays = QStringLiteral(
    "You chose a date that wasn't a Wednesday or a Saturday (Mondays count from 8/23/2021 on)\r\n"
    "      Please Click on the correct date in the calendar");
const QString PowerballWeekday = QStringLiteral("You chose a date that wasn't a Wednesday or a Saturday\r\n"
                                                "      Please Click on the correct date in the calendar");
const QString LottoWeekday = QStringLiteral("You chose a date that wasn't a Tuesday or a Friday\r\n"
                                            "  Please Click on the correct date in the Calendar");
} // namespace

class DrawingRulesTests : public QObject {
    Q_OBJECT

private slots:
    // The rows come from a shared helper, which has to supply the columns "program", "date" and
    // "refusal" that drawingDate() fetches by name.
    void drawingDate_data() { AddDrawingDateRows(); }
    void drawingDate() {
        QFETCH(ProgramId, program);
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        // An accepted date returns no text; value_or() turns that into an empty string, so one
        // comparison serves accepted and refused dates. The rows are judged against
        // DrawingDateToday, not the system date.
        QCOMPARE(CheckDrawingDate(GameFor(program), date, DrawingDateToday).value_or(QString()), refusal);
    }

    // A game whose drawing days changed on a date judges each date by the days then in force.
    void drawingDateOfAChangedSchedule_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("refusal");
        const QString withMondays =
            QStringLiteral("You chose a date that wasn't a Monday, a Wednesday or a Saturday\r\n"
                           "      Please Click on the correct date in the calendar");
        QTest::newRow("Wednesday before") << QDate(2021, 8, 18) << QString();
        // 16 August 2021 is the Monday one week before the change, so it is refused, while the
        // 23rd itself is accepted in the next row.
        QTest::newRow("Monday before") << QDate(2021, 8, 16) << PowerballBeforeMondays;
        QTest::newRow("Monday on the day of the change") << QDate(2021, 8, 23) << QString();
        QTest::newRow("Saturday after") << QDate(2021, 8, 28) << QString();
        // From the change on, the refusal lists all three days and drops the note about when
        // Mondays begin.
        QTest::newRow("Thursday after") << QDate(2021, 8, 26) << withMondays;
        // 21 December 2026 is a Monday and so a valid weekday; it is refused only because it lies
        // six days after the today used below, 15 December.
        QTest::newRow("Monday after today")
            << QDate(2026, 12, 21) << QStringLiteral("Drawing Date must be today or earlier!");
    }
    void drawingDateOfAChangedSchedule() {
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        QCOMPARE(CheckDrawingDate(PowerballDefinition(), date, QDate(2026, 12, 15)).value_or(QString()),
                 refusal);
    }

    void boxNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        // -1 can stand for "not a number" because PlainNumber refuses signs: even "-5" gives no
        // value.
        QTest::addColumn<int>("value"); // -1: not a number
        QTest::newRow("one digit") << "7" << 2 << 7;
        QTest::newRow("leading zero") << "07" << 2 << 7;
        QTest::newRow("two digits") << "53" << 2 << 53;
        // Reading and range are separate matters: 0 is a number here, though checkEntry() shows it
        // refused in a PowerBall box.
        QTest::newRow("zero") << "0" << 1 << 0;
        // The limit applies to the characters, not the value: "07" is 7 but has two characters
        // where one is allowed.
        QTest::newRow("too long for a digit box") << "07" << 1 << -1;
        QTest::newRow("empty") << "" << 2 << -1;
        QTest::newRow("placeholder") << "?" << 2 << -1;
        QTest::newRow("letter") << "a" << 1 << -1;
        // QString::toInt() would accept a leading sign and blanks around the digits, so it can't
        // replace PlainNumber by itself.
        QTest::newRow("plus sign") << "+5" << 2 << -1;
        QTest::newRow("minus sign") << "-5" << 2 << -1;
        QTest::newRow("trailing point") << "5." << 2 << -1;
        QTest::newRow("leading blank") << " 5" << 2 << -1;
        QTest::newRow("trailing blank") << "5 " << 2 << -1;
        // U+0665 here and U+FF15 in the next row are both digits to QChar::isDigit(); only the
        // plain characters 0 to 9 may count.
        QTest::newRow("other script's digit") << QString(QChar(0x0665)) << 2 << -1;
        QTest::newRow("full-width digit") << QString(QChar(0xFF15)) << 2 << -1;
    }
    void boxNumber() {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(int, value);
        QCOMPARE(PlainNumber(text, maxLength).value_or(-1), value);
    }

    void checkEntry_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("message"); // empty: the entry passes
        // Index of the box to go to, counted from 0 while the messages count from 1: a fault in
        // "Ball # 3" has focus 2. It is -1 when no single box is at fault.
        QTest::addColumn<int>("focus");

        // The text for box 5 has one space after the colon and the others have two. The expected
        // messages keep that difference, so the two forms can't be merged.
        const auto ball = [](int box) {
            return box == 5 ? QStringLiteral("Ball # 5: Only Numbers from 1 - 53 are allowed!")
                            : QStringLiteral("Ball # %1:  Only Numbers from 1 - 53 are allowed!").arg(box);
        };
        const QString bonus = QStringLiteral("PowerBall: Only PowerBall Numbers from 1 - 42 are allowed!");
        const QString duplicate = QStringLiteral("You entered a duplicate number - please correct the error");
        const QString lotto = QStringLiteral("Only Numbers from 1 - 44 are allowed!");
        const QString digit = QStringLiteral("Only Numbers from 0 - 9 are allowed!");
        const QString choose = QStringLiteral("Please choose either Mid-Day or Evening Drawing");
        const ProgramId pb = ProgramId::Bonusball;
        using L = QStringList;

        // The ball games pass with "chosen" false, since the choice between Mid-Day and Evening
        // matters only to the digit games.
        QTest::newRow("powerball valid") << pb << L{"5", "12", "23", "34", "53", "42"} << false << "" << -1;
        QTest::newRow("powerball 54") << pb << L{"54", "12", "23", "34", "45", "6"} << false << ball(1) << 0;
        QTest::newRow("powerball 0") << pb << L{"5", "0", "23", "34", "45", "6"} << false << ball(2) << 1;
        QTest::newRow("powerball box 3 empty")
            << pb << L{"5", "12", "", "34", "45", "6"} << false << ball(3) << 2;
        QTest::newRow("powerball box 4 placeholder")
            << pb << L{"5", "12", "23", "?", "45", "6"} << false << ball(4) << 3;
        QTest::newRow("powerball box 5, one space")
            << pb << L{"5", "12", "23", "34", "x", "6"} << false << ball(5) << 4;
        QTest::newRow("powerball 43") << pb << L{"5", "12", "23", "34", "45", "43"} << false << bonus << 5;
        QTest::newRow("powerball bonus 0")
            << pb << L{"5", "12", "23", "34", "45", "0"} << false << bonus << 5;
        QTest::newRow("powerball bonus empty")
            << pb << L{"5", "12", "23", "34", "45", ""} << false << bonus << 5;
        // Duplicates are found by value, not by text: "7" and "07" are the same number. Two boxes
        // are involved, so neither gets the focus.
        QTest::newRow("powerball 7 and 07")
            << pb << L{"1", "7", "23", "07", "45", "6"} << false << duplicate << -1;
        // The PowerBall is left out of the duplicate check: 6 in box 1 and 6 as the PowerBall
        // pass.
        QTest::newRow("powerball bonus equal to box 1")
            << pb << L{"6", "12", "23", "34", "45", "6"} << false << "" << -1;
        // Boxes 1 and 2 already hold the same number, but 99 in box 3 is reported, so the numbers
        // are range-checked before duplicates are looked for.
        QTest::newRow("bad box before duplicate")
            << pb << L{"7", "7", "99", "34", "45", "6"} << false << ball(3) << 2;
        QTest::newRow("bad bonus before duplicate")
            << pb << L{"7", "7", "23", "34", "45", "50"} << false << bonus << 5;
        QTest::newRow("powerball blank after digit")
            << pb << L{"5 ", "12", "23", "34", "45", "6"} << false << ball(1) << 0;

        QTest::newRow("lotto 44") << ProgramId::Sixball << L{"1", "2", "3", "4", "5", "44"} << false << ""
                                  << -1;
        // This game's message names no box, so the focus index 5 is the only sign of which one is
        // wrong.
        QTest::newRow("lotto 45") << ProgramId::Sixball << L{"1", "2", "3", "4", "5", "45"} << false << lotto
                                  << 5;
        QTest::newRow("lotto duplicate")
            << ProgramId::Sixball << L{"1", "2", "3", "4", "02", "44"} << false << duplicate << -1;
        QTest::newRow("cash 35") << ProgramId::Fiveball << L{"35", "2", "3", "4", "5"} << false << "" << -1;
        QTest::newRow("cash 36") << ProgramId::Fiveball << L{"1", "2", "3", "36", "5"} << false
                                 << "Ball 4 Error: Only Numbers from 1 - 35 are allowed!" << 3;

        const ProgramId p4 = ProgramId::Fourdigit;
        QTest::newRow("play4 valid, digits repeat") << p4 << L{"0", "0", "0", "7"} << true << "" << -1;
        QTest::newRow("play4 letter in box 2") << p4 << L{"1", "a", "3", "4"} << true << digit << 1;
        // No drawing is chosen here either, yet the bad digit is reported: the boxes come before
        // the choice of drawing.
        QTest::newRow("play4 placeholder in box 4") << p4 << L{"1", "2", "3", "?"} << false << digit << 3;
        QTest::newRow("play4 no drawing chosen") << p4 << L{"1", "2", "3", "4"} << false << choose << -1;
        QTest::newRow("play3 empty box 3") << ProgramId::Threedigit << L{"1", "2", ""} << true << digit << 2;
        QTest::newRow("play3 no drawing chosen")
            << ProgramId::Threedigit << L{"9", "9", "9"} << false << choose << -1;
    }
    void checkEntry() {
        QFETCH(ProgramId, program);
        QFETCH(QStringList, boxes);
        QFETCH(bool, chosen);
        QFETCH(QString, message);
        QFETCH(int, focus);
        const std::optional<EntryProblem> problem =
            CheckEntry(GameFor(program), EntryTextsOf(GameFor(program)), boxes, chosen);
        // Compared first because QCOMPARE leaves the function on failure: an unexpected problem or
        // a missing one stops here. Rows that pass never have their focus compared.
        QCOMPARE(problem.has_value(), !message.isEmpty());
        if (problem) {
            QCOMPARE(problem->Message, message);
            QCOMPARE(problem->FocusBox, focus);
        }
    }

    void storedDrawing() {
        // For a digit game the boxes are stored twice: joined as StrNum, which keeps the leading
        // zeros of "0073", and one by one in Ball. The fifth Ball entry stays empty.
        const Drawing play4 = MakeDrawing(FourdigitDefinition(), Wednesday, {"0", "0", "7", "3"}, "Evening");
        QCOMPARE(play4.GameDate, Wednesday);
        QCOMPARE(play4.StrNum, QStringLiteral("0073"));
        QCOMPARE(play4.Instance, QStringLiteral("Evening"));
        // An entry holding 0 differs from an entry without a value, so this also proves that the
        // digit was stored.
        QCOMPARE(play4.Ball[0], 0);
        QCOMPARE(play4.Ball[3], 3);
        QVERIFY(!play4.Ball[4].has_value());
        QVERIFY(!play4.PowerBall.has_value());

        // The sixth box goes to PowerBall and not to Ball[5]. "07" becomes 7, and the "Evening"
        // passed in is dropped because a ball game has no Instance.
        const Drawing powerball =
            MakeDrawing(BonusballDefinition(), Wednesday, {"07", "12", "23", "34", "45", "06"}, "Evening");
        QCOMPARE(powerball.Ball[0], 7);
        QCOMPARE(powerball.Ball[4], 45);
        QVERIFY(!powerball.Ball[5].has_value());
        QCOMPARE(powerball.PowerBall, 6);
        QVERIFY(powerball.StrNum.isEmpty());
        QVERIFY(powerball.Instance.isEmpty());
    }

    void confirmation_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("powerball") << ProgramId::Bonusball << QStringList{"5", "12", "23", "34", "45", "6"}
                                   << ""
                                   << "The drawing of 5-12-23-34-45 PB-6  for 8/20/2003 has been added";
        // The sentence repeats the typed text, so "01" keeps its zero although the stored number
        // would be 1.
        QTest::newRow("lotto, numbers as typed")
            << ProgramId::Sixball << QStringList{"01", "2", "3", "4", "5", "44"} << ""
            << "The drawing of 01-2-3-4-5-44 for 8/20/2003 has been added";
        // The wording differs by game: a colon follows "of" here, and the PowerBall sentence has
        // two spaces before "for".
        QTest::newRow("cash 5") << ProgramId::Fiveball << QStringList{"1", "2", "3", "4", "35"} << ""
                                << "The drawing of: 1-2-3-4-35 for 8/20/2003 has been added";
        QTest::newRow("play 4") << ProgramId::Fourdigit << QStringList{"0", "0", "0", "7"} << "Evening"
                                << "The Evening drawing of 0007 for 8/20/2003 has been added";
        QTest::newRow("play 3") << ProgramId::Threedigit << QStringList{"0", "4", "7"} << "MidDay"
                                << "The MidDay drawing of 047 for 8/20/2003 has been added";
    }
    void confirmation() {
        QFETCH(ProgramId, program);
        QFETCH(QStringList, boxes);
        QFETCH(QString, instance);
        QFETCH(QString, sentence);
        // The closing question is the same for every game, so it is added here and not in the
        // rows. It follows two carriage returns without line feeds.
        QCOMPARE(ConfirmationText(GameFor(program), EntryTextsOf(GameFor(program)), boxes, instance,
                                  QDate(2003, 8, 20)),
                 sentence + "\r\rWould you like to enter another drawing result?");
    }

    void searchTexts() {
        const QDate date(2003, 8, 20);
        // With an empty Instance the sentence leaves the word out, with no double space in its
        // place.
        QCOMPARE(NotFoundText(BonusballDefinition(), date, {}),
                 QStringLiteral("There are no drawing results for 8/20/2003\r\nPlease choose another date"));
        QCOMPARE(NotFoundText(ThreedigitDefinition(), date, "Evening"),
                 QStringLiteral(
                     "There are no Evening drawing results for 8/20/2003\r\nPlease choose another date"));
        QCOMPARE(FoundHeading(SearchTextsOf(SixballDefinition()), date),
                 QStringLiteral("Here are the Winning Numbers for:  8/20/2003"));
        QCOMPARE(FoundHeading(SearchTextsOf(FourdigitDefinition()), date),
                 QStringLiteral("Winning Numbers for:  8/20/2003"));

        Drawing row;
        row.GameDate = date;
        // Holds a gap in the third place and a sixth number, 99, that neither game below uses. The
        // gap must become an empty box text, and 99 must not appear.
        row.Ball = {5, 12, std::nullopt, 34, 45, 99};
        row.PowerBall = 6;
        // The extra parentheses are needed: without them the preprocessor would take the commas
        // inside the braces as separators of macro arguments.
        QCOMPARE(ResultBoxTexts(BonusballDefinition(), row), (QStringList{"5", "12", "", "34", "45", "6"}));
        QCOMPARE(ResultBoxTexts(FiveballDefinition(), row), (QStringList{"5", "12", "", "34", "45"}));
    }

    void middayOnWeekdaysOnly() {
        // Monday and Friday, then Saturday and Sunday, are the days on either side of the rule's
        // two limits.
        QVERIFY(HasMiddayDrawing(QDate(2005, 8, 29)));  // Monday
        QVERIFY(HasMiddayDrawing(QDate(2005, 8, 26)));  // Friday
        QVERIFY(!HasMiddayDrawing(QDate(2005, 8, 27))); // Saturday
        QVERIFY(!HasMiddayDrawing(QDate(2005, 8, 28))); // Sunday
    }
};

QTEST_MAIN(DrawingRulesTests)
#include "tst_drawingrules.moc"
