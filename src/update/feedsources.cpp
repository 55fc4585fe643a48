/*
 * Decides which sources a program asks, builds their page URLs and tells an answer's layout by its
 * shape. SourcesFor picks one list: the player's file, else the game's own lines, both parsed by
 * ReadSources, else DefaultSources. The lists are not merged, so a sources file replaces the
 * others entirely. SourceUrl later fills a template for each page, and LayoutOfAnswer serves
 * sources without a layout, such as those of TypedSource.
 */
#include "update/feedsources.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace numora {

namespace {

// The draw-games service of the Connecticut lottery. The games' names there are a guess until
// someone sees a real answer: one line each, so a player can mend them in a sources file.
FeedSource ConnecticutDrawGames(const QString& gameName) {
    return FeedSource{
        QStringLiteral("Connecticut draw-games"),
        QStringLiteral("https://www.ctlottery.org/api/v1/draw-games/draws/page?game-names={game}"
                       "&status=CLOSED&date-from={from-ms}&date-to={to-ms}&size={size}&page={page}"),
        FeedLayout::DrawGames, gameName};
}

// Encodes braces and "&" as well, so a game name can neither look like a template field nor add a
// query parameter; "Lotto!" becomes "Lotto%21".
QString Encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

qint64 EpochMs(const QDate& date) {
    return QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

bool FeedSource::Pages() const {
    return UrlTemplate.contains(QLatin1String("{page}")) || UrlTemplate.contains(QLatin1String("{offset}"));
}

// The game name goes in first, already encoded, so the later replacements cannot match inside it.
// The millisecond range is wider than the dates: for a `to` of 3/1/2024, {to-ms} is the last
// millisecond of 3/2/2024 in UTC, because a late evening drawing in New York on 3/1 already falls
// on 3/2 there.
QUrl SourceUrl(const FeedSource& source, const QDate& from, const QDate& to, int page) {
    QString text = source.UrlTemplate;
    text.replace(QLatin1String("{game}"), Encoded(source.GameName));
    text.replace(QLatin1String("{from}"), from.toString(Qt::ISODate));
    text.replace(QLatin1String("{to}"), to.toString(Qt::ISODate));
    text.replace(QLatin1String("{from-ms}"), QString::number(EpochMs(from)));
    // The whole last day, wherever its drawings fall in UTC.
    text.replace(QLatin1String("{to-ms}"), QString::number(EpochMs(to.addDays(2)) - 1));
    text.replace(QLatin1String("{page}"), QString::number(page));
    // Page 3 starts at item 300; the product is taken in 64 bits so that a high page number cannot
    // overflow.
    text.replace(QLatin1String("{offset}"), QString::number(qint64(page) * FeedPageSize));
    text.replace(QLatin1String("{size}"), QString::number(FeedPageSize));
    return QUrl(text, QUrl::TolerantMode);
}

QList<FeedSource> DefaultSources(ProgramId program) {
    switch (program) {
    case ProgramId::Powerball:
        // The fixed order by date keeps the pages from overlapping while {offset} moves on. The
        // fields are filled by replace and not by arg(), which would take %20 and %27 for its own
        // place markers. The query sets no last date.
        return {FeedSource{QStringLiteral("New York open data (Powerball)"),
                           QStringLiteral("https://data.ny.gov/resource/d6yy-54nr.json"
                                          "?$where=draw_date%20%3E=%20%27{from}T00:00:00%27"
                                          "&$order=draw_date&$limit={size}&$offset={offset}"),
                           FeedLayout::OpenDataJson, QStringLiteral("Powerball")},
                ConnecticutDrawGames(QStringLiteral("Powerball"))};
    case ProgramId::Sixball:
        return {ConnecticutDrawGames(QStringLiteral("Lotto!"))};
    case ProgramId::Fiveball:
        return {ConnecticutDrawGames(QStringLiteral("Cash5"))};
    case ProgramId::Threedigit:
        return {ConnecticutDrawGames(QStringLiteral("Play3"))};
    case ProgramId::Fourdigit:
        return {ConnecticutDrawGames(QStringLiteral("Play4"))};
    case ProgramId::Bonusball:
        // Its game ended on 8/31/2005: its whole history comes with the program.
        return {};
    case ProgramId::GameFile:
        // A game file names its own sources (GameDefinition::UpdateSources).
        return {};
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString SourcesFileName(const GameDefinition& game) {
    // Only the last suffix is dropped, so dots earlier in the data file's name stay.
    return QFileInfo(game.DatabaseFile).completeBaseName() + QStringLiteral(" sources.txt");
}

QList<FeedSource> ReadSources(const QString& text, QStringList& problems) {
    QList<FeedSource> sources;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The URL is last, so a "|" inside it is kept.
        const QStringList parts = line.split(QLatin1Char('|'));
        // Counts from 1 and includes blank and comment lines, so the number matches what an editor
        // shows.
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        if (parts.size() < 4) {
            problems << where + QStringLiteral("it is not \"name | layout | game name | URL template\"");
            continue;
        }
        FeedSource source;
        source.Name = parts.at(0).trimmed();
        source.Layout = FeedLayoutNamed(parts.at(1));
        source.GameName = parts.at(2).trimmed();
        source.UrlTemplate = parts.mid(3).join(QLatin1Char('|')).trimmed();
        if (!source.Layout) {
            problems << where + QStringLiteral(
                                    "\"%1\" is no layout this program knows (draw-games, open-data-json, "
                                    "open-data-rows, history-file)")
                                    .arg(parts.at(1).trimmed());
            continue;
        }
        // The template is checked with its fields still in braces, which the tolerant mode
        // accepts. Whether plain HTTP may be used is not decided here but by RefusedUrl when a
        // page is asked for.
        const QUrl url(source.UrlTemplate, QUrl::TolerantMode);
        if (source.Name.isEmpty() || !url.isValid() || url.host().isEmpty() ||
            (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
            problems << where + QStringLiteral("it needs a name and an http or https address");
            continue;
        }
        sources << source;
    }
    return sources;
}

QList<FeedSource> SourcesFor(const GameDefinition& game, const QDir& folder, QStringList& problems) {
    QFile file(folder.filePath(SourcesFileName(game)));
    // An existing file wins even when no line of it can be read: the result is then an empty list
    // with its problems, not the built-in sources.
    if (!file.exists()) {
        // A game file's own sources, else the program's built-in ones.
        if (!game.UpdateSources.isEmpty())
            return ReadSources(game.UpdateSources.join(QLatin1Char('\n')), problems);
        return DefaultSources(game.Program);
    }
    // No falling back to the built-in list here, so the player's choice of sources is not silently
    // overridden.
    if (!file.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("%1 could not be read: %2").arg(file.fileName(), file.errorString());
        return {};
    }
    // A sources file is a few lines; a larger one is no sources file.
    return ReadSources(QString::fromUtf8(file.read(1 << 20)), problems);
}

// Layout stays unset and GameName empty, so a {game} field in a typed URL is filled with nothing.
FeedSource TypedSource(const QString& url) {
    FeedSource source;
    source.Name = QUrl(url, QUrl::TolerantMode).host();
    source.UrlTemplate = url;
    return source;
}

FeedLayout LayoutOfAnswer(const QByteArray& answer) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    // Whatever does not parse as JSON, an empty answer included, is left to the history reader to
    // judge.
    if (error.error != QJsonParseError::NoError)
        return FeedLayout::HistoryFile;
    if (document.isArray())
        return FeedLayout::OpenDataJson;
    if (document.object().contains(QStringLiteral("meta")) &&
        document.object().contains(QStringLiteral("data")))
        return FeedLayout::OpenDataRows;
    // The catch-all for JSON objects: even an error message in JSON lands here, and the reader of
    // that layout has to find the fault.
    return FeedLayout::DrawGames;
}

} // namespace numora
