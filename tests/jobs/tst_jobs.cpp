#include "jobs/backgroundjob.h"
#include "jobs/progressrelay.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

using namespace numora;

class JobTests : public QObject {
    Q_OBJECT
private slots:
    void progressThenResultThenFinished();
    void cancelStillHandsOverTheResult();
    void aJobDestroyedBeforeItsResultHandsNothing();
    void aSecondStartDropsTheFirstResult();
    void relayCoalescesAndFlushesTheLatest();
};

void JobTests::progressThenResultThenFinished() {
    BackgroundJob job;
    QList<qint64> seen;
    QStringList order;
    connect(&job, &BackgroundJob::Progress, this, [&](const JobProgress& progress) {
        seen << progress.Done;
        QCOMPARE(progress.Total, 1000);
    });
    connect(&job, &BackgroundJob::Finished, this, [&]() { order << "finished"; });
    std::atomic<bool> release{false};
    job.Start(
        [&release](const JobControl& control) {
            for (qint64 i = 1; i <= 1000; ++i)
                control.Report({i, 1000});
            // Held until the window has heard some progress, so the order below is certain.
            while (!release.load())
                std::this_thread::yield();
            return 42;
        },
        [&](int result) { order << QString::number(result); });
    QVERIFY(job.Running());
    QTRY_VERIFY(!seen.isEmpty());
    release.store(true);
    QTRY_COMPARE(order, (QStringList{"42", "finished"}));
    QVERIFY(!job.Running());
    // Coalesced, in order, never past the end.
    QVERIFY(seen.size() <= 1000);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QVERIFY(seen.last() <= 1000);
}

void JobTests::cancelStillHandsOverTheResult() {
    BackgroundJob job;
    std::optional<qint64> result;
    std::atomic<bool> started{false};
    job.Start(
        [&started](const JobControl& control) {
            qint64 rounds = 0;
            started.store(true);
            while (!control.Cancelled())
                ++rounds;
            return rounds;
        },
        [&](qint64 rounds) { result = rounds; });
    QTRY_VERIFY(started.load());
    job.Cancel();
    QTRY_VERIFY(result.has_value());
    QVERIFY(!job.Running());
}

void JobTests::aJobDestroyedBeforeItsResultHandsNothing() {
    bool handed = false;
    {
        BackgroundJob job;
        std::atomic<bool> done{false};
        job.Start(
            [&done](const JobControl&) {
                done.store(true);
                return 1;
            },
            [&](int) { handed = true; });
        while (!done.load())
            std::this_thread::yield();
        // The destructor waits for the thread; the result posted meanwhile goes with the job.
    }
    QCoreApplication::processEvents();
    QTest::qWait(20);
    QVERIFY(!handed);
}

void JobTests::aSecondStartDropsTheFirstResult() {
    BackgroundJob job;
    QList<int> handed;
    std::atomic<bool> firstDone{false};
    job.Start(
        [&firstDone](const JobControl&) {
            firstDone.store(true);
            return 1;
        },
        [&](int r) { handed << r; });
    while (!firstDone.load())
        std::this_thread::yield();
    job.Start([](const JobControl&) { return 2; }, [&](int r) { handed << r; });
    QTRY_VERIFY(!job.Running());
    QTest::qWait(20);
    QCOMPARE(handed, QList<int>{2});
}

void JobTests::relayCoalescesAndFlushesTheLatest() {
    ProgressRelay relay;
    QSignalSpy spy(&relay, &ProgressRelay::Progress);
    std::thread worker([&relay]() {
        for (qint64 i = 1; i <= 3; ++i)
            relay.Post({i, 3, 10 * i});
    });
    worker.join();
    relay.Flush();
    QCOMPARE(spy.size(), 1);
    const auto progress = spy.takeFirst().at(0).value<JobProgress>();
    QCOMPARE(progress.Done, 3);
    QCOMPARE(progress.Best, 30);
    // Nothing left: the queued wake-up finds the figures already heard.
    QCoreApplication::processEvents();
    QCOMPARE(spy.size(), 0);
}

QTEST_GUILESS_MAIN(JobTests)
#include "tst_jobs.moc"
