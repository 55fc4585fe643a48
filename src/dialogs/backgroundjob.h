#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <thread>
#include <utility>

namespace numora {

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
        thread_ = std::thread([this, context, work = std::move(work), done = std::move(done)]() mutable {
            auto result = work(static_cast<const std::atomic<bool>&>(cancel_));
            QMetaObject::invokeMethod(
                context,
                [this, done = std::move(done), result = std::move(result)]() mutable {
                    running_.store(false);
                    done(std::move(result));
                },
                Qt::QueuedConnection);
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
