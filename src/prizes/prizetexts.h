#pragma once

#include "core/gamedefinition.h"
#include "core/prizetable.h"

#include "prizes/odds.h"

#include <QString>
#include <QStringList>

namespace numora {

// "$1,000,000", "$291.50", "-$3": dollars with the locale's grouping, cents only when there are some.
QString MoneyText(qint64 cents);
// The same for an exact amount, rounded half up to the cent.
QString MoneyText(const Rational& cents);
qint64 RoundedCents(const Rational& cents);
// "1 in 292,201,338" for a chance of one in a whole number; "1 in 11,688,053.52" otherwise, the
// number rounded to the cent from the exact fraction, never through floating point.
QString OddsText(const Rational& chance);
// "25 in 292,201,338": the fraction in lowest terms.
QString ExactChanceText(const Rational& chance);
// A whole number with the locale's grouping, however large.
QString GroupedBigText(const BigInt& value);

// "Straight", "Box 6-way", "Straight/Box 3-way".
QString DigitPlayLabel(DigitPlay play, int ways);
// Ball games: "5 + bonus", "4"; digit games: the play, and for a Straight/Box play the outcome
// ("Straight/Box 6-way, exact order").
QString TierName(GameFamily family, const PrizeTier& tier);
// "$500", "Jackpot", "Shared", "Unknown", with the tier's note after a Shared or Unknown one.
QString PrizeText(const PrizeTier& tier);
// "$500", "Jackpot", "Shared", "Unknown": without the note.
QString PrizeShortText(const PrizeTier& tier);
// The table's sources as one line: "Title (5/1/2003); Title".
QString SourcesText(const PrizeTable& table);

} // namespace numora
