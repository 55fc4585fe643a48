#include "dialogs/backgroundjob.h"

namespace numora {

void JobMailbox::Post(std::function<void()> deliver) {
    // The wake-up is asked for inside the lock, so that the window's look at the mailbox comes
    // after it, and so does the mailbox's end.
    const std::lock_guard lock(mutex_);
    pending_ = std::move(deliver);
    QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
}

void JobMailbox::Deliver() {
    std::function<void()> deliver;
    {
        const std::lock_guard lock(mutex_);
        deliver.swap(pending_);
    }
    if (deliver)
        deliver();
}

} // namespace numora
