#pragma once

#include "core/gamedefinition.h"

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

// The one period of a game whose ranges and drawing days never changed, as its definition has them.
inline GamePeriods OnlyPeriod(const GameDefinition& game, const QString& name) {
    const GamePeriod period{name,
                            {},
                            {},
                            game.BallCount,
                            game.NumberMin,
                            game.NumberMax,
                            game.BonusMax,
                            {{QDate(), game.DrawingWeekdays}},
                            {},
                            {}};
    return Keeping(game.GameName, {period}, {name});
}

} // namespace numora::profileparts
