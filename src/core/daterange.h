#pragma once

#include <QDate>

namespace numora {

// The drawings from From to To, both included. A null end is open, so the default range holds the
// whole history. Charts and ticket checks share it.
struct DateRange {
    QDate From;
    QDate To;

    bool Contains(const QDate& date) const {
        return (From.isNull() || date >= From) && (To.isNull() || date <= To);
    }
    bool operator==(const DateRange&) const = default;
};

} // namespace numora
