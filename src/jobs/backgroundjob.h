#pragma once

#include "jobs/progressrelay.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace numora {

// What a running job sees of its owner: whether it is asked to stop, and where its progress goes.
class JobControl {
public:
    JobControl(const std::atomic<bool>& cancel, ProgressRelay& relay) : cancel_(cancel), relay_(relay) {}
    bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    // For the analysis functions that take the flag itself.
    const std::atomic<bool>& CancelFlag() const { return cancel_; }
    // From the job's thread, as often as it likes: the owner's Progress signal follows.
    void Report(const JobProgress& progress) const { relay_.Post(progress); }

private:
    const std::atomic<bool>& cancel_;
    ProgressRelay& relay_;
};

// One long computation of a window on a thread of its own, so the window keeps repainting and
// answering: wheels, ticket checks and whatever else needs no store (store work runs on the store's
// one worker). Progress arrives by the Progress signal, the result by `done` on this object's thread
// followed by Finished; Cancel asks the work to stop at its next look, and its result (the best
// found so far, say) still arrives. The destructor cancels a running job and waits for it, so no
// job outlives the data it reads; keep the job the last member of its window.
class BackgroundJob : public QObject {
    Q_OBJECT
public:
    explicit BackgroundJob(QObject* parent = nullptr);
    ~BackgroundJob() override;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Runs work(control) on the job's thread, then done(result) here. One job at a time: a job
    // still running is cancelled and waited for first.
    template <class Work, class Done> void Start(Work work, Done done) {
        Stop();
        cancel_.store(false);
        running_.store(true);
        thread_ = std::thread([this, work = std::move(work), done = std::move(done)]() mutable {
            auto result = work(JobControl(cancel_, relay_));
            Post([this, done = std::move(done), result = std::move(result)]() mutable {
                running_.store(false);
                done(std::move(result));
                emit Finished();
            });
        });
    }

    void Cancel() { cancel_.store(true); }
    bool Running() const { return running_.load(); }

signals:
    void Progress(const numora::JobProgress& progress);
    void Finished();

private slots:
    void Deliver();

private:
    void Stop();
    // On the job's thread: leaves `deliver` to run on this object's thread. The result crosses
    // under a plain mutex and the owner is woken by a call by name, so that every tool sees the
    // job's writes as made before the owner reads them.
    void Post(std::function<void()> deliver);

    ProgressRelay relay_;
    std::mutex mutex_;
    std::function<void()> pending_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> running_{false};
    std::thread thread_;
};

} // namespace numora
