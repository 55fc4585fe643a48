#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/historyio/historyimport.h"
#include "store/historyio/textlines.h"
#include "store/historystore.h"

#include <QDate>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

namespace numora {

// What an import will do, worked out before anything is stored and worked out again, against the
// store as it is then, inside the write lock that stores it.
struct ImportPlan {
    QString FileName;         // as the player named it
    HistoryFile File;         // what the file holds; its drawings stay for the plan in the lock
    QList<Drawing> New;       // to append: our own export in file order, others by date (Mid-Day first)
    qint64 AlreadyStored = 0; // drawings the store holds already with the same numbers
    // Drawings the store holds with other numbers, each with its line.
    QList<RejectedRow> StoreConflicts;
    // Why nothing can be imported: the file could not be read, is another game's, or the store
    // failed. Empty otherwise.
    QString Fatal;
    // After the import: why the backup copy could not be put in place, so it is older than the
    // history. Empty otherwise.
    QString BackupNote;

    qint64 Conflicts() const { return File.Conflicting + StoreConflicts.size(); }
};

// Sorts the file's drawings into new ones, ones stored already, and conflicts: a date (and drawing)
// that the store holds with other numbers.
ImportPlan PlanImport(const GameDefinition& game, HistoryFile file, const QList<Drawing>& stored);

// Reads the file and the store, and plans the import; the store is opened when the folder has one
// (CarryOutImport creates it when there are drawings to keep, and only then). `fileName` is the file as the
// player named it, for the messages. `everyRejection` hears of every line that is not taken whole, as
// ReadHistoryFile says.
ImportPlan PrepareImport(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& device,
                         const QString& fileName, HistoryStore& store, const QDate& today,
                         const RejectionSink& everyRejection = {});
// The same for the file at `path`, named by its file name alone, as a window shows it.
ImportPlan PrepareImport(const GameDefinition& game, const HistoryFileProfile& files, const QString& path,
                         HistoryStore& store, const QDate& today, const RejectionSink& everyRejection = {});

// Appends the new drawings: one lock, one backup, one transaction, all or nothing. The plan is made
// again inside the lock from what the store holds then, so that drawings another program stored
// meanwhile count as stored already (or in conflict) and are never stored twice; `plan` becomes
// that plan, backup note included.
StoreResult<StoreDone> CarryOutImport(const GameDefinition& game, HistoryStore& store, ImportPlan& plan);

// The lines that tell what the file holds, in an order that adds up: every drawing found, then
// those stored already, repeated in the file, new, of other periods, in conflict and rejected.
QStringList ImportSummary(const ImportPlan& plan, const GameDefinition& game);
// "12 drawings of other Powerball periods (5 of 45 + 45, 5 of 55 + 42 and later) were left out:"
// and a line per period; nothing when there are none.
QStringList OtherPeriodsText(const ImportPlan& plan, const GameDefinition& game);
// Every line the report lists, in line order: the first rejected lines and conflicts of the file,
// then the conflicts with the store.
QList<RejectedRow> ListedRows(const ImportPlan& plan);
// "... and 3 more rejected lines" when the report lists only the first rejected lines; empty when it
// lists them all.
QString MoreRejectedText(const ImportPlan& plan);
// One rejected line for a report: "line 12: 8/20/2003,1 2 3 - Ball 3: 54 is not within 1 - 53",
// its control characters shown escaped.
QString RejectedRowText(const RejectedRow& row);
// The report after the new drawings were stored; naming the file when it is given, and telling
// when the backup copy is older than the history.
QString ImportedText(const ImportPlan& plan, const QString& fileName = {});

// The exit code of a scripted import: 0 when every drawing was imported, stored already, repeated
// or of another period; 1 when some were rejected or in conflict, or the backup is old; 2 when
// nothing could be read or stored.
int ImportExitCode(const ImportPlan& plan, bool storeFailed);

} // namespace numora
