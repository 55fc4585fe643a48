/*
 * Small helpers that turn JSON values and number tokens into the plain text that drawings and
 * reports are built from.
 */
#include "update/feeditems.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace numora::feeditems {

QString ItemText(const QJsonValue& item) {
    QJsonDocument document;
    if (item.isObject())
        document = QJsonDocument(item.toObject());
    else if (item.isArray())
        document = QJsonDocument(item.toArray());
    else
        return item.toVariant().toString().left(FeedItemTextLength);
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact)).left(FeedItemTextLength);
}

bool IsNumberToken(const QString& token) {
    // Nine digits at most, so 999999999 is the largest value and the toInt in BallText cannot
    // overflow.
    if (token.isEmpty() || token.size() > 9)
        return false;
    for (const QChar c : token)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString BallText(const QString& token) {
    // Text that is no number would become "0", so a token should pass IsNumberToken first.
    return QString::number(token.toInt());
}

QString InstanceAt(const GameDefinition& game, int minuteOfDay) {
    // The day drawings are held around 1 or 2 p.m., the night ones after 10 p.m.
    constexpr int dayEnds = 17 * 60;
    // 13:57 is minute 837 and gives the first instance; 17:00 is 1020 and gives the second. A
    // missing instance gives an empty text.
    return game.Instances.value(minuteOfDay < dayEnds ? 0 : 1);
}

QString FieldText(const QJsonObject& object, const QString& field) {
    const QJsonValue value = object.value(field);
    if (value.isString())
        return value.toString().trimmed();
    if (value.isDouble())
        return QString::number(value.toInteger());
    return {};
}

} // namespace numora::feeditems
