/*
 * Prices the outcome of a ticket check. A drawing's date selects the period, the period's prize
 * table is searched for the tier that fits the match level and the play, and the tiers found are
 * summed per ticket and overall. Amounts stay in whole cents until they are turned into text, and
 * prizes without a set amount are counted beside the sums. The row builders pair money with
 * tickets by position, so they need the same report that MoneyOf was given.
 */
#include "tickets/ticketmoney.h"

#include "core/dates.h"
#include "core/texttable.h"
#include "prizes/odds.h"
#include "prizes/prizetexts.h"

#include <algorithm>

namespace numora {

// The union over all known periods, so a marked level may still pay nothing on a given date;
// TierWon settles that for each hit.
std::vector<bool> PayingLevels(const GameDefinition& game) {
    std::vector<bool> paying(std::size_t(MatchLevelCount(game)), false);
    for (const GamePeriod& period : game.Periods.Known) {
        if (period.Prizes.IsEmpty())
            continue;
        // Levels 1 and 2 are box and straight; level 0, no match, stays unmarked.
        if (game.IsDigitGame()) {
            // Which of the two a ticket's play pays for is told when the win is priced.
            paying[1] = paying[2] = true;
            continue;
        }
        for (const PrizeTier& tier : period.Prizes.Tiers) {
            // The same numbering as the match levels: 4 matched with the bonus is 4 * 2 + 1 = 9,
            // without it 8, and in a game that has no bonus ball simply 4. A tier that falls
            // outside the levels is passed over.
            const int level = game.HasBonusBall() ? tier.Matched * 2 + int(tier.Bonus) : tier.Matched;
            if (level >= 0 && std::size_t(level) < paying.size())
                paying[std::size_t(level)] = true;
        }
    }
    return paying;
}

std::optional<PrizeTier> TierWon(const GameDefinition& game, const Ticket& ticket, DigitPlay play,
                                 const QDate& date, int level) {
    const GamePeriod* period = game.Periods.PeriodOf(date);
    if (!period || period->Prizes.IsEmpty())
        return std::nullopt;
    // Gives a copy of the first tier that fits, so the result does not depend on the period's
    // table staying alive.
    const auto find = [&](auto&& matches) -> std::optional<PrizeTier> {
        const auto& tiers = period->Prizes.Tiers;
        const auto tier = std::find_if(tiers.begin(), tiers.end(), matches);
        return tier == tiers.end() ? std::nullopt : std::optional<PrizeTier>(*tier);
    };
    if (game.IsBallGame()) {
        // Undoes the level numbering: in a bonus game level 9 becomes 4 matched with the bonus,
        // and both must agree with the tier.
        const int matched = MatchedNumbers(game, level);
        const bool bonus = BonusMatched(game, level);
        return find([&](const PrizeTier& t) { return t.Matched == matched && t.Bonus == bonus; });
    }
    if (level <= 0)
        return std::nullopt;
    const bool exact = level == 2;
    // Box and straight/box tiers are listed by Ways, so the ticket's own digits decide which row
    // applies.
    const int ways = DigitWays(ticket.Numbers);
    switch (play) {
    case DigitPlay::Straight:
        if (!exact)
            return std::nullopt;
        return find([](const PrizeTier& t) { return t.Play == DigitPlay::Straight; });
    // `exact` is not asked here: digits in the drawn order win the same box tier as digits in
    // another order.
    case DigitPlay::Box:
        return find([&](const PrizeTier& t) { return t.Play == DigitPlay::Box && t.Ways == ways; });
    case DigitPlay::StraightBox: {
        // This play pays on both levels but from different rows, so the hit takes part in the
        // search.
        const DigitHit hit = exact ? DigitHit::Exact : DigitHit::OtherOrder;
        return find([&](const PrizeTier& t) {
            return t.Play == DigitPlay::StraightBox && t.Ways == ways && t.Hit == hit;
        });
    }
    }
    return std::nullopt;
}

TicketMoneyReport MoneyOf(const GameDefinition& game, const TicketCheckReport& report) {
    TicketMoneyReport money;
    for (const TicketOutcome& outcome : report.Tickets) {
        TicketMoney ticket;
        // Every ticket was played in every drawing checked, so these three figures are the same
        // for each; 3 tickets over 836 drawings make a total of 2508.
        ticket.Drawings = report.DrawingsChecked;
        ticket.CostCents = report.CostPerTicketCents;
        ticket.DrawingsWithoutPrice = report.DrawingsWithoutPrice;
        for (const LevelHit& hit : outcome.Hits) {
            const std::optional<PrizeTier> tier =
                TierWon(game, outcome.Played, report.Play, hit.Date, hit.Level);
            // The hit's level pays in some period, but not on this date or not for this play.
            if (!tier)
                continue;
            ticket.Wins << PrizeWin{hit.Date, hit.Level, *tier};
            // Other kinds carry no set amount, so they are counted and leave WonCents, and with it
            // the net, untouched.
            if (tier->Kind == PrizeKind::Fixed)
                ticket.WonCents += tier->AmountCents;
            else
                ++ticket.WinsWithoutAmount;
        }
        money.Total.Drawings += ticket.Drawings;
        money.Total.CostCents += ticket.CostCents;
        money.Total.DrawingsWithoutPrice += ticket.DrawingsWithoutPrice;
        money.Total.WonCents += ticket.WonCents;
        money.Total.WinsWithoutAmount += ticket.WinsWithoutAmount;
        money.Tickets << ticket;
    }
    return money;
}

namespace {

QString CostText(const TicketMoney& money) {
    const QString cost = MoneyText(money.CostCents);
    // Unpriced drawings add nothing to the cost, so their number is shown beside it to mark the
    // sum as incomplete.
    return money.DrawingsWithoutPrice == 0
               ? cost
               : QStringLiteral("%1 + %2 unpriced").arg(cost, GroupedCountText(money.DrawingsWithoutPrice));
}

QStringList MoneyRow(const QString& name, const TicketMoney& money) {
    // The order of the cells must follow the header in MoneyRows. A zero count of unknown amounts
    // is left blank.
    return {name,
            GroupedCountText(money.Drawings),
            CostText(money),
            MoneyText(money.WonCents),
            MoneyText(money.NetCents()),
            money.WinsWithoutAmount == 0 ? QString() : GroupedCountText(money.WinsWithoutAmount)};
}

} // namespace

QList<QStringList> MoneyRows(const GameDefinition& game, const TicketCheckReport& report,
                             const TicketMoneyReport& money) {
    QList<QStringList> rows{{QStringLiteral("Ticket"), QStringLiteral("Drawings"), QStringLiteral("Cost"),
                             QStringLiteral("Won"), QStringLiteral("Net"), QStringLiteral("Amount unknown")}};
    // Ticket i of the money belongs to ticket i of the report; the double bound keeps the index
    // inside both lists if their lengths differ.
    for (qsizetype i = 0; i < money.Tickets.size() && i < report.Tickets.size(); ++i)
        rows << MoneyRow(TicketDisplayText(game, report.Tickets[i].Played), money.Tickets[i]);
    rows << MoneyRow(QStringLiteral("Total"), money.Total);
    return rows;
}

QList<QStringList> WinRows(const GameDefinition& game, const TicketCheckReport& report,
                           const TicketMoneyReport& money) {
    QList<QStringList> rows{
        {QStringLiteral("Date"), QStringLiteral("Ticket"), QStringLiteral("Tier"), QStringLiteral("Prize")}};
    for (qsizetype i = 0; i < money.Tickets.size() && i < report.Tickets.size(); ++i)
        for (const PrizeWin& win : money.Tickets[i].Wins)
            rows << QStringList{DateText(win.Date), TicketDisplayText(game, report.Tickets[i].Played),
                                TierName(game.Family, win.Tier), PrizeText(win.Tier)};
    return rows;
}

QStringList WinLines(const GameDefinition& game, const TicketCheckReport& report,
                     const TicketMoneyReport& money) {
    // The header is cut off before aligning, so its words do not widen the columns. Without wins
    // the result is empty, which PrintCheck uses to leave out its heading.
    return AlignedRows(WinRows(game, report, money).mid(1));
}

QString MoneySummary(const TicketMoney& total) {
    QString text =
        QStringLiteral("Cost %1, won %2: net %3.")
            .arg(MoneyText(total.CostCents), MoneyText(total.WonCents), MoneyText(total.NetCents()));
    if (total.WinsWithoutAmount == 1)
        text +=
            QStringLiteral(" Besides, 1 prize whose amount is not known (jackpot, shared or unpublished).");
    else if (total.WinsWithoutAmount > 1)
        text += QStringLiteral(
                    " Besides, %1 prizes whose amounts are not known (jackpot, shared or unpublished).")
                    .arg(GroupedCountText(total.WinsWithoutAmount));
    // In a total this counts each ticket's drawings: 3 tickets over 10 unpriced drawings give 30.
    if (total.DrawingsWithoutPrice > 0)
        text +=
            QStringLiteral(" Drawings played in a period whose ticket price is not known: %1; they are not "
                           "in the cost.")
                .arg(GroupedCountText(total.DrawingsWithoutPrice));
    return text;
}

} // namespace numora
