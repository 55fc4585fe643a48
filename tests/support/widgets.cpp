/*
 * Delivers pending deferred deletions on demand, and counts with a timer that lives for one call
 * how often this thread's events ran during an action.
 */
#include "tests/support/widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace numora::testing {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int TimerTicksDuring(const std::function<void()>& action, int intervalMs) {
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(intervalMs);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start();
    action();
    return ticks;
}

} // namespace numora::testing
