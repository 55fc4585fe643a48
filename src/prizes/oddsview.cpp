/*
 * Lays out a game's priced periods and their odds as plain text. Tables are lists of string rows
 * with the header row first, and the cells' wording comes from the functions of prizetexts. The
 * row functions take a GameOdds that the caller has already computed, so one result can serve the
 * tier table, the note lines and the play table.
 */
#include "prizes/oddsview.h"

#include "prizes/prizetexts.h"

#include <algorithm>

namespace numora {

// The pointers refer to elements of game.Periods.Known, so the game must outlive the result and
// its list must not change meanwhile. The order of Known is kept, and callers rely on it when they
// take the last entry as the latest period.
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
    // An invalid date matches no period and ends here as well. For an empty list size() - 1 gives
    // the -1 that stands for none.
    return periods.size() - 1;
}

bool HasJackpot(const GamePeriod& period) {
    return std::any_of(period.Prizes.Tiers.begin(), period.Prizes.Tiers.end(),
                       [](const PrizeTier& t) { return t.Kind == PrizeKind::Jackpot; });
}

QString OddsHeading(const GameDefinition& game, const GamePeriod& period) {
    const QString span = period.SpanText();
    // All four texts go into one arg call, so a percent sign inside a name is not taken for a
    // place marker. An empty span drops its parentheses too.
    return QStringLiteral("%1, %2%3: %4 a play")
        .arg(game.GameName, period.Name, span.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(span),
             MoneyText(period.Prizes.TicketPriceCents));
}

QList<QStringList> TierRows(GameFamily family, const GameOdds& odds, TierNotes notes) {
    QList<QStringList> rows{{QStringLiteral("Tier"), QStringLiteral("Prize"), QStringLiteral("Odds"),
                             QStringLiteral("Exact chance")}};
    for (const TierOdds& tier : odds.Tiers)
        rows << QStringList{TierName(family, tier.Tier),
                            notes == TierNotes::InPrize ? PrizeText(tier.Tier) : PrizeShortText(tier.Tier),
                            OddsText(tier.Chance), ExactChanceText(tier.Chance)};
    return rows;
}

// Covers fixed tiers as well, whose notes PrizeText does not show even with TierNotes::InPrize.
QStringList TierNoteLines(GameFamily family, const GameOdds& odds) {
    QStringList lines;
    for (const TierOdds& tier : odds.Tiers)
        if (!tier.Tier.Note.isEmpty())
            lines << QStringLiteral("%1: %2").arg(TierName(family, tier.Tier), tier.Tier.Note);
    return lines;
}

QList<QStringList> PlayRows(GameFamily family, const PrizeTable& table, const GameOdds& odds) {
    // Decided once, before any row is built, so that every row gets the same number of cells. A
    // play whose return is unknown then has an empty cell in that column.
    const bool returns =
        std::any_of(odds.Plays.begin(), odds.Plays.end(), [](const PlayOdds& p) { return p.ReturnKnown; });
    QList<QStringList> rows{{QStringLiteral("Play"), QStringLiteral("Odds"), QStringLiteral("Exact chance")}};
    if (returns)
        rows.first() << QStringLiteral("Average return");
    for (const PlayOdds& play : odds.Plays) {
        QStringList row{play.Label, OddsText(play.Chance), ExactChanceText(play.Chance)};
        if (returns)
            row << (play.ReturnKnown
                        ? QStringLiteral("%1 of %2")
                              .arg(MoneyText(play.ReturnCents), MoneyText(table.TicketPriceCents))
                        : QString());
        rows << row;
    }
    // Only ball games fill NoPrize; for digit games it stays 0 and a row would wrongly read as
    // "never".
    if (family == GameFamily::BallGame) {
        rows << QStringList{QStringLiteral("No prize"), OddsText(odds.NoPrize),
                            ExactChanceText(odds.NoPrize)};
        if (returns)
            rows.last() << QString();
    }
    return rows;
}

QStringList SourceLines(const PrizeTable& table) {
    QStringList lines{QStringLiteral("Source: %1").arg(SourcesText(table))};
    if (!table.Note.isEmpty())
        lines << QStringLiteral("Note: %1").arg(table.Note);
    return lines;
}

} // namespace numora
