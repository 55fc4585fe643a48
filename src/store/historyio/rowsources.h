#pragma once

#include "store/historyio/historyformats.h"
#include "store/historyio/htmltables.h"
#include "store/historyio/textlines.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

namespace numora {

// Where the rows of a history file come from: the lines of a text file, or the rows of the
// drawings' table of an HTML page. Each row comes with its fields, its text for a report and the
// line it was found on.

// One row of the file, however it was laid out.
struct SourceRow {
    int Line = 0;
    QStringList Fields;
    QString Text;
    bool TooLong = false;
};

// The rows of one file, in order.
class RowSource {
public:
    virtual ~RowSource() = default;
    // The next row; false at the end, or when reading stopped at a limit.
    virtual bool Next(SourceRow& row) = 0;
    // Why reading stopped before the end of the file; empty when it did not.
    virtual QString Refusal() const = 0;
};

// How a text layout sets the fields of a line apart; the header-less layout takes the line whole.
enum class Split { Commas, Tabs, Blanks, WholeLine };

// The fields of a line, as the layout sets them apart.
QStringList SplitLine(const QString& line, Split split);

// The lines of a text file (UTF-8 or UTF-16, any line ends).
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
    QString Refusal() const override { return lines_.Refusal(); }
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

// The rows of the drawings' table of a saved results page.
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

    QString Refusal() const override { return rows_.Refusal(); }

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

// "Draw Date   WB1 WB2 WB3 WB4 WB5 PB  PP": the header of the multi-state game's results text,
// blank-separated, the date's name in two words; its columns with "Draw Date" as one, or none.
std::optional<QStringList> ResultsTextHeader(const QString& line);

} // namespace numora
