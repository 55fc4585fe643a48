#pragma once

#include "core/drawing.h"
#include "store/guardedwrite.h"
#include "store/storeresult.h"

#include <QList>

#include <functional>

namespace numora {

// Appends the drawings in one guarded write: one lock, one check, one backup, one transaction.
StoreResult<StoreDone> AppendDrawings(const WriteTarget& target, const QList<Drawing>& drawings);

// Picks, from the rows the store holds, the drawings to append.
using DrawingChooser = std::function<QList<Drawing>(const QList<Drawing>& stored)>;

// The same for the drawings `choose` picks inside the write lock, from the rows the store holds at
// that moment: what another program appended a moment ago counts. Choosing none changes nothing,
// not even the backup. `several` words the messages for more than one drawing.
StoreResult<StoreDone> AppendChosenDrawings(const WriteTarget& target, const DrawingChooser& choose,
                                            bool several);

} // namespace numora
