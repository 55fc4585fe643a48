#pragma once

#include <QByteArray>
#include <QString>

// A store file's bytes, to see that a failed operation left it exactly as it was.
QByteArray FileBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// Overwrites the header of a page in the middle of a store of several pages, as a failing disk
// would: the file still opens, but the page can no longer be read. False when the file has too
// few pages to have an interior one.
bool DamageInteriorPage(const QString& path);
