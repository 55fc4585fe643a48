/*
 * Reads tickets from text line by line, writes them back, and words what happened for messages.
 * Both readers end in one loop that sorts each line into blank, header, ticket or rejection; the
 * file version adds opening the file and naming it in errors. A rejected line does not stop the
 * reading, whereas a refusal by the line reader discards the whole result and leaves just a
 * reason. Rejections are counted without limit but kept up to a bound, so the reports work from
 * the count and not from the list's size.
 */
#include "tickets/ticketfile.h"

#include "core/filenames.h"
#include "store/historyio/textlines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace numora {

namespace {
bool HasLetter(const QString& line) {
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetter(); });
}
} // namespace

TicketFile ReadTickets(const GameDefinition& game, QIODevice& device,
                       const TicketRejectionSink& everyRejection) {
    TicketFile file;
    TextLineReader reader(device, MaxTicketFileBytes);
    // Cuts the text to 40 characters before it is stored or passed on. The count and the sink see
    // the rejections that the bounded list no longer takes.
    const auto reject = [&](const QString& text, const QString& reason) {
        const RejectedTicketLine rejected{reader.LineNumber(), text.left(40), reason};
        ++file.RejectedCount;
        if (file.Rejected.size() < MaxKeptRejections)
            file.Rejected.append(rejected);
        if (everyRejection)
            everyRejection(rejected);
    };
    QString line;
    bool tooLong = false;
    bool firstText = true;
    while (reader.Next(line, tooLong)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Cleared by the first line that is not blank, whatever it holds, so a line with letters
        // further down is parsed as a ticket and not taken for a second header.
        const bool first = firstText;
        firstText = false;
        if (first && HasLetter(trimmed)) {
            file.HeaderSkipped = true;
            continue;
        }
        // Tested once another line with text has turned up: a file of exactly MaxTickets tickets
        // followed by blank lines does not count as truncated.
        if (file.Tickets.size() >= MaxTickets) {
            file.Truncated = true;
            break;
        }
        if (tooLong) {
            reject(trimmed, QStringLiteral("the line is too long"));
            continue;
        }
        // The variant holds a ticket or, as a QString, the reason why the line is none.
        std::variant<Ticket, QString> parsed = ParseTicketLine(game, trimmed);
        if (const QString* reason = std::get_if<QString>(&parsed))
            reject(trimmed, *reason);
        else
            file.Tickets.append(std::get<Ticket>(std::move(parsed)));
    }
    // The reader can refuse after good tickets were already collected, so a fresh TicketFile is
    // returned to drop them. The sink may have heard of rejections by then.
    if (!reader.Refusal().isEmpty()) {
        TicketFile refused;
        refused.Fatal = reader.Refusal();
        return refused;
    }
    return file;
}

TicketFile ReadTicketsFile(const GameDefinition& game, const QString& path, QString* error,
                           const TicketRejectionSink& everyRejection) {
    QFile device(path);
    const QString name = Printable(QFileInfo(path).fileName());
    if (!device.open(QIODevice::ReadOnly)) {
        // The empty TicketFile returned here has no Fatal, so only `error` tells a file that did
        // not open from one without tickets.
        if (error)
            *error = QStringLiteral("\"%1\" cannot be read: %2").arg(name, device.errorString());
        return {};
    }
    TicketFile file = ReadTickets(game, device, everyRejection);
    if (error)
        *error = file.Fatal.isEmpty() ? QString()
                                      : QStringLiteral("\"%1\" was not read: %2").arg(name, file.Fatal);
    return file;
}

bool WriteTickets(const GameDefinition& game, const QList<Ticket>& tickets, QIODevice& device) {
    for (const Ticket& ticket : tickets) {
        // Encoded first, because write() returns bytes and a QString's length counts UTF-16 units.
        const QByteArray line = TicketFileLine(game, ticket).toUtf8() + '\n';
        if (device.write(line) != line.size())
            return false;
    }
    return true;
}

bool WriteTicketsFile(const GameDefinition& game, const QList<Ticket>& tickets, const QString& path,
                      QString* error) {
    // Written to a temporary file and renamed over the old one, so a failure leaves it whole.
    QSaveFile file(path);
    // commit() is reached only when every line was taken; a QSaveFile destroyed without it
    // discards its temporary file.
    const bool written =
        file.open(QIODevice::WriteOnly) && WriteTickets(game, tickets, file) && file.commit();
    if (error)
        *error = written ? QString()
                         : QStringLiteral("\"%1\" cannot be written: %2")
                               .arg(QFileInfo(path).fileName(), file.errorString());
    return written;
}

QString DefaultTicketsPath(const GameDefinition& game, const QDir& dataDir) {
    // completeBaseName() drops the last suffix alone: "a.b.csv" gives "a.b tickets.csv".
    return PathIgnoringCase(dataDir,
                            QFileInfo(game.DatabaseFile).completeBaseName() + QStringLiteral(" tickets.csv"));
}

QString RejectedTicketText(const RejectedTicketLine& rejected) {
    // Reason and text go in through one arg() call, which fills both places at once, so a "%3"
    // inside the reason is not taken for a placeholder.
    return QStringLiteral("Line %1: %2 (%3)")
        .arg(rejected.Line)
        .arg(Printable(rejected.Reason), Printable(rejected.Text));
}

QString TicketReadReport(const TicketFile& file, const QString& source) {
    if (!file.Fatal.isEmpty())
        return QStringLiteral("Nothing was read from %1: %2").arg(Printable(source), file.Fatal);
    const qsizetype read = file.Tickets.size();
    QStringList lines{
        QStringLiteral("%1 %2 read from %3.")
            .arg(read)
            .arg(read == 1 ? QStringLiteral("ticket") : QStringLiteral("tickets"), Printable(source))};
    if (file.Truncated)
        lines << QStringLiteral("Only the first %1 tickets were read.").arg(MaxTickets);
    if (file.RejectedCount > 0) {
        lines << (file.RejectedCount == 1
                      ? QStringLiteral("1 line was not used:")
                      : QStringLiteral("%1 lines were not used:").arg(file.RejectedCount));
        // Of 1500 rejected lines, 20 are listed and the closing line says 1480 more, counted from
        // RejectedCount because the list holds 1000 at most.
        for (qsizetype i = 0; i < file.Rejected.size() && i < MaxListedRejections; ++i)
            lines << RejectedTicketText(file.Rejected[i]);
        if (file.RejectedCount > MaxListedRejections)
            lines << QStringLiteral("... and %1 more.").arg(file.RejectedCount - MaxListedRejections);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace numora
