/*
 * Turns a feed's JSON answer into a page of drawings and rejections. ReadDrawGames checks the
 * outer shape and returns early with a Fault if that is wrong; otherwise it passes each draw to
 * ReadDraw, which fills a FeedDrawing or returns the reason it cannot. One bad draw therefore does
 * not cost the others. Only when all draws fail for the same missing part does the page as a whole
 * get a Fault.
 */
#include "update/feedanswer.h"
#include "update/feeditems.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace numora {

using namespace feeditems;

namespace {

// The tokens a Regular result may hold besides the main numbers.
bool IsBonusPrefix(const QString& prefix) {
    // The comparison is case-sensitive, so the caller upper-cases the prefix first.
    return prefix == QLatin1String("PB") || prefix == QLatin1String("MB") || prefix == QLatin1String("CB");
}

// One draw: a drawing, or the reason it gives none.
std::optional<QString> ReadDraw(const QJsonObject& draw, const GameDefinition& game, const QString& gameName,
                                FeedDrawing& out) {
    const QString drawGame = draw.value(QStringLiteral("gameName")).toString();
    // The names are compared only if both are known; a draw that names no game is accepted.
    if (!gameName.isEmpty() && !drawGame.isEmpty() && drawGame.compare(gameName, Qt::CaseInsensitive) != 0)
        return QStringLiteral("it is a drawing of %1, not of %2").arg(drawGame, gameName);
    const QJsonValue time = draw.value(QStringLiteral("drawTime"));
    if (!time.isDouble())
        return QStringLiteral("it has no drawTime");
    const FeedTime when = NewYorkTime(time.toInteger());
    if (!when.Date.isValid())
        return QStringLiteral("its drawTime is no date");
    out.Date = when.Date;
    if (game.IsDigitGame()) {
        // Ball games do without the time; a digit game needs it to choose the Instance.
        if (!when.MinuteOfDay)
            return QStringLiteral(
                "it gives no time of day, so the Mid-Day and Evening drawings cannot be told apart");
        out.Instance = InstanceAt(game, *when.MinuteOfDay);
    }
    const QJsonValue results = draw.value(QStringLiteral("results"));
    if (!results.isArray())
        return QStringLiteral("it has no results");
    // Stays unset until a Regular result is found, which keeps "no such result" apart from one
    // with an empty number list. Results of other types are passed over.
    std::optional<QJsonArray> primary;
    for (const QJsonValue& result : results.toArray()) {
        if (result.toObject().value(QStringLiteral("drawType")).toString() == QLatin1String("Regular")) {
            if (primary)
                return QStringLiteral("it has two Regular results");
            const QJsonValue numbers = result.toObject().value(QStringLiteral("primary"));
            if (!numbers.isArray())
                return QStringLiteral("its Regular result has no primary numbers");
            primary = numbers.toArray();
        }
    }
    if (!primary)
        return QStringLiteral("it has no Regular result");
    for (const QJsonValue& value : *primary) {
        const QString token = value.toString().trimmed();
        // A dash splits a token into prefix and number: "pb-07" gives "PB" and "07", while "07"
        // alone is a main number.
        const qsizetype dash = token.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            if (!IsNumberToken(token))
                return QStringLiteral("it holds \"%1\", which is not a number").arg(token.left(20));
            // Digit games keep the token as it came, so a leading zero survives.
            out.Numbers << (game.IsDigitGame() ? token : BallText(token));
            continue;
        }
        const QString prefix = token.left(dash).toUpper();
        const QString number = token.mid(dash + 1);
        if (!IsNumberToken(number))
            return QStringLiteral("it holds \"%1\", which is not a number").arg(token.left(20));
        // Such a token must still hold a number, but it is not stored.
        if (prefix == QLatin1String("M"))
            continue;
        // An unknown prefix rejects the whole draw, so that no number is dropped unnoticed.
        if (!IsBonusPrefix(prefix))
            return QStringLiteral("it holds \"%1\", a kind of number this program does not know")
                .arg(token.left(20));
        if (!out.Bonus.isEmpty())
            return QStringLiteral("it holds two bonus numbers");
        out.Bonus = BallText(number);
    }
    if (out.Numbers.isEmpty())
        return QStringLiteral("its Regular result holds no numbers");
    return std::nullopt;
}

} // namespace

FeedPage ReadDrawGames(const QByteArray& answer, const GameDefinition& game, const QString& gameName) {
    FeedPage page;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError) {
        page.Fault = QStringLiteral("it is not JSON");
        return page;
    }
    const QJsonValue draws = document.object().value(QStringLiteral("draws"));
    // object() gives an empty object for any other kind of document, so reading draws before this
    // test does no harm.
    if (!document.isObject() || !draws.isArray()) {
        page.Fault = QStringLiteral("it has no list of draws");
        return page;
    }
    const QJsonValue next = document.object().value(QStringLiteral("nextItems"));
    // A missing or null nextItems is accepted and means that no more follows; text or a list is a
    // fault.
    if (!next.isUndefined() && !next.isNull() && !next.isDouble()) {
        page.Fault = QStringLiteral("its nextItems is not a number");
        return page;
    }
    page.More = next.toDouble() > 0;
    for (const QJsonValue& draw : draws.toArray()) {
        // Counts rejected draws too, so Items equals Drawings plus Rejected.
        ++page.Items;
        FeedDrawing drawing;
        drawing.Item = ItemText(draw);
        if (const std::optional<QString> reason = ReadDraw(draw.toObject(), game, gameName, drawing))
            page.Rejected << FeedRejection{drawing.Item, *reason};
        else
            page.Drawings << drawing;
    }
    // A list whose every draw lacks the same part is a changed layout, not a run of bad drawings.
    if (page.Drawings.isEmpty() && !page.Rejected.isEmpty()) {
        const QString first = page.Rejected.first().Reason;
        // Three draws that all lack drawTime set the Fault; if one of them lacks results instead,
        // the reasons differ and the page only lists its rejections.
        const bool allMissing = first.startsWith(QLatin1String("it has no")) &&
                                std::all_of(page.Rejected.cbegin(), page.Rejected.cend(),
                                            [&first](const FeedRejection& r) { return r.Reason == first; });
        if (allMissing)
            page.Fault = QStringLiteral("no draw has the field that the layout needs (%1)").arg(first);
    }
    return page;
}

} // namespace numora
