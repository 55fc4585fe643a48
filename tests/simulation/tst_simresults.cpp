/*
 * Checks how finished simulation tallies turn into the texts and rows shown to the user, for ball
 * games and digit games. Nothing is drawn here: tallies and last-drawn dates are filled in by
 * hand, so the expected order is known in advance. Ball games pass both through
 * BallSimulationResult in one call, while digit games go step by step, from tallies to a sorted
 * order, from statistics to date texts, and from both to result lines. Profiles looked up by
 * program name supply the pool sizes, cut-off dates and column layout. Expected dates are built
 * with DateText, so these tests do not pin the date format itself.
 */
#include "core/dates.h"
#include "digitgame/digithistory.h"
#include "programs/profiles.h"
#include "simulation/simresults.h"
#include "tests/support/games.h"

#include <QTest>

using namespace numora;
using numora::testing::ProfileNamed;

namespace {

QString Spaces(int n) {
    return QString(n, QLatin1Char(' '));
}

// Ball statistics with every number never drawn but for the given last dates.
BallStatistics StatsWithDates(const GameDefinition& game, const QList<QPair<int, QDate>>& main,
                              const QList<QPair<int, QDate>>& bonus = {}) {
    // The statistics lists are zero-based while balls count from 1, so number n lives at index n -
    // 1. A number passed in must lie between 1 and the pool size, as nothing here checks it.
    BallStatistics stats;
    stats.NumberStats.resize(game.NumberMax);
    stats.BonusStats.resize(game.BonusMax);
    for (const auto& [number, date] : main)
        stats.NumberStats[number - 1].LastDrawn = date;
    for (const auto& [number, date] : bonus)
        stats.BonusStats[number - 1].LastDrawn = date;
    return stats;
}

// Tallies where number n came up n * 1000 + 234 times, so the order is fixed: the highest number
// is the most frequent. Which tallies the counts imply does not matter to the views.
SimTallies RisingTallies(const GameDefinition& game) {
    // Tallies are indexed by the number itself, unlike the statistics above, so slot 0 stays
    // unused and both loops start at 1.
    SimTallies tallies = MakeTallies(ShapeOf(game, {}));
    for (int n = 1; n <= game.NumberMax; ++n)
        tallies.Main[std::size_t(n)] = n * 1000 + 234;
    // Counts fall as n rises, the reverse of the main pool, so a mix-up of the two orders shows.
    // The formula stays positive up to n = 49; a larger bonus pool would need a larger constant.
    for (int n = 1; n <= game.BonusMax; ++n)
        tallies.Bonus[std::size_t(n)] = 50 - n; // PowerBall 1 the most frequent
    tallies.Count = 60000;
    return tallies;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data, so the column
// names there must match the QFETCH and QTEST names.
class TestSimResults : public QObject {
    Q_OBJECT
private slots:
    void GamesText_data();
    void GamesText();
    void BallResult_data();
    void BallResult();
    void BallNeverCutoff_data();
    void BallNeverCutoff();
    void DigitResultLine_data();
    void DigitResultLine();
    void DigitDateTexts_data();
    void DigitDateTexts();
    void DigitLinesTopFiftyAndLeastTen_data();
    void DigitLinesTopFiftyAndLeastTen();
    void DigitBoxesMostFrequentFirst_data();
    void DigitBoxesMostFrequentFirst();
};

void TestSimResults::GamesText_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("first thousand") << 1000 << "Simulations: 1,000";
    QTest::newRow("25,000") << 25000 << "Simulations: 25,000";
    // Still fits a 32-bit int, whose maximum is 2,147,483,647. It is one past the round limit
    // because this program's run ends one drawing later.
    QTest::newRow("bonusball limit") << 2100000001 << "Simulations: 2,100,000,001";
}

void TestSimResults::GamesText() {
    QFETCH(int, count);
    QTEST(SimulationGamesText(count), "text");
}

// Expected values follow from RisingTallies: number 53 has 53 * 1000 + 234 = 53,234 hits and
// leads, number 1 has 1,234 and comes last. The bonusball row has a sixth top label, "1", for the
// most frequent PowerBall; the sixth label of sixball is an ordinary main number.
void TestSimResults::BallResult_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<QStringList>("lastRow");
    QTest::addColumn<QString>("label7");
    QTest::addColumn<QString>("label8");
    const QString drawn = DateText(QDate(2003, 5, 2));
    QTest::newRow("bonusball") << "bonusball" << QStringList{"53", "52", "51", "50", "49", "1"}
                               << QStringList{"53", "53,234", drawn} << QStringList{"1", "1,234", "Never"}
                               << "Top Numbers from Simulated Games"
                               << "Numbers sorted by most picked";
    QTest::newRow("sixball") << "sixball" << QStringList{"44", "43", "42", "41", "40", "39"}
                             << QStringList{"44", "44,234", drawn} << QStringList{"1", "1,234", "Never"}
                             << "Top Winners from Simulations"
                             << "Lotto Simulations Results";
    QTest::newRow("fiveball") << "fiveball" << QStringList{"35", "34", "33", "32", "31"}
                              << QStringList{"35", "35,234", drawn} << QStringList{"1", "1,234", "Never"}
                              << "Top Winners in Simulations"
                              << "Cash 5 Simulations Results";
}

