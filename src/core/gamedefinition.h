#pragma once

#include "core/gameperiod.h"
#include "core/version.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace numora {

enum class GameFamily { BallGame, DigitGame };

// Which of the two count-sort variants a program uses; see countsort.h.
enum class SortVariant { RandomPivot, MiddlePivot };

// The deliverables. Used only as a key into per-program tables of texts, never to branch behaviour.
enum class ProgramId { Bonusball, Fourdigit, Threedigit, Sixball, Fiveball, Powerball, GameFile };

// "Never" shown instead of a last-drawn date when that date is on (or strictly before) the cut-off.
// The default cut-off is ZeroDate with on-or-before, so only a number that was never drawn shows "Never".
struct NeverCutoff {
    QDate Date;
    bool StrictlyBefore = false;

    bool ShowsNever(const QDate& lastDrawn) const;
};

// The places that apply a cut-off; each program has its own date for each.
struct NeverCutoffTable {
    NeverCutoff HistoryLists;     // ball-game number lists
    NeverCutoff OverdueList;      // ball-game overdue lists and the Play 3 overdue list
    NeverCutoff PrintedSummary;   // printed summaries (Play 3: the "Never Picked" page, strictly before)
    NeverCutoff SimulatorResults; // simulator result lists
    NeverCutoff Picks;            // Quick Pick / Super Pick lists
    NeverCutoff CheckNumber;      // digit games' Check #
};

// The drawing days of a game from a date on, for a game that changed them: from `From` on it draws
// on `Weekdays` (Sunday = 1 ... Saturday = 7), and a date dialog answers a day without a drawing
// with `WrongWeekdayMessage`.
struct DrawingDaysFrom {
    QDate From;
    QList<int> Weekdays;
    QString WrongWeekdayMessage;
};

struct GameDefinition {
    ProgramId Program;
    QString ExecutableName; // "bonusball", ...; a game file's own name ("megamillions")
    // How the player starts it, where that is not ExecutableName alone: "numora megamillions".
    QString CommandName;
    // The bonus ball's name in the game's own texts ("Mega Ball"); empty where the texts say it.
    QString BonusName;
    QString GameName;
    GameFamily Family;
    qint16 BallCount;
    qint16 NumberMin;
    qint16 NumberMax;
    qint16 BonusMax;            // 0 when the game has no bonus ball
    QList<int> DrawingWeekdays; // Sunday = 1 ... Saturday = 7; empty means every day
    // Later changes of the drawing days, oldest first; DrawingWeekdays and WrongWeekdayMessage hold
    // before the first of them. Empty for a game that always drew on the same days.
    QList<DrawingDaysFrom> DrawingDaysChanges;
    QStringList Instances; // digit games: the stored values of the two daily drawings
    QString DatabaseFile;  // name as the game has always used it, e.g. "Powerball.mdb"
    QString BackupFile;    // empty when the program keeps no backup
    QString AppTitle;
    QString MainCaption;
    QString ResultsCaptionPrefix;
    // What both date dialogs say to a day without a drawing; empty when the game draws every day.
    QString WrongWeekdayMessage;
    SortVariant Sort;
    NeverCutoffTable NeverCutoffs;
    // The game's periods and the ones this program keeps: a history file's rows of another period
    // are left out of an import (the entry dialog keeps its own checks).
    GamePeriods Periods;
    // The whole history that comes with the program (a resource path), offered on the first start in
    // a folder without a store; empty when none does.
    QString StarterHistory;
    // Where Update History looks, one "name | layout | game name | URL template" line each, as a
    // sources file has them; empty: the program's built-in list. A game file fills them.
    QStringList UpdateSources;
    // The look a game file may give its game, as "#rrggbb"; empty: the suite's own.
    QString BallColour;
    QString BonusColour;
    QString HeadlineColour;
    int VersionMajor = SuiteVersionMajor;
    int VersionMinor = SuiteVersionMinor;

    // The name a command line and its messages use.
    const QString& Command() const { return CommandName.isEmpty() ? ExecutableName : CommandName; }
    bool IsBallGame() const { return Family == GameFamily::BallGame; }
    bool IsDigitGame() const { return Family == GameFamily::DigitGame; }
    bool HasBonusBall() const { return BonusMax > 0; }
    bool HasBackup() const { return !BackupFile.isEmpty(); }
    // The weekdays in force on `date` (empty: every day), and whether the game draws that day.
    const QList<int>& DrawingWeekdaysOn(const QDate& date) const;
    bool IsDrawingDay(const QDate& date) const;
    // What a date dialog says to `date` when the game holds no drawing then.
    const QString& WrongWeekdayMessageOn(const QDate& date) const;
    // The SQLite file that holds this game's drawings: the stem of DatabaseFile with ".sqlite".
    QString StoreFileName() const;
    // The backup file name with the same treatment of the extension kept as is ("Powerball.bak").
    QString BackupFileName() const { return BackupFile; }
};

// Sunday = 1 ... Saturday = 7, the numbering the game tables use.
int WeekdayNumber(const QDate& date);

} // namespace numora
