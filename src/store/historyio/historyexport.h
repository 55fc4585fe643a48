#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/historystore.h"

#include <QIODevice>
#include <QList>
#include <QString>

namespace numora {

// Writes the drawings as CSV in the order given: the header of ExportColumns, then one line per
// drawing with its date in ISO form. A value a stored row lacks is an empty field. False when the
// device refused to take the text.
bool WriteHistory(const GameDefinition& game, const QList<Drawing>& drawings, QIODevice& device);

// Exports the whole store to `path`, replacing the file only once it is complete. The number of
// drawings written, or the reason it failed.
StoreResult<qsizetype> ExportHistory(const GameDefinition& game, HistoryStore& store, const QString& path);

// The report after `count` drawings were written to the file `fileName`.
QString ExportedText(qsizetype count, const QString& fileName);

} // namespace numora
