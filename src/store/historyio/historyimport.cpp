/*
 * Reads one history file for one game and sorts the drawings it finds into kept, repeated,
 * conflicting, other-period or rejected ones. ReadHistoryFile has OpenRows tell the layout, has a
 * RowReader made to match it, and then lets TakeRows pull rows from the source, turn them into
 * outcomes and hand those to FileReading, which owns the result being built. The layout has to
 * come first, because it decides how lines are split and which reader is made. Reasons to refuse
 * the file travel back as text, and Refused turns them into a result that holds no drawings.
 */
#include "store/historyio/historyimport.h"

#include "core/dates.h"
#include "core/drawingcheck.h"
#include "store/historyio/counttext.h"
#include "store/historyio/filechecks.h"
#include "store/historyio/historyrows.h"
#include "store/historyio/rowsources.h"

#include <QHash>
#include <QLocale>

#include <array>
#include <memory>

namespace numora {

qint64 HistoryFile::OtherPeriodCount() const {
    qint64 count = 0;
    for (const PeriodCount& period : OtherPeriods)
        count += period.Count;
    return count;
}

// The day number times eight leaves eight places a date. 8/20/2003 is Julian day 2452872, so its
// first drawing gets 19622976, its second 19622977, and the next day starts at 19622984. A ball
// game stays at place 0, which makes two drawings of one date share a slot. Place 7 keeps an
// unknown name from sharing a slot with a known one, as long as a game has no more than seven
// instances.
qint64 DrawingSlot(const GameDefinition& game, const Drawing& drawing) {
    // Up to four drawings a day, and a place after them for a name the game does not know.
    qint64 instance = 0;
    if (game.IsDigitGame()) {
        instance = 7;
        for (int i = 0; i < game.Instances.size(); ++i)
            if (game.Instances.at(i).compare(drawing.Instance, Qt::CaseInsensitive) == 0)
                instance = i;
    }
    return drawing.GameDate.toJulianDay() * 8 + instance;
}

namespace {
// Also used for drawings that lack a number: the missing one shows as "?", as in "5-12-?-34-45
// PB-6", so the others keep their places.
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

namespace {

// Builds the HistoryFile and holds what is needed only while reading: the slots taken, the counts
// by period and the evidence on the file's shape. It keeps references to the game and the sink, so
// both must outlive it.
class FileReading {
public:
    FileReading(const GameDefinition& game, const QDate& today, const RejectionSink& sink)
        : game_(game), today_(today), sink_(sink), rules_(game) {}

    HistoryFile file;

    void List(int line, const QString& text, const QString& reason) {
        const RejectedRow row{line, text.left(HistoryFile::ListedTextLength), reason};
        ++file.ListedLines;
        if (file.Rejected.size() < HistoryFile::ListedRejections)
            file.Rejected.append(row);
        if (sink_)
            sink_(row);
    }

    void NoteDate(const QDate& date) {
        if (!date.isValid())
            return;
        if (!file.First.isValid() || date < file.First)
            file.First = date;
        if (!file.Last.isValid() || date > file.Last)
            file.Last = date;
    }

