#pragma once

#include "core/gamedefinition.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace numora {

// The kinds of history file the import knows, each told by its header line (or its lack of one).
// Columns are set apart by commas, or by tabs where the header has them (rows copied from a page
// or a spreadsheet).
enum class HistoryFormat {
    OwnExport,      // what Export writes: Game,GameDate,... with ISO dates
    WinningNumbers, // public open data of ball games: Draw Date,Winning Numbers,...
    BallColumns,    // a date column, then one column per number (Ball 1, Num1, ...)
    DailyNumbers,   // public open data of daily games: Draw Date,Midday Daily #,...,Evening Win 4 #
    AccessExport,   // mdb-export of the legacy GameData table: GameDate,Ball1,... unquoted
    ResultsPage,    // the lottery's results page saved from a browser: a table with Draw Date and
                    // Winning Numbers columns
    ResultsText,    // the multi-state game's results text: Draw Date WB1 .. WB5 PB PP, blank-separated
    Headerless,     // no header: every line a date, then the numbers
    DateParts,      // the game's name, the month, day and year in columns of their own, then the
                    // numbers, with or without a header (a state lottery's official CSV)
};

// What a program needs to know about history files beyond its GameDefinition.
struct HistoryFileProfile {
    // Daily-numbers open data: the header of the column holding each of the game's two daily
    // drawings, in the order of GameDefinition::Instances ("Midday Daily #", "Evening Daily #").
    QStringList DailyColumns;
};

// A name for the player: "public open-data CSV (Winning Numbers)".
QString FormatName(HistoryFormat format);

// What the player is told when a file's first line names no layout: every layout this program
// reads, one a line, with an example of its first line.
QStringList KnownLayouts(const GameDefinition& game, const HistoryFileProfile& files);

// The format a header line announces, or none. `quotedHeader` tells whether the line held quotes,
// which mdb-export never writes in its header.
std::optional<HistoryFormat> DetectFormat(const QStringList& header, bool quotedHeader);

// The columns of a header that hold a drawing's parts, by the names files give them; -1 for none.
// The date: "Draw Date", "Date", "draw_date". The numbers in one field: "Winning Numbers",
// "Numbers", "white_balls". A bonus ball of its own: "Powerball", "PB", "red_ball", "Mega Ball",
// "Bonus" (never a multiplier such as "Power Play"). The game's name: "Game", "Game Name".
int DateColumn(const QStringList& header);
int NumbersColumn(const QStringList& header);
int BonusColumn(const QStringList& header);
int GameColumn(const QStringList& header);
// Whether a column's name is a bonus ball's.
bool IsBonusName(const QString& field);

// Two-digit years, as mdb-export writes them by default, follow the POSIX strptime window:
// 69..99 are 1969..1999, 00..68 are 2000..2068.
int WindowedYear(int twoDigitYear);

// A date as the files write it: year first (YYYY-MM-DD, YYYY/MM/DD) or month first (M/D/YYYY,
// MM-DD-YYYY, M/D/YY), perhaps followed by a time of day, which is ignored. No date for anything
// else, a day 00 included.
QDate ParseFileDate(const QString& text);
// The forms ParseFileDate reads, for a message: "M/D/YYYY, MM-DD-YYYY, YYYY-MM-DD, ...".
QString DateFormsText();

// The numbers of a field that holds several: set apart by blanks, tabs, commas, "|" or dashes
// ("3 - 4 - 15", "3-4-15", "3|4|15"). Each piece as it stands, numbers or not.
QStringList SplitNumbers(const QString& text);

// The header of the program's own export: Game, GameDate, the digit games' Instance and StrNum,
// Ball1..BallN and the PowerBall where the game has one.
QStringList ExportColumns(const GameDefinition& game);

} // namespace numora
