#include "statistics/ui/chartpageheads.h"

namespace numora {

QList<ChartPageHead> ChartPageHeads(const GameDefinition& game, const QString& bonusName) {
    if (game.IsDigitGame()) {
        return {{ChartKind::HeatMap, QStringLiteral("Digits by position")},
                {ChartKind::DigitSums, QStringLiteral("Digit sums")},
                {ChartKind::TopStraights, QStringLiteral("Top straights")}};
    }
    QList<ChartPageHead> heads{{ChartKind::MainFrequency, QStringLiteral("Frequency")}};
    if (game.HasBonusBall())
        heads << ChartPageHead{ChartKind::BonusFrequency, QStringLiteral("%1 frequency").arg(bonusName)};
    heads << ChartPageHead{ChartKind::Waits, QStringLiteral("Gaps")}
          << ChartPageHead{ChartKind::Pairs, QStringLiteral("Pairs")};
    return heads;
}

} // namespace numora
