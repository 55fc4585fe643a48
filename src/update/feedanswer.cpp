#include "update/feedanswer.h"

#include "core/dates.h"

#include <QDateTime>
#include <QTimeZone>

namespace numora {

namespace {

struct LayoutName {
    FeedLayout Layout;
    const char* Name;
};

constexpr LayoutName LayoutNames[] = {
    {FeedLayout::DrawGames, "draw-games"},
    {FeedLayout::OpenDataJson, "open-data-json"},
    {FeedLayout::OpenDataRows, "open-data-rows"},
    {FeedLayout::HistoryFile, "history-file"},
};

// The US daylight-saving rule since 2007, for a system without the time-zone database: from the
// second Sunday of March to the first Sunday of November, 2 a.m. local time.
QDateTime EasternWithoutDatabase(qint64 epochMilliseconds) {
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(epochMilliseconds, Qt::UTC);
    const int year = utc.date().year();
    auto nthSunday = [year](int month, int n) {
        QDate day(year, month, 1);
        while (day.dayOfWeek() != 7)
            day = day.addDays(1);
        return day.addDays(7 * (n - 1));
    };
    // 2 a.m. EST is 7:00 UTC; 2 a.m. EDT is 6:00 UTC.
    const QDateTime summerFrom(nthSunday(3, 2), QTime(7, 0), Qt::UTC);
    const QDateTime summerTo(nthSunday(11, 1), QTime(6, 0), Qt::UTC);
    const bool summer = utc >= summerFrom && utc < summerTo;
    return utc.toOffsetFromUtc(summer ? -4 * 3600 : -5 * 3600);
}

} // namespace

QString FeedLayoutName(FeedLayout layout) {
    for (const LayoutName& entry : LayoutNames)
        if (entry.Layout == layout)
            return QString::fromLatin1(entry.Name);
    return {};
}

std::optional<FeedLayout> FeedLayoutNamed(const QString& name) {
    for (const LayoutName& entry : LayoutNames)
        if (name.trimmed().compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0)
            return entry.Layout;
    return std::nullopt;
}

FeedTime NewYorkTime(qint64 epochMilliseconds) {
    static const QTimeZone newYork(QByteArrayLiteral("America/New_York"));
    const QDateTime local =
        newYork.isValid() ? QDateTime::fromMSecsSinceEpoch(epochMilliseconds, Qt::UTC).toTimeZone(newYork)
                          : EasternWithoutDatabase(epochMilliseconds);
    FeedTime out;
    out.Date = local.date();
    const QTime time = local.time();
    if (time != QTime(0, 0))
        out.MinuteOfDay = time.hour() * 60 + time.minute();
    return out;
}

QByteArray ImportText(const QList<FeedDrawing>& drawings, const GameDefinition& game) {
    QByteArray text;
    for (const FeedDrawing& drawing : drawings) {
        QStringList fields{drawing.Date.toString(QStringLiteral("M/d/yyyy"))};
        if (game.IsDigitGame())
            fields << drawing.Instance;
        fields << drawing.Numbers;
        if (!drawing.Bonus.isEmpty())
            fields << drawing.Bonus;
        // A field holds no comma or line end: the readers build them from digits and names alone.
        text += fields.join(QLatin1Char(',')).toUtf8();
        text += '\n';
    }
    return text;
}

} // namespace numora