void TestSimResults::BallResult() {
    QFETCH(QString, program);
    QFETCH(QStringList, firstRow);
    QFETCH(QStringList, lastRow);
    const ProgramProfile& profile = ProfileNamed(program);
    const GameDefinition& game = profile.Game;
    // Dating just the highest number gives the first row a real date and leaves the last row at
    // "Never", so one result covers both cases.
    const auto stats = StatsWithDates(game, {{game.NumberMax, QDate(2003, 5, 2)}});
    const BallSimResult result = BallSimulationResult(game, profile.Simulator, RisingTallies(game), stats);
    QTEST(result.View.TopLabels, "top");
    QTEST(result.View.Headline, "label7");
    QTEST(result.View.Instruction, "label8");
    QCOMPARE(result.View.Rows.size(), game.NumberMax);
    const auto cells = [](const ListRow& r) { return QStringList{r.Number, r.Won, r.LastDate}; };
    QCOMPARE(cells(result.View.Rows.first()), firstRow);
    QCOMPARE(cells(result.View.Rows.last()), lastRow);
    // The remembered texts run by order position: position 1 (least frequent) first.
    QCOMPARE(result.LastDrawnTexts.size(), game.NumberMax);
    // The rows run from most to least frequent but the remembered texts run the other way, so the
    // last text belongs to the first row.
    QCOMPARE(result.LastDrawnTexts.last(), firstRow[2]);
    if (game.HasBonusBall()) {
        QCOMPARE(result.View.BonusRows.size(), game.BonusMax);
        QCOMPARE(cells(result.View.BonusRows.first()), (QStringList{"1", "49", "Never"}));
        // PowerBall 42 has 50 - 42 = 8 hits, the fewest, so it closes the list.
        QCOMPARE(cells(result.View.BonusRows.last()), (QStringList{"42", "8", "Never"}));
        QCOMPARE(result.BonusLastDrawnTexts.size(), game.BonusMax);
    } else {
        QVERIFY(result.View.BonusRows.isEmpty());
    }
}

// The cut-off is inclusive for bonusball: 5 September 1996 and earlier read "Never", and 6
// September is the first date shown. The sixball and fiveball rows use the same early dates to
// show that no such cut-off applies to them.
void TestSimResults::BallNeverCutoff_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QDate>("lastDrawn");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bonusball on the cut-off") << "bonusball" << QDate(1996, 9, 5) << "Never";
    QTest::newRow("bonusball before it") << "bonusball" << QDate(1995, 1, 7) << "Never";
    QTest::newRow("bonusball the day after")
        << "bonusball" << QDate(1996, 9, 6) << DateText(QDate(1996, 9, 6));
    QTest::newRow("bonusball never drawn") << "bonusball" << ZeroDate() << "Never";
    QTest::newRow("sixball early date shown")
        << "sixball" << QDate(1996, 9, 5) << DateText(QDate(1996, 9, 5));
    QTest::newRow("sixball never drawn") << "sixball" << ZeroDate() << "Never";
    QTest::newRow("fiveball early date shown")
        << "fiveball" << QDate(1995, 1, 7) << DateText(QDate(1995, 1, 7));
    QTest::newRow("fiveball never drawn") << "fiveball" << ZeroDate() << "Never";
}

