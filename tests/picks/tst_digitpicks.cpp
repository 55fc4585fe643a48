/*
 * Checks how digit picks are drawn and how a pick is listed with its statistics in lines of fixed
 * spacing. The drawing test replays each seed in a second generator. The listing test fills a
 * DigitGameState by hand through StateWith and compares every line DigitPickLines returns with
 * text spelled out in the data rows. Those rows repeat the counts and dates that StateWith puts
 * in, so the two must be changed together.
 */
#include "core/dates.h"
#include "digitgame/digitgamestate.h"
#include "picks/digitpicks.h"
#include "tests/support/games.h"

#include <QSet>
#include <QTest>

using namespace numora;
using numora::testing::ProfileNamed;

namespace {

// Gives a column gap as a number, so the expected lines show widths that would be hard to count as
// blanks.
QString Spaces(int n) {
    return QString(n, QLatin1Char(' '));
}

// A digit-game state with the straight number `straight` drawn `times` times, last on `last`,
// and every digit d drawn 100 + d times, last on 1 March 2005 + d days. The frequency order is
// kept in a shuffled order, as a sort by count leaves it.
DigitGameState StateWith(int straights, int straight, qint32 times, const QDate& last) {
    DigitGameState state;
    // One entry for each possible number, indexed by the number itself, so `straight` must be less
    // than `straights`.
    state.StraightStats.resize(std::size_t(straights));
    state.StraightStats[std::size_t(straight)] = {times, last};
    for (int d = 0; d < 10; ++d) {
        // The count here is 0 on purpose of contrast with the frequency order, which holds 100 +
        // d. A listing that took its count from this table would show 0 and fail, while the date
        // is found only here.
        state.DigitStats[std::size_t(d)] = {0, QDate(2005, 3, 1).addDays(d)};
        // As 7 and 10 share no factor, the ten digits land on ten different places: 0 stays at 0,
        // 1 goes to 7, 2 to 4, 3 to 1. A digit's count must therefore be looked up by its text,
        // since index 1 holds digit 3.
        const int at = (d * 7) % 10;
        state.DigitFrequencyOrder[std::size_t(at)] = {QString::number(d), 100 + d};
    }
    state.HistoryLoaded = true;
    return state;
}

// Must follow the dates set in StateWith: digit 4 gives 5 March 2005.
QString DigitDate(int d) {
    return DateText(QDate(2005, 3, 1).addDays(d));
}

} // namespace

class DigitPickTests : public QObject {
    Q_OBJECT
private slots:
    void drawsDigitsWithRepeats_data();
    void drawsDigitsWithRepeats();
    void listedLines_data();
    void listedLines();
};

void DigitPickTests::drawsDigitsWithRepeats_data() {
    QTest::addColumn<int>("digits");
    QTest::newRow("Play 3") << 3;
    QTest::newRow("Play 4") << 4;
}

// Each digit must be exactly one draw from 0 to 9, repeats included, so the replay stays in step
// without rejecting anything.
void DigitPickTests::drawsDigitsWithRepeats() {
    QFETCH(int, digits);
    bool repeated = false;
    bool leadingZero = false;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        RandomGenerator random(seed);
        RandomGenerator replay(seed);
        const QList<int> drawn = DrawDigits(random, digits);
        QCOMPARE(drawn.size(), qsizetype(digits));
        for (int i = 0; i < digits; ++i)
            QCOMPARE(drawn[i], int(replay.InRange(0, 9))); // in draw order, nothing rejected
        // A set drops repeats, so it is smaller than the pick when a digit came twice.
        repeated = repeated || QSet<int>(drawn.begin(), drawn.end()).size() < digits;
        const QString text = DigitPickText(drawn);
        QCOMPARE(text.size(), qsizetype(digits));
        // The text keeps its zeros: 0, 4, 2 must read "042", which the size check above would
        // catch if it became "42".
        leadingZero = leadingZero || text.startsWith(QLatin1Char('0'));
    }
    // Both cases must have turned up among the 300 seeds, or the checks in the loop would have
    // proved nothing about them.
    QVERIFY(repeated);
    QVERIFY(leadingZero);
}

