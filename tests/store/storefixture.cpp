#include "tests/store/storefixture.h"

#include <QFile>

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

bool DamageInteriorPage(const QString& path) {
    QByteArray bytes = FileBytes(path);
    if (bytes.size() < 100)
        return false;
    int pageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
    if (pageSize == 1)
        pageSize = 65536;
    const qsizetype pages = bytes.size() / pageSize;
    if (pageSize < 512 || pages < 4)
        return false;
    // Neither the first page (the schema) nor the last: one the table's rows live in.
    const qsizetype page = pages / 2;
    bytes.replace(page * pageSize, 16, QByteArray(16, '\xff'));
    WriteBytes(path, bytes);
    return true;
}
