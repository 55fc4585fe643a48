#pragma once

#include "core/daterange.h"
#include "core/drawing.h"
#include "core/gamedefinition.h"

#include <QDate>
#include <QList>
#include <QString>

#include <vector>

namespace numora {

// The drawings of a range that the charts can read, oldest first (drawings of one day keep their
// stored order), and how many stored drawings were left out as unreadable. They point into the list
// they were taken from, which must outlive them: a history of 32,767 drawings is not copied.
struct RangeDrawings {
    std::vector<const Drawing*> Drawings;
    qint32 Unreadable = 0;
    QDate First; // null without drawings
    QDate Last;
};

// A drawing is readable when it has a date and every number the game draws lies in its pool
// (digits in 0..9), the bonus ball too where the game has one.
bool IsReadableDrawing(const GameDefinition& game, const Drawing& drawing);

RangeDrawings DrawingsInRange(const GameDefinition& game, const QList<Drawing>& drawings,
                              const DateRange& range);

// "818 drawings from 11/1/1997 to 8/27/2005", or that the range holds none.
QString RangeSummary(qint32 count, const QDate& first, const QDate& last);

} // namespace numora
