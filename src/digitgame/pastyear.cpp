#include "digitgame/pastyear.h"

#include <utility>

namespace numora {

void SortPastYear(QList<PastYearEntry>& entries, const ExchangeProgress& progress) {
    // Unfilled entries would all carry the oldest date and never be swapped forward, so sorting only
    // the filled ones gives the same order.
    const qsizetype count = entries.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (progress)
            progress(static_cast<int>(i + 1));
        for (qsizetype j = i + 1; j < count; ++j) {
            if (entries[i].Date < entries[j].Date)
                std::swap(entries[i], entries[j]);
        }
    }
}

QStringList PastYearLines(const QList<PastYearEntry>& entries) {
    QStringList lines;
    lines.reserve(entries.size());
    for (const PastYearEntry& e : entries) {
        if (e.Text.isEmpty())
            continue;
        const bool wide = e.Count >= 10;
        lines << QLatin1Char(' ') + e.Text + QString(wide ? 4 : 5, QLatin1Char(' ')) +
                     QString::number(e.Count) + QString(wide ? 5 : 6, QLatin1Char(' ')) + DateText(e.Date);
    }
    return lines;
}

QString PastYearGamesText(qint32 pastYearCount) {
    return QStringLiteral("Total Games: ") + QString::number(pastYearCount);
}

} // namespace numora
