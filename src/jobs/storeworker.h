#pragma once

#include "jobs/busycursor.h"

#include <QObject>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace numora {

// The one thread a window's store work runs on: opening the store, reading the history, appends,
// imports, corrections, searches and exports. Run hands a piece of work over and waits for it
// without blocking the window: timers, repaints and the screen reader go on, while mouse and
// keyboard input is held back until the work is done (the command that asked holds the window's
// gate meanwhile). The work is one call after another, never two at once, so a store and its
// connections stay on this one thread for their whole life.
class StoreWorker : public QObject {
    Q_OBJECT

public:
    explicit StoreWorker(QObject* owner);
    // Lets a piece of work that is running end first: a transaction is never cut.
    ~StoreWorker() override;
    StoreWorker(const StoreWorker&) = delete;
    StoreWorker& operator=(const StoreWorker&) = delete;

    // `meanwhile`, when given, runs on this thread once the work is handed over, before the wait:
    // what the window can make while the worker reads.
    template <class Work>
    std::invoke_result_t<Work&> Run(Work&& work, const std::function<void()>& meanwhile = {}) {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            RunThere([&work] { work(); }, meanwhile);
        } else {
            std::optional<Result> result;
            RunThere([&work, &result] { result.emplace(work()); }, meanwhile);
            return std::move(*result);
        }
    }

    // Runs `work` there and blocks this thread until it is done: for the window's own store while
    // the window is built or torn down, when there is nothing on screen to keep alive.
    void Finish(const std::function<void()>& work);

    // The worker of the window `object` belongs to (itself, or one of its parents), or null.
    static StoreWorker* Of(const QObject* object);
    // The thread the work runs on.
    const QThread* Thread() const { return &thread_; }

private slots:
    // Called on this thread once a piece of work is done: it only wakes the wait.
    void WorkDone() {}

private:
    struct Job;
    class Host;
    void RunThere(const std::function<void()>& work, const std::function<void()>& meanwhile);
    // Hands `job` over and asks the worker to take it.
    void Post(Job& job);
    // On the worker: runs the oldest job handed over.
    void RunNext();
    bool IsDone(const Job& job);

    QThread thread_;
    Host* there_ = nullptr; // lives on thread_
    // The work handed over, oldest first. The hand-over goes through this plain mutex rather than
    // through the event that wakes the worker, so that every tool (ThreadSanitizer among them) sees
    // what the window wrote before it as written before the work reads it, and the same back.
    std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<Job*> jobs_;
};

// Runs `work` on the store worker of the window `context` belongs to, with the wait cursor; where
// there is none (a dialog shown on its own), on this thread.
// `meanwhile`, when given, runs on the window's thread while the worker works (before it, where
// there is no worker).
template <class Work>
std::invoke_result_t<Work&> WhileTheStoreWorks(const QObject* context, Work&& work,
                                               const std::function<void()>& meanwhile = {}) {
    const BusyCursor busy;
    if (StoreWorker* worker = StoreWorker::Of(context))
        return worker->Run(std::forward<Work>(work), meanwhile);
    if (meanwhile)
        meanwhile();
    return work();
}

} // namespace numora
