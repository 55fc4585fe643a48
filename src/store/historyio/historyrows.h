#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/historyio/historyformats.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace numora {

// What one data line of a history file gives: its drawings (a daily-numbers line gives up to two),
// the reasons for the parts that could not be read and how many drawings they were, and whether
// the line's very shape says it belongs to another game (another count of numbers, another game's
// name).
struct RowOutcome {
    QList<Drawing> Drawings;
    QStringList Reasons;
    int Unreadable = 0;
    bool OtherGame = false;
};

// Reads the data lines of one format, with the columns its header named.
class RowReader {
public:
    virtual ~RowReader() = default;
    virtual RowOutcome Read(const QStringList& fields) const = 0;
};

// The reader for a file whose header is `header`, or none with the reason in `fatal` when the
// header shows that the file cannot hold this game's drawings.
std::unique_ptr<RowReader> MakeRowReader(HistoryFormat format, const GameDefinition& game,
                                         const HistoryFileProfile& files, const QStringList& header,
                                         QString& fatal);

// Whether a first line that names no layout is itself a drawing: a date, then numbers (or, in the
// digit games, the drawing and its digits). The whole line is the one field the reader of the
// Headerless layout takes.
bool LooksHeaderless(const GameDefinition& game, const QString& line);

// Whether a first line that names no layout is a ball-game drawing as a state lottery's CSV writes
// it: the game's name, then the month, day and year in fields of their own, then the numbers
// ("Powerball,2,3,2010,17,22,36,37,52,24,2").
bool LooksLikeDateParts(const GameDefinition& game, const QString& line);

// Whether a line holds nothing but separators (",,,,", a row left empty in a spreadsheet).
bool IsEmptyRow(const QString& text);

} // namespace numora
