/*
 * Turns the JSON answer of an open data service into a FeedPage, from either of two layouts.
 * ReadOpenDataJson takes a plain array of row objects, while ReadOpenDataRows takes column names
 * under meta.view.columns with rows of bare values under data and rebuilds each row as an object.
 * Both then hand their rows to ReadRows, which asks ReadRow for a drawing or a reason. A row that
 * can't be read goes to Rejected and the rest of the page goes on; Fault is for an answer whose
 * layout as a whole doesn't fit.
 */
#include "update/feedanswer.h"
#include "update/feeditems.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace numora {

using namespace feeditems;

namespace {

const QString DateField = QStringLiteral("draw_date");
const QString NumbersField = QStringLiteral("winning_numbers");
const QString MegaBallField = QStringLiteral("mega_ball");

// One row of a dataset: a drawing, or the reason it gives none.
std::optional<QString> ReadRow(const QJsonObject& row, const GameDefinition& game, FeedDrawing& out) {
    const QString dateText = FieldText(row, DateField);
    if (dateText.isEmpty())
        return QStringLiteral("it has no %1").arg(DateField);
    // "2015-10-07T00:00:00.000": the date is all that counts.
    out.Date = QDate::fromString(dateText.left(10), Qt::ISODate);
    // Only the first ten characters are parsed, so "2015-10-07T00:00:00.000" becomes 2015-10-07
    // and the time part can't make the date invalid.
    if (!out.Date.isValid())
        return QStringLiteral("its %1 \"%2\" is no date").arg(DateField, dateText.left(30));
    const QString numbers = FieldText(row, NumbersField);
    if (numbers.isEmpty())
        return QStringLiteral("it has no %1").arg(NumbersField);
    // A row carries a date but no time of day, so for a digit game each row that gets this far is
    // turned down rather than stored under a guessed drawing.
    if (game.IsDigitGame())
        return QStringLiteral("it does not tell the Mid-Day from the Evening drawing");
    // Empty parts are skipped, so doubled or trailing spaces add no numbers. The first token that
    // is no number rejects the whole row, even when the others were fine.
    for (const QString& token : numbers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!IsNumberToken(token))
            return QStringLiteral("its %1 hold \"%2\", which is not a number")
                .arg(NumbersField, token.left(20));
        out.Numbers << BallText(token);
    }
    // The bonus ball can come in a field of its own or as the last winning number. The field wins
    // when it holds a text, and the winning numbers are then left as they are. Without it, in a
    // game with BallCount 5, "3 11 24 35 40 9" gives the five numbers 3 to 40 and the bonus 9;
    // with just five numbers nothing is taken off and Bonus stays unset.
    const QString megaBall = FieldText(row, MegaBallField);
    if (!megaBall.isEmpty()) {
        if (!IsNumberToken(megaBall))
            return QStringLiteral("its %1 \"%2\" is not a number").arg(MegaBallField, megaBall.left(20));
        out.Bonus = BallText(megaBall);
    } else if (game.HasBonusBall() && out.Numbers.size() > game.BallCount) {
        // The bonus ball is the last of the winning numbers.
        out.Bonus = out.Numbers.takeLast();
    }
    // No value means success here: a text returned by this function is the reason for the
    // rejection.
    return std::nullopt;
}

// Reads `rows` into `page`. `items` runs parallel to `rows`, entry for entry, and holds the JSON
// as it came, so that a rejection can quote the item even when it was turned into an object or was
// none.
void ReadRows(const QList<QJsonObject>& rows, const QList<QJsonValue>& items, const GameDefinition& game,
              FeedPage& page) {
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Counts rejected rows too, so Items is the size of the answer and not the number of
        // drawings.
        ++page.Items;
        FeedDrawing drawing;
        drawing.Item = ItemText(items.at(i));
        // ReadRow may have filled part of `drawing` before it found a fault; on a rejection only
        // Item is used and the rest is dropped.
        if (const std::optional<QString> reason = ReadRow(rows.at(i), game, drawing))
            page.Rejected << FeedRejection{drawing.Item, *reason};
        else
            page.Drawings << drawing;
    }
    // Tells a changed layout from bad rows. If nothing was read and each row lacks at least one of
    // the two fields, the page gets a Fault. One row that has both, say with an unreadable date,
    // is enough to leave the page with rejections only. An empty list has no rejections, so it
    // gives no Fault either.
    if (page.Drawings.isEmpty() && !page.Rejected.isEmpty()) {
        const bool noFields = std::all_of(rows.cbegin(), rows.cend(), [](const QJsonObject& row) {
            return !row.contains(DateField) || !row.contains(NumbersField);
        });
        if (noFields)
            page.Fault = QStringLiteral("no row has the fields %1 and %2").arg(DateField, NumbersField);
    }
}

} // namespace

FeedPage ReadOpenDataJson(const QByteArray& answer, const GameDefinition& game) {
    FeedPage page;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError) {
        page.Fault = QStringLiteral("it is not JSON");
        return page;
    }
    if (!document.isArray()) {
        page.Fault = QStringLiteral("it is not a list of rows");
        return page;
    }
    QList<QJsonObject> rows;
    QList<QJsonValue> items;
    for (const QJsonValue& item : document.array()) {
        // toObject gives an empty object for an item that is none, such as a number or a string.
        // It stays in the list and ReadRow rejects it for its missing date, so the two lists keep
        // the same length.
        rows << item.toObject();
        items << item;
    }
    ReadRows(rows, items, game, page);
    return page;
}

FeedPage ReadOpenDataRows(const QByteArray& answer, const GameDefinition& game) {
    FeedPage page;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError) {
        page.Fault = QStringLiteral("it is not JSON");
        return page;
    }
    // A missing or wrongly typed level yields an empty object or an undefined value, not an error,
    // so the one isArray check below covers the whole path.
    const QJsonValue columns = document.object()
                                   .value(QStringLiteral("meta"))
                                   .toObject()
                                   .value(QStringLiteral("view"))
                                   .toObject()
                                   .value(QStringLiteral("columns"));
    const QJsonValue data = document.object().value(QStringLiteral("data"));
    if (!columns.isArray() || !data.isArray()) {
        page.Fault = QStringLiteral("it has no meta.view.columns and data");
        return page;
    }
    // The position in `fields` is what ties a name to a value. A column without a fieldName is
    // kept as an empty text, since leaving it out would shift the names after it onto the wrong
    // values.
    QStringList fields;
    for (const QJsonValue& column : columns.toArray())
        fields << column.toObject().value(QStringLiteral("fieldName")).toString();
    // Checked before the rows are read, so a dataset without these columns is a Fault even when it
    // has no rows.
    if (!fields.contains(DateField) || !fields.contains(NumbersField)) {
        page.Fault = QStringLiteral("its columns name no %1 and %2").arg(DateField, NumbersField);
        return page;
    }
    QList<QJsonObject> rows;
    QList<QJsonValue> items;
    for (const QJsonValue& item : data.toArray()) {
        const QJsonArray values = item.toArray();
        QJsonObject row;
        // Stops at the shorter of the two lists: values past the last column are ignored, and a
        // short row simply lacks its last fields. With the fields "", "draw_date",
        // "winning_numbers" and the values 17, "2015-10-07", "1 2 3", the 17 is skipped and the
        // other two are stored under their names.
        for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i)
            if (!fields.at(i).isEmpty())
                row.insert(fields.at(i), values.at(i));
        rows << row;
        items << item;
    }
    ReadRows(rows, items, game, page);
    return page;
}

} // namespace numora