void TestSimResults::BallNeverCutoff() {
    QFETCH(QString, program);
    QFETCH(QDate, lastDrawn);
    const ProgramProfile& profile = ProfileNamed(program);
    const GameDefinition& game = profile.Game;
    // Number 7 in the main list and PowerBall 7 share the date, so both lists apply the rule.
    const auto stats = StatsWithDates(game, {{7, lastDrawn}},
                                      game.HasBonusBall() ? QList<QPair<int, QDate>>{{7, lastDrawn}}
                                                          : QList<QPair<int, QDate>>{});
    const BallSimResult result = BallSimulationResult(game, profile.Simulator, RisingTallies(game), stats);
    // Looks the row up by its number, because its position depends on the counts. The fallback
    // text matches no expected value, so an absent row fails instead of passing as "Never".
    const auto rowOf = [](const QList<ListRow>& rows, const QString& number) {
        for (const auto& r : rows)
            if (r.Number == number)
                return r.LastDate;
        return QStringLiteral("(missing)");
    };
    QTEST(rowOf(result.View.Rows, "7"), "shown");
    if (game.HasBonusBall())
        QTEST(rowOf(result.View.BonusRows, "7"), "shown");
}

// The lines are spelled out space by space because the columns are aligned by padding alone. For
// Play 4 that is 1 space, 4 digits and 7 spaces, so the count starts after 12 characters; for Play
// 3 it is 2 + 3 + 24 = 29.
void TestSimResults::DigitResultLine_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    const QString date = DateText(QDate(2003, 5, 2));
    QTest::newRow("Play 4: 0042 counted 212 times")
        << "fourdigit"
        << "0042" << 212 << " 0042" + Spaces(7) + "212" + Spaces(6) + date;
    QTest::newRow("Play 3: 007 never drawn, count 0")
        << "threedigit"
        << "007" << 0 << Spaces(2) + "007" + Spaces(24) + "0" + Spaces(18) + "Never";
}

void TestSimResults::DigitResultLine() {
    QFETCH(QString, program);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, line);
    // The date argument is worked out from the end of the expected line, so a new row must end in
    // "Never" or in this same date.
    const QString date = line.endsWith("Never") ? QStringLiteral("Never") : DateText(QDate(2003, 5, 2));
    QCOMPARE(SimResultLine(ProfileNamed(program).Simulator, text, count, date), line);
}

void TestSimResults::DigitDateTexts_data() {
    QTest::addColumn<QDate>("lastDrawn");
    QTest::addColumn<QString>("shown");
    QTest::newRow("on the cut-off") << QDate(1999, 4, 11) << "Never";
    QTest::newRow("before it") << QDate(1998, 2, 1) << "Never";
    QTest::newRow("the day after") << QDate(1999, 4, 12) << DateText(QDate(1999, 4, 12));
    QTest::newRow("never drawn") << ZeroDate() << "Never";
}

void TestSimResults::DigitDateTexts() {
    QFETCH(QDate, lastDrawn);
    // Both digit programs are held to the same cut-off, 11 April 1999 inclusive. A failing QTEST
    // returns from the function, so a failure in the first program hides the result of the second.
    for (const char* program : {"fourdigit", "threedigit"}) {
        const ProgramProfile& profile = ProfileNamed(program);
        DigitGameState state;
        state.StraightStats.resize(std::size_t(profile.Digit.Straights));
        // Straights are indexed by their value from 0, with no shift as for balls: slot 42 is 0042
        // in Play 4 and 042 in Play 3.
        state.StraightStats[42].LastDrawn = lastDrawn;
        const QStringList texts =
            SimDateTexts(state, profile.Game.NeverCutoffs.SimulatorResults, profile.Digit.Straights);
        QCOMPARE(texts.size(), profile.Digit.Straights);
        QTEST(texts[42], "shown");
        // The untouched neighbour catches a date that lands one slot off.
        QCOMPARE(texts[41], QStringLiteral("Never"));
    }
}

