#include "tickets/ticketcommandline.h"

#include "core/dates.h"
#include "core/filenames.h"
#include "tickets/historycheck.h"
#include "tickets/ticketcheck.h"
#include "tickets/ticketfile.h"

#include <QFileInfo>

namespace numora {

namespace {
const QString CheckOption = QStringLiteral("--check-tickets");
const QString FromOption = QStringLiteral("--from");
const QString ToOption = QStringLiteral("--to");
const QString CsvOption = QStringLiteral("--csv");

int Usage(const GameDefinition& game, QTextStream& err) {
    err << "Usage: " << game.ExecutableName << " --check-tickets FILE [--from DATE] [--to DATE] [--csv]\n";
    return 2;
}
} // namespace

bool IsCheckTicketsCommand(const QStringList& arguments) {
    return arguments.contains(CheckOption);
}

std::optional<QDate> CommandLineDate(const QString& text) {
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = ParseDateText(text);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

int RunCheckTicketsCommand(const GameDefinition& game, const QStringList& arguments, const QDir& dir,
                           QTextStream& out, QTextStream& err) {
    QString path;
    DateRange range;
    bool csv = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == CsvOption) {
            csv = true;
            continue;
        }
        if (i + 1 >= arguments.size() ||
            !(option == CheckOption || option == FromOption || option == ToOption))
            return Usage(game, err);
        const QString value = arguments[++i];
        if (option == CheckOption) {
            path = value;
            continue;
        }
        const std::optional<QDate> date = CommandLineDate(value);
        if (!date) {
            err << "\"" << value << "\" is not a date; write it as yyyy-mm-dd.\n";
            return 2;
        }
        (option == FromOption ? range.From : range.To) = *date;
    }
    if (path.isEmpty())
        return Usage(game, err);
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
    }
    return tickets.Rejected.isEmpty() ? 0 : 1;
}

} // namespace numora
