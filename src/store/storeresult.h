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

// A change that went in. `Note` is what the player should still hear about it (a backup copy
// that could not be updated, for instance); empty when there is nothing to add.
struct StoreDone {
    QString Note;
};

} // namespace numora
