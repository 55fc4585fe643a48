/*
 * Checks the odds of ball and digit games, the worth of a ticket and the texts and command that
 * show them. Expected odds are written out in the rows or counted drawing by drawing, and a
 * ticket's worth is held against a separate exact sum over a small invented game. Periods come
 * from the named programs, from the Mega Millions game file or from helpers that build them by
 * hand. Chances stay exact fractions, so totals can be compared with 1 without a tolerance. Typed
 * assumptions must pass the parser first, and its result then feeds both the tested valuation and
 * the separate sum.
 */
#include "core/dates.h"
#include "gamefiles/gamefile.h"
#include "prizes/expectedvalue.h"
#include "prizes/odds.h"
#include "prizes/prizecommand.h"
#include "prizes/prizetables.h"
#include "prizes/prizetexts.h"
#include "tests/support/games.h"

#include <QTest>

#include <algorithm>
#include <numeric>

using namespace numora;
using numora::testing::GameNamed;

// Lets a test table hold a whole period, since Qt Test stores a row's values as meta types and
// QFETCH reads them back by type. The macro has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(numora::GamePeriod)

namespace {

// Builds a period without going through any program or file. A `bonusMax` of 0 makes a game with
// no bonus ball. The prize table may stay empty, as chances of single outcomes depend only on the
// counts and ranges set here.
GamePeriod BallPeriod(int drawn, int numberMax, int bonusMax, PrizeTable prizes = {}) {
    GamePeriod period;
    period.Name = QStringLiteral("%1 of %2 + %3").arg(drawn).arg(numberMax).arg(bonusMax);
    period.BallCount = drawn;
    period.NumberMin = 1;
    period.NumberMax = numberMax;
    period.BonusMax = bonusMax;
    period.Prizes = std::move(prizes);
    return period;
}

// Finds a period by its exact name, such as "5 of 69 + 26". The result refers into the list held
// by the program's game and is no copy, so it is good only as long as that game lives.
const GamePeriod& PeriodNamed(const QString& program, const QString& name) {
    for (const GamePeriod& period : GameNamed(program).Periods.Known)
        if (period.Name == name)
            return period;
    // qFatal ends the program, so no return has to follow it. A misspelt name thus stops the whole
    // run instead of failing one row.
    qFatal("%s has no period %s", qPrintable(program), qPrintable(name));
}

// The kept periods of the shipped game file, whose tables the file writes.
QList<GamePeriod> MegaMillionsPeriods() {
    // The folder macro has to be a string literal: it is joined to the file name at compile time.
    // The reading holds either an error or a game, so the error is ruled out first; taking the
    // game from a failed reading would throw.
    const GameFileReading reading = ReadGameFile(QStringLiteral(NUMORA_GAMES_FOLDER "/megamillions.toml"));
    if (const auto* error = std::get_if<GameFileError>(&reading))
        qFatal("%s", qPrintable(error->Text()));
    // Holds copies, because `reading` and the periods in it end with this function. Periods the
    // game knows but does not keep are passed over.
    QList<GamePeriod> kept;
    for (const GamePeriod& period : std::get<GameFile>(reading).Game.Periods.Known)
        if (std::get<GameFile>(reading).Game.Periods.Keeps(period))
            kept << period;
    return kept;
}

// The periods with a prize table, from the programs' own definitions and the Mega Millions file.
void AddEveryBallPeriod() {
    // The column has to be there before the first row. Callers may add rows of the same single
    // column afterwards, as everyTableFitsItsPeriod_data does with the digit games.
    QTest::addColumn<GamePeriod>("period");
    QTest::newRow("bonusball 5 of 49")
        << PeriodNamed(QStringLiteral("bonusball"), QStringLiteral("5 of 49 + 42"));
    QTest::newRow("bonusball 5 of 53")
        << PeriodNamed(QStringLiteral("bonusball"), QStringLiteral("5 of 53 + 42"));
    QTest::newRow("powerball") << PeriodNamed(QStringLiteral("powerball"), QStringLiteral("5 of 69 + 26"));
    QTest::newRow("sixball") << PeriodNamed(QStringLiteral("sixball"), QStringLiteral("6 of 44"));
    QTest::newRow("fiveball") << PeriodNamed(QStringLiteral("fiveball"), QStringLiteral("5 of 35"));
    for (const GamePeriod& period : MegaMillionsPeriods())
        QTest::newRow(qPrintable(QStringLiteral("megamillions ") + period.Name)) << period;
}

// The small invented game of the expected-value tests: 3 of 10 plus 1 of 3, a $1 ticket.
GamePeriod SmallGame() {
    // Small enough to count in full: 120 ways to draw 3 of 10, times 3 bonus numbers, is 360
    // drawings. The order of the tiers matters: breakEvenAtTheEdges changes the 3 of 3 prize as
    // tier 1, right after the jackpot.
    PrizeTable table;
    table.TicketPriceCents = 100;
    PrizeTier jackpot;
    jackpot.Matched = 3, jackpot.Bonus = true, jackpot.Kind = PrizeKind::Jackpot;
    table.Tiers << jackpot;
    const auto fixed = [](int matched, bool bonus, qint64 cents) {
        PrizeTier tier;
        tier.Matched = matched, tier.Bonus = bonus, tier.Kind = PrizeKind::Fixed, tier.AmountCents = cents;
        return tier;
    };
    // $20, $5 and 50 cents. Over 360 drawings they come up 2, 21 and 42 times and pay 4,000 +
    // 10,500 + 2,100 = 16,600 cents, so untaxed they return about 46.11 cents a ticket.
    table.Tiers << fixed(3, false, 2000) << fixed(2, true, 500) << fixed(2, false, 50);
    PrizeTier unknown;
    // A tier whose amount is not known. It adds nothing to the return, and the value test expects
    // it to be named among the tiers left out.
    unknown.Matched = 1, unknown.Bonus = true, unknown.Kind = PrizeKind::Unknown;
    table.Tiers << unknown;
    return BallPeriod(3, 10, 3, table);
}

// Every drawing of the small game against the ticket 1 2 3 + 1, counted one by one: how many of
// the 360 drawings fall in each (matched, bonus) outcome.
QMap<QPair<int, bool>, int> SmallGameDrawings() {
    // Keeping a < b < c counts each set of three once, whatever order it was drawn in. The counts
    // include 1 for all three with the bonus, 2 for all three without it, and 63 for one number
    // with the bonus.
    QMap<QPair<int, bool>, int> counts;
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            for (int c = b + 1; c <= 10; ++c)
                for (int bonus = 1; bonus <= 3; ++bonus) {
                    // The ticket holds 1, 2 and 3, so a drawn number matches just when it is at
                    // most 3. Another ticket would need another test here.
                    const int matched = int(a <= 3) + int(b <= 3) + int(c <= 3);
                    // A new key starts at 0, so an outcome needs no entry beforehand.
                    ++counts[{matched, bonus == 1}];
                }
    return counts;
}

// The expected return of the small game summed drawing by drawing, and the jackpot shared with the
// other tickets' winners summed over every number of them with its binomial weight.
Rational Power(const Rational& base, qint64 exponent) {
    // Starting from 1 makes an exponent of 0 give 1, which the sum below needs at both of its
    // ends. The steps are exact but run one by one, so large exponents are slow.
    Rational result = 1;
    for (qint64 i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// The yardstick for ValueOfTicket. The constructor does all the summing and leaves two exact
// figures, the return of the set prizes and the return per cent of jackpot; the methods only
// combine them, so trying many jackpots costs little.
struct BruteForce {
    // What the set prizes return on average for one ticket, after tax. The jackpot has no part in
    // it.
    Rational FixedCents = 0;
    Rational JackpotPerCent = 0; // the return of each cent of the advertised jackpot

    explicit BruteForce(const ValueAssumptions& a) {
        const GamePeriod game = SmallGame();
        const QMap<QPair<int, bool>, int> counts = SmallGameDrawings();
        // A QMap iterator gives the value and not the key, so this adds up the counts and yields
        // 360.
        const int all = std::accumulate(counts.begin(), counts.end(), 0);
        // An outcome pays only where a set tier has the same matched count and the same bonus. The
        // jackpot is left to the sum below and the tier of unknown amount to nobody. Dividing as a
        // Rational keeps 2 / 360 from becoming 0.
        for (auto it = counts.begin(); it != counts.end(); ++it)
            for (const PrizeTier& tier : game.Prizes.Tiers)
                if (tier.Matched == it.key().first && tier.Bonus == it.key().second &&
                    tier.Kind == PrizeKind::Fixed)
                    FixedCents += Rational(it.value(), all) * tier.AmountCents * (Rational(1) - a.TaxRate);
        // The chance of one ticket to win the jackpot, 1 in 360.
        const Rational p(counts.value({3, true}), all);
        // The player's own ticket is among those sold and cannot share with itself. With 0 or 1
        // sold there are no others: the loop runs once with k = 0 and the share is exactly 1.
        const qint64 others = std::max<qint64>(a.TicketsSold - 1, 0);
        Rational share = 0;
        for (qint64 k = 0; k <= others; ++k) {
            // The chance that exactly k of the other tickets win too, in which case the jackpot is
            // split k + 1 ways. With one other ticket the share is 359/360 + (1/360) / 2 =
            // 719/720. The work grows about with the square of the tickets sold, so test rows
            // should keep that number small.
            Rational weight = Rational(Choose(int(others), int(k)));
            weight *= Power(p, k) * Power(Rational(1) - p, others - k);
            share += weight / (k + 1);
        }
        // Chance, cash option, tax and sharing each scale the jackpot, so its return grows in a
        // straight line with the advertised amount. For a lone untaxed ticket this is 1/360 of a
        // cent for each cent.
        JackpotPerCent = p * a.CashFactor * (Rational(1) - a.TaxRate) * share;
    }
    Rational ReturnCents(qint64 jackpotCents) const { return FixedCents + JackpotPerCent * jackpotCents; }
    // Halves the range until it holds the smallest jackpot that returns the ticket price, the 100
    // cents SmallGame sets. This works because the return never falls as the jackpot grows. Alone
    // and untaxed the result is 19,400 cents: 16,600 + 19,400 is 360 times 100. Where no jackpot
    // up to 2^40 cents is enough, it gives that upper bound and not a mark of failure, so such
    // cases need a test of their own.
    qint64 BreakEvenCents() const {
        qint64 low = 0, high = qint64(1) << 40;
        while (low < high) {
            const qint64 middle = (low + high) / 2;
            if (ReturnCents(middle) >= 100)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }
};

// Subtracts in Real and turns only the small remainder into a double. Converting both sides first
// would keep some 16 digits, far too few for the 1e-20 the value test asks for.
double Difference(const Real& a, const Rational& b) {
    return std::abs(double(a - Real(numerator(b)) / Real(denominator(b))));
}

} // namespace

// Qt Test runs a slot once for each row made by the slot of the same name ending in _data, or once
// if there is none. The names and types in QFETCH must match the columns added there. A failed
// check leaves the slot at once, so the lines after it may rely on what it checked.
class PrizeTests : public QObject {
    Q_OBJECT

private slots:
    void jackpotOddsMatchThePublishedOnes_data() {
        QTest::addColumn<GamePeriod>("period");
        QTest::addColumn<int>("matched");
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<QString>("odds");
        // Five of 69 can be drawn in 11,238,513 ways; times 26 bonus numbers that is 292,201,338.
        QTest::newRow("5 of 69 + 26") << BallPeriod(5, 69, 26) << 5 << true << "1 in 292,201,338";
        QTest::newRow("5 of 70 + 25") << BallPeriod(5, 70, 25) << 5 << true << "1 in 302,575,350";
        QTest::newRow("5 of 70 + 24") << BallPeriod(5, 70, 24) << 5 << true << "1 in 290,472,336";
        QTest::newRow("5 of 53 + 42") << BallPeriod(5, 53, 42) << 5 << true << "1 in 120,526,770";
        QTest::newRow("6 of 44") << BallPeriod(6, 44, 0) << 6 << false << "1 in 7,059,052";
        QTest::newRow("5 of 35") << BallPeriod(5, 35, 0) << 5 << false << "1 in 324,632";
        // A game without a bonus ball cannot match one, so the chance is 0. It has to read
        // "never", as there is no "1 in" for it.
        QTest::newRow("no bonus to match in 6 of 44") << BallPeriod(6, 44, 0) << 6 << true << "never";
    }
    void jackpotOddsMatchThePublishedOnes() {
        QFETCH(GamePeriod, period);
        QFETCH(int, matched);
        QFETCH(bool, bonus);
        QFETCH(QString, odds);
        QCOMPARE(OddsText(BallChance(period, matched, bonus)), odds);
    }

    // The published chart of today's Powerball rounds each tier's odds to the hundredth.
    void powerballTierOddsMatchItsChart_data() {
        QTest::addColumn<int>("matched");
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<QString>("odds");
        // The five numbers match and the bonus is one of the 25 others: 292,201,338 / 25 =
        // 11,688,053.52.
        QTest::newRow("5") << 5 << false << "1 in 11,688,053.52";
        // Four of the ticket's five with one of the 64 other numbers makes 5 x 64 = 320 winning
        // drawings, and 292,201,338 / 320 = 913,129.18.
        QTest::newRow("4 + bonus") << 4 << true << "1 in 913,129.18";
        QTest::newRow("4") << 4 << false << "1 in 36,525.17";
        QTest::newRow("3 + bonus") << 3 << true << "1 in 14,494.11";
        QTest::newRow("3") << 3 << false << "1 in 579.76";
        QTest::newRow("2 + bonus") << 2 << true << "1 in 701.33";
        QTest::newRow("1 + bonus") << 1 << true << "1 in 91.98";
        QTest::newRow("0 + bonus") << 0 << true << "1 in 38.32";
    }
    void powerballTierOddsMatchItsChart() {
        QFETCH(int, matched);
        QFETCH(bool, bonus);
        QFETCH(QString, odds);
        const GamePeriod& period = PeriodNamed(QStringLiteral("powerball"), QStringLiteral("5 of 69 + 26"));
        const GameOdds game = OddsOf(GameFamily::BallGame, period);
        // Looks the tier up in the game's own table instead of asking for the chance directly, so
        // a tier missing from the table fails here too.
        const auto tier = std::find_if(game.Tiers.begin(), game.Tiers.end(), [&](const TierOdds& t) {
            return t.Tier.Matched == matched && t.Tier.Bonus == bonus;
        });
        // Has to come before the tier is read: the end of the list is no element.
        QVERIFY(tier != game.Tiers.end());
        QCOMPARE(OddsText(tier->Chance), odds);
    }

    // Published rounded to the hundredth as well.
    void anyPrizeOddsMatchThePublishedOnes_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("odds");
        QTest::newRow("powerball") << "powerball"
                                   << "5 of 69 + 26"
                                   << "1 in 24.87";
    }
    void anyPrizeOddsMatchThePublishedOnes() {
        QFETCH(QString, program);
        QFETCH(QString, period);
        QFETCH(QString, odds);
        const GameOdds game = OddsOf(GameFamily::BallGame, PeriodNamed(program, period));
        // A ball game is played in one way only, so its odds hold a single play. Checking the size
        // first also keeps first() off an empty list.
        QCOMPARE(game.Plays.size(), 1);
        QCOMPARE(OddsText(game.Plays.first().Chance), odds);
    }

    void everyOutcomeTogetherIsCertain_data() { AddEveryBallPeriod(); }
    void everyOutcomeTogetherIsCertain() {
        QFETCH(GamePeriod, period);
        // Sums exact fractions, so one outcome missing, counted twice or slightly off shows as a
        // total other than 1, with no rounding to hide it.
        Rational all = 0;
        for (const BallOutcome& outcome : BallOutcomes(period))
            all += outcome.Chance;
        QCOMPARE(all, Rational(1));
        // The table's tiers and the outcomes it pays nothing for, found separately, make up the rest.
        const GameOdds odds = OddsOf(GameFamily::BallGame, period);
        // Adding the tiers is right only because no two of them can win in the same drawing. The
        // same total must then be the chance of any prize, which the single play carries.
        Rational tiers = 0;
        for (const TierOdds& tier : odds.Tiers)
            tiers += tier.Chance;
        QVERIFY(odds.NoPrize > 0);
        QCOMPARE(tiers + odds.NoPrize, Rational(1));
        QCOMPARE(odds.Plays.first().Chance, tiers);
    }

    // A table belongs to its period: every tier is an outcome the period's game can have, named once,
    // with an amount exactly when it is a set one, and the table says where its figures come from.
    void everyTableFitsItsPeriod_data() {
        // The first known period of each digit game joins the ball games here. Their tiers are
        // checked by play and ways instead of by matched numbers.
        AddEveryBallPeriod();
        QTest::newRow("threedigit") << GameNamed(QStringLiteral("threedigit")).Periods.Known.first();
        QTest::newRow("fourdigit") << GameNamed(QStringLiteral("fourdigit")).Periods.Known.first();
    }
    void everyTableFitsItsPeriod() {
        QFETCH(GamePeriod, period);
        const PrizeTable& table = period.Prizes;
        QVERIFY(!table.IsEmpty());
        QVERIFY(table.TicketPriceCents > 0);
        QVERIFY(!table.Sources.isEmpty());
        QVERIFY(!SourcesText(table).isEmpty());
        QSet<QString> names;
        // A period does not say which family it belongs to, so a range of 0 to 9 marks a digit
        // game. The choice decides how tiers are named and which rules below apply to them.
        const bool digits = period.NumberMax == 9 && period.NumberMin == 0;
        const QList<int> ways = DigitWaysOf(period.BallCount);
        for (const PrizeTier& tier : table.Tiers) {
            // Compares tiers by the name a reader would see, so two that differ in their fields
            // but read the same count as duplicates.
            const QString name = TierName(digits ? GameFamily::DigitGame : GameFamily::BallGame, tier);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
            // Works both ways: a set prize without an amount fails, and so does an amount on a
            // jackpot or an unknown prize.
            QCOMPARE(tier.Kind == PrizeKind::Fixed, tier.AmountCents > 0);
            if (digits) {
                // A straight play does not depend on the digits' pattern and leaves Ways at 0.
                // Other plays need a pattern that numbers of this length can have: 6, 3 or 1 for
                // three digits.
                QVERIFY2(tier.Play == DigitPlay::Straight ? tier.Ways == 0 : ways.contains(tier.Ways),
                         qPrintable(name));
            } else {
                QVERIFY(tier.Matched >= 0 && tier.Matched <= period.BallCount);
                // A tier that asks for the bonus ball makes sense only in a game that draws one.
                QVERIFY(!tier.Bonus || period.BonusMax > 0);
            }
        }
    }

    void digitWays_data() {
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<int>("ways");
        // The ways are the orders the digits can stand in: the factorial of their count divided by
        // that of each repeat. 1213 gives 24 / 2 = 12, 1221 gives 24 / (2 x 2) = 6 and 1211 gives
        // 24 / 6 = 4.
        QTest::newRow("123") << QList<int>{1, 2, 3} << 6;
        QTest::newRow("121") << QList<int>{1, 2, 1} << 3;
        QTest::newRow("777") << QList<int>{7, 7, 7} << 1;
        QTest::newRow("1234") << QList<int>{1, 2, 3, 4} << 24;
        QTest::newRow("1213") << QList<int>{1, 2, 1, 3} << 12;
        QTest::newRow("1221") << QList<int>{1, 2, 2, 1} << 6;
        QTest::newRow("1211") << QList<int>{1, 2, 1, 1} << 4;
        QTest::newRow("0000") << QList<int>{0, 0, 0, 0} << 1;
    }
    void digitWays() {
        QFETCH(QList<int>, digits);
        QFETCH(int, ways);
        QCOMPARE(DigitWays(digits), ways);
    }

    // Every number of the game drawn once against a ticket of each pattern: the exact number, the
    // others of the same digits and the rest make up every drawing, as the chances say.
    void digitChancesCountEveryNumber_data() {
        QTest::addColumn<QList<int>>("ticket");
        QTest::newRow("6-way") << QList<int>{1, 2, 3};
        QTest::newRow("3-way") << QList<int>{4, 4, 0};
        QTest::newRow("24-way") << QList<int>{1, 2, 3, 4};
        QTest::newRow("12-way") << QList<int>{9, 9, 0, 1};
        QTest::newRow("6-way of four") << QList<int>{5, 6, 6, 5};
        QTest::newRow("4-way") << QList<int>{3, 3, 3, 8};
    }
    void digitChancesCountEveryNumber() {
        QFETCH(QList<int>, ticket);
        const int n = int(ticket.size());
        // Ten to the power of the digit count, in whole numbers: 1,000 for three digits and 10,000
        // for four.
        int numbers = 1;
        for (int i = 0; i < n; ++i)
            numbers *= 10;
        QList<int> sortedTicket = ticket;
        std::sort(sortedTicket.begin(), sortedTicket.end());
        int exact = 0, otherOrder = 0;
        for (int value = 0; value < numbers; ++value) {
            QList<int> drawn;
            // Takes digits from the right and puts each in front, always n of them, so leading
            // zeros stay: 7 becomes 0 0 7. Without them such numbers would never match a ticket
            // with a 0.
            for (int i = n - 1, rest = value; i >= 0; --i, rest /= 10)
                drawn.prepend(rest % 10);
            QList<int> sorted = drawn;
            std::sort(sorted.begin(), sorted.end());
            exact += int(drawn == ticket);
            // Equal once sorted means the same digits with the same repeats. The exact number is
            // kept out, so the two counts never overlap; for 4 4 0 they end at 1 and 2.
            otherOrder += int(drawn != ticket && sorted == sortedTicket);
        }
        const int ways = DigitWays(ticket);
        PrizeTier exactTier;
        exactTier.Play = DigitPlay::StraightBox, exactTier.Ways = ways, exactTier.Hit = DigitHit::Exact;
        PrizeTier otherTier = exactTier;
        otherTier.Hit = DigitHit::OtherOrder;
        // Keeps the Hit of Exact from the copy, yet its chance below is expected to cover both
        // counts. A box play wins in any order, so Hit must not narrow it.
        PrizeTier box = exactTier;
        box.Play = DigitPlay::Box;
        QCOMPARE(DigitChance(n, exactTier, ways), Rational(exact, numbers));
        QCOMPARE(DigitChance(n, otherTier, ways), Rational(otherOrder, numbers));
        QCOMPARE(DigitChance(n, box, ways), Rational(exact + otherOrder, numbers));
    }

    void digitPatternsOfEachLength() {
        // The inner parentheses keep the macro from splitting the list at its commas. Lists
        // compare in order, so the patterns must come from most ways to fewest.
        QCOMPARE(DigitWaysOf(3), (QList<int>{6, 3, 1}));
        QCOMPARE(DigitWaysOf(4), (QList<int>{24, 12, 6, 4, 1}));
    }

    void digitPlayOdds_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("odds");
        // What a play returns on average, as text. Empty stands for a play whose return is not
        // known because a prize amount is missing.
        QTest::addColumn<QString>("returned");
        QTest::newRow("Play 3 straight") << "threedigit"
                                         << "Straight"
                                         << "1 in 1,000"
                                         << "$0.50";
        QTest::newRow("Play 3 box 6-way") << "threedigit"
                                          << "Box 6-way"
                                          << "1 in 166.67"
                                          << "$0.50";
        // Wins on the exact number and on its five other orders, so its chance is that of the
        // plain 6-way box, 6 in 1,000. Only the prizes tell the two apart.
        QTest::newRow("Play 3 straight/box 6-way") << "threedigit"
                                                   << "Straight/Box 6-way"
                                                   << "1 in 166.67"
                                                   << "$0.50";
        QTest::newRow("Play 3 box 3-way, amount unknown") << "threedigit"
                                                          << "Box 3-way"
                                                          << "1 in 333.33"
                                                          << "";
        QTest::newRow("Play 4 straight") << "fourdigit"
                                         << "Straight"
                                         << "1 in 10,000"
                                         << "$0.50";
        QTest::newRow("Play 4 box 24-way") << "fourdigit"
                                           << "Box 24-way"
                                           << "1 in 416.67"
                                           << "";
    }
    void digitPlayOdds() {
        QFETCH(QString, program);
        QFETCH(QString, play);
        QFETCH(QString, odds);
        QFETCH(QString, returned);
        const GameOdds game = OddsOf(GameFamily::DigitGame, GameNamed(program).Periods.Known.first());
        const auto found = std::find_if(game.Plays.begin(), game.Plays.end(),
                                        [&](const PlayOdds& p) { return p.Label == play; });
        QVERIFY(found != game.Plays.end());
        QCOMPARE(OddsText(found->Chance), odds);
        // ReturnKnown must be false just where the row gives no figure. The amount is looked at
        // only when it is true.
        QCOMPARE(found->ReturnKnown, !returned.isEmpty());
        if (found->ReturnKnown)
            QCOMPARE(MoneyText(found->ReturnCents), returned);
    }

    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The functions under test run here, while the rows are built; the slot below only
        // compares two texts.
        QTest::newRow("no cents") << MoneyText(100000000) << "$1,000,000";
        QTest::newRow("cents") << MoneyText(29150) << "$291.50";
        QTest::newRow("a few cents") << MoneyText(5) << "$0.05";
        QTest::newRow("a loss") << MoneyText(-300) << "-$3";
        // 498.5 cents: the half goes up to 499. The next row stays under the half and falls to
        // nothing.
        QTest::newRow("a part of a cent, rounded") << MoneyText(Rational(4985, 10)) << "$4.99";
        QTest::newRow("less than half a cent") << MoneyText(Rational(4, 10)) << "$0";
        QTest::newRow("a third") << OddsText(Rational(1, 3)) << "1 in 3";
        QTest::newRow("two thirds") << OddsText(Rational(2, 3)) << "1 in 1.50";
        // 17 / 8 is 2.125, which rounds up to 2.13. Whole odds drop their decimals, while 1.50
        // keeps both.
        QTest::newRow("rounds half up") << OddsText(Rational(8, 17)) << "1 in 2.13";
        QTest::newRow("certain") << OddsText(Rational(1)) << "1 in 1";
        // The fraction is reduced before it is shown: 50 and 584,402,676 are both halved. The top
        // need not come down to 1, unlike in the "1 in" texts.
        QTest::newRow("exact fraction") << ExactChanceText(Rational(50, 584402676)) << "25 in 292,201,338";
        // Too large for a qint64, so it is given as text.
        QTest::newRow("large number")
            << GroupedBigText(BigInt("12345678901234567890")) << "12,345,678,901,234,567,890";
    }
    void texts() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void valueOfATicketMatchesTheBruteForceSum_data() {
        // The columns stand in another order than the parser's arguments, which begin with the
        // jackpot. Take care when adding a row.
        QTest::addColumn<QString>("cashFactor");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("ticketsSold");
        QTest::addColumn<QString>("jackpot");
        // At $150 the small game pays 16,600 + 15,000 = 31,600 cents over 360 drawings, about
        // 87.78 cents a ticket.
        QTest::newRow("alone, annuity, untaxed") << ""
                                                 << ""
                                                 << ""
                                                 << "150";
        QTest::newRow("alone, cash and tax") << "0.5"
                                             << "25"
                                             << ""
                                             << "400.37";
        // The one ticket sold is the player's own, so the result must equal that of the first row.
        QTest::newRow("one ticket sold is nobody else's") << ""
                                                          << ""
                                                          << "1"
                                                          << "150";
        QTest::newRow("shared with 7 tickets") << ""
                                               << ""
                                               << "8"
                                               << "150";
        QTest::newRow("shared, cash and tax") << "0.6"
                                              << "30"
                                              << "40"
                                              << "1234.56";
        // 500 tickets against 360 drawings: more than one other winner is to be expected, so terms
        // with many winners carry real weight in the sum.
        QTest::newRow("more tickets than drawings") << ""
                                                    << ""
                                                    << "500"
                                                    << "99999";
    }
    void valueOfATicketMatchesTheBruteForceSum() {
        QFETCH(QString, cashFactor);
        QFETCH(QString, tax);
        QFETCH(QString, ticketsSold);
        QFETCH(QString, jackpot);
        const auto parsed = ParseValueAssumptions(jackpot, cashFactor, tax, ticketsSold);
        QVERIFY(std::holds_alternative<ValueAssumptions>(parsed));
        const ValueAssumptions a = std::get<ValueAssumptions>(parsed);
        const TicketValue value = ValueOfTicket(SmallGame(), a);
        const BruteForce brute(a);
        // The sum is an exact fraction while the tested value is a Real, so they are held to a
        // tiny difference and not to equality.
        QVERIFY(Difference(value.TotalReturnCents, brute.ReturnCents(a.JackpotCents)) < 1e-20);
        QCOMPARE(value.LeftOut, QStringList{QStringLiteral("1 + bonus")});

        // Break-even to the cent: the brute-force sum reaches the price there and not a cent below.
        const qint64 breakEven = brute.BreakEvenCents();
        QCOMPARE(value.BreakEvenCents, breakEven);
        // These two checks prove the yardstick itself: the amount found is enough and one cent
        // less is not. They need a break-even above 0, as one cent less would otherwise be a
        // negative jackpot.
        QVERIFY(brute.ReturnCents(breakEven) >= 100);
        QVERIFY(brute.ReturnCents(breakEven - 1) < 100);
    }

