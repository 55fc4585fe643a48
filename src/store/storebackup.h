#pragma once

#include <QString>

struct sqlite3;

namespace numora {

// Copies the database open on `source` to `backupPath` with SQLite's online backup, first under a
// temporary name beside it, and only a complete copy replaces the old backup. Returns why it
// failed, or an empty text. The caller holds the write lock so that nobody changes the file meanwhile;
// `source` must be a connection that has no write transaction of its own open.
QString WriteBackup(sqlite3* source, const QString& backupPath);

} // namespace numora
