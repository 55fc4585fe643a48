#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"

#include <QDir>
#include <QList>
#include <QString>

#include <optional>

namespace numora {

// The outcome of a store operation: a value, or a message the window can show as it stands.
template <class T> struct StoreResult {
    std::optional<T> Value;
    QString Error;

    bool Ok() const { return Error.isEmpty(); }
    static StoreResult Success(T value) { return {std::move(value), {}}; }
    static StoreResult Failure(QString error) { return {std::nullopt, std::move(error)}; }
};

struct StoreDone {};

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
    // How long an operation waits while another program holds the store's lock before it reports
    // the store as busy; 5000 ms unless set.
    void SetBusyTimeout(int milliseconds);

    // Every drawing in stored order, read afresh from the file. After a failed Open it tries to
    // open the store again first. A ball cell that is not a whole number within 16 bits reads as
    // no value.
    StoreResult<QList<Drawing>> ReadAll();
    // The first drawing in stored order of that date (and, when given, that instance, compared
    // without regard to letter case as the original engine did). None when there is no such row.
    StoreResult<std::optional<Drawing>> FindByDate(const QDate& date, const QString& instance = {});
    // Every drawing of that straight number by date, same dates in stored order.
    StoreResult<QList<Drawing>> FindByStrNum(const QString& strNum);
    // Takes the write lock, backs the store up (programs with a backup file) and appends the
    // drawing, all or nothing; never creates a missing store. Values are written as given.
    StoreResult<StoreDone> Append(const Drawing& drawing);

private:
    struct Impl;
    Impl* impl_;
};

} // namespace numora