    // Sorts the drawings of one row: kept, repeated, in conflict, of another period or rejected.
    void Take(const SourceRow& row, const RowOutcome& outcome) {
        QStringList reasons = outcome.Reasons;
        // Starts with what the reader could not read. Each drawing below then ends in exactly one
        // count, which keeps the sum promised for HistoryFile: a line with one unreadable and one
        // good drawing adds 2 to Found, 1 to the rejected and 1 to the kept.
        qint64 rejected = outcome.Unreadable;
        qint64 taken = 0;
        const bool several = outcome.Drawings.size() + outcome.Unreadable > 1;
        file.Found += outcome.Drawings.size() + outcome.Unreadable;
        for (const Drawing& drawing : outcome.Drawings) {
            // Noted before any judging, so the date of a drawing rejected further down also widens
            // the span from First to Last.
            NoteDate(drawing.GameDate);
            const QString label =
                game_.IsDigitGame() && several
                    ? QStringLiteral("the %1 drawing: ").arg(DrawingNameOf(drawing.Instance))
                    : QString();
            const GamePeriod* period = game_.Periods.PeriodOf(drawing.GameDate);
            // A date after today skips the sorting by period and goes straight to the rules, which
            // are given today's date to judge it by. A game without known periods skips it too.
            if (drawing.GameDate <= today_ && !game_.Periods.IsEmpty()) {
                if (!period) {
                    reasons << label + QStringLiteral("%1 held no drawing on %2")
                                           .arg(game_.Periods.GameName, DateText(drawing.GameDate));
                    ++rejected;
                    continue;
                }
                if (!game_.Periods.Keeps(*period)) {
                    ++otherPeriods_[period->Name];
                    // Taken here means not rejected: drawings of other periods, repeats and
                    // conflicts count as well, and the note added to the reason below rests on
                    // this.
                    ++taken;
                    continue;
                }
            }
            const std::optional<DrawingProblem> problem = rules_.Check(period, drawing, today_);
            // Added before the problem is acted on, because rejected drawings are evidence too:
            // numbers out of range are what can show the file to be another game's. Dates after
            // today are left out of that evidence.
            if (drawing.GameDate <= today_)
                shape_.Add(game_, drawing, problem);
            if (problem) {
                reasons << label + DrawingProblemText(rules_.RulesOf(period), drawing, *problem);
                ++rejected;
                continue;
            }
            ++taken;
            const qint64 slot = DrawingSlot(game_, drawing);
            // The first line to fill a slot wins. A later one is compared with it and counted, but
            // does not replace it.
            if (const auto it = slots_.constFind(slot); it != slots_.cend()) {
                const SourceDrawing& earlier = file.Drawings.at(*it);
                if (SameNumbers(game_, earlier.Value, drawing)) {
                    ++file.Repeated;
                } else {
                    ++file.Conflicting;
                    List(row.Line, row.Text,
                         QStringLiteral("in conflict: line %1 gives %2")
                             .arg(earlier.Line)
                             .arg(DrawingName(game_, earlier.Value)));
                }
                continue;
            }
            // The slot keeps an index, not a pointer, since the list may move its items as it
            // grows. The insert must come before the append, while size() is still the index the
            // new drawing will get.
            slots_.insert(slot, file.Drawings.size());
            file.Drawings.append({row.Line, row.Text.left(HistoryFile::ListedTextLength), drawing});
        }
        // One entry for the whole line, however many of its drawings failed, with their reasons
        // joined by semicolons.
        if (rejected > 0) {
            file.RejectedCount += rejected;
            QString reason = reasons.join(QStringLiteral("; "));
            if (taken > 0)
                reason += QStringLiteral(" (the other drawing of this line was read)");
            List(row.Line, row.Text, reason);
        }
    }

    // The counts by period, in the order of the game's periods.
    void Finish() {
        // Walks the known periods because the hash that holds the counts has no order of its own.
        // It has to run once, after the last row, or periods would be appended twice.
        for (const GamePeriod& period : game_.Periods.Known)
            if (const qint64 count = otherPeriods_.value(period.Name); count > 0)
                file.OtherPeriods.append({period.Name, period.SpanText(), count, period.KeptBy});
    }

