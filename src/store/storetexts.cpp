#include "store/storetexts.h"

#include "store/storecheck.h"

#include <QFileInfo>

namespace numora {

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}

QString CouldNotOpenText(const QString& path, const QString& reason) {
    return QStringLiteral("The drawing history %1 could not be opened: %2.").arg(Quoted(path), reason);
}

QString BusyText(const QString& path) {
    return QStringLiteral("Another program is using the drawing history %1; try again.").arg(Quoted(path));
}

QString BusyReason() {
    return QStringLiteral("another program is using the drawing history; try again");
}

QString DamagedReason() {
    return QStringLiteral("it is damaged");
}

QString ReadOnlyReason() {
    return QStringLiteral("it is read-only");
}

QString DamagedNote(const QString& storePath, const QString& backupPath) {
    if (backupPath.isEmpty() || QuickCheckFile(backupPath).Is != StoreHealth::Sound)
        return {};
    return QStringLiteral(" The backup file %1 still holds the last good copy of the drawing history; to go "
                          "back to it, close the program and copy %1 over %2.")
        .arg(Quoted(backupPath), Quoted(storePath));
}

} // namespace numora
