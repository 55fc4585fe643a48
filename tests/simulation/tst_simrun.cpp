#include "programs/profiles.h"
#include "simulation/simrun.h"
#include "tests/support/games.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <thread>

using namespace numora;
using numora::testing::ProfileNamed;

namespace {

std::unique_ptr<SimulationRun> RunFor(const QString& program, std::uint64_t seed = 1) {
    const ProgramProfile& profile = ProfileNamed(program);
    return std::make_unique<SimulationRun>(ShapeOf(profile.Game, profile.Digit), profile.Simulator.Limit,
                                           profile.Simulator.LimitEveryDrawing, seed);
}

// The same with the number of workers forced, so the many-worker paths run on any machine.
std::unique_ptr<SimulationRun> RunWith(const QString& program, int workers) {
    const ProgramProfile& profile = ProfileNamed(program);
    return std::make_unique<SimulationRun>(ShapeOf(profile.Game, profile.Digit), profile.Simulator.Limit,
                                           profile.Simulator.LimitEveryDrawing, 5, workers);
}

qint64 Hits(const SimTallies& t) {
    return TallySum(t.Main);
}

void AddPrograms() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("perDrawing");
    QTest::newRow("bonusball") << "bonusball" << 5;
    QTest::newRow("sixball") << "sixball" << 6;
    QTest::newRow("fiveball") << "fiveball" << 5;
    QTest::newRow("fourdigit") << "fourdigit" << 4;
    QTest::newRow("threedigit") << "threedigit" << 3;
}

} // namespace

class TestSimRun : public QObject {
    Q_OBJECT
private slots:
    void StopRightAfterStartGivesOneThousand_data() { AddPrograms(); }
    void StopRightAfterStartGivesOneThousand();
    void ContinueKeepsTheCounts_data() { AddPrograms(); }
    void ContinueKeepsTheCounts();
    void ResetClears();
    void StartWhileDrawingGoesOnWithTheSameRun();
    void Limit_data();
    void Limit();
    void PauseHoldsAtABoundary();
    void HeldStartGoesOnAfterResume();
    void DestroyingARunningRunIsClean();

    void WorkersStopRightAfterStartAtOneThousand_data();
    void WorkersStopRightAfterStartAtOneThousand();
    void WorkersMergeEveryDrawing_data();
    void WorkersMergeEveryDrawing();
    void WorkersReachTheLimitExactly_data();
    void WorkersReachTheLimitExactly();
    void WorkersAllHoldOnPause_data();
    void WorkersAllHoldOnPause();
    void DestroyingRunningWorkersIsClean();
    void OneWorkerPerCoreByDefault();
};

void TestSimRun::StopRightAfterStartGivesOneThousand() {
    QFETCH(QString, program);
    QFETCH(int, perDrawing);
    auto run = RunFor(program);
    run->Start(true);
    const SimStop stop = run->Stop();
    QCOMPARE(stop.Tallies.Count, 1000);
    QVERIFY(!stop.LimitHit);
    QCOMPARE(Hits(stop.Tallies), qint64(perDrawing) * 1000);
    QCOMPARE(TallySum(stop.Tallies.Bonus), stop.Tallies.Bonus.empty() ? 0 : 1000);
    QCOMPARE(TallySum(stop.Tallies.Straights), stop.Tallies.Straights.empty() ? 0 : 1000);
    QCOMPARE(run->PublishedCount(), 1000);
    QVERIFY(!run->Drawing());
}

void TestSimRun::ContinueKeepsTheCounts() {
    QFETCH(QString, program);
    QFETCH(int, perDrawing);
    auto run = RunFor(program);
    run->SetCountForTest(25000);
    run->Start(true);
    const SimStop first = run->Stop();
    QCOMPARE(first.Tallies.Count, 26000);
    run->Start(true);
    const SimStop second = run->Stop();
    QCOMPARE(second.Tallies.Count, 27000);
    // The seam set only the count: the tallies hold the 2000 drawings actually made.
    QCOMPARE(Hits(second.Tallies), qint64(perDrawing) * 2000);
    for (std::size_t i = 0; i < first.Tallies.Main.size(); ++i)
        QVERIFY(second.Tallies.Main[i] >= first.Tallies.Main[i]);
}

