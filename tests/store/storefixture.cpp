/*
 * Gives tests of the store their file tools: reading, writing and listing files, spoiling one page
 * of an SQLite database, and blanking the header counters that can differ between databases with
 * equal content.
 */
#include "tests/store/storefixture.h"

#include <QDir>
#include <QFile>

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened looks the same as an empty one.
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
    // The two-byte field cannot hold 65536, so SQLite stores that size as 1.
    if (pageSize == 1)
        pageSize = 65536;
    const qsizetype pages = bytes.size() / pageSize;
    if (pageSize < 512 || pages < 4)
        return false;
    // Neither the first page (the schema) nor the last: one the table's rows live in.
    const qsizetype page = pages / 2;
    // The length stays the same; with four pages of 4096 bytes the damage starts at byte 8192.
    bytes.replace(page * pageSize, 16, QByteArray(16, '\xff'));
    WriteBytes(path, bytes);
    return true;
}

QStringList Files(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray WithoutChangeCounters(QByteArray bytes) {
    for (int offset : {24, 92}) {
        if (bytes.size() >= offset + 4)
            bytes.replace(offset, 4, QByteArray(4, '\0'));
    }
    return bytes;
}

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}
