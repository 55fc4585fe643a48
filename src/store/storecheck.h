#pragma once

#include <QString>

struct sqlite3;

namespace numora {

// What SQLite's quick check says of a database: sound, damaged, or not known because the check
// itself could not run (another program holds the lock, for instance).
struct StoreHealth {
    enum Verdict { Sound, Damaged, Unknown };
    Verdict Is = Unknown;
    int Code = 0;   // the SQLite result code when the check could not run
    QString Detail; // the first problem found, or the engine's message
};

// Runs PRAGMA quick_check on the connection's main database (a few milliseconds on the largest
// history). Run before a copy of the store may replace its backup and before anything is
// appended, so a damaged store never overwrites the last good copy.
StoreHealth QuickCheck(sqlite3* db);

// The same check of a file that is not otherwise open, read-only; a missing file is Unknown.
StoreHealth QuickCheckFile(const QString& path);

} // namespace numora
