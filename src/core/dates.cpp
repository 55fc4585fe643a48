#include "core/dates.h"

#include <QRegularExpression>

namespace numora {

QLocale AppLocale() {
    QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString DateFormat() {
    QString format = AppLocale().dateFormat(QLocale::ShortFormat);
    // Short forms often carry a two-digit year, which cannot be read back unambiguously.
    static const QRegularExpression year(QStringLiteral("y+"));
    format.replace(year, QStringLiteral("yyyy"));
    return format;
}

QString DateText(const QDate& date) {
    return AppLocale().toString(date, DateFormat());
}

QDate ParseDateText(const QString& text) {
    return AppLocale().toDate(text.trimmed(), DateFormat());
}

QString MonthDayYearText(const QDate& date) {
    if (!date.isValid())
        return {};
    // The separator is whatever punctuation the locale's short form puts between its fields.
    static const QRegularExpression separator(QStringLiteral("[^dMy]+"));
    const QRegularExpressionMatch match = separator.match(AppLocale().dateFormat(QLocale::ShortFormat));
    const QString sep = match.hasMatch() ? match.captured(0) : QStringLiteral("/");
    return QStringLiteral("%1%2%3%2%4").arg(date.month()).arg(sep).arg(date.day()).arg(date.year());
}

QString GroupedNumberText(qint64 value) {
    if (value == 0)
        return {};
    QLocale locale = AppLocale();
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

QString GroupedCountText(qint64 value) {
    return value == 0 ? QStringLiteral("0") : GroupedNumberText(value);
}

QString ZeroPaddedText(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace numora
