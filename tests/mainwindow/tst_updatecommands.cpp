// Update History in the window, the first start's offer and the check on start, against a server on
// 127.0.0.1 that the test starts and a sources file in the window's folder.
#include "mainwindow/statuspanels.h"
#include "mainwindow/updatecommands.h"
#include "programs/profiles.h"
#include "store/historystore.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/loopbackserver.h"
#include "update/feedsources.h"

#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using namespace numora;
using namespace numora::testing;

namespace {

// The windows start with this fixed date instead of the clock's. It lies six days after
// 12/12/2026, the last drawing that checkOnStart expects.
const QDate Today(2026, 12, 18);

// A recording that cannot be read gives empty bytes, so it shows up later as a wrong report or
// count, not here.
QByteArray Recorded(const QString& name) {
    QFile file(QStringLiteral(NUMORA_SOURCE_ROOT "/tests/update/feeds/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The recorded draw-games pages of Powerball by their page number.
ServedAnswer DrawGames(const QString& asked) {
    // Only page=1 selects the second recording; page=0, another number or no page at all gets the
    // first.
    const bool second =
        QUrlQuery(QUrl(asked).query()).queryItemValue(QStringLiteral("page")) == QLatin1String("1");
    return ServedAnswer{
        200,
        Recorded(second ? "drawgames-powerball-page1.json" : "drawgames-powerball-page0.json"),
        ServedAnswer::Kind::Whole,
        {}};
}

// Writes a single source whose fields are split by bars. The first, "Test service", is the name
// the update report repeats. The file closes on return, so its text is on disk before an update is
// triggered.
void WriteSources(const QDir& dir, const GameDefinition& game, const LoopbackServer& server) {
    QFile file(dir.filePath(SourcesFileName(game)));
    file.open(QIODevice::WriteOnly);
    file.write("Test service | draw-games | Powerball | " +
               server.Url(QStringLiteral("/draws?game-names={game}&page={page}")).toUtf8() + "\n");
}

// Opens a store of its own on the folder, so it counts what was really written and not what the
// window holds. A read without a value counts as 0.
int StoredCount(const GameDefinition& game, const QDir& dir) {
    HistoryStore store(game, dir);
    store.Open();
    return int(store.ReadAll().Value.value_or(QList<Drawing>{}).size());
}

} // namespace

// Qt Test runs initTestCase once, then init before each test function and each data row. The tests
// share no window or server: each builds its own, then writes the sources file, because the folder
// belongs to the fixture.
class UpdateCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The check-on-start setting goes to a test folder, never the player's own settings.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        // Each test starts from no settings: a run before this one may have left a day's check.
        QSettings(QStringLiteral("numora"), QStringLiteral("powerball")).clear();
    }

    void updateStoresAndReports() {
        LoopbackServer server(DrawGames);
        MainWindowFixture w(PowerballProfile(), WindowStart(Today));
        QVERIFY(w.ok);
        WriteSources(QDir(w.dir.path()), w.game, server);
        // The checks below follow without waiting, so the whole update has to finish before
        // trigger returns.
        w.window->UpdateAction->trigger();
        QCOMPARE(w.services.prompts.shown.size(), 1);
        const QString report = w.services.prompts.LastText();
        // Both recorded pages must be fetched; together they hold the 6 drawings counted below.
        QVERIFY2(report.startsWith(QLatin1String("Test service answered (2 pages).")), qPrintable(report));
        QVERIFY2(report.contains(QLatin1String("Imported 6 drawings.")), qPrintable(report));
        QCOMPARE(StoredCount(w.game, QDir(w.dir.path())), 6);
        QVERIFY(w.Button(QStringLiteral("History"))->isEnabled());
    }

    void cancelStoresNothing() {
        QPointer<QProgressDialog> progress;
        // The handler refers to progress, which is therefore declared before the server and
        // outlives it. The zero timer lets the handler return first and cancels from the event
        // loop; the QPointer turns null if the dialog is already gone.
        LoopbackServer server([&progress](const QString&) {
            // The player presses Cancel while the answer is awaited.
            QTimer::singleShot(0, [&progress]() {
                if (progress)
                    progress->cancel();
            });
            return ServedAnswer{200, {}, ServedAnswer::Kind::Silent, {}};
        });
        MainWindowFixture w(PowerballProfile(), WindowStart(Today));
        QVERIFY(w.ok);
        WriteSources(QDir(w.dir.path()), w.game, server);
        // Connected before the trigger, which runs the update to its end; later, the dialog would
        // be missed and nothing would press Cancel.
        connect(w.window->Updates(), &UpdateCommands::ProgressShown, this,
                [&progress](QProgressDialog* shown) { progress = shown; });
        w.window->UpdateAction->trigger();
        // One request only: after the cancel neither a further page nor a retry is asked for.
        QCOMPARE(server.Requests().size(), 1);
        QCOMPARE(w.services.prompts.LastText(),
                 QStringLiteral("The update was cancelled; nothing was stored."));
        QCOMPARE(StoredCount(w.game, QDir(w.dir.path())), 0);
    }

    // bonusball offers the history that comes with it; another program offers Update History.
    void firstStartOffer_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("stored");
        // The stored count tells the two ways apart: 818 come from the program's own history, 6
        // from the server's two pages.
        QTest::newRow("bonusball")
            << "bonusball"
            << "Start with the 818 drawings of 11/1/1997 to 8/31/2005 that come with the program?" << 818;
        QTest::newRow("powerball")
            << "powerball"
            << "The history is empty. Fetch the drawings of the past from the lottery's results "
               "service now (Update History)?"
            << 6;
    }
    void firstStartOffer() {
        QFETCH(QString, program);
        QFETCH(QString, question);
        QFETCH(int, stored);
        LoopbackServer server(DrawGames);
        MainWindowFixture w(program == QLatin1String("bonusball") ? BonusballProfile() : PowerballProfile(),
                            WindowStart(Today));
        QVERIFY(w.ok);
        QVERIFY(w.window->StoreCreated());
        WriteSources(QDir(w.dir.path()), w.game, server);
        // The answer must be queued before AfterStart, which leads to the question.
        w.services.prompts.yesNoAnswers = {Answer::Yes};
        w.window->Updates()->AfterStart(true);
        // The offer and the storing may finish in later turns of the event loop, so both are
        // polled. The question is read with first() because an update can add its own report after
        // it.
        QTRY_VERIFY(!w.services.prompts.shown.isEmpty());
        QCOMPARE(w.services.prompts.shown.first().Text, question);
        QTRY_COMPARE(StoredCount(w.game, QDir(w.dir.path())), stored);
    }

