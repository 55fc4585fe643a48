#pragma once

#include "core/services.h"
#include "core/version.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace numora {

// Settings of the whole suite, the same in every program.

// The lottery operator's home page, opened by the logos.
inline const QString LotteryHomePage = QStringLiteral("https://www.ctlottery.org/");

// "Version 2.1e": the numbers as plain decimal integers, then the letter every release has carried.
QString AboutVersionText(int major, int minor);

// What the player reads when no web browser could be started for `address`.
QString NoBrowserMessage(const QString& address);

// Opens `address` in the user's web browser. When none starts, the player is told through the
// prompts and false comes back; the calling window stays as it was either way.
bool OpenOrTell(const Services& services, QWidget* parent, const QString& address);

} // namespace numora
