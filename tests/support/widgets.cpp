#include "tests/support/widgets.h"

#include <QCoreApplication>
#include <QEvent>

namespace numora::testing {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace numora::testing
