#include "prizes/oddsview.h"

#include "prizes/prizetexts.h"

#include <algorithm>

namespace numora {

QList<const GamePeriod*> PricedPeriods(const GameDefinition& game) {
    QList<const GamePeriod*> periods;
    for (const GamePeriod& period : game.Periods.Known)
        if (game.Periods.Keeps(period) && !period.Prizes.IsEmpty())
            periods << &period;
    return periods;
}

qsizetype DefaultPeriodIndex(const QList<const GamePeriod*>& periods, const QDate& today) {
    for (qsizetype i = 0; i < periods.size(); ++i)
        if (today.isValid() && periods[i]->Contains(today))
            return i;
    return periods.size() - 1;
}

bool HasJackpot(const GamePeriod& period) {
    return std::any_of(period.Prizes.Tiers.begin(), period.Prizes.Tiers.end(),
                       [](const PrizeTier& t) { return t.Kind == PrizeKind::Jackpot; });
}

QString OddsHeading(const GameDefinition& game, const GamePeriod& period) {
    const QString span = period.SpanText();
    return QStringLiteral("%1, %2%3: %4 a play")
        .arg(game.GameName, period.Name, span.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(span),
             MoneyText(period.Prizes.TicketPriceCents));
}

QList<QStringList> TierRows(GameFamily family, const GameOdds& odds, TierNotes notes) {
    const bool noteColumn = notes == TierNotes::OwnColumn &&
                            std::any_of(odds.Tiers.begin(), odds.Tiers.end(),
                                        [](const TierOdds& t) { return !t.Tier.Note.isEmpty(); });
    QList<QStringList> rows{{QStringLiteral("Tier"), QStringLiteral("Prize"), QStringLiteral("Odds"),
                             QStringLiteral("Exact chance")}};
    if (noteColumn)
        rows.first() << QStringLiteral("Note");
    for (const TierOdds& tier : odds.Tiers) {
        QStringList row{TierName(family, tier.Tier),
                        notes == TierNotes::InPrize ? PrizeText(tier.Tier) : PrizeShortText(tier.Tier),
                        OddsText(tier.Chance), ExactChanceText(tier.Chance)};
        if (noteColumn)
            row << tier.Tier.Note;
        rows << row;
    }
    return rows;
}

QList<QStringList> PlayRows(GameFamily family, const PrizeTable& table, const GameOdds& odds) {
    QList<QStringList> rows{{QStringLiteral("Play"), QStringLiteral("Odds"), QStringLiteral("Exact chance"),
                             QStringLiteral("Average return")}};
    for (const PlayOdds& play : odds.Plays)
        rows << QStringList{play.Label, OddsText(play.Chance), ExactChanceText(play.Chance),
                            play.ReturnKnown
                                ? QStringLiteral("%1 of %2")
                                      .arg(MoneyText(play.ReturnCents), MoneyText(table.TicketPriceCents))
                                : QString()};
    if (family == GameFamily::BallGame)
        rows << QStringList{QStringLiteral("No prize"), OddsText(odds.NoPrize), ExactChanceText(odds.NoPrize),
                            QString()};
    return rows;
}

QStringList SourceLines(const PrizeTable& table) {
    QStringList lines{QStringLiteral("Source: %1").arg(SourcesText(table))};
    if (!table.Note.isEmpty())
        lines << QStringLiteral("Note: %1").arg(table.Note);
    return lines;
}

} // namespace numora
