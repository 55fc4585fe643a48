#pragma once

#include "core/drawing.h"
#include "store/guardedwrite.h"
#include "store/storeresult.h"

#include <QList>

namespace numora {

// Appends the drawings in one guarded write: one lock, one check, one backup, one transaction.
StoreResult<StoreDone> AppendDrawings(const WriteTarget& target, const QList<Drawing>& drawings);

} // namespace numora