void TestSimResults::DigitLinesTopFiftyAndLeastTen_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("fourdigit") << "fourdigit";
    QTest::newRow("threedigit") << "threedigit";
}

void TestSimResults::DigitLinesTopFiftyAndLeastTen() {
    QFETCH(QString, program);
    const ProgramProfile& profile = ProfileNamed(program);
    const SimulatorProfile& sim = profile.Simulator;
    const int digits = profile.Digit.Digits;
    const int straights = profile.Digit.Straights;
    SimTallies tallies = MakeTallies(ShapeOf(profile.Game, profile.Digit));
    // Straight i counted i times: the most frequent is the last number, the least are 0, 1, 2...
    for (int i = 0; i < straights; ++i)
        tallies.Straights[std::size_t(i)] = i;
    std::vector<TextCount> order = StraightSimOrderOf(tallies, digits);
    // Sorts the whole order in place, and must come before SimResultLines, which takes its top and
    // least entries from it. All counts differ, so the expected lines do not depend on how ties
    // are broken.
    FrequencySort(profile.Game.Sort, std::span<TextCount>(order), 0, straights - 1);
    DigitGameState state;
    state.StraightStats.resize(std::size_t(straights));
    state.StraightStats[std::size_t(straights - 1)].LastDrawn = QDate(2003, 5, 2);
    // These texts go by straight value, not by rank, so the date set on the last straight has to
    // turn up in the first line.
    const QStringList dates = SimDateTexts(state, profile.Game.NeverCutoffs.SimulatorResults, straights);
    const QStringList lines = SimResultLines(sim, order, dates);

    QCOMPARE(lines.size(), 50 + 3 + 10);
    const QString top = StraightText(straights - 1, digits);
    QCOMPARE(lines[0], SimResultLine(sim, top, straights - 1, DateText(QDate(2003, 5, 2))));
    // The fiftieth most frequent is 49 below the top: 9999 - 49 = 9950 in Play 4, which equals
    // 10000 - 50.
    QCOMPARE(lines[49], SimResultLine(sim, StraightText(straights - 50, digits), straights - 50, "Never"));
    QCOMPARE(lines.mid(50, 3), (QStringList{" ", "10 least picked Straight Wins...", " "}));
    // The least picked part starts with the lowest count and rises, so straight 0 comes first and
    // straight 9 last.
    QCOMPARE(lines[53], SimResultLine(sim, StraightText(0, digits), 0, "Never"));
    QCOMPARE(lines[62], SimResultLine(sim, StraightText(9, digits), 9, "Never"));
    // The number keeps its leading zeros.
    QVERIFY(lines[53].startsWith(Spaces(sim.Lead) + QString(digits, QLatin1Char('0'))));
}

void TestSimResults::DigitBoxesMostFrequentFirst_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("fourdigit") << "fourdigit" << QStringList{"3", "7", "0", "9"};
    QTest::newRow("threedigit") << "threedigit" << QStringList{"3", "7", "0"};
}

void TestSimResults::DigitBoxesMostFrequentFirst() {
    QFETCH(QString, program);
    const ProgramProfile& profile = ProfileNamed(program);
    SimTallies tallies = MakeTallies(ShapeOf(profile.Game, profile.Digit));
    // One count per digit 0 to 9. The highest are 990 for digit 3, 950 for 7, 900 for 0 and 800
    // for 9; Play 3 has three boxes, so it stops before the 9.
    tallies.Main = {900, 100, 200, 990, 300, 400, 500, 950, 600, 800};
    const std::vector<TextCount> order = DigitSimOrderOf(tallies, profile.Game.Sort);
    QTEST(DigitSimBoxes(order, profile.Digit.Digits), "boxes");
}

QTEST_GUILESS_MAIN(TestSimResults)
#include "tst_simresults.moc"
