/*
 * Reads a recorded answer whole from the directory compiled in as NUMORA_FEEDS_DIR, and aborts
 * where it cannot be opened.
 */
#include "tests/update/feedfiles.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace numora::testing {

QByteArray FeedFile(const QString& name) {
    QFile file(QStringLiteral(NUMORA_FEEDS_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "missing recorded answer %s\n", qPrintable(file.fileName()));
        std::abort();
    }
    return file.readAll();
}

} // namespace numora::testing