// The first line holds the whole number with its count and last date, the second a single space,
// and then comes one line per digit in pick order, with a repeated digit listed again. Play 4
// shows each digit's count and date, Play 3 only its date.
void DigitPickTests::listedLines_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<qint32>("times");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("expected");

    const QString date = DateText(QDate(2004, 5, 6));
    QTest::newRow("Play 4, leading zero") << "fourdigit" << QList<int>{0, 4, 2, 7} << 3 << QDate(2004, 5, 6)
                                          << QStringList{" 0427" + Spaces(8) + "3" + Spaces(8) + date,
                                                         " ",
                                                         " 0" + Spaces(9) + "100" + Spaces(8) + DigitDate(0),
                                                         " 4" + Spaces(9) + "104" + Spaces(8) + DigitDate(4),
                                                         " 2" + Spaces(9) + "102" + Spaces(8) + DigitDate(2),
                                                         " 7" + Spaces(9) + "107" + Spaces(8) + DigitDate(7)};
    QTest::newRow("Play 4, never drawn") << "fourdigit" << QList<int>{9, 9, 1, 8} << 0 << ZeroDate()
                                         << QStringList{" 9918" + Spaces(8) + "0" + Spaces(8) + "Never",
                                                        " ",
                                                        " 9" + Spaces(9) + "109" + Spaces(8) + DigitDate(9),
                                                        " 9" + Spaces(9) + "109" + Spaces(8) + DigitDate(9),
                                                        " 1" + Spaces(9) + "101" + Spaces(8) + DigitDate(1),
                                                        " 8" + Spaces(9) + "108" + Spaces(8) + DigitDate(8)};
    // The cut-off day itself reads "Never" even with a count above zero, and the count stays
    // ungrouped as 12345.
    QTest::newRow("Play 4, last drawn on the cut-off")
        << "fourdigit" << QList<int>{1, 2, 3, 4} << 12345 << QDate(1996, 1, 1)
        << QStringList{" 1234" + Spaces(8) + "12345" + Spaces(8) + "Never",
                       " ",
                       " 1" + Spaces(9) + "101" + Spaces(8) + DigitDate(1),
                       " 2" + Spaces(9) + "102" + Spaces(8) + DigitDate(2),
                       " 3" + Spaces(9) + "103" + Spaces(8) + DigitDate(3),
                       " 4" + Spaces(9) + "104" + Spaces(8) + DigitDate(4)};
    // One day later than the date in the row above, and here it is printed as a date. The digit 5
    // gets two equal lines.
    QTest::newRow("Play 3, repeated digit")
        << "threedigit" << QList<int>{5, 5, 1} << 2 << QDate(1996, 1, 2)
        << QStringList{"  551" + Spaces(24) + "2" + Spaces(23) + DateText(QDate(1996, 1, 2)), " ",
                       "  5" + Spaces(54) + DigitDate(5), "  5" + Spaces(54) + DigitDate(5),
                       "  1" + Spaces(54) + DigitDate(1)};
    QTest::newRow("Play 3, never drawn, leading zero")
        << "threedigit" << QList<int>{0, 0, 7} << 0 << ZeroDate()
        << QStringList{"  007" + Spaces(24) + "0" + Spaces(23) + "Never", " ",
                       "  0" + Spaces(54) + DigitDate(0), "  0" + Spaces(54) + DigitDate(0),
                       "  7" + Spaces(54) + DigitDate(7)};
}

void DigitPickTests::listedLines() {
    QFETCH(QString, program);
    QFETCH(QList<int>, digits);
    QFETCH(qint32, times);
    QFETCH(QDate, last);
    QFETCH(QStringList, expected);
    const ProgramProfile& profile = ProfileNamed(program);
    // The statistics are those of the number the digits spell, leading zeros dropped.
    int straight = 0;
    // For 0, 4, 2, 7 the value runs 0, 4, 42, 427, so the count belongs at index 427 although the
    // listing must show "0427".
    for (int d : digits)
        straight = straight * 10 + d;
    const DigitGameState state = StateWith(profile.Digit.Straights, straight, times, last);
    QCOMPARE(DigitPickLines(digits, state, profile.Picks, profile.Game.NeverCutoffs.Picks), expected);
}

QTEST_GUILESS_MAIN(DigitPickTests)
#include "tst_digitpicks.moc"