    // Off by default; once on, it runs once a day without a prompt and says what it stored.
    void checkOnStart() {
        LoopbackServer server(DrawGames);
        MainWindowFixture w(PowerballProfile(), WindowStart(QList<Drawing>{}, Today));
        QVERIFY(w.ok);
        WriteSources(QDir(w.dir.path()), w.game, server);
        w.window->Updates()->AfterStart(false);
        // Gives queued work a turn, so that a check wrongly started would have its chance to reach
        // the server.
        QTest::qWait(0);
        QVERIFY(server.Requests().isEmpty());
        QVERIFY(!w.window->CheckOnStartAction->isChecked());

        w.window->CheckOnStartAction->trigger();
        // Asks for the stored setting by program name, which shows that the action saved it and
        // did not just change its own tick.
        QVERIFY(UpdateCommands::CheckOnStartWanted(QStringLiteral("powerball")));
        // The spy has to exist before AfterStart. wait() counts only signals that arrive while it
        // runs, so the check must report from the event loop, within 10 seconds.
        QSignalSpy checked(w.window->Updates(), &UpdateCommands::CheckedOnStart);
        w.window->Updates()->AfterStart(false);
        QVERIFY(checked.wait(10'000));
        QCOMPARE(checked.first().first().toString(), QStringLiteral("6 new drawings stored (to 12/12/2026)"));
        QCOMPARE(w.window->Status->PanelText(2), QStringLiteral("6 new drawings stored (to 12/12/2026)"));
        QVERIFY(w.services.prompts.shown.isEmpty());
        QCOMPARE(StoredCount(w.game, QDir(w.dir.path())), 6);

        // Not twice on one day.
        const qsizetype asked = server.Requests().size();
        w.window->Updates()->AfterStart(false);
        QTest::qWait(0);
        QCOMPARE(server.Requests().size(), asked);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc file is included below; the test
// slots are found through it.
QTEST_MAIN(UpdateCommandsTest)
#include "tst_updatecommands.moc"
