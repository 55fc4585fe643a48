#include "store/historyio/historyimport.h"

#include "core/dates.h"
#include "core/drawingcheck.h"
#include "store/historyio/counttext.h"
#include "store/historyio/historyrows.h"
#include "store/historyio/htmltables.h"
#include "store/historyio/textlines.h"

#include <QHash>
#include <QLocale>

#include <array>
#include <map>
#include <memory>

namespace numora {

qint64 HistoryFile::OtherPeriodCount() const {
    qint64 count = 0;
    for (const PeriodCount& period : OtherPeriods)
        count += period.Count;
    return count;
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

namespace {

// One row of the file, however it was laid out.
struct SourceRow {
    int Line = 0;
    QStringList Fields;
    QString Text;
    bool TooLong = false;
};

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual bool Next(SourceRow& row) = 0;
};

enum class Split { Commas, Tabs, Blanks, WholeLine };

QStringList SplitLine(const QString& line, Split split) {
    switch (split) {
    case Split::Commas:
        return SplitCsvLine(line);
    case Split::Tabs:
        return line.split(QLatin1Char('\t'));
    case Split::Blanks:
        return SplitOnBlanks(line);
    case Split::WholeLine:
        break;
    }
    return {line};
}

class TextRows : public RowSource {
public:
    explicit TextRows(QIODevice& device) : lines_(device) {}

    // The first line that holds anything; false when there is none.
    bool First(SourceRow& row) {
        while (Next(row))
            if (row.TooLong || !row.Text.trimmed().isEmpty())
                return true;
        return false;
    }
    void SetSplit(Split split) { split_ = split; }
    // The row First gave is read again as data.
    void ReadAgain(const SourceRow& row) { again_ = row; }

    bool Next(SourceRow& row) override {
        if (again_) {
            row = *again_;
            row.Fields = SplitLine(row.Text, split_);
            again_.reset();
            return true;
        }
        if (!lines_.Next(row.Text, row.TooLong))
            return false;
        row.Line = lines_.LineNumber();
        row.Fields = SplitLine(row.Text, split_);
        return true;
    }

private:
    TextLineReader lines_;
    Split split_ = Split::Commas;
    std::optional<SourceRow> again_;
};

class HtmlRows : public RowSource {
public:
    explicit HtmlRows(QIODevice& device) : rows_(device) {}

    // The header row of the first table with a Draw Date and a Winning Numbers column; false when
    // the page has none. Only the rows of that table are read after it.
    bool FindTable(SourceRow& header) {
        HtmlRow row;
        while (rows_.Next(row)) {
            if (DetectFormat(row.Cells, false) == HistoryFormat::WinningNumbers) {
                table_ = row.Table;
                header = ToSource(row);
                return true;
            }
        }
        return false;
    }

    bool Next(SourceRow& row) override {
        HtmlRow html;
        while (rows_.Next(html)) {
            if (html.Table == table_) {
                row = ToSource(html);
                return true;
            }
        }
        return false;
    }

private:
    static SourceRow ToSource(const HtmlRow& row) {
        return SourceRow{row.Line, row.Cells, row.Cells.join(QStringLiteral(" | ")), row.TooLong};
    }

    HtmlTableRows rows_;
    int table_ = 0;
};

bool Named(const QString& field, const char* name) {
    return field.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// "Draw Date   WB1 WB2 WB3 WB4 WB5 PB  PP": blank-separated, the date's name in two words.
std::optional<QStringList> ResultsTextHeader(const QString& line) {
    if (line.contains(QLatin1Char(',')) || line.contains(QLatin1Char('\t')))
        return std::nullopt;
    const QStringList words = SplitOnBlanks(line);
    if (words.size() < 3 || !Named(words.at(0), "Draw") || !Named(words.at(1), "Date"))
        return std::nullopt;
    QStringList header{QStringLiteral("Draw Date")};
    header << words.mid(2);
    if (DetectFormat(header, false) != HistoryFormat::BallColumns)
        return std::nullopt;
    return header;
}

QString PluralDayName(int weekday) {
    // Sunday = 1 ... Saturday = 7; Qt counts Monday = 1 ... Sunday = 7.
    return QLocale(QLocale::English).standaloneDayName(weekday == 1 ? 7 : weekday - 1) + QLatin1Char('s');
}

QString DaysText(const QList<int>& weekdays) {
    if (weekdays.isEmpty() || weekdays.size() == 7)
        return QStringLiteral("every day");
    QStringList names;
    for (int day : weekdays)
        names << PluralDayName(day);
    const QString last = names.takeLast();
    return QStringLiteral("on ") +
           (names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last);
}

// What the drawings of the file's own periods look like, to tell a file of another game from one
// with a few bad lines.
struct FileShape {
    qint64 Checked = 0;
    qint64 RangeFaults = 0;
    qint64 DayFaults = 0;
    int Lowest = 1000;
    int Highest = 0;
    int HighestBonus = 0;
    std::array<qint64, 8> Weekdays{};

    void Add(const GameDefinition& game, const Drawing& drawing,
             const std::optional<DrawingProblem>& problem) {
        ++Checked;
        for (int i = 0; i < game.BallCount; ++i) {
            Lowest = std::min(Lowest, drawing.Ball[i].value_or(Lowest));
            Highest = std::max(Highest, drawing.Ball[i].value_or(0));
        }
        HighestBonus = std::max(HighestBonus, drawing.PowerBall.value_or(0));
        ++Weekdays[std::size_t(WeekdayNumber(drawing.GameDate))];
        if (!problem)
            return;
        if (problem->Fault == DrawingFault::NotDrawingDay)
            ++DayFaults;
        else if (problem->Fault == DrawingFault::BallOutOfRange ||
                 problem->Fault == DrawingFault::BonusOutOfRange)
            ++RangeFaults;
    }

    // A few bad lines are typing errors; a quarter of the drawings out of range or on the wrong
    // days is another game's history.
    bool IsOtherGame() const {
        const qint64 faults = RangeFaults + DayFaults;
        return faults >= 3 && faults * 4 >= Checked;
    }

    QString Describe(const GameDefinition& game) const {
        QString holds = QStringLiteral("it holds %1-number drawings of %2–%3")
                            .arg(game.BallCount)
                            .arg(Lowest)
                            .arg(Highest);
        QString keeps = QStringLiteral("this program keeps %1 of %2–%3")
                            .arg(game.GameName)
                            .arg(game.NumberMin)
                            .arg(game.NumberMax);
        if (game.HasBonusBall()) {
            holds += QStringLiteral(" and a bonus ball of 1–%1").arg(HighestBonus);
            keeps += QStringLiteral(" and a PowerBall of 1–%1").arg(game.BonusMax);
        }
        if (DayFaults * 4 >= Checked) {
            QList<int> seen;
            for (int day = 1; day <= 7; ++day)
                if (Weekdays[std::size_t(day)] > 0)
                    seen << day;
            holds += QLatin1Char(' ') + DaysText(seen);
            keeps += QStringLiteral(" drawn ") + DaysText(game.DrawingWeekdays);
        }
        return holds + QStringLiteral("; ") + keeps;
    }
};

// The rules a drawing of a kept period must pass: the game's own, narrowed to the period's ranges
// and drawing days.
class PeriodRules {
public:
    explicit PeriodRules(const GameDefinition& game) : game_(game) {
        for (const GamePeriod& period : game.Periods.Known) {
            if (!game.Periods.Keeps(period))
                continue;
            GameDefinition narrowed = game;
            narrowed.NumberMin = qint16(std::max<int>(game.NumberMin, period.NumberMin));
            narrowed.NumberMax = qint16(std::min<int>(game.NumberMax, period.NumberMax));
            narrowed.BonusMax = qint16(std::min<int>(game.BonusMax, period.BonusMax));
            narrowed_.insert(period.Name, narrowed);
        }
    }

    const GameDefinition& RulesOf(const GamePeriod* period) const {
        if (!period)
            return game_;
        const auto it = narrowed_.constFind(period->Name);
        return it == narrowed_.cend() ? game_ : *it;
    }

    std::optional<DrawingProblem> Check(const GamePeriod* period, const Drawing& drawing,
                                        const QDate& today) const {
        if (drawing.GameDate > today)
            return DrawingProblem{DrawingFault::FutureDate};
        const bool drawingDay =
            period ? period->IsDrawingDay(drawing.GameDate) && game_.IsDrawingDay(drawing.GameDate)
                   : game_.IsDrawingDay(drawing.GameDate);
        if (!drawingDay)
            return DrawingProblem{DrawingFault::NotDrawingDay};
        return CheckDrawingNumbers(RulesOf(period), drawing);
    }

private:
    const GameDefinition& game_;
    QHash<QString, GameDefinition> narrowed_;
};

QString InstanceLabel(const QString& instance) {
    return instance.compare(QLatin1String("MidDay"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Mid-Day")
                                                                               : instance;
}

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

    // Sorts the drawings of one row; false when the row shows the whole file is another game's.
    void Take(const SourceRow& row, const RowOutcome& outcome) {
        QStringList reasons = outcome.Reasons;
        qint64 rejected = outcome.Unreadable;
        qint64 taken = 0;
        const bool several = outcome.Drawings.size() + outcome.Unreadable > 1;
        file.Found += outcome.Drawings.size() + outcome.Unreadable;
        for (const Drawing& drawing : outcome.Drawings) {
            NoteDate(drawing.GameDate);
            const QString label =
                game_.IsDigitGame() && several
                    ? QStringLiteral("the %1 drawing: ").arg(InstanceLabel(drawing.Instance))
                    : QString();
            const GamePeriod* period = game_.Periods.PeriodOf(drawing.GameDate);
            if (drawing.GameDate <= today_ && !game_.Periods.IsEmpty()) {
                if (!period) {
                    reasons << label + QStringLiteral("%1 held no drawing on %2")
                                           .arg(game_.Periods.GameName, DateText(drawing.GameDate));
                    ++rejected;
                    continue;
                }
                if (!game_.Periods.Keeps(*period)) {
                    ++otherPeriods_[period->Name];
                    ++taken;
                    continue;
                }
            }
            const std::optional<DrawingProblem> problem = rules_.Check(period, drawing, today_);
            if (drawing.GameDate <= today_)
                shape_.Add(game_, drawing, problem);
            if (problem) {
                reasons << label + DrawingProblemText(rules_.RulesOf(period), drawing, *problem);
                ++rejected;
                continue;
            }
            ++taken;
            const qint64 slot = DrawingSlot(game_, drawing);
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
            slots_.insert(slot, file.Drawings.size());
            file.Drawings.append({row.Line, row.Text.left(HistoryFile::ListedTextLength), drawing});
        }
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
        for (const GamePeriod& period : game_.Periods.Known)
            if (const qint64 count = otherPeriods_.value(period.Name); count > 0)
                file.OtherPeriods.append({period.Name, period.SpanText(), count});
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

HistoryFile Refused(HistoryFile file, const QString& fatal) {
    HistoryFile refused;
    refused.Format = file.Format;
    refused.Fatal = fatal;
    return refused;
}

} // namespace

HistoryFile ReadHistoryFile(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& device,
                            const QDate& today, const RejectionSink& everyRejection) {
    FileReading reading(game, today, everyRejection);
    HistoryFile& file = reading.file;
    const QByteArray start = device.peek(4096);
    if (start.trimmed().isEmpty() && device.atEnd())
        return Refused(std::move(file), QStringLiteral("the file is empty"));

    std::unique_ptr<RowSource> source;
    SourceRow header;
    if (LooksLikeHtml(start)) {
        auto html = std::make_unique<HtmlRows>(device);
        if (!html->FindTable(header))
            return Refused(
                std::move(file),
                QStringLiteral("the page holds no table with a \"Draw Date\" and a \"Winning Numbers\" "
                               "column"));
        file.Format = HistoryFormat::ResultsPage;
        source = std::move(html);
    } else {
        auto text = std::make_unique<TextRows>(device);
        if (!text->First(header))
            return Refused(std::move(file), QStringLiteral("the file is empty"));
        if (!header.TooLong) {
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
                    file.Format = HistoryFormat::Headerless;
                    text->SetSplit(Split::WholeLine);
                    text->ReadAgain(header);
                }
            }
        }
        if (!file.Format) {
            QStringList known;
            for (const QString& layout : KnownLayouts(game, files))
                known << QStringLiteral("  ") + layout;
            return Refused(std::move(file),
                           QStringLiteral("its first line names no layout this program knows. It reads:\n") +
                               known.join(QLatin1Char('\n')));
        }
        source = std::move(text);
    }

    QString fatal;
    const std::unique_ptr<RowReader> rows = MakeRowReader(*file.Format, game, files, header.Fields, fatal);
    if (!rows)
        return Refused(std::move(file),
                       QStringLiteral("this is not a history of %1: %2").arg(game.GameName, fatal));

    bool firstData = true;
    SourceRow row;
    while (source->Next(row)) {
        if (row.TooLong) {
            ++file.Found;
            ++file.RejectedCount;
            reading.List(row.Line, row.Text, QStringLiteral("the line is too long"));
            firstData = false;
            continue;
        }
        if (row.Text.trimmed().isEmpty() || (*file.Format == HistoryFormat::ResultsPage &&
                                             std::all_of(row.Fields.cbegin(), row.Fields.cend(),
                                                         [](const QString& cell) { return cell.isEmpty(); })))
            continue;
        const RowOutcome outcome = rows->Read(row.Fields);
        if (outcome.OtherGame && firstData)
            return Refused(std::move(file), QStringLiteral("this is not a history of %1: line %2 has %3")
                                                .arg(game.GameName)
                                                .arg(row.Line)
                                                .arg(outcome.Reasons.value(0)));
        firstData = false;
        reading.Take(row, outcome);
    }
    if (reading.Shape().IsOtherGame())
        return Refused(std::move(file), QStringLiteral("this is not a history of %1: %2")
                                            .arg(game.GameName, reading.Shape().Describe(game)));
    reading.Finish();
    return std::move(file);
}

} // namespace numora
