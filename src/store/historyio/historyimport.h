#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/historyio/historyformats.h"

#include <QDate>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace numora {

// A drawing read from a file, with the line it came from (its text cut as a rejected line's is).
struct SourceDrawing {
    int Line = 0;
    QString Text;
    Drawing Value;
};

// A line that is not imported, or not all of it: its number (1-based, counting every line of the
// file, or the line of the page a table row starts on), its text and why, every reason of the line
// in one.
struct RejectedRow {
    int Line = 0;
    QString Text;
    QString Reason;

    bool operator==(const RejectedRow&) const = default;
};

// The drawings a file holds of one period of the game that the program does not keep.
struct PeriodCount {
    QString Name; // "5 of 55 + 42"
    QString Span; // "9/1/2005 to 1/6/2009"
    qint64 Count = 0;
    QString KeptBy; // the program that keeps them, if any

    bool operator==(const PeriodCount&) const = default;
};

// Every line the import does not take whole, as it is found; the command line writes them all
// down, however many there are, while the report keeps only the first of them.
using RejectionSink = std::function<void(const RejectedRow&)>;

// What a history file holds for one game, every drawing judged by the game's rules. Its counts add
// up: Found = Drawings + Repeated + Conflicting + the other periods' + RejectedCount.
struct HistoryFile {
    // How many rejected lines are kept with their text; the rest are only counted, so a file of a
    // million bad lines still makes a report of bounded size.
    static constexpr int ListedRejections = 1000;
    // How much of a rejected line's text is kept.
    static constexpr int ListedTextLength = 200;

    std::optional<HistoryFormat> Format;
    QList<SourceDrawing> Drawings;   // passed every rule, of a kept period, in file order, each date
                                     // (and drawing) once
    qint64 Found = 0;                // every drawing the file holds, readable or not
    qint64 Repeated = 0;             // drawings an earlier line gave already, with the same numbers
    qint64 Conflicting = 0;          // drawings an earlier line gave with other numbers
    QList<PeriodCount> OtherPeriods; // drawings of periods the program does not keep, oldest first
    qint64 RejectedCount = 0;        // drawings rejected
    QList<RejectedRow> Rejected;     // the first ListedRejections lines rejected or in conflict
    qint64 ListedLines = 0;          // all the lines that were rejected or in conflict
    QDate First;                     // the first and last date of a drawing the file holds
    QDate Last;
    // Why nothing of the file can be imported (not a history file, another game's file); empty
    // when the lines were read.
    QString Fatal;

    qint64 OtherPeriodCount() const;
};

// One drawing of a date: the day, and in the digit games which of the two daily drawings.
qint64 DrawingSlot(const GameDefinition& game, const Drawing& drawing);

// "the drawing of 8/20/2003 (5-12-23-34-45 PB-6)", "the Evening drawing of 8/20/2003 (0073)".
QString DrawingName(const GameDefinition& game, const Drawing& drawing);

// Reads a history file in bounded memory: its layout from the first line (or the page's table),
// then each row, each drawing checked with the rules of the entry dialog against `today` and the
// ranges and drawing days of its period. Blank lines and lines of only commas are skipped and not
// counted. A drawing that an earlier line
// gave already is counted as repeated when its numbers are the same and as a conflict when they
// differ, so the drawings kept never outnumber the dates up to today. A drawing of a period the
// program does not keep is counted by its period and left out. The whole file is refused when most
// of its rows have the shape of another game (another count of numbers, another game's name) or
// when most of its numbers or days show that it is another game's history; otherwise its good
// rows are read and the others rejected. `everyRejection` hears of each line the import does not
// take whole, even when the file is refused in the end. A `fileName` ending in .htm or .html is
// read as a page whatever its first bytes. A file that passes a bound of InputLimits (endless,
// binary, a line without end) is refused with the bound it passed.
HistoryFile ReadHistoryFile(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& device,
                            const QDate& today, const RejectionSink& everyRejection = {},
                            const QString& fileName = {});

} // namespace numora
