#pragma once

#include "core/gamedefinition.h"
#include "store/historyio/historyformats.h"
#include "store/historyio/importplan.h"
#include "store/historystore.h"
#include "update/feedupdate.h"

#include <QDate>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace numora {

// The dates an update asks for: from the last stored drawing's date (so that a drawing the store
// holds with other numbers is reported), or when the store is empty from the first day of the
// period the program keeps, else a year back; to today.
struct UpdateSpan {
    QDate From;
    QDate To;
};
UpdateSpan SpanToAsk(const GameDefinition& game, const QList<Drawing>& stored, const QDate& today);

// What an update did: the report's lines, the new drawings stored and the exit code of a scripted
// update (0 all taken, 1 something rejected or in conflict, 2 nothing could be read or stored).
struct UpdateReport {
    QStringList Lines;
    qint64 Stored = 0;
    QDate LastStored; // the last new drawing's date, when some were stored
    int ExitCode = 2;
    bool Carried = false; // the import's transaction went through (it may have stored nothing new)
};

// Stores what the sources gave with the checks and single transaction of Import History; nothing
// is stored when the update was cancelled, failed, or the import fails.
UpdateReport StoreUpdate(const GameDefinition& game, const HistoryFileProfile& files,
                         const FeedOutcome& outcome, HistoryStore& store, const QDate& today);

// Imports `source` with the checks and single transaction of Import History and reports it as
// an update: the import's summary, the drawings left out, what was stored; exit code 0 when all
// was taken, 1 when something was left out, 2 when nothing could be stored.
UpdateReport StoreImport(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& source,
                         const QString& sourceName, HistoryStore& store, const QDate& today);

// "3 new drawings stored (to 12/16/2026)", "No new drawings", or that no source could be reached:
// the status bar's line after a check on start.
QString StatusLine(const UpdateReport& report);

} // namespace numora
