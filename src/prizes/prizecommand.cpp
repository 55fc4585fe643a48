/*
 * Answers the odds and jackpot options by printing tables and a ticket's value. RunOddsCommand
 * checks the whole request first, so on bad input it writes the reason to err, returns 2 and
 * leaves out untouched. It then prints OddsLines for the priced periods, the value of a ticket of
 * the last one, or both.
 */
#include "prizes/prizecommand.h"

#include "prizes/expectedvalue.h"
#include "prizes/odds.h"
#include "prizes/oddsview.h"
#include "prizes/prizetexts.h"

#include "core/texttable.h"

namespace numora {

QStringList OddsLines(const GameDefinition& game, const GamePeriod& period) {
    QStringList lines{OddsHeading(game, period)};
    const GameOdds odds = OddsOf(game.Family, period);
    lines << AlignedRows(TierRows(game.Family, odds), LaterColumns::LeftAligned);
    // Each row has three cells, the last one empty when the return is unknown, so that the aligned
    // columns match across plays.
    QList<QStringList> plays;
    for (const PlayOdds& play : odds.Plays)
        plays << QStringList{play.Label + QLatin1Char(':'), OddsText(play.Chance),
                             play.ReturnKnown ? QStringLiteral("returns %1 of %2 on average")
                                                    .arg(MoneyText(play.ReturnCents),
                                                         MoneyText(period.Prizes.TicketPriceCents))
                                              : QString()};
    // Beside "Any prize", so that the two chances line up.
    if (game.IsBallGame())
        plays << QStringList{QStringLiteral("No prize:"), OddsText(odds.NoPrize), QString()};
    lines << AlignedRows(plays, LaterColumns::LeftAligned);
    lines << SourceLines(period.Prizes);
    return lines;
}

int RunOddsCommand(const GameDefinition& game, const OddsRequest& request, QTextStream& out,
                   QTextStream& err) {
    const QList<const GamePeriod*> periods = PricedPeriods(game);
    // These three only adjust the value of a jackpot, so without one they are refused rather than
    // ignored. The test comes first, so its message wins even for a game without a prize table.
    const bool assumptions =
        !request.CashFactor.isEmpty() || !request.TaxPercent.isEmpty() || !request.TicketsSold.isEmpty();
    if (assumptions && request.Jackpot.isEmpty()) {
        err << "--cash-factor, --tax and --tickets-sold go with --jackpot AMOUNT.\n";
        return 2;
    }
    if (periods.isEmpty()) {
        err << game.GameName << " has no prize table.\n";
        return 2;
    }
    std::optional<ValueAssumptions> value;
    if (!request.Jackpot.isEmpty()) {
        // Only the latest period counts, since that is the one valued below. Calling last() needs
        // the check for an empty list above.
        if (!HasJackpot(*periods.last())) {
            err << game.GameName << " has no jackpot: --jackpot does not apply to it.\n";
            return 2;
        }
        auto parsed = ParseValueAssumptions(request.Jackpot, request.CashFactor, request.TaxPercent,
                                            request.TicketsSold);
        // The parser returns either an error message or the assumptions, so the message must be
        // ruled out before std::get takes the other alternative.
        if (const QString* message = std::get_if<QString>(&parsed)) {
            err << *message << '\n';
            return 2;
        }
        value = std::get<ValueAssumptions>(parsed);
    }
    // The tables are also the default when no jackpot is given. With a jackpot alone they are
    // skipped, and with both options they come before the ticket's value.
    if (request.ShowOdds || !value) {
        for (const GamePeriod* period : periods) {
            for (const QString& line : OddsLines(game, *period))
                out << line << '\n';
            out << '\n';
        }
    }
    if (value) {
        const GamePeriod& latest = *periods.last();
        out << "What a ticket of " << game.GameName << ", " << latest.Name << " is worth:\n";
        for (const QString& line : TicketValueLines(ValueOfTicket(latest, *value), *value))
            out << line << '\n';
    }
    return 0;
}

} // namespace numora