    // Shared winners make a ticket worth less and the break-even jackpot higher.
    void sharingLowersTheValue() {
        // Both cases differ only in the tickets sold. With 500 of them a winner keeps about 0.54
        // of the jackpot on average, which moves the break-even from $194 to about $359.
        const auto alone = std::get<ValueAssumptions>(ParseValueAssumptions("1000", "", "", ""));
        const auto crowded = std::get<ValueAssumptions>(ParseValueAssumptions("1000", "", "", "500"));
        const TicketValue a = ValueOfTicket(SmallGame(), alone);
        const TicketValue b = ValueOfTicket(SmallGame(), crowded);
        QVERIFY(b.TotalReturnCents < a.TotalReturnCents);
        QVERIFY(b.BreakEvenCents > a.BreakEvenCents);
        QVERIFY(b.JackpotShare < 1);
    }

    void breakEvenAtTheEdges_data() {
        QTest::addColumn<QString>("tax");
        QTest::addColumn<qint64>("fixedCents"); // the 3 of 3 prize
        QTest::addColumn<qint64>("breakEven");
        // 3 of 3 alone comes up 2 drawings in 360: at $180 it returns the $1 price by itself.
        QTest::newRow("set prizes return the price") << "" << qint64(18000) << qint64(0);
        // With all of it taxed away no jackpot can ever return the price. -1 says so, which keeps
        // this case apart from a break-even of 0, where no jackpot is needed.
        QTest::newRow("everything taxed away") << "100" << qint64(2000) << qint64(-1);
    }
    void breakEvenAtTheEdges() {
        QFETCH(QString, tax);
        QFETCH(qint64, fixedCents);
        QFETCH(qint64, breakEven);
        GamePeriod game = SmallGame();
        // Tier 1 is the 3 of 3 without the bonus, by the order in SmallGame. The game is a copy of
        // this test's own, so the change reaches no other test.
        game.Prizes.Tiers[1].AmountCents = fixedCents;
        const auto a = std::get<ValueAssumptions>(ParseValueAssumptions("1000", "", tax, ""));
        QCOMPARE(ValueOfTicket(game, a).BreakEvenCents, breakEven);
    }

