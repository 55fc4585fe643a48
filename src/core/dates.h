#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace numora {

// A date that was never set; it stands for "never drawn" and sorts before every real drawing.
inline QDate ZeroDate() {
    return QDate(1899, 12, 30);
}

// The locale the programs format with: the user's, but US English when the system gives C/POSIX.
QLocale AppLocale();

// The user's short date form with a four-digit year; ParseDateText reads it back to the same date.
QString DateFormat();
QString DateText(const QDate& date);
QDate ParseDateText(const QString& text);

// "M/D/YYYY" with the locale's date separator, as the status bars show it.
QString MonthDayYearText(const QDate& date);

// The grouped pictures ("#,###,###,###", "#,###,###", "###,###"): locale grouping, 0 gives "".
QString GroupedNumberText(qint64 value);
// A count grouped as those pictures group it, but 0 shows as "0": for lists that show every count.
QString GroupedCountText(qint64 value);

// "0000" / "000": exactly `width` digits with leading zeros.
QString ZeroPaddedText(int value, int width);

} // namespace numora
