#pragma once

#include <QString>

namespace numora {

// The store's messages, each worded here once.

// The file's name in quotes, as messages name it.
QString Quoted(const QString& path);

// "The drawing history "X" could not be opened: <reason>."
QString CouldNotOpenText(const QString& path, const QString& reason);

// A whole message for an operation given up because another program holds the store's lock.
QString BusyText(const QString& path);

// Reasons, completing a sentence such as "... could not be added to "X": <reason>."
QString BusyReason();
QString DamagedReason();
QString ReadOnlyReason();

// What the player is told about a damaged store: the backup still holds the last good copy and
// how to go back to it, when there is a sound backup to go back to.
QString DamagedNote(const QString& storePath, const QString& backupPath);

} // namespace numora
