#pragma once

#include <QString>
#include <QStringList>

namespace numora::profileparts {

// "Ball 1", "Ball 2", ... up to `count`.
inline QStringList BallCaptions(int count) {
    QStringList captions;
    for (int i = 1; i <= count; ++i)
        captions << QStringLiteral("Ball %1").arg(i);
    return captions;
}

inline QStringList Repeated(const QString& text, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

} // namespace numora::profileparts
