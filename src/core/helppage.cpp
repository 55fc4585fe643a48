/*
 * Lists the folders that may hold a help page, searches them in order and words the message for a
 * page that is in none. Give the search and the message the same list, so that the player reads
 * the places really searched.
 */
#include "core/helppage.h"

#include "core/filenames.h"

#include <QDir>

namespace numora {

QStringList HelpPageFolders(const QString& programFolder) {
    const QDir program(programFolder);
    QStringList folders{QDir::cleanPath(program.absolutePath()),
                        QDir::cleanPath(program.absoluteFilePath(QStringLiteral(NUMORA_DATA_DIR_FROM_BIN))),
                        QDir::cleanPath(QStringLiteral(NUMORA_INSTALLED_DATA_DIR))};
    // Works on cleaned paths, so one folder reached in two ways compares equal; the first
    // occurrence stays, which keeps the search order.
    folders.removeDuplicates();
    return folders;
}

QString FindHelpPage(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QString found = FindFileIgnoringCase(QDir(folder), name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString MissingHelpPageMessage(const QString& name, const QStringList& folders) {
    QStringList lines;
    for (const QString& folder : folders)
        lines << QStringLiteral("    ") + QDir::toNativeSeparators(folder);
    // Both texts go in through one arg call, so a "%2" inside the name is not taken for a
    // placeholder.
    return QStringLiteral("The help page %1 could not be found. It was looked for in:\n\n%2\n\n"
                          "Reinstalling the programs puts it back.")
        .arg(name, lines.join(QLatin1Char('\n')));
}

} // namespace numora
