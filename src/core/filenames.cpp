/*
 * Finds a file by name where the file system tells upper from lower case, scanning the folder only
 * when the exact name is not there.
 */
#include "core/filenames.h"

#include <QFileInfo>

namespace numora {

QString FindFileIgnoringCase(const QDir& dir, const QString& name) {
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // Hidden and system files must be asked for, as entryList can leave them out otherwise.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString PathIgnoringCase(const QDir& dir, const QString& name) {
    const QString found = FindFileIgnoringCase(dir, name);
    return found.isEmpty() ? dir.filePath(name) : found;
}

} // namespace numora