    void powerballValueSentence() {
        const auto a =
            std::get<ValueAssumptions>(ParseValueAssumptions("500,000,000", "0.5", "37", "100,000,000"));
        const TicketValue value =
            ValueOfTicket(PeriodNamed(QStringLiteral("powerball"), QStringLiteral("5 of 69 + 26")), a);
        const QStringList lines = TicketValueLines(value, a);
        // The assumptions come as the last line and must repeat each input in readable form, with
        // the grouping commas put back.
        QVERIFY(lines.last().startsWith(
            QStringLiteral("Assumes a jackpot of $500,000,000 taken as the cash option at "
                           "0.5 of it, 37 % tax on every prize, and 100,000,000 tickets")));
        QVERIFY(lines.last().contains(QStringLiteral("binomial")));
        // 100 million random tickets against 1 in 292 million: a winner expects to keep 1 / (1 + 0.34...) on
        // average, about 85 % of it.
        QVERIFY(value.JackpotShare > Real(0.84) && value.JackpotShare < Real(0.86));
        // Above 0 rules out both special answers: the set prizes alone do not return the price,
        // and some jackpot does.
        QVERIFY(value.BreakEvenCents > 0);
    }

    void badAssumptionsAreRefused_data() {
        QTest::addColumn<QString>("jackpot");
        QTest::addColumn<QString>("cashFactor");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("ticketsSold");
        QTest::addColumn<QString>("message");
        // Each row spoils one field and leaves the others good or empty, so the message can only
        // come from that field. The jackpot is the one field that may not be empty.
        QTest::newRow("negative jackpot") << "-5"
                                          << ""
                                          << ""
                                          << ""
                                          << "cannot be negative";
        QTest::newRow("absurd jackpot") << "200,000,000,000"
                                        << ""
                                        << ""
                                        << ""
                                        << "is not a real one";
        QTest::newRow("not a number") << "lots"
                                      << ""
                                      << ""
                                      << ""
                                      << "dollars and cents";
        QTest::newRow("fractions of a cent") << "1.001"
                                             << ""
                                             << ""
                                             << ""
                                             << "dollars and cents";
        QTest::newRow("no jackpot") << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "Give the advertised jackpot";
        // Just above the limit. 100 itself is accepted, as breakEvenAtTheEdges relies on.
        QTest::newRow("tax above 100 %") << "1000"
                                         << ""
                                         << "100.5"
                                         << ""
                                         << "cannot be above 100 %";
        QTest::newRow("negative tax") << "1000"
                                      << ""
                                      << "-3"
                                      << ""
                                      << "cannot be negative";
        QTest::newRow("cash factor above 1") << "1000"
                                             << "1.2"
                                             << ""
                                             << ""
                                             << "cash factor";
        QTest::newRow("cash factor of 0") << "1000"
                                          << "0"
                                          << ""
                                          << ""
                                          << "cash factor";
        QTest::newRow("tickets below zero") << "1000"
                                            << ""
                                            << ""
                                            << "-1"
                                            << "cannot be below zero";
        QTest::newRow("part of a ticket") << "1000"
                                          << ""
                                          << ""
                                          << "2.5"
                                          << "whole number";
    }
    void badAssumptionsAreRefused() {
        QFETCH(QString, jackpot);
        QFETCH(QString, cashFactor);
        QFETCH(QString, tax);
        QFETCH(QString, ticketsSold);
        QFETCH(QString, message);
        const auto parsed = ParseValueAssumptions(jackpot, cashFactor, tax, ticketsSold);
        QVERIFY(std::holds_alternative<QString>(parsed));
        // Looks for a telling part of the message, so the words around it may change. The full
        // message is shown when the part is missing.
        QVERIFY2(std::get<QString>(parsed).contains(message), qPrintable(std::get<QString>(parsed)));
    }

