#include "jobs/progressrelay.h"

namespace numora {

void ProgressRelay::Post(const JobProgress& progress) {
    const std::lock_guard lock(mutex_);
    latest_ = progress;
    // One wake-up at a time: a job that posts a million times costs the window one signal a turn.
    if (!pending_) {
        pending_ = true;
        QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
    }
}

void ProgressRelay::Deliver() {
    JobProgress progress;
    {
        const std::lock_guard lock(mutex_);
        if (!pending_)
            return;
        pending_ = false;
        progress = latest_;
    }
    emit Progress(progress);
}

} // namespace numora
