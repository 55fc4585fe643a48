#pragma once

#include "core/gamedefinition.h"
#include "store/historyio/historyformats.h"

#include <QDate>
#include <QDir>
#include <QString>
#include <QTextStream>

namespace numora {

// `--update [URL]`: the drawings after the last stored one, from the program's sources or from the
// one URL the player typed (plain HTTP allowed then; it may hold the fields of a source template).
struct UpdateRequest {
    QString Url;
    int InactivitySeconds = 30;
};

// Runs an update without a window: progress and faults to `err`, the report to `out`. Returns 0
// when every drawing was taken, 1 when some were rejected or in conflict, 2 when nothing could be
// read or stored.
int RunUpdateCommand(const GameDefinition& game, const HistoryFileProfile& files,
                     const UpdateRequest& request, const QDir& dir, const QDate& today, QTextStream& out,
                     QTextStream& err);

} // namespace numora
