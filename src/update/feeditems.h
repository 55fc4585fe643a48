#pragma once

#include "core/gamedefinition.h"
#include "update/feedanswer.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Pieces the JSON readers share.
namespace numora::feeditems {

// The item as compact JSON, cut to the length a report keeps.
QString ItemText(const QJsonValue& item);

// Whether a token is a number the import can read back: digits only, and not absurdly many.
bool IsNumberToken(const QString& token);

// A number as the import reads it, leading zeros dropped ("07" -> "7"); digit strings stay as given.
QString BallText(const QString& token);

// The drawing of the day a digit game's drawing at `minuteOfDay` (New York) is: Mid-Day before
// 17:00, Evening after.
QString InstanceAt(const GameDefinition& game, int minuteOfDay);

// The text of a field that may be a JSON string or number; empty for anything else.
QString FieldText(const QJsonObject& object, const QString& field);

} // namespace numora::feeditems