void TestSimRun::ResetClears() {
    auto run = RunFor("bonusball");
    run->Start();
    run->Stop();
    run->Reset();
    QCOMPARE(run->PublishedCount(), 0);
    run->Start(true);
    const SimStop stop = run->Stop();
    QCOMPARE(stop.Tallies.Count, 1000);
    QCOMPARE(Hits(stop.Tallies), qint64(5000));
    QCOMPARE(TallySum(stop.Tallies.Bonus), qint64(1000));
}

void TestSimRun::StartWhileDrawingGoesOnWithTheSameRun() {
    auto run = RunFor("threedigit");
    run->Start();
    run->Start();
    QVERIFY(run->Drawing());
    const SimStop stop = run->Stop();
    QVERIFY(stop.Tallies.Count >= 1000);
    QCOMPARE(stop.Tallies.Count % 1000, 0);
    QCOMPARE(TallySum(stop.Tallies.Straights), qint64(stop.Tallies.Count));
}

void TestSimRun::Limit_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("endsAt");
    QTest::addColumn<int>("perDrawing");
    // bonusball tests after every drawing, so its run ends one drawing past the thousand.
    QTest::newRow("bonusball") << "bonusball" << 2099999000 << 2100000001 << 5;
    QTest::newRow("sixball") << "sixball" << 2099999000 << 2100000000 << 6;
    QTest::newRow("fiveball") << "fiveball" << 2099999000 << 2100000000 << 5;
    QTest::newRow("fourdigit") << "fourdigit" << 2099999000 << 2100000000 << 4;
    QTest::newRow("threedigit") << "threedigit" << 2099999000 << 2100000000 << 3;
    // Tested only on a thousand: a count between thousands first runs on to the boundary.
    QTest::newRow("sixball between thousands") << "sixball" << 2099999500 << 2100000000 << 6;
}

void TestSimRun::Limit() {
    QFETCH(QString, program);
    QFETCH(int, from);
    QFETCH(int, endsAt);
    QFETCH(int, perDrawing);
    auto run = RunFor(program);
    run->SetCountForTest(from);
    run->Start();
    QTRY_VERIFY(run->LimitReached());
    QVERIFY(!run->Drawing());
    QCOMPARE(run->PublishedCount(), endsAt);
    const SimStop stop = run->Stop();
    QVERIFY(stop.LimitHit);
    QCOMPARE(stop.Tallies.Count, endsAt);
    QCOMPARE(Hits(stop.Tallies), qint64(perDrawing) * (endsAt - from));
    QVERIFY(!run->LimitReached());

    // A new run after the limit is an ordinary one.
    run->Reset();
    run->Start(true);
    const SimStop next = run->Stop();
    QVERIFY(!next.LimitHit);
    QCOMPARE(next.Tallies.Count, 1000);
}

void TestSimRun::PauseHoldsAtABoundary() {
    auto run = RunFor("fourdigit");
    run->Start();
    run->Pause();
    const qint32 held = run->PublishedCount();
    QVERIFY(held >= 1000);
    QCOMPARE(held % 1000, 0);
    QVERIFY(run->Drawing());
    // Stopped while held, the run has drawn nothing more.
    const SimStop stop = run->Stop();
    QCOMPARE(stop.Tallies.Count, held);
    QCOMPARE(TallySum(stop.Tallies.Straights), qint64(held));

    run->Start();
    run->Pause();
    const qint32 again = run->PublishedCount();
    QVERIFY(again > held);
    run->Resume();
    QTRY_VERIFY(run->PublishedCount() > again);
    const SimStop resumed = run->Stop();
    QCOMPARE(resumed.Tallies.Count % 1000, 0);
    QCOMPARE(TallySum(resumed.Tallies.Main), qint64(4) * resumed.Tallies.Count);
}

void TestSimRun::HeldStartGoesOnAfterResume() {
    auto run = RunFor("bonusball");
    run->Start(true);
    run->Pause(); // a second hold, as a pick pressed before the window's first turn would add
    QCOMPARE(run->PublishedCount(), 1000);
    run->Resume();
    // One hold is still on: the worker stays at its first boundary.
    QCOMPARE(run->PublishedCount(), 1000);
    run->Resume();
    QTRY_VERIFY(run->PublishedCount() > 1000);
    const SimStop stop = run->Stop();
    QCOMPARE(TallySum(stop.Tallies.Bonus), qint64(stop.Tallies.Count));
}

