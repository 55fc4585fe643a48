/*
 * Works out exact winning chances as big fractions and gathers them for each tier of a prize table
 * and each kind of play. OddsOf picks the path by game family: ball games take their chances from
 * BallChance, digit games from DigitChance. On both paths each tier's chance passes through
 * AddToPlay, which sums it into the play it belongs to. No state is kept between calls and no
 * chance is rounded here, so turning the results into text is left to the caller.
 */
#include "prizes/odds.h"

#include "prizes/prizetexts.h"

#include <algorithm>

namespace numora {

BigInt Choose(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    // The smaller of k and n - k gives the same result in fewer steps. Choose(5, 3) runs with k =
    // 2: 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
    k = std::min(k, n - k);
    BigInt result = 1;
    // Each partial product is itself a binomial coefficient, so the division is exact.
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

Rational BallChance(const GamePeriod& period, int matched, bool bonus) {
    const int drawn = period.BallCount;
    const int pool = period.NumberMax - period.NumberMin + 1;
    // For 3 matches in 5 of 69 this is Choose(5, 3) * Choose(64, 2) = 10 * 2016 = 20,160 over
    // 11,238,513. The pool must hold at least as many numbers as are drawn, or the denominator is
    // zero.
    const Rational main(Choose(drawn, matched) * Choose(pool - drawn, drawn - matched), Choose(pool, drawn));
    if (period.BonusMax <= 0)
        return bonus ? Rational(0) : main;
    return bonus ? main * Rational(1, period.BonusMax)
                 : main * Rational(period.BonusMax - 1, period.BonusMax);
}

QList<BallOutcome> BallOutcomes(const GamePeriod& period) {
    QList<BallOutcome> outcomes;
    for (int matched = period.BallCount; matched >= 0; --matched) {
        // Without a bonus pool the outcome with the bonus cannot happen, so it is left out instead
        // of listed with chance 0.
        if (period.BonusMax > 0)
            outcomes << BallOutcome{matched, true, BallChance(period, matched, true)};
        outcomes << BallOutcome{matched, false, BallChance(period, matched, false)};
    }
    return outcomes;
}

int DigitWays(const QList<int>& digits) {
    int ways = 1;
    // Start from the factorial of the digit count. It fits a 32-bit int up to 12 digits.
    for (int i = 2; i <= digits.size(); ++i)
        ways *= i;
    QList<int> sorted = digits;
    std::sort(sorted.begin(), sorted.end());
    // Sorting put equal digits side by side, so each run i..j is one repeated digit, and dividing
    // by the factorial of its length removes the orders that look the same. For 112: 3! = 6, the
    // run of two 1s divides by 2, leaving 3.
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype j = i;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        for (qsizetype k = 2; k <= j - i; ++k)
            ways /= int(k);
        i = j;
    }
    return ways;
}

QList<int> DigitWaysOf(int digitCount) {
    // Every multiset of digits of that length gives one value; collect them from the non-decreasing numbers.
    QList<int> found;
    QList<int> digits(digitCount, 0);
    // The lambda receives itself as a parameter because it cannot name itself while being defined.
    // Passing d on as the next least digit visits each multiset once: 220 numbers instead of 1000
    // for three digits.
    const auto visit = [&](auto&& self, int position, int least) -> void {
        if (position == digitCount) {
            const int ways = DigitWays(digits);
            if (!found.contains(ways))
                found << ways;
            return;
        }
        for (int d = least; d <= 9; ++d) {
            digits[position] = d;
            self(self, position + 1, d);
        }
    };
    visit(visit, 0, 0);
    std::sort(found.begin(), found.end(), std::greater<int>());
    return found;
}

Rational DigitChance(int digitCount, const PrizeTier& tier, int ways) {
    BigInt numbers = 1;
    for (int i = 0; i < digitCount; ++i)
        numbers *= 10;
    switch (tier.Play) {
    case DigitPlay::Straight:
        return Rational(1, numbers);
    case DigitPlay::Box:
        return Rational(ways, numbers);
    case DigitPlay::StraightBox:
        // One order of the number is the exact hit and the other ways - 1 are the other-order hit.
        // With 6 ways that is 1/1000 and 5/1000, which add up to the box chance of 6/1000.
        return tier.Hit == DigitHit::Exact ? Rational(1, numbers) : Rational(ways - 1, numbers);
    }
    return 0;
}

namespace {

// Adding the chances is right only because the tiers of one play exclude each other. ReturnKnown
// never goes back to true: after one tier without a fixed amount, ReturnCents is a partial sum and
// must not be shown.
void AddToPlay(PlayOdds& play, const TierOdds& odds) {
    play.Chance += odds.Chance;
    if (odds.Tier.Kind == PrizeKind::Fixed)
        play.ReturnCents += odds.Chance * odds.Tier.AmountCents;
    else
        play.ReturnKnown = false;
}

GameOdds BallOdds(const GamePeriod& period) {
    GameOdds odds;
    PlayOdds any{QStringLiteral("Any prize"), 0, true, 0};
    for (const BallOutcome& outcome : BallOutcomes(period)) {
        // An outcome that no tier names pays nothing, so its chance goes to NoPrize. Tiers are
        // matched on both the count and the bonus flag.
        const auto tier =
            std::find_if(period.Prizes.Tiers.begin(), period.Prizes.Tiers.end(), [&](const PrizeTier& t) {
                return t.Matched == outcome.Matched && t.Bonus == outcome.Bonus;
            });
        if (tier == period.Prizes.Tiers.end())
            odds.NoPrize += outcome.Chance;
    }
    for (const PrizeTier& tier : period.Prizes.Tiers) {
        const TierOdds tierOdds{tier, BallChance(period, tier.Matched, tier.Bonus)};
        odds.Tiers << tierOdds;
        AddToPlay(any, tierOdds);
    }
    odds.Plays << any;
    return odds;
}

GameOdds DigitOdds(const GamePeriod& period) {
    GameOdds odds;
    const int digits = period.BallCount;
    for (const PrizeTier& tier : period.Prizes.Tiers) {
        // A Straight tier holds whatever the number's ways; it is shown once.
        const TierOdds tierOdds{tier, DigitChance(digits, tier, tier.Ways)};
        odds.Tiers << tierOdds;
        const QString label = DigitPlayLabel(tier.Play, tier.Ways);
        // The label is the key that groups tiers: the exact and other-order tiers of a
        // Straight/Box play with the same ways share one entry, while different ways stay apart.
        auto play = std::find_if(odds.Plays.begin(), odds.Plays.end(),
                                 [&](const PlayOdds& p) { return p.Label == label; });
        if (play == odds.Plays.end()) {
            odds.Plays << PlayOdds{label, 0, true, 0};
            // Appending may move the list's storage, so the iterator is taken anew before it is
            // used.
            play = odds.Plays.end() - 1;
        }
        AddToPlay(*play, tierOdds);
    }
    return odds;
}

} // namespace

GameOdds OddsOf(GameFamily family, const GamePeriod& period) {
    return family == GameFamily::DigitGame ? DigitOdds(period) : BallOdds(period);
}

} // namespace numora
