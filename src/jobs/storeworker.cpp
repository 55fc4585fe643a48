#include "jobs/storeworker.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace numora {

struct StoreWorker::Job {
    const std::function<void()>* Work = nullptr;
    bool Done = false; // guarded by mutex_
};

// The worker's end: a slot called by name, so that the event that wakes it carries nothing of ours.
class StoreWorker::Host : public QObject {
    Q_OBJECT
public:
    explicit Host(StoreWorker* worker) : worker_(worker) {}
public slots:
    void RunNext() { worker_->RunNext(); }

private:
    StoreWorker* worker_;
};

StoreWorker::StoreWorker(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("StoreWorker"));
    thread_.setObjectName(QStringLiteral("store worker"));
    there_ = new Host(this);
    there_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, there_, &QObject::deleteLater);
    thread_.start();
}

StoreWorker::~StoreWorker() {
    // Work is only ever handed over by Run or Finish, which wait for it, so nothing is queued here.
    thread_.quit();
    thread_.wait();
    // The worker's last touch of the hand-over happened under this lock; taking it once more
    // orders that before the members go (the thread's end alone is not seen by every tool).
    const std::lock_guard lock(mutex_);
}

StoreWorker* StoreWorker::Of(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent()) {
        if (auto* worker =
                o->findChild<StoreWorker*>(QStringLiteral("StoreWorker"), Qt::FindDirectChildrenOnly))
            return worker;
    }
    return nullptr;
}

void StoreWorker::Post(Job& job) {
    // Woken inside the lock too: the worker's next look at the jobs then comes after it in every
    // tool's eyes, and so does the worker object's end with the thread.
    const std::lock_guard lock(mutex_);
    jobs_.push_back(&job);
    QMetaObject::invokeMethod(there_, "RunNext", Qt::QueuedConnection);
}

void StoreWorker::RunNext() {
    Job* job = nullptr;
    {
        const std::lock_guard lock(mutex_);
        if (jobs_.empty())
            return;
        job = jobs_.front();
        jobs_.pop_front();
    }
    (*job->Work)();
    const std::lock_guard lock(mutex_);
    job->Done = true;
    finished_.notify_all();
    QMetaObject::invokeMethod(this, "WorkDone", Qt::QueuedConnection);
}

bool StoreWorker::IsDone(const Job& job) {
    const std::lock_guard lock(mutex_);
    return job.Done;
}

void StoreWorker::Finish(const std::function<void()>& work) {
    if (QThread::currentThread() == &thread_) {
        work();
        return;
    }
    Job job{&work};
    Post(job);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&job] { return job.Done; });
}

void StoreWorker::RunThere(const std::function<void()>& work, const std::function<void()>& meanwhile) {
    if (QThread::currentThread() == &thread_) {
        if (meanwhile)
            meanwhile();
        work();
        return;
    }
    Job job{&work};
    Post(job);
    if (meanwhile)
        meanwhile();
    // Not a QEventLoop::exec: a quit asked for meanwhile must not end the wait before the work has.
    while (!IsDone(job))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace numora

#include "storeworker.moc"
