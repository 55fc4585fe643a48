#include "tickets/ticketcommandline.h"

#include "core/dates.h"
#include "core/filenames.h"
#include "tickets/historycheck.h"
#include "tickets/ticketcheck.h"
#include "tickets/ticketfile.h"
#include "tickets/ticketmoney.h"

#include <QFileInfo>

namespace numora {

int RunCheckTicketsCommand(const GameDefinition& game, const TicketCheckCommand& command, const QDir& dir,
                           QTextStream& out, QTextStream& err) {
    const DateRange& range = command.Range;
    const QString& path = command.File;
    if (!range.From.isNull() && !range.To.isNull() && range.From > range.To) {
        err << "The range ends (" << DateText(range.To) << ") before it begins (" << DateText(range.From)
            << ").\n";
        return 2;
    }

    QString readError;
    const TicketFile tickets = ReadTicketsFile(game, dir.absoluteFilePath(path), &readError);
    if (!readError.isEmpty()) {
        err << "Nothing was checked: " << readError << '\n';
        return 2;
    }
    for (const RejectedTicketLine& rejected : tickets.Rejected)
        err << RejectedTicketText(rejected) << '\n';
    if (tickets.Truncated)
        err << "Only the first " << MaxTickets << " tickets were read.\n";
    if (tickets.Tickets.isEmpty()) {
        err << "Nothing was checked: \"" << QFileInfo(path).fileName() << "\" holds no ticket.\n";
        return 2;
    }

    TicketCheckOptions options;
    options.Range = range;
    const bool csv = command.Csv;
    const StoreResult<TicketCheckReport> checked =
        CheckTicketsAgainstHistory(game, dir, tickets.Tickets, options);
    if (!checked.Ok()) {
        err << "Nothing was checked: " << checked.Error << '\n';
        return 2;
    }
    const TicketCheckReport& report = *checked.Value;
    if (csv) {
        for (const QString& line : MatchCsvLines(game, report))
            out << line << '\n';
    } else {
        out << CheckSummary(report) << "\n\n";
        for (const QString& line : AlignedRows(MatchTable(game, report)))
            out << line << '\n';
        out << '\n';
        QList<QStringList> best{
            {QStringLiteral("Ticket"), QStringLiteral("Best match"), QStringLiteral("Last on")}};
        best += BestMatchRows(game, report);
        for (const QString& line : AlignedRows(best))
            out << line << '\n';
        // What the tickets cost and won, each drawing by the prize table of its day.
        const TicketMoneyReport money = MoneyOf(game, report);
        out << '\n';
        for (const QString& line : AlignedRows(MoneyRows(game, report, money)))
            out << line << '\n';
        const QStringList wins = WinLines(game, report, money);
        if (!wins.isEmpty()) {
            out << "\nPrizes won:\n";
            for (const QString& line : wins)
                out << line << '\n';
        }
        out << '\n' << MoneySummary(money.Total) << '\n';
    }
    return tickets.Rejected.isEmpty() ? 0 : 1;
}

} // namespace numora
