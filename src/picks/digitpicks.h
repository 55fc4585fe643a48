#pragma once

#include "core/gamedefinition.h"
#include "core/random.h"
#include "digitgame/digitgamestate.h"
#include "picks/picktexts.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace numora {

// `digits` digits of 0..9 in draw order; repeats are allowed, so every straight number is as
// likely as any other.
QList<int> DrawDigits(RandomGenerator& random, int digits);

// The digits written one after another, leading zeros kept ("0427").
QString DigitPickText(const QList<int>& digits);

// The lines the list shows for a pick: the straight line (the statistics of the number the
// digits spell, "Never" as the cut-off says), a line of one space, then one line per digit in
// draw order, a repeated digit as often as it was drawn.
QStringList DigitPickLines(const QList<int>& digits, const DigitGameState& state, const PickTexts& texts,
                           const NeverCutoff& cutoff);

} // namespace numora
