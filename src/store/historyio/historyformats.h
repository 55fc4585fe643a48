#pragma once

#include "core/gamedefinition.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace numora {

// The kinds of history file the import knows, each told by its header line.
enum class HistoryFormat {
    OwnExport,      // what Export writes: Game,GameDate,... with ISO dates
    WinningNumbers, // public open data of ball games: Draw Date,Winning Numbers,...
    BallColumns,    // a date column, then one column per number (Ball 1, Num1, ...)
    DailyNumbers,   // public open data of daily games: Draw Date,Midday Daily #,...,Evening Win 4 #
    AccessExport,   // mdb-export of the legacy GameData table: GameDate,Ball1,... unquoted
};

// What a program needs to know about history files beyond its GameDefinition.
struct HistoryFileProfile {
    // Daily-numbers open data: the header of the column holding each of the game's two daily
    // drawings, in the order of GameDefinition::Instances ("Midday Daily #", "Evening Daily #").
    QStringList DailyColumns;
};

// A name for the player: "public open-data CSV (Winning Numbers)".
QString FormatName(HistoryFormat format);

// The format a header line announces, or none. `quotedHeader` tells whether the line held quotes,
// which mdb-export never writes in its header.
std::optional<HistoryFormat> DetectFormat(const QStringList& header, bool quotedHeader);

// Two-digit years, as mdb-export writes them by default, follow the POSIX strptime window:
// 69..99 are 1969..1999, 00..68 are 2000..2068.
int WindowedYear(int twoDigitYear);

// A date as the files write it: ISO yyyy-MM-dd, or M/D/YYYY or M/D/YY (month first), each perhaps
// followed by a time of day, which is ignored. No date for anything else, a day 00 included.
QDate ParseFileDate(const QString& text);

// The header of the program's own export: Game, GameDate, the digit games' Instance and StrNum,
// Ball1..BallN and the PowerBall where the game has one.
QStringList ExportColumns(const GameDefinition& game);

} // namespace numora