void TestSimRun::DestroyingARunningRunIsClean() {
    for (const char* program : {"bonusball", "fourdigit"}) {
        auto run = RunFor(program);
        run->Start();
        QTRY_VERIFY(run->PublishedCount() > 0);
        run.reset(); // must stop and join the worker, not leave it drawing into freed tallies
        QVERIFY(!run);
    }
    // A paused run, too: the request to stop must reach a worker waiting to resume.
    auto paused = RunFor("sixball");
    paused->Start();
    paused->Pause();
    paused.reset();
    QVERIFY(!paused);
}

namespace {

void AddWorkerPrograms() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("perDrawing");
    QTest::addColumn<int>("workers");
    for (int workers : {2, 4}) {
        const QByteArray suffix = " x" + QByteArray::number(workers);
        QTest::newRow("bonusball" + suffix) << "bonusball" << 5 << workers;
        QTest::newRow("sixball" + suffix) << "sixball" << 6 << workers;
        QTest::newRow("fourdigit" + suffix) << "fourdigit" << 4 << workers;
        QTest::newRow("threedigit" + suffix) << "threedigit" << 3 << workers;
    }
}

// Every sum the tallies must satisfy for the count they report.
void VerifySums(const SimTallies& t, int perDrawing) {
    QCOMPARE(Hits(t), qint64(perDrawing) * t.Count);
    QCOMPARE(TallySum(t.Bonus), t.Bonus.empty() ? 0 : qint64(t.Count));
    QCOMPARE(TallySum(t.Straights), t.Straights.empty() ? 0 : qint64(t.Count));
}

} // namespace

void TestSimRun::WorkersStopRightAfterStartAtOneThousand_data() {
    AddWorkerPrograms();
}

// Held at the first boundary, only one worker may draw before the Stop: the others must not slip a
// batch in, or the count would be 2,000 or more.
void TestSimRun::WorkersStopRightAfterStartAtOneThousand() {
    QFETCH(QString, program);
    QFETCH(int, perDrawing);
    QFETCH(int, workers);
    auto run = RunWith(program, workers);
    QCOMPARE(run->WorkerCount(), workers);
    for (int round = 0; round < 3; ++round) {
        run->Reset();
        run->Start(true);
        const SimStop stop = run->Stop();
        QCOMPARE(stop.Tallies.Count, 1000);
        QCOMPARE(run->PublishedCount(), 1000);
        VerifySums(stop.Tallies, perDrawing);
    }
    // Continue from 25,000: the held first batch takes it to exactly 26,000.
    run->SetCountForTest(25000);
    run->Start(true);
    const SimStop fromSeam = run->Stop();
    QCOMPARE(fromSeam.Tallies.Count, 26000);
    QCOMPARE(Hits(fromSeam.Tallies), qint64(perDrawing) * 2000);
}

void TestSimRun::WorkersMergeEveryDrawing_data() {
    AddWorkerPrograms();
}

// A longer run where every worker draws: a stop at any moment gives whole thousands, and every
// worker's drawings are in the merged tallies (a lost or doubled set breaks the sums).
void TestSimRun::WorkersMergeEveryDrawing() {
    QFETCH(QString, program);
    QFETCH(int, perDrawing);
    QFETCH(int, workers);
    auto run = RunWith(program, workers);
    run->Start();
    QTRY_VERIFY(run->PublishedCount() >= 50000);
    const SimStop first = run->Stop();
    QCOMPARE(first.Tallies.Count % 1000, 0);
    QCOMPARE(run->PublishedCount(), first.Tallies.Count);
    VerifySums(first.Tallies, perDrawing);

    // Continue carries on from the merged counts.
    run->Start();
    QTRY_VERIFY(run->PublishedCount() >= first.Tallies.Count + 50000);
    const SimStop second = run->Stop();
    QCOMPARE(second.Tallies.Count % 1000, 0);
    VerifySums(second.Tallies, perDrawing);
    for (std::size_t i = 0; i < first.Tallies.Main.size(); ++i)
        QVERIFY(second.Tallies.Main[i] >= first.Tallies.Main[i]);

    // Re-Start clears what every worker drew.
    run->Reset();
    QCOMPARE(run->PublishedCount(), 0);
    run->Start(true);
    const SimStop fresh = run->Stop();
    QCOMPARE(fresh.Tallies.Count, 1000);
    VerifySums(fresh.Tallies, perDrawing);
}

