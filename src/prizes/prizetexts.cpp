/*
 * Turns amounts, chances, tiers and sources into the texts shown to the user. Chances and
 * fractional amounts are rounded with whole-number arithmetic on numerator and denominator, so no
 * precision is lost before the last step. Separators come from the application's locale, with
 * digit grouping forced on.
 */
#include "prizes/prizetexts.h"

#include "core/dates.h"

namespace numora {

namespace {

QLocale GroupingLocale() {
    QLocale locale = AppLocale();
    // Clearing the flag on this local copy brings back the group separators even when the
    // application's locale leaves them out.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString GroupedBigText(const BigInt& value) {
    const QLocale locale = GroupingLocale();
    // The digits are grouped as text because the value may be too large for the integer types
    // QLocale formats. The sign is put back at the end so that it does not count as a digit.
    QString digits = QString::fromStdString((value < 0 ? BigInt(-value) : value).str());
    const QString separator = locale.groupSeparator();
    // Working from the right keeps the earlier positions valid: 1234567 becomes 1234,567 and then
    // 1,234,567. Stopping at 0 avoids a separator in front of the first digit.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, separator);
    return value < 0 ? locale.negativeSign() + digits : digits;
}

QString MoneyText(qint64 cents) {
    const QLocale locale = GroupingLocale();
    const qint64 whole = cents < 0 ? -cents : cents;
    QString text = QStringLiteral("$") + locale.toString(whole / 100);
    // The cents are padded to two digits, so 5 cents reads $0.05 and 29150 reads $291.50.
    if (whole % 100 != 0)
        text += locale.decimalPoint() + QStringLiteral("%1").arg(whole % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? QStringLiteral("-") + text : text;
}

qint64 RoundedCents(const Rational& cents) {
    // Adding one half before the floor rounds to the nearest cent: n/d + 1/2 = (2n + d) / 2d. For
    // 5/2 that is 12 / 4 = 3.
    const BigInt twice = numerator(cents) * 2 + denominator(cents);
    const BigInt bottom = denominator(cents) * 2;
    // Floor division, so that negative amounts round half up too.
    BigInt rounded = twice / bottom;
    // Division of BigInt cuts toward zero, which is one too high for a negative quotient with a
    // remainder. For -7/3, -11 / 6 gives -1 and is corrected to -2.
    if (twice % bottom != 0 && twice < 0)
        rounded -= 1;
    return qint64(rounded);
}

QString MoneyText(const Rational& cents) {
    return MoneyText(RoundedCents(cents));
}

QString OddsText(const Rational& chance) {
    if (chance <= 0)
        return QStringLiteral("never");
    const BigInt top = numerator(chance);
    const BigInt bottom = denominator(chance);
    // The fraction is in lowest terms, so 5/1000 arrives as 1/200 and takes this branch.
    if (top == 1)
        return QStringLiteral("1 in ") + GroupedBigText(bottom);
    // bottom / top to the hundredth, rounded half up, in whole hundredths.
    const BigInt hundredths = (bottom * 200 + top) / (top * 2);
    // For 3/500, (500 * 200 + 3) / 6 = 16667 hundredths, which splits into 166 and 67 and reads "1
    // in 166.67".
    const BigInt whole = hundredths / 100;
    const int rest = int(hundredths % 100);
    return QStringLiteral("1 in %1%2%3")
        .arg(GroupedBigText(whole), GroupingLocale().decimalPoint())
        .arg(rest, 2, 10, QLatin1Char('0'));
}

QString ExactChanceText(const Rational& chance) {
    return QStringLiteral("%1 in %2")
        .arg(GroupedBigText(numerator(chance)), GroupedBigText(denominator(chance)));
}

// DigitOdds also groups tiers by this text, so two plays that must stay apart need different
// labels.
QString DigitPlayLabel(DigitPlay play, int ways) {
    switch (play) {
    case DigitPlay::Straight:
        return QStringLiteral("Straight");
    case DigitPlay::Box:
        return QStringLiteral("Box %1-way").arg(ways);
    case DigitPlay::StraightBox:
        return QStringLiteral("Straight/Box %1-way").arg(ways);
    }
    return {};
}

QString TierName(GameFamily family, const PrizeTier& tier) {
    if (family == GameFamily::BallGame)
        return tier.Bonus ? QStringLiteral("%1 + bonus").arg(tier.Matched) : QString::number(tier.Matched);
    const QString play = DigitPlayLabel(tier.Play, tier.Ways);
    if (tier.Play != DigitPlay::StraightBox)
        return play;
    return play +
           (tier.Hit == DigitHit::Exact ? QStringLiteral(", exact order") : QStringLiteral(", other order"));
}

QString PrizeText(const PrizeTier& tier) {
    QString text;
    switch (tier.Kind) {
    case PrizeKind::Fixed:
        // Returns at once, so the note of a fixed tier is not shown here.
        return MoneyText(tier.AmountCents);
    case PrizeKind::Jackpot:
        text = QStringLiteral("Jackpot");
        break;
    case PrizeKind::Shared:
        text = QStringLiteral("Shared");
        break;
    case PrizeKind::Unknown:
        text = QStringLiteral("Unknown");
        break;
    }
    return tier.Note.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, tier.Note);
}

QString PrizeShortText(const PrizeTier& tier) {
    // Clearing the note on a copy lets both functions share one wording for each kind of prize.
    PrizeTier bare = tier;
    bare.Note.clear();
    return PrizeText(bare);
}

QString SourcesText(const PrizeTable& table) {
    QStringList parts;
    for (const PrizeSource& source : table.Sources)
        parts << (source.Date.isValid() ? QStringLiteral("%1 (%2)").arg(source.Title, DateText(source.Date))
                                        : source.Title);
    return parts.join(QStringLiteral("; "));
}

} // namespace numora
