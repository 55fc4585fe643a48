#pragma once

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

// What a change that went through may still have to tell: the backup copy it made could not be put
// in place, so the backup is older than the history.
struct StoreDone {
    QString BackupNote;
};

} // namespace numora
