#pragma once

#include "core/drawing.h"
#include "store/storeappend.h"
#include "store/storeresult.h"

namespace numora {

// Correcting a mistyped drawing. The row is the one that holds `stored` exactly: its date, its
// Instance (digit games) and its current numbers, so a row another program changed meanwhile is
// never overwritten. When not exactly one row holds it, nothing is changed and the player is told
// why. Like an append, the change takes the write lock, refuses a damaged or read-only store
// before anything is copied, makes the backup (programs that keep one) and puts it in place only
// once the change is committed; a failure leaves the store and the old backup as they were. A
// store found busy is tried again, whole, until the wait runs out.

// Gives that row the values of `corrected` (all the game's columns, its date and Instance too).
StoreResult<StoreDone> ReplaceDrawing(const AppendTarget& target, const Drawing& stored,
                                      const Drawing& corrected);
// Deletes that row.
StoreResult<StoreDone> RemoveDrawing(const AppendTarget& target, const Drawing& stored);

} // namespace numora