    const FileShape& Shape() const { return shape_; }

private:
    const GameDefinition& game_;
    QDate today_;
    const RejectionSink& sink_;
    PeriodRules rules_;
    QHash<qint64, qsizetype> slots_;
    QHash<QString, qint64> otherPeriods_;
    FileShape shape_;
};

// Builds a fresh result instead of clearing the old one, so counts and drawings gathered before
// the refusal cannot leak into it. The format survives for the report.
HistoryFile Refused(HistoryFile file, const QString& fatal) {
    HistoryFile refused;
    refused.Format = file.Format;
    refused.Fatal = fatal;
    return refused;
}

// Why a ball game's file that gives a drawing at Midday and one in the Evening of each day is
// another game's, told from its drawings ("it holds 5-number drawings of 1–39, two a day
// (Midday and Evening)").
QString TwiceDailyText(const GameDefinition& game, const QStringList& header, RowSource& source) {
    // Starts at column 1, since column 0 holds the date. Sum and bonus columns are left out
    // because their single values would spoil the count of numbers in a drawing.
    QList<int> columns;
    for (int i = 1; i < header.size(); ++i) {
        const QString& name = header.at(i);
        if ((name.contains(QLatin1String("Midday"), Qt::CaseInsensitive) ||
             name.contains(QLatin1String("Evening"), Qt::CaseInsensitive)) &&
            !name.contains(QLatin1String("Sum"), Qt::CaseInsensitive) && !IsBonusName(name))
            columns << i;
    }
    qsizetype count = -1;
    int lowest = 0;
    int highest = 0;
    SourceRow row;
    while (source.Next(row)) {
        for (const int column : std::as_const(columns)) {
            const QStringList numbers = SplitNumbers(row.Fields.value(column));
            if (numbers.isEmpty())
                continue;
            // Once set to 0 the count stays there, since a field with numbers in it can neither
            // match 0 nor take the branch for a negative count.
            if (count >= 0 && numbers.size() != count)
                count = 0; // drawings of more than one shape: say no more than the header does
            else if (count < 0)
                count = numbers.size();
            for (const QString& text : numbers) {
                const int value = text.toInt();
                // A lowest of 0 stands for none seen yet; without that test the minimum would stay
                // at 0 for good.
                lowest = lowest == 0 ? value : std::min(lowest, value);
                highest = std::max(highest, value);
            }
        }
    }
    // Ranges are told only for fields of one steady size above 1. A count of 1 is what plain daily
    // numbers give, 0 marks mixed sizes and -1 means that no numbers were found.
    if (count <= 1 || highest < 1)
        return QStringLiteral("it holds daily-numbers drawings, but %1 draws %2 numbers%3")
            .arg(game.GameName)
            .arg(game.BallCount)
            .arg(game.HasBonusBall() ? QStringLiteral(" and a PowerBall") : QString());
    return QStringLiteral(
               "it holds %1-number drawings of %2–%3, two a day (Midday and Evening); this program "
               "keeps %4 of %5–%6")
        .arg(count)
        .arg(lowest)
        .arg(highest)
        .arg(game.GameName)
        .arg(game.NumberMin)
        .arg(game.NumberMax);
}

// The rows of a file once its layout is told, with the row that told it; the reason instead when
// the file has no layout this program reads.
struct OpenedFile {
    // Null exactly when the file is refused; ReadHistoryFile tests this and not the Refusal text.
    std::unique_ptr<RowSource> Source;
    SourceRow Header;
    QString Refusal;
};

OpenedFile OpenPage(QIODevice& device, HistoryFile& file) {
    OpenedFile opened;
    auto html = std::make_unique<HtmlRows>(device);
    if (!html->FindTable(opened.Header)) {
        opened.Refusal =
            html->Refusal().isEmpty()
                ? QStringLiteral(
                      "the page holds no table with a \"Draw Date\" and a \"Winning Numbers\" column")
                : html->Refusal();
        return opened;
    }
    file.Format = HistoryFormat::ResultsPage;
    // The reader that found the header goes on as the source, so the rows follow from where the
    // search stopped.
    opened.Source = std::move(html);
    return opened;
}

// A text file's layout, told from its first line: a header of named columns, the results text's
// words, or drawings from the first line on.
OpenedFile OpenText(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& device,
                    HistoryFile& file) {
    OpenedFile opened;
    SourceRow& header = opened.Header;
    auto text = std::make_unique<TextRows>(device);
    if (!text->First(header)) {
        opened.Refusal = text->Refusal().isEmpty() ? QStringLiteral("the file is empty") : text->Refusal();
        return opened;
    }
    if (!header.TooLong) {
        // The line was split before its tabs were noticed, so the header has to be split again
        // here, while SetSplit changes how the later lines are read.
        if (header.Text.contains(QLatin1Char('\t'))) {
            text->SetSplit(Split::Tabs);
            header.Fields = SplitLine(header.Text, Split::Tabs);
        }
        file.Format = DetectFormat(header.Fields, header.Text.contains(QLatin1Char('"')));
        if (!file.Format) {
            if (const auto words = ResultsTextHeader(header.Text)) {
                file.Format = HistoryFormat::ResultsText;
                header.Fields = *words;
                text->SetSplit(Split::Blanks);
            } else if (LooksHeaderless(game, header.Text)) {
                // The first line is itself a drawing here, so ReadAgain puts it back to be read as
                // data. The line stays whole because HeaderlessReader finds the date and the
                // separators itself.
                file.Format = HistoryFormat::Headerless;
                text->SetSplit(Split::WholeLine);
                text->ReadAgain(header);
            } else if (LooksLikeDateParts(game, header.Text)) {
                file.Format = HistoryFormat::DateParts;
                text->ReadAgain(header);
                // An empty header tells MakeRowReader to go by fixed positions; left filled, the
                // first drawing's cells would be searched for column names.
                header.Fields.clear();
            }
        }
    }
    if (!file.Format) {
        if (!text->Refusal().isEmpty()) {
            opened.Refusal = text->Refusal();
            return opened;
        }
        QStringList known;
        for (const QString& layout : KnownLayouts(game, files))
            known << QStringLiteral("  ") + layout;
        opened.Refusal = QStringLiteral("its first line names no layout this program knows. It reads:\n") +
                         known.join(QLatin1Char('\n'));
        return opened;
    }
    opened.Source = std::move(text);
    return opened;
}

OpenedFile OpenRows(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& device,
                    const QString& fileName, HistoryFile& file) {
    // Peeking leaves the bytes in the device, so whichever reader is chosen still starts at the
    // beginning.
    if (LooksLikeHtml(device.peek(4096)) || NamedLikeHtml(fileName))
        return OpenPage(device, file);
    return OpenText(game, files, device, file);
}

// Reads every data row into `reading`; the reason when the file cannot be read to its end or its
// rows show it to be another game's.
QString TakeRows(const GameDefinition& game, FileReading& reading, RowSource& source, RowReader& rows) {
    HistoryFile& file = reading.file;
    // Rows whose very shape is another game's (another count of numbers, another game's name): a
    // few are faults of the file, most of them make it another game's.
    qint64 dataRows = 0;
    qint64 otherGameRows = 0;
    QString firstOtherGame;
    SourceRow row;
    while (source.Next(row)) {
        if (row.TooLong) {
            // Counted as one drawing found and one rejected, to keep the sums even. It also counts
            // as a data row, though not as a sign of another game.
            ++dataRows;
            ++file.Found;
            ++file.RejectedCount;
            reading.List(row.Line, row.Text, QStringLiteral("the line is too long"));
            continue;
        }
        if (IsEmptyRow(row.Text) || (*file.Format == HistoryFormat::ResultsPage &&
                                     std::all_of(row.Fields.cbegin(), row.Fields.cend(),
                                                 [](const QString& cell) { return cell.isEmpty(); })))
            continue;
        const RowOutcome outcome = rows.Read(row.Fields);
        ++dataRows;
        if (outcome.OtherGame && otherGameRows++ == 0)
            firstOtherGame = QStringLiteral("line %1 has %2").arg(row.Line).arg(outcome.Reasons.value(0));
        reading.Take(row, outcome);
    }
    // A source that stopped early is reported first, since the shares below would be drawn from
    // part of the file.
    if (!source.Refusal().isEmpty())
        return source.Refusal();
    // More than half is needed: 3 rows of 5 refuse the file, 2 of 4 do not. A file with a header
    // and no rows gives 0 > 0 and passes.
    if (otherGameRows * 2 > dataRows)
        return QStringLiteral("this is not a history of %1: %2").arg(game.GameName, firstOtherGame);
    if (reading.Shape().IsOtherGame())
        return QStringLiteral("this is not a history of %1: %2")
            .arg(game.GameName, reading.Shape().Describe(game));
    return {};
}

} // namespace

HistoryFile ReadHistoryFile(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& device,
                            const QDate& today, const RejectionSink& everyRejection,
                            const QString& fileName) {
    FileReading reading(game, today, everyRejection);
    HistoryFile& file = reading.file;
    if (device.peek(4096).trimmed().isEmpty() && device.atEnd())
        return Refused(std::move(file), QStringLiteral("the file is empty"));

    OpenedFile opened = OpenRows(game, files, device, fileName, file);
    if (!opened.Source)
        return Refused(std::move(file), opened.Refusal);
    RowSource& source = *opened.Source;
    // Caught before MakeRowReader, which would refuse the pair as well but without looking at the
    // rows. TwiceDailyText reads the source to its end, which does no harm because the file is
    // refused either way.
    if (*file.Format == HistoryFormat::DailyNumbers && game.IsBallGame()) {
        const QString what = TwiceDailyText(game, opened.Header.Fields, source);
        return Refused(std::move(file),
                       source.Refusal().isEmpty()
                           ? QStringLiteral("this is not a history of %1: %2").arg(game.GameName, what)
                           : source.Refusal());
    }
    QString fatal;
    const std::unique_ptr<RowReader> rows =
        MakeRowReader(*file.Format, game, files, opened.Header.Fields, fatal);
    if (!rows)
        return Refused(std::move(file),
                       QStringLiteral("this is not a history of %1: %2").arg(game.GameName, fatal));
    if (const QString refusal = TakeRows(game, reading, source, *rows); !refusal.isEmpty())
        return Refused(std::move(file), refusal);
    reading.Finish();
    // The name is a reference to a member of `reading`, so without the move the whole result would
    // be copied.
    return std::move(file);
}

} // namespace numora
