#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/historystore.h"

#include <QIODevice>
#include <QList>
#include <QString>

namespace numora {

// Writes the drawings as CSV in the order given: the header of ExportColumns, then one line per
// drawing with its date in ISO form. A value a stored row lacks is an empty field. False as soon as
// the device refuses to take the text.
bool WriteHistory(const GameDefinition& game, const QList<Drawing>& drawings, QIODevice& device);

// Why an export cannot go to `path`, or empty when it can: a new name, or a regular file to be
// replaced. A folder, a device, a pipe or a link to nothing is never replaced by a file, and a link
// is only followed when the player or the system made it.
QString NotAnExportTarget(const QString& path);

// Exports the whole store to `path`, replacing the file only once every byte of it was written
// and synced, so a full disk leaves the old file (or no file) and never a part of one. The number of
// drawings written, or the reason it failed, naming the file as `shownName`.
StoreResult<qsizetype> ExportHistory(const GameDefinition& game, HistoryStore& store, const QString& path,
                                     const QString& shownName);

// A failed write or sync in plain words ("the disk is full"), from the system's error number.
QString WriteErrorWords(int error);

// The report after `count` drawings were written to the file `fileName`.
QString ExportedText(qsizetype count, const QString& fileName);

} // namespace numora
