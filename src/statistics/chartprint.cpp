/*
 * Lays a chart page out as pages of text placed by character column. Column widths are measured
 * over the whole table first, so the columns line up from page to page. The wrapped findings go on
 * the first page, and the table rows then fill it and start further pages at the line limit.
 */
#include "statistics/chartprint.h"

#include <algorithm>

namespace numora {

namespace {
// Only the findings are wrapped to this width; table rows are not.
constexpr int LineWidth = 78;
// Lines a page holds in the printer's 10-point fixed-pitch font, with room to spare.
constexpr int LinesPerPage = 56;
constexpr int ColumnGap = 2;

PrintLine Line(const QString& text, int column = 0) {
    return text.isEmpty() ? PrintLine{} : PrintLine{{column, text}};
}
} // namespace

// A word longer than `width` is not cut but gets a line of its own. Text without words gives no
// lines.
QStringList WrappedLines(const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

PrintDocument ChartPrintDocument(const ChartPage& page, const QString& programTitle,
                                 const QString& rangeSummary) {
    PrintDocument document;
    document.Title = page.Title;
    const ChartTable& table = page.Table;

    QList<int> widths;
    for (qsizetype c = 0; c < table.Headers.size(); ++c) {
        int width = static_cast<int>(table.Headers[c].size());
        for (const QList<TableCell>& row : table.Rows)
            width = std::max(width, c < row.size() ? static_cast<int>(row[c].Text.size()) : 0);
        widths << width;
    }
    // Widths 5 and 3 put the first three cells at columns 0, 7 and 12. Cells beyond the last
    // heading are dropped.
    const auto cells = [&](const QStringList& texts) {
        PrintLine line;
        int column = 0;
        for (qsizetype c = 0; c < texts.size() && c < widths.size(); ++c) {
            line.append({column, texts[c]});
            column += widths[c] + ColumnGap;
        }
        return line;
    };

    PrintPage first;
    first << Line(programTitle + QStringLiteral(": ") + page.Title) << Line(rangeSummary) << PrintLine{};
    for (const QString& sentence : page.Sentences) {
        for (const QString& line : WrappedLines(sentence, LineWidth))
            first << Line(line);
    }
    first << PrintLine{};

    PrintPage current = first;
    current << cells(table.Headers);
    for (const QList<TableCell>& row : table.Rows) {
        // Tested before a row is added, so a new page starts only when a row follows its headings.
        if (current.size() >= LinesPerPage) {
            document.Pages << current;
            current = {cells(table.Headers)};
        }
        QStringList texts;
        for (const TableCell& cell : row)
            texts << cell.Text;
        current << cells(texts);
    }
    document.Pages << current;
    return document;
}

} // namespace numora
