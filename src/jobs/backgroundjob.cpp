#include "jobs/backgroundjob.h"

namespace numora {

BackgroundJob::BackgroundJob(QObject* parent) : QObject(parent) {
    connect(&relay_, &ProgressRelay::Progress, this, [this](const JobProgress& progress) {
        // Progress posted just before the end may arrive after the result: it is old news then.
        if (running_.load())
            emit Progress(progress);
    });
}

BackgroundJob::~BackgroundJob() {
    Stop();
}

void BackgroundJob::Stop() {
    cancel_.store(true);
    if (thread_.joinable())
        thread_.join();
    // A result that was posted but not yet delivered is dropped with the job it answers.
    const std::lock_guard lock(mutex_);
    pending_ = nullptr;
    running_.store(false);
}

void BackgroundJob::Post(std::function<void()> deliver) {
    // The wake-up is asked for inside the lock, so that the owner's look comes after it.
    const std::lock_guard lock(mutex_);
    pending_ = std::move(deliver);
    QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
}

void BackgroundJob::Deliver() {
    std::function<void()> deliver;
    {
        const std::lock_guard lock(mutex_);
        deliver.swap(pending_);
    }
    if (deliver)
        deliver();
}

} // namespace numora