    void oddsCommand_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("jackpot");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<int>("code");
        // Parts that must appear somewhere in the output, in no set order. `err` is instead the
        // start of the error text, and an empty one asks for no error at all.
        QTest::addColumn<QStringList>("outHas");
        QTest::addColumn<QString>("err");
        QTest::newRow("odds of today's Powerball")
            << "powerball"
            << ""
            << "" << 0
            << QStringList{"5 + bonus  Jackpot", "1 in 292,201,338", "4 + bonus  $50,000",
                           "Any prize:", "Source: Argus Leader"}
            << "";
        QTest::newRow("both periods of the old game")
            << "bonusball"
            << ""
            << "" << 0
            << QStringList{"Powerball, 5 of 49 + 42", "Powerball, 5 of 53 + 42", "1 in 120,526,770"} << "";
        QTest::newRow("digit plays with what they return")
            << "threedigit"
            << ""
            << "" << 0 << QStringList{"Straight/Box 6-way, other order", "$41.50", "returns $0.50 of $1"}
            << "";
        QTest::newRow("a ticket's worth")
            << "powerball"
            << "1,000,000,000"
            << "30" << 0 << QStringList{"Break-even jackpot: $", "Assumes a jackpot of $1,000,000,000"} << "";
        // A refused request ends with code 2. A digit game fails on any jackpot, while the next
        // row fails on the amount itself.
        QTest::newRow("a digit game has no jackpot")
            << "threedigit"
            << "1000"
            << "" << 2 << QStringList{} << "Play 3 / Mid-Day 3 has no jackpot";
        QTest::newRow("bad input") << "sixball"
                                   << "-1"
                                   << "" << 2 << QStringList{} << "The jackpot cannot be negative";
    }
    void oddsCommand() {
        QFETCH(QString, program);
        QFETCH(QString, jackpot);
        QFETCH(QString, tax);
        QFETCH(int, code);
        QFETCH(QStringList, outHas);
        QFETCH(QString, err);
        QString out, errors;
        {
            // The streams write into the two strings declared outside, which must outlive them.
            // The block ends both streams before the strings are read.
            QTextStream outStream(&out), errStream(&errors);
            OddsRequest request;
            // A row without a jackpot asks for the odds, and one with a jackpot asks what a ticket
            // is worth. Rows therefore never ask for both.
            request.ShowOdds = jackpot.isEmpty();
            request.Jackpot = jackpot;
            request.TaxPercent = tax;
            QCOMPARE(RunOddsCommand(GameNamed(program), request, outStream, errStream), code);
        }
        for (const QString& part : outHas)
            QVERIFY2(out.contains(part), qPrintable(part + QStringLiteral(" in:\n") + out));
        // A null text starts with no empty one, so an expected silence is asked for as such.
        QVERIFY2(err.isEmpty() ? errors.isEmpty() : errors.startsWith(err), qPrintable(errors));
        // A refused request may leave nothing in the normal output, not even a first part: all it
        // has to say goes to the error stream.
        if (code != 0)
            QCOMPARE(out, QString());
    }

    void goodAssumptionsAreRead() {
        // Spaces around the amount, the dollar sign, grouping commas and a percent sign are all
        // allowed. The fractions must come out exact, 49/100 and 37/100, which a detour through a
        // double would spoil.
        const auto parsed = ParseValueAssumptions(" $1,500,000.50 ", "0.49", "37%", "1,000");
        QVERIFY(std::holds_alternative<ValueAssumptions>(parsed));
        const ValueAssumptions a = std::get<ValueAssumptions>(parsed);
        QCOMPARE(a.JackpotCents, qint64(150000050));
        QCOMPARE(a.CashFactor, Rational(49, 100));
        QCOMPARE(a.TaxRate, Rational(37, 100));
        QCOMPARE(a.TicketsSold, qint64(1000));
    }
};

// Runs the tests without a graphical application, so no display is needed. The include after it
// brings in the generated code for the Q_OBJECT class, which is defined in this source and not in
// a header.
QTEST_GUILESS_MAIN(PrizeTests)
#include "tst_prizes.moc"
