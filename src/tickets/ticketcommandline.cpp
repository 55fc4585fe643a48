/*
 * Turns a request to check a tickets file into text on two streams and an exit code. The range is
 * tested first, then the tickets are read, then they are compared with the stored history; a
 * failure at one stage ends the run with 2 before the next begins. Results go to `out`, while
 * refusals, rejected lines and other notes go to `err`, so redirected output holds the report
 * alone. That report is either CSV lines or aligned tables followed by the money figures.
 */
#include "tickets/ticketcommandline.h"

#include "core/dates.h"
#include "core/filenames.h"
#include "core/texttable.h"
#include "store/historyio/historyexport.h"
#include "store/historyio/rejectionlisting.h"
#include "store/historyio/textlines.h"
#include "tickets/historycheck.h"
#include "tickets/ticketcheck.h"
#include "tickets/ticketfile.h"
#include "tickets/ticketmoney.h"

#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace numora {

namespace {

// The tickets of the file (or of standard input for "-"), with the lines not used told on `err`
// and, past the first ones, kept in FILE.rejected.txt; none when nothing can be checked.
std::optional<TicketFile> ReadTicketsFor(const GameDefinition& game, const QString& path, const QDir& dir,
                                         QTextStream& err, QIODevice* in) {
    // Standard input has no file name to put a listing beside, so this flag also rules out the
    // .rejected.txt file further down.
    const bool fromInput = path == QLatin1String("-");
    // Every line that is not used kept aside on disk, up to a bound, for the file beside the tickets.
    RejectionListing listing;
    // The sink runs during the read below and holds `listing` by reference, so `listing` must
    // outlive that call. It also hears of the lines past MaxKeptRejections, which
    // `tickets.Rejected` drops.
    const TicketRejectionSink sink = [&](const RejectedTicketLine& line) {
        listing.Add(RejectedTicketText(line));
    };
    QString readError;
    TicketFile tickets;
    if (fromInput) {
        if (!in) {
            err << "Nothing was checked: there is no standard input to read\n";
            return std::nullopt;
        }
        // ReadTickets tells of a refusal in Fatal alone; it is moved to readError so both sources
        // share the exit below. ReadTicketsFile fills readError itself.
        tickets = ReadTickets(game, *in, sink);
        if (!tickets.Fatal.isEmpty())
            readError = QStringLiteral("standard input was not read: %1").arg(tickets.Fatal);
    } else {
        tickets = ReadTicketsFile(game, dir.absoluteFilePath(path), &readError, sink);
    }
    if (!readError.isEmpty()) {
        err << "Nothing was checked: " << readError << '\n';
        return std::nullopt;
    }
    for (const RejectedTicketLine& rejected : tickets.Rejected)
        err << RejectedTicketText(rejected) << '\n';
    // With 1200 lines rejected and 1000 kept, 1000 are printed above and `more` is 200. With 1000
    // or fewer no listing file is written.
    if (const qint64 more = tickets.RejectedCount - tickets.Rejected.size(); more > 0) {
        err << "... and " << more << (more == 1 ? " more line" : " more lines") << " that were not used\n";
        const QString listName = dir.absoluteFilePath(path) + QStringLiteral(".rejected.txt");
        QSaveFile list(listName);
        // The order counts: the target name is vetted before it is opened, and commit() comes
        // last, so a copy that fails part way does not replace an earlier listing.
        const bool written = !fromInput && listing.IsOpen() && NotAnExportTarget(listName).isEmpty() &&
                             list.open(QIODevice::WriteOnly) && listing.CopyTo(list) && list.commit();
        const QString listed = Printable(QFileInfo(listName).fileName());
        if (written && listing.Unlisted() > 0)
            err << "The first " << listing.Count() - listing.Unlisted()
                << " lines that were not used are listed in \"" << listed << "\".\n";
        else if (written)
            err << "Every line that was not used is listed in \"" << listed << "\".\n";
    }
    if (tickets.Truncated)
        err << "Only the first " << MaxTickets << " tickets were read.\n";
    // Tested after the rejections are printed, so a file of nothing but bad lines still shows the
    // reasons.
    if (tickets.Tickets.isEmpty()) {
        const QString shown = fromInput ? QStringLiteral("standard input")
                                        : QStringLiteral("\"%1\"").arg(Printable(QFileInfo(path).fileName()));
        err << "Nothing was checked: " << shown << " holds no ticket.\n";
        return std::nullopt;
    }
    return tickets;
}

// The match table, each ticket's best match, and what the tickets cost and won.
void PrintCheck(const GameDefinition& game, const TicketCheckReport& report, QTextStream& out) {
    out << CheckSummary(report) << "\n\n";
    for (const QString& line : AlignedRows(MatchTable(game, report)))
        out << line << '\n';
    out << '\n';
    // The header goes into the same list as the rows, so AlignedRows fits the columns to both.
    QList<QStringList> best{
        {QStringLiteral("Ticket"), QStringLiteral("Best match"), QStringLiteral("Last on")}};
    best += BestMatchRows(game, report);
    for (const QString& line : AlignedRows(best))
        out << line << '\n';
    // Each drawing priced by the prize table of its day.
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

} // namespace

int RunCheckTicketsCommand(const GameDefinition& game, const TicketCheckCommand& command, const QDir& dir,
                           QTextStream& out, QTextStream& err, QIODevice* in) {
    const DateRange& range = command.Range;
    // A null end is left out of the test, and equal ends pass as a range of one day.
    if (!range.From.isNull() && !range.To.isNull() && range.From > range.To) {
        err << "The range ends (" << DateText(range.To) << ") before it begins (" << DateText(range.From)
            << ").\n";
        return 2;
    }
    const std::optional<TicketFile> tickets = ReadTicketsFor(game, command.File, dir, err, in);
    if (!tickets)
        return 2;
    TicketCheckOptions options;
    options.Range = range;
    const StoreResult<TicketCheckReport> checked =
        CheckTicketsAgainstHistory(game, dir, tickets->Tickets, options);
    if (!checked.Ok()) {
        err << "Nothing was checked: " << checked.Error << '\n';
        return 2;
    }
    if (command.Csv) {
        for (const QString& line : MatchCsvLines(game, *checked.Value))
            out << line << '\n';
    } else {
        PrintCheck(game, *checked.Value, out);
    }
    return tickets->RejectedCount == 0 ? 0 : 1;
}

} // namespace numora
