#include "store/historyio/historyimport.h"

#include "core/dates.h"
#include "core/drawingcheck.h"
#include "store/historyio/csvreader.h"
#include "store/historyio/historyrows.h"

#include <QHash>

namespace numora {

void HistoryFile::Reject(int line, const QString& text, const QString& reason) {
    ++RejectedCount;
    if (Rejected.size() < ListedRejections)
        Rejected.append({line, text.left(ListedTextLength), reason});
}

qint64 DrawingSlot(const GameDefinition& game, const Drawing& drawing) {
    qint64 instance = 0;
    if (game.IsDigitGame()) {
        instance = 2;
        for (int i = 0; i < game.Instances.size(); ++i)
            if (game.Instances.at(i).compare(drawing.Instance, Qt::CaseInsensitive) == 0)
                instance = i;
    }
    return drawing.GameDate.toJulianDay() * 4 + instance;
}

namespace {
QString NumbersText(const GameDefinition& game, const Drawing& drawing) {
    if (game.IsDigitGame())
        return drawing.StrNum;
    QStringList numbers;
    for (int i = 0; i < game.BallCount; ++i)
        numbers << (drawing.Ball[i] ? QString::number(*drawing.Ball[i]) : QStringLiteral("?"));
    QString text = numbers.join(QLatin1Char('-'));
    if (game.HasBonusBall())
        text += QStringLiteral(" PB-") +
                (drawing.PowerBall ? QString::number(*drawing.PowerBall) : QStringLiteral("?"));
    return text;
}
} // namespace

QString DrawingName(const GameDefinition& game, const Drawing& drawing) {
    return game.IsDigitGame()
               ? QStringLiteral("the %1 drawing of %2 (%3)")
                     .arg(drawing.Instance, DateText(drawing.GameDate), NumbersText(game, drawing))
               : QStringLiteral("the drawing of %1 (%2)")
                     .arg(DateText(drawing.GameDate), NumbersText(game, drawing));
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

    QHash<qint64, qsizetype> taken;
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
            if (const auto problem = CheckDrawing(game, drawing, today)) {
                file.Reject(number, line, DrawingProblemText(game, drawing, *problem));
                continue;
            }
            const qint64 slot = DrawingSlot(game, drawing);
            if (const auto it = taken.constFind(slot); it != taken.cend()) {
                const SourceDrawing& earlier = file.Drawings.at(*it);
                if (SameNumbers(game, earlier.Value, drawing))
                    ++file.Repeated;
                else
                    file.Reject(number, line,
                                QStringLiteral("line %1 gives %2")
                                    .arg(earlier.Line)
                                    .arg(DrawingName(game, earlier.Value)));
                continue;
            }
            taken.insert(slot, file.Drawings.size());
            file.Drawings.append({number, line.left(HistoryFile::ListedTextLength), drawing});
        }
    }
    return file;
}

} // namespace numora
