#include "programs/profiles.h"
#include "simulation/simrun.h"
#include "tests/support/games.h"

#include <QTest>

#include <memory>

using namespace numora;
using numora::testing::ProfileNamed;

namespace {

std::unique_ptr<SimulationRun> RunFor(const QString& program, std::uint64_t seed = 1) {
    const ProgramProfile& profile = ProfileNamed(program);
    return std::make_unique<SimulationRun>(ShapeOf(profile.Game, profile.Digit), profile.Simulator.Limit,
                                           profile.Simulator.LimitEveryDrawing, seed);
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

QTEST_GUILESS_MAIN(TestSimRun)
#include "tst_simrun.moc"
