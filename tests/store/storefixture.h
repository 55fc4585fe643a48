#pragma once

#include <QByteArray>
#include <QString>

// A store file's bytes, to see that a failed operation left it exactly as it was.
QByteArray FileBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
