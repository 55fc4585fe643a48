#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/historyio/historyformats.h"

#include <QDate>
#include <QIODevice>
#include <QList>
#include <QString>

#include <optional>

namespace numora {

// A drawing read from a file, with the line it came from (its text cut as a rejected line's is).
struct SourceDrawing {
    int Line = 0;
    QString Text;
    Drawing Value;
};

// A line that is not imported: its number (1-based, the header is line 1), its text and why.
struct RejectedRow {
    int Line = 0;
    QString Text;
    QString Reason;

    bool operator==(const RejectedRow&) const = default;
};

// What a history file holds for one game, every drawing judged by the game's rules.
struct HistoryFile {
    // How many rejected lines are kept with their text; the rest are only counted, so a file of a
    // million bad lines still makes a report of bounded size.
    static constexpr int ListedRejections = 1000;
    // How much of a rejected line's text is kept.
    static constexpr int ListedTextLength = 200;

    std::optional<HistoryFormat> Format;
    QList<SourceDrawing> Drawings; // passed every rule, in file order, each date (and drawing) once
    qint64 Repeated = 0;           // lines that gave a drawing of an earlier line again, same numbers
    QList<RejectedRow> Rejected;   // the first ListedRejections of them
    qint64 RejectedCount = 0;      // all of them
    // Why nothing of the file can be imported (not a history file, another game's file); empty
    // when the lines were read.
    QString Fatal;

    void Reject(int line, const QString& text, const QString& reason);
};

// One drawing of a date: the day, and in the digit games which of the two daily drawings.
qint64 DrawingSlot(const GameDefinition& game, const Drawing& drawing);

// "the drawing of 8/20/2003 (5-12-23-34-45 PB-6)", "the Evening drawing of 8/20/2003 (0073)".
QString DrawingName(const GameDefinition& game, const Drawing& drawing);

// Reads a history file line by line in bounded memory: the format from the header line, then
// each data line, checked with the rules of the entry dialog against `today`. Blank lines are
// skipped. A drawing that an earlier line gave already is counted as repeated when its numbers are
// the same and rejected as a conflict when they differ, so the drawings kept never outnumber the
// dates up to today. When the first data line already has the shape of another game (another
// count of numbers), the whole file is refused.
HistoryFile ReadHistoryFile(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& device,
                            const QDate& today);

} // namespace numora
