#include "store/historyio/historyimport.h"

#include "core/drawingcheck.h"
#include "store/historyio/csvreader.h"
#include "store/historyio/historyrows.h"

namespace numora {

void HistoryFile::Reject(int line, const QString& text, const QString& reason) {
    ++RejectedCount;
    if (Rejected.size() < ListedRejections)
        Rejected.append({line, text.left(ListedTextLength), reason});
}

HistoryFile ReadHistoryFile(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& device,
                            const QDate& today) {
    HistoryFile file;
    CsvLineReader reader(device);
    QString line;
    bool tooLong = false;
    if (!reader.Next(line, tooLong)) {
        file.Fatal = QStringLiteral("the file is empty");
        return file;
    }
    const QStringList header = SplitCsvLine(line);
    file.Format = tooLong ? std::nullopt : DetectFormat(header, line.contains(QLatin1Char('"')));
    if (!file.Format) {
        file.Fatal = QStringLiteral("its first line names no history format this program knows");
        return file;
    }
    QString fatal;
    const std::unique_ptr<RowReader> rows = MakeRowReader(*file.Format, game, files, header, fatal);
    if (!rows) {
        file.Fatal = QStringLiteral("this is not a history of %1: %2").arg(game.GameName, fatal);
        return file;
    }

    bool firstData = true;
    while (reader.Next(line, tooLong)) {
        const int number = reader.LineNumber();
        if (tooLong) {
            file.Reject(number, line, QStringLiteral("the line is too long"));
            firstData = false;
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        const RowOutcome outcome = rows->Read(SplitCsvLine(line));
        if (outcome.OtherGame && firstData) {
            file.Fatal = QStringLiteral("this is not a history of %1: line %2 has %3")
                             .arg(game.GameName)
                             .arg(number)
                             .arg(outcome.Reasons.value(0));
            file.Drawings.clear();
            file.Rejected.clear();
            file.RejectedCount = 0;
            return file;
        }
        firstData = false;
        for (const QString& reason : outcome.Reasons)
            file.Reject(number, line, reason);
        for (const Drawing& drawing : outcome.Drawings) {
            if (const auto problem = CheckDrawing(game, drawing, today))
                file.Reject(number, line, DrawingProblemText(game, drawing, *problem));
            else
                file.Drawings.append({number, drawing});
        }
    }
    return file;
}

} // namespace numora
