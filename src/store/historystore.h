#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/storeresult.h"

#include <QDir>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace numora {

// How the store file was found when a window opened it.
enum class StoreOpening { Opened, Created, Failed };

// The drawing history of one game: the table GameData in a SQLite file in the working directory.
// Every operation but ReadAll opens its own connection, does one thing and lets go of it.
class HistoryStore {
public:
    HistoryStore(const GameDefinition& game, QDir directory);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Finds the file (any letter case) or creates an empty store when there is none, and opens
    // the long-lived read connection. A file that is not a usable store is never overwritten.
    StoreOpening Open();
    // Why Open failed, or a note about the store it created; empty when it simply opened.
    QString OpenMessage() const;
    // The path of the store file in the case it has on disk (or will have once created).
    QString FilePath() const;
    QString BackupPath() const;
    // How long an operation waits in all while another program holds the store's lock before it
    // reports the store as busy; 2000 ms unless set. The wait is made of short tries of random
    // length, so that two programs appending at once take turns.
    void SetBusyTimeout(int milliseconds);

    // Every drawing in stored order, as the file holds them now: read afresh, unless no program
    // has changed the file since the last whole read, whose drawings are then handed out again.
    // After a failed Open it tries to open the store again first. A ball cell that is not a whole
    // number within 16 bits reads as no value.
    StoreResult<QList<Drawing>> ReadAll();
    // Reads every row afresh: `each` sees every drawing in stored order, one at a time (the same
    // object, refilled for every row), on the calling thread, for a caller that counts as the rows
    // arrive. The drawings are kept for the next ReadAll. Returns how many rows were read; on a
    // failure `each` may already have seen some of them.
    StoreResult<qsizetype> ReadEach(const std::function<void(const Drawing&)>& each);
    // The first drawing in stored order of that date (and, when given, that instance, compared
    // without regard to letter case, so "midday" finds a stored "MidDay"). None when there is no such row.
    StoreResult<std::optional<Drawing>> FindByDate(const QDate& date, const QString& instance = {});
    // Every drawing of that straight number by date, same dates in stored order.
    StoreResult<QList<Drawing>> FindByStrNum(const QString& strNum);
    // Takes the write lock, backs the store up (programs with a backup file) and appends the
    // drawings in the order given, all or none; never creates a missing store. Values are written
    // as given. When any of them fails, the store and the old backup stay exactly as they were.
    // A damaged store is refused before anything is copied or written, so the backup keeps the
    // last good copy. An empty list changes nothing, not even the backup.
    StoreResult<StoreDone> AppendAll(const QList<Drawing>& drawings);
    // AppendAll of one drawing.
    StoreResult<StoreDone> Append(const Drawing& drawing);
    // AppendAll of the drawings `choose` picks, inside the write lock, from the rows the store
    // holds at that moment: two programs importing at once then never store a drawing twice. It
    // may be called again when the store was busy. When it picks none, nothing changes.
    using AppendChooser = std::function<QList<Drawing>(const QList<Drawing>& stored)>;
    StoreResult<StoreDone> AppendChosen(const AppendChooser& choose);
    // Corrects a drawing: the one row that holds `stored` exactly (date, Instance and numbers)
    // takes the values of `corrected`. Write lock, damage check, backup and all-or-nothing as for
    // an append; when no row or several rows hold `stored`, nothing changes and the result says so.
    StoreResult<StoreDone> Replace(const Drawing& stored, const Drawing& corrected);
    // Deletes the one row that holds `stored` exactly, on the same terms as Replace.
    StoreResult<StoreDone> Remove(const Drawing& stored);

private:
    // ReadEach; with `reuseKept`, a store unchanged since the last whole read is not read again
    // (and `each` sees nothing).
    StoreResult<qsizetype> ReadRows(const std::function<void(const Drawing&)>& each, bool reuseKept);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace numora
