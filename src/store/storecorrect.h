#pragma once

#include "core/drawing.h"
#include "store/guardedwrite.h"
#include "store/storeresult.h"

namespace numora {

// Correcting a mistyped drawing. The row is the one that holds `stored` exactly: its date, its
// Instance (digit games) and its current numbers, so a row another program changed meanwhile is
// never overwritten. When not exactly one row holds it, nothing is changed and the player is told
// why. Both are guarded writes, as an append is.

// Gives that row the values of `corrected` (all the game's columns, its date and Instance too).
StoreResult<StoreDone> ReplaceDrawing(const WriteTarget& target, const Drawing& stored,
                                      const Drawing& corrected);
// Deletes that row.
StoreResult<StoreDone> RemoveDrawing(const WriteTarget& target, const Drawing& stored);

} // namespace numora
