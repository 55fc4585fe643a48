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

TicketFile ReadTickets(const GameDefinition& game, QIODevice& device) {
    TicketFile file;
    TextLineReader reader(device);
    QString line;
    bool tooLong = false;
    bool firstText = true;
    while (reader.Next(line, tooLong)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const bool first = firstText;
        firstText = false;
        if (first && HasLetter(trimmed)) {
            file.HeaderSkipped = true;
            continue;
        }
        if (file.Tickets.size() >= MaxTickets) {
            file.Truncated = true;
            break;
        }
        if (tooLong) {
            file.Rejected.append(
                {reader.LineNumber(), trimmed.left(40), QStringLiteral("the line is too long")});
            continue;
        }
        std::variant<Ticket, QString> parsed = ParseTicketLine(game, trimmed);
        if (const QString* reason = std::get_if<QString>(&parsed))
            file.Rejected.append({reader.LineNumber(), trimmed.left(40), *reason});
        else
            file.Tickets.append(std::get<Ticket>(std::move(parsed)));
    }
    return file;
}

TicketFile ReadTicketsFile(const GameDefinition& game, const QString& path, QString* error) {
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("\"%1\" cannot be read: %2")
                         .arg(QFileInfo(path).fileName(), device.errorString());
        return {};
    }
    if (error)
        error->clear();
    return ReadTickets(game, device);
}

bool WriteTickets(const GameDefinition& game, const QList<Ticket>& tickets, QIODevice& device) {
    for (const Ticket& ticket : tickets) {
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
    const bool written =
        file.open(QIODevice::WriteOnly) && WriteTickets(game, tickets, file) && file.commit();
    if (error)
        *error = written ? QString()
                         : QStringLiteral("\"%1\" cannot be written: %2")
                               .arg(QFileInfo(path).fileName(), file.errorString());
    return written;
}

QString DefaultTicketsPath(const GameDefinition& game, const QDir& dataDir) {
    return PathIgnoringCase(dataDir,
                            QFileInfo(game.DatabaseFile).completeBaseName() + QStringLiteral(" tickets.csv"));
}

QString RejectedTicketText(const RejectedTicketLine& rejected) {
    return QStringLiteral("Line %1: %2 (%3)").arg(rejected.Line).arg(rejected.Reason, rejected.Text);
}

QString TicketReadReport(const TicketFile& file, const QString& source) {
    const qsizetype read = file.Tickets.size();
    QStringList lines{QStringLiteral("%1 %2 read from %3.")
                          .arg(read)
                          .arg(read == 1 ? QStringLiteral("ticket") : QStringLiteral("tickets"), source)};
    if (file.Truncated)
        lines << QStringLiteral("Only the first %1 tickets were read.").arg(MaxTickets);
    if (!file.Rejected.isEmpty()) {
        lines << (file.Rejected.size() == 1
                      ? QStringLiteral("1 line was not used:")
                      : QStringLiteral("%1 lines were not used:").arg(file.Rejected.size()));
        for (qsizetype i = 0; i < file.Rejected.size() && i < MaxListedRejections; ++i)
            lines << RejectedTicketText(file.Rejected[i]);
        if (file.Rejected.size() > MaxListedRejections)
            lines << QStringLiteral("... and %1 more.").arg(file.Rejected.size() - MaxListedRejections);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace numora
