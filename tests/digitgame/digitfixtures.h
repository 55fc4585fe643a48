#pragma once

#include "core/drawing.h"

#include <QDate>
#include <QList>
#include <QString>

namespace numora::testing {

// A drawing of the digits spelled by `digits` ("0427"), as Enter Results stores it.
inline Drawing DigitDrawing(const QDate& date, const QString& digits, const QString& instance = "MidDay") {
    Drawing d;
    d.GameDate = date;
    for (int p = 0; p < digits.size(); ++p)
        d.Ball[static_cast<std::size_t>(p)] = digits.at(p).digitValue();
    d.StrNum = digits;
    d.Instance = instance;
    return d;
}

// `count` drawings of one straight number, one a day from `first` on.
inline QList<Drawing> Repeated(const QString& digits, int count, const QDate& first) {
    QList<Drawing> drawings;
    for (int i = 0; i < count; ++i)
        drawings << DigitDrawing(first.addDays(i), digits);
    return drawings;
}

} // namespace numora::testing
