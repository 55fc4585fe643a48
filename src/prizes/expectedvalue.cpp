/*
 * Works out what a lottery ticket returns on average, and the jackpot at which that return reaches
 * its price. Typed texts are first checked and turned into assumptions, these are combined with a
 * period's odds into a TicketValue, and that is finally written out as lines. Chances, rates and
 * fixed prizes stay exact fractions; floating point of 50 digits enters with the jackpot's sharing
 * and the totals. Money is counted in cents throughout.
 */
#include "prizes/expectedvalue.h"

#include "core/dates.h"
#include "prizes/prizetexts.h"

#include <boost/math/special_functions/expm1.hpp>
#include <boost/math/special_functions/log1p.hpp>

#include <QLocale>
#include <QRegularExpression>

#include <optional>

namespace numora {

namespace {

// A jackpot above this is taken for a typing error: the largest ever paid was about $2 billion.
constexpr qint64 LargestJackpotCents = qint64(100'000'000'000) * 100;

// Commas and spaces go wherever they stand, so "1,250,000.50" reads as 1250000.50. A comma is
// therefore never a decimal mark: "2,5" reads as 25.
QString Cleaned(const QString& text) {
    QString cleaned = text.trimmed();
    cleaned.remove(QLatin1Char(','));
    cleaned.remove(QLatin1Char(' '));
    return cleaned;
}

// A plain decimal ("12", "0.49", ".5") as an exact fraction; none for anything else.
std::optional<Rational> DecimalOf(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^(\\d*)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch match = decimal.match(text);
    // The length limit keeps the numerator and the scale small; signs and exponents do not match
    // the pattern.
    if (!match.hasMatch() || text.isEmpty() || text == QStringLiteral(".") || text.size() > 30)
        return std::nullopt;
    QString digits = match.captured(1) + match.captured(2);
    // A leading zero would make the big-number parser read octal.
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // The scale is ten to the number of decimals: "0.49" leaves the digits 49 over 100, and ".5"
    // gives 5 over 10, which is 1/2.
    BigInt scale = 1;
    for (qsizetype i = 0; i < match.captured(2).size(); ++i)
        scale *= 10;
    // Stripping zeros can leave nothing, as with "0.00", so a zero is put back for the parser.
    return Rational(BigInt(digits.isEmpty() ? std::string("0") : digits.toStdString()), scale);
}

Real ToReal(const Rational& value) {
    return Real(numerator(value)) / Real(denominator(value));
}

// Rounds to the nearest cent with halves going up: 12.5 becomes 13 and -12.5 becomes -12.
qint64 RoundedCents(const Real& cents) {
    return qint64(floor(cents + Real(0.5)));
}

// The part of an advertised jackpot left after the cash option and tax: a factor of 0.5 and a rate
// of 0.2 keep 0.4 of it.
Rational Kept(const ValueAssumptions& a) {
    return a.CashFactor * (Rational(1) - a.TaxRate);
}

// Whether the expected return for this jackpot reaches the price; exact while nobody shares.
bool ReachesPrice(const TicketValue& value, const ValueAssumptions& a, qint64 jackpotCents) {
    // All terms are fractions here, so a return exactly equal to the price is recognised without
    // rounding error.
    if (!value.Sharing)
        return value.FixedReturnCents + value.JackpotChance * jackpotCents * Kept(a) >= value.PriceCents;
    return ExpectedReturnCents(value, a, jackpotCents) >= Real(value.PriceCents);
}

} // namespace

std::variant<ValueAssumptions, QString> ParseValueAssumptions(const QString& jackpot,
                                                              const QString& cashFactor,
                                                              const QString& taxPercent,
                                                              const QString& ticketsSold) {
    ValueAssumptions a;
    QString text = Cleaned(jackpot);
    if (text.startsWith(QLatin1Char('$')))
        text.remove(0, 1);
    // The jackpot is the one text that must be given; the other three may be empty.
    if (text.isEmpty())
        return QStringLiteral("Give the advertised jackpot in dollars, for example 500000000.");
    if (text.startsWith(QLatin1Char('-')))
        return QStringLiteral("The jackpot cannot be negative: %1").arg(jackpot.trimmed());
    const std::optional<Rational> dollars = DecimalOf(text);
    // An amount is in whole cents when a hundred times it has denominator 1: 2.5 gives 250, but
    // 2.555 gives 511/2 and is refused.
    if (!dollars || denominator(*dollars * 100) != 1)
        return QStringLiteral("The jackpot must be an amount in dollars and cents, such as 500000000 or "
                              "1,250,000.50: %1")
            .arg(jackpot.trimmed());
    // The limit itself is allowed. Checking it before the conversion below also keeps the amount
    // within qint64.
    if (*dollars * 100 > LargestJackpotCents)
        return QStringLiteral("A jackpot above %1 is not a real one: %2")
            .arg(MoneyText(LargestJackpotCents), jackpot.trimmed());
    a.JackpotCents = qint64(numerator(*dollars * 100));

    text = Cleaned(cashFactor);
    if (!text.isEmpty()) {
        const std::optional<Rational> factor = DecimalOf(text);
        // Zero is refused, so the kept part of a jackpot can be zero only through a tax rate of 1.
        if (!factor || *factor <= 0 || *factor > 1)
            return QStringLiteral("The cash factor must be a number above 0 and at most 1, such as 0.49: %1")
                .arg(cashFactor.trimmed());
        a.CashFactor = *factor;
    }

    text = Cleaned(taxPercent);
    // The percent sign is optional, so "37" and "37%" both give a rate of 37/100.
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    if (!text.isEmpty()) {
        if (text.startsWith(QLatin1Char('-')))
            return QStringLiteral("The tax rate cannot be negative: %1").arg(taxPercent.trimmed());
        const std::optional<Rational> percent = DecimalOf(text);
        if (!percent)
            return QStringLiteral("The tax rate must be a percentage from 0 to 100, such as 37: %1")
                .arg(taxPercent.trimmed());
        if (*percent > 100)
            return QStringLiteral("The tax rate cannot be above 100 %: %1").arg(taxPercent.trimmed());
        a.TaxRate = *percent / 100;
    }

    text = Cleaned(ticketsSold);
    if (!text.isEmpty()) {
        if (text.startsWith(QLatin1Char('-')))
            return QStringLiteral("The tickets sold cannot be below zero: %1").arg(ticketsSold.trimmed());
        // Fifteen digits at most always fit a qint64, so the conversion below cannot overflow.
        static const QRegularExpression whole(QStringLiteral("^\\d{1,15}$"));
        if (!whole.match(text).hasMatch())
            return QStringLiteral("The tickets sold must be a whole number: %1").arg(ticketsSold.trimmed());
        a.TicketsSold = text.toLongLong();
    }
    return a;
}

TicketValue ValueOfTicket(const GamePeriod& period, const ValueAssumptions& a) {
    TicketValue value;
    value.PriceCents = period.Prizes.TicketPriceCents;
    // Set prizes are only taxed; the cash factor applies to the jackpot alone.
    const Rational keptOfPrize = Rational(1) - a.TaxRate;
    for (const TierOdds& odds : OddsOf(GameFamily::BallGame, period).Tiers) {
        switch (odds.Tier.Kind) {
        case PrizeKind::Fixed:
            // A chance of 1/100 at 400 cents with a quarter taxed adds 3 cents.
            value.FixedReturnCents += odds.Chance * odds.Tier.AmountCents * keptOfPrize;
            break;
        case PrizeKind::Jackpot:
            value.JackpotChance += odds.Chance;
            break;
        case PrizeKind::Shared:
        case PrizeKind::Unknown:
            // These tiers have no amount to count, so they are named for the reader and the return
            // is understated by whatever they pay.
            value.LeftOut << TierName(GameFamily::BallGame, odds.Tier);
            break;
        }
    }
    // The count includes the player's own ticket, so sharing needs at least two. Requiring a
    // chance above zero also keeps the division below from being by zero.
    value.Sharing = a.TicketsSold > 1 && value.JackpotChance > 0;
    if (value.Sharing) {
        const Real p = ToReal(value.JackpotChance);
        const Real n(a.TicketsSold);
        // 1 - (1 - p)^n without losing the digits of a tiny p.
        const Real noneOfThem = boost::math::expm1(n * boost::math::log1p(-p));
        // expm1 gives (1 - p)^n - 1, which is negative, hence the sign. With n = 2 and p = 1/2 it
        // is -0.75 and the share 0.75: half the time the winner keeps all, half the time one half.
        value.JackpotShare = -noneOfThem / (n * p);
    }
    // Sharing and JackpotShare must be set by now, since ExpectedReturnCents reads both. Taking
    // off the fixed part leaves the jackpot's own.
    value.JackpotReturnCents = ExpectedReturnCents(value, a, a.JackpotCents) - ToReal(value.FixedReturnCents);
    value.TotalReturnCents = ToReal(value.FixedReturnCents) + value.JackpotReturnCents;

    if (value.FixedReturnCents >= value.PriceCents) {
        value.BreakEvenCents = 0;
    } else if (value.JackpotChance > 0 && Kept(a) > 0) {
        // Solves fixed return + jackpot x chance x kept part x share = price for the jackpot. A
        // price of 200, a fixed return of 40, a chance of 1/1000, a kept part of 0.5 and no
        // sharing need 160 / 0.0005 = 320000 cents. When neither branch applies, BreakEvenCents
        // keeps its -1.
        const Real needed = (Real(value.PriceCents) - ToReal(value.FixedReturnCents)) /
                            (ToReal(value.JackpotChance * Kept(a)) * value.JackpotShare);
        // The division is rounded, so its result is only a starting point that the two loops
        // correct by single cents.
        qint64 cents = qint64(ceil(needed));
        // Goes down while one cent less would still reach the price, which makes the result the
        // smallest such jackpot.
        while (cents > 0 && ReachesPrice(value, a, cents - 1))
            --cents;
        // Goes up if the estimate itself falls short.
        while (!ReachesPrice(value, a, cents))
            ++cents;
        value.BreakEvenCents = cents;
    }
    return value;
}

Real ExpectedReturnCents(const TicketValue& value, const ValueAssumptions& a, qint64 jackpotCents) {
    // The share counts only while Sharing is set; otherwise a winner keeps the whole jackpot. The
    // fixed return does not depend on the jackpot asked about.
    return ToReal(value.FixedReturnCents) + ToReal(value.JackpotChance * jackpotCents * Kept(a)) *
                                                (value.Sharing ? value.JackpotShare : Real(1));
}

// The figures come from the value and the closing sentence from the assumptions, so both must
// belong to the same calculation.
QStringList TicketValueLines(const TicketValue& value, const ValueAssumptions& a) {
    QStringList lines;
    const QLocale locale = AppLocale();
    // The net figure is taken from this rounded total so that the printed amounts add up: 123
    // against a price of 200 shows -77. The percentage uses the unrounded total.
    const qint64 total = RoundedCents(value.TotalReturnCents);
    lines << QStringLiteral("Price of a ticket: %1").arg(MoneyText(value.PriceCents));
    lines << QStringLiteral("Expected return of the jackpot: %1")
                 .arg(MoneyText(RoundedCents(value.JackpotReturnCents)));
    lines << QStringLiteral("Expected return of the set prizes: %1")
                 .arg(MoneyText(RoundedCents(value.FixedReturnCents)));
    lines << QStringLiteral("Expected return per ticket: %1 (%2 % of the price), net %3")
                 .arg(MoneyText(total),
                      locale.toString(double(value.TotalReturnCents / Real(value.PriceCents) * 100), 'f', 1),
                      MoneyText(total - value.PriceCents));
    // The sign carries the case: above zero is an amount, zero means no jackpot is needed, and -1
    // means none is enough.
    if (value.BreakEvenCents > 0)
        lines << QStringLiteral("Break-even jackpot: %1").arg(MoneyText(value.BreakEvenCents));
    else if (value.BreakEvenCents == 0)
        lines << QStringLiteral("Break-even jackpot: none needed, the set prizes alone return the price");
    else
        lines << QStringLiteral("Break-even jackpot: none, no jackpot reaches the price");
    if (!value.LeftOut.isEmpty())
        lines << QStringLiteral("Not counted (shared or unknown amount): %1")
                     .arg(value.LeftOut.join(QStringLiteral(", ")));

    QString taken = QStringLiteral("the annuity");
    if (a.CashFactor != 1)
        taken = QStringLiteral("the cash option at %1 of it")
                    .arg(locale.toString(double(ToReal(a.CashFactor)), 'g', 6));
    // The rate is stored as a fraction and shown as a percentage again, so 37/100 prints as 37.
    const QString tax = a.TaxRate == 0 ? QStringLiteral("no tax")
                                       : QStringLiteral("%1 % tax on every prize")
                                             .arg(locale.toString(double(ToReal(a.TaxRate * 100)), 'g', 6));
    const QString sharing =
        value.Sharing
            ? QStringLiteral(
                  "%1 tickets sold for the drawing (yours among them), the others chosen at random, so the "
                  "number of other jackpot winners is binomial and a winner keeps on average %2 % of it")
                  .arg(GroupedCountText(a.TicketsSold),
                       locale.toString(double(value.JackpotShare * 100), 'f', 2))
            : QStringLiteral("no other winner sharing the jackpot");
    // The advertised jackpot is shown as entered, before cash factor, tax or sharing reduce it.
    lines << QStringLiteral("Assumes a jackpot of %1 taken as %2, %3, and %4.")
                 .arg(MoneyText(a.JackpotCents), taken, tax, sharing);
    return lines;
}

} // namespace numora
