#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/historyio/historyimport.h"
#include "store/historystore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace numora {

// What an import will do, worked out before anything is stored.
struct ImportPlan {
    QString FileName;
    HistoryFile File;         // its Rejected also lists the conflicts with the store
    QList<Drawing> New;       // to append: our own export in file order, others by date (Mid-Day first)
    qint64 Found = 0;         // drawings that passed the rules, repeated ones included
    qint64 AlreadyStored = 0; // of those, stored already (or repeated in the file) with the same numbers
    QDate First;              // first and last date found
    QDate Last;
    // Why nothing can be imported: the file could not be read, is another game's, or the store
    // failed. Empty otherwise.
    QString Fatal;
};

// Sorts the file's drawings into new ones, ones stored already, and conflicts: a date (and drawing)
// that the store, or an earlier line of the file, holds with other numbers. Conflicts are rejected.
ImportPlan PlanImport(const GameDefinition& game, HistoryFile file, const QList<Drawing>& stored);

// Reads the file at `path` and the store, and plans the import. The store is opened (an empty one
// is created when the folder has none).
ImportPlan PrepareImport(const GameDefinition& game, const HistoryFileProfile& files, const QString& path,
                         HistoryStore& store, const QDate& today);

// Appends the new drawings: one lock, one backup, one transaction, all or nothing.
StoreResult<StoreDone> CarryOutImport(HistoryStore& store, const ImportPlan& plan);

// The lines that tell what the file holds: how many drawings, first and last date, how many stored
// already, how many rejected, how many new.
QStringList ImportSummary(const ImportPlan& plan);
// "... and 3 more rejected lines" when the report lists only the first rejected lines; empty when it
// lists them all.
QString MoreRejectedText(const ImportPlan& plan);
// One rejected line for a report: "line 12: 8/20/2003,1 2 3 - Ball 3: 54 is not within 1 - 53".
QString RejectedRowText(const RejectedRow& row);
// The report after the new drawings were stored; naming the file when it is given.
QString ImportedText(const ImportPlan& plan, const QString& fileName = {});

// The exit code of a scripted import: 0 when every line was imported or stored already, 1 when
// some lines were rejected but others were good, 2 when nothing could be imported.
int ImportExitCode(const ImportPlan& plan, bool storeFailed);

} // namespace numora