void TestSimRun::WorkersReachTheLimitExactly_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("endsAt");
    QTest::addColumn<int>("perDrawing");
    for (int workers : {2, 4}) {
        const QByteArray suffix = " x" + QByteArray::number(workers);
        // Far enough back that every worker claims batches near the end.
        QTest::newRow("bonusball" + suffix) << "bonusball" << workers << 2099900000 << 2100000001 << 5;
        QTest::newRow("bonusball one short" + suffix)
            << "bonusball" << workers << 2100000000 << 2100000001 << 5;
        QTest::newRow("sixball" + suffix) << "sixball" << workers << 2099900000 << 2100000000 << 6;
        QTest::newRow("sixball between thousands" + suffix)
            << "sixball" << workers << 2099899500 << 2100000000 << 6;
        QTest::newRow("fourdigit" + suffix) << "fourdigit" << workers << 2099900000 << 2100000000 << 4;
    }
}

// The workers share one budget: together they end exactly on the limit, never a batch past it.
void TestSimRun::WorkersReachTheLimitExactly() {
    QFETCH(QString, program);
    QFETCH(int, workers);
    QFETCH(int, from);
    QFETCH(int, endsAt);
    QFETCH(int, perDrawing);
    auto run = RunWith(program, workers);
    run->SetCountForTest(from);
    run->Start();
    QTRY_VERIFY(run->LimitReached());
    QVERIFY(!run->Drawing());
    QCOMPARE(run->PublishedCount(), endsAt);
    const SimStop stop = run->Stop();
    QVERIFY(stop.LimitHit);
    QCOMPARE(stop.Tallies.Count, endsAt);
    QCOMPARE(Hits(stop.Tallies), qint64(perDrawing) * (qint64(endsAt) - from));
    QCOMPARE(TallySum(stop.Tallies.Bonus), stop.Tallies.Bonus.empty() ? 0 : qint64(endsAt) - from);
}

void TestSimRun::WorkersAllHoldOnPause_data() {
    QTest::addColumn<int>("workers");
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 4;
}

// A pause must hold every worker, not just one: the count must not move while it is on.
void TestSimRun::WorkersAllHoldOnPause() {
    QFETCH(int, workers);
    auto run = RunWith("fourdigit", workers);
    run->Start();
    QTRY_VERIFY(run->PublishedCount() >= 20000);
    run->Pause();
    const qint32 held = run->PublishedCount();
    QCOMPARE(held % 1000, 0);
    QVERIFY(run->Drawing());
    run->Pause();
    run->Resume();
    // One hold is still on, so no worker may have gone on.
    QCOMPARE(run->PublishedCount(), held);
    run->Resume();
    QTRY_VERIFY(run->PublishedCount() > held);
    run->Pause();
    const qint32 again = run->PublishedCount();
    const SimStop stop = run->Stop();
    QCOMPARE(stop.Tallies.Count, again);
    VerifySums(stop.Tallies, 4);
}

void TestSimRun::DestroyingRunningWorkersIsClean() {
    for (int workers : {2, 4}) {
        auto run = RunWith("bonusball", workers);
        run->Start();
        QTRY_VERIFY(run->PublishedCount() > 0);
        run.reset();
        QVERIFY(!run);
        // Held at the first boundary, with every other worker waiting before its first batch.
        auto held = RunWith("threedigit", workers);
        held->Start(true);
        held.reset();
        QVERIFY(!held);
    }
}

void TestSimRun::OneWorkerPerCoreByDefault() {
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    QCOMPARE(RunFor("sixball")->WorkerCount(), cores);
    QCOMPARE(RunWith("sixball", 3)->WorkerCount(), 3);
}

QTEST_GUILESS_MAIN(TestSimRun)
#include "tst_simrun.moc"
