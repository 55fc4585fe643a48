#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace numora {

// Where a finished job's result waits for the window's thread. The result is put here under a plain
// mutex and the window woken by a call by name, so that every tool (ThreadSanitizer among them) sees
// the job's writes as made before the window reads them.
class JobMailbox : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // On the job's thread: leaves `deliver` to be run on this object's thread.
    void Post(std::function<void()> deliver);

private slots:
    void Deliver();

private:
    std::mutex mutex_;
    std::function<void()> pending_;
};

// One long computation of a window on a thread of its own, so the window keeps repainting and
// answering. The result is handed to `done` on the window's thread; a job whose window is gone
// hands nothing. The owner's destructor asks a running job to stop and waits for it, so no job
// outlives the data it reads.
class BackgroundJob {
public:
    BackgroundJob() = default;
    ~BackgroundJob() { Stop(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Runs work(cancel) on the job's thread, then done(result) on `context`'s thread. Only one job
    // at a time: the window does not start another while Running().
    template <class Work, class Done> void Start(QObject* context, Work work, Done done) {
        Stop();
        cancel_.store(false);
        running_.store(true);
        // Made here, on the window's thread, and gone with the window: a result that arrives
        // after it is dropped.
        auto* mailbox = new JobMailbox(context);
        thread_ = std::thread([this, mailbox, work = std::move(work), done = std::move(done)]() mutable {
            auto result = work(static_cast<const std::atomic<bool>&>(cancel_));
            mailbox->Post([this, mailbox, done = std::move(done), result = std::move(result)]() mutable {
                running_.store(false);
                mailbox->deleteLater();
                done(std::move(result));
            });
        });
    }

    // Asks the job to stop at its next check; its result still arrives.
    void Cancel() { cancel_.store(true); }
    bool Running() const { return running_.load(); }
    const std::atomic<bool>& CancelFlag() const { return cancel_; }

private:
    void Stop() {
        cancel_.store(true);
        if (thread_.joinable())
            thread_.join();
    }

    std::atomic<bool> cancel_{false};
    std::atomic<bool> running_{false};
    std::thread thread_;
};

} // namespace numora
