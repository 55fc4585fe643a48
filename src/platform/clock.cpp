/*
 * Supplies the system's local date and delayed call-backs.
 */
#include "platform/clock.h"

#include <QTimer>

namespace numora {

QDate SystemClock::Today() const {
    return QDate::currentDate();
}

void SystemClock::Pause(int ms, QObject* context, std::function<void()> then) {
    // Returns at once; Qt drops the call-back if the context is destroyed first.
    QTimer::singleShot(ms, context, std::move(then));
}

} // namespace numora
