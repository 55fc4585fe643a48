#pragma once

#include <QObject>

#include <mutex>

namespace numora {

// How far a job has come: `Done` of `Total` (what they count is the job's own business), and for a
// search the size of the best result found so far.
struct JobProgress {
    qint64 Done = 0;
    qint64 Total = 0;
    qint64 Best = 0;
};

// Carries a job's progress from its thread to the window's: the job posts its latest figures as
// often as it likes, and the window hears them by signal once per turn of its event loop, never
// from a timer that polls. The figures cross under a plain mutex and the window is woken by a
// call by name, so every tool (ThreadSanitizer among them) sees the hand-over.
class ProgressRelay : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // From any thread, as often as the job likes.
    void Post(const JobProgress& progress);
    // On the relay's thread once the job is done: what it posted last and has not been heard yet.
    void Flush() { Deliver(); }

signals:
    void Progress(const numora::JobProgress& progress);

private slots:
    void Deliver();

private:
    std::mutex mutex_;
    JobProgress latest_;
    bool pending_ = false;
};

} // namespace numora
