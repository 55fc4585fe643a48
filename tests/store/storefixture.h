#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A store file's bytes, to see that a failed operation left it exactly as it was.
QByteArray FileBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// The files of a folder by name, hidden ones too: what an operation left behind.
QStringList Files(const QString& dir);

// Everything in a folder by name, folders and hidden entries too.
QStringList Entries(const QString& dir);

// The file header's change counter and its copy at offset 92 count writes to that very file, so a
// faithful copy differs from its original only there.
QByteArray WithoutChangeCounters(QByteArray bytes);

// Overwrites the header of a page in the middle of a store of several pages, as a failing disk
// would: the file still opens, but the page can no longer be read. False when the file has too
// few pages to have an interior one.
bool DamageInteriorPage(const QString& path);
