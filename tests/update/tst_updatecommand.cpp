// `--update` without a window, against a server on 127.0.0.1 that the test starts, into a store in
// a temporary folder: what is stored, what is reported, and that a fault stores nothing.
#include "gamefiles/gamefile.h"
#include "programs/definitions.h"
#include "store/historystore.h"
#include "tests/support/drawings.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/seedstore.h"
#include "tests/update/feedfiles.h"
#include "update/feedsources.h"
#include "update/updatecommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace numora;
using namespace numora::testing;

namespace {

const QDate Today(2026, 12, 18);

struct Run {
    int Code = -1;
    QString Out;
    QString Err;
};

Run Update(const GameDefinition& game, const QDir& dir, const QString& url) {
    Run run;
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    run.Code = RunUpdateCommand(game, {}, UpdateRequest{url, 30}, dir, Today, out, err);
    out.flush();
    err.flush();
    return run;
}

QList<QDate> StoredDates(const GameDefinition& game, const QDir& dir) {
    HistoryStore store(game, dir);
    store.Open();
    QList<QDate> dates;
    for (const Drawing& drawing : store.ReadAll().Value.value_or(QList<Drawing>{}))
        dates << drawing.GameDate;
    return dates;
}

// The draw-games pages by their page number; the open-data answer otherwise.
ServedAnswer Recorded(const QString& asked) {
    const QString page = QUrlQuery(QUrl(asked).query()).queryItemValue(QStringLiteral("page"));
    if (asked.startsWith(QLatin1String("/draws")))
        return ServedAnswer{200,
                            FeedFile(page == QLatin1String("1") ? "drawgames-powerball-page1.json"
                                                                : "drawgames-powerball-page0.json"),
                            ServedAnswer::Kind::Whole,
                            {}};
    if (asked.startsWith(QLatin1String("/down")))
        return ServedAnswer{503, "busy", ServedAnswer::Kind::Whole, {}};
    // Two drawings of today's Powerball and one of its 5 of 59 + 35 period, which this program does
    // not keep.
    return ServedAnswer{200,
                        R"([{"draw_date":"2012-01-18T00:00:00.000","winning_numbers":"06 28 52 53 54 35"},)"
                        R"({"draw_date":"2026-12-14T00:00:00.000","winning_numbers":"07 14 17 29 67 23"},)"
                        R"({"draw_date":"2026-12-16T00:00:00.000","winning_numbers":"16 19 30 61 62 21"}])",
                        ServedAnswer::Kind::Whole,
                        {}};
}

} // namespace

class UpdateCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The drawings of the answer that belong to the program's period are stored; a second update
    // adds none.
    void storesTheAnswerOnce_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("draw-games, two pages")
            << "/draws/page?game-names=Powerball&page={page}"
            << QList<QDate>{QDate(2026, 11, 30), QDate(2026, 12, 2), QDate(2026, 12, 5),
                            QDate(2026, 12, 7),  QDate(2026, 12, 9), QDate(2026, 12, 12)}
            << "";
        QTest::newRow("open data with an older period")
            << "/resource/d6yy-54nr.json" << QList<QDate>{QDate(2026, 12, 14), QDate(2026, 12, 16)}
            << "1 drawing of other Powerball periods";
    }
    void storesTheAnswerOnce() {
        QFETCH(QString, path);
        QFETCH(QList<QDate>, dates);
        QFETCH(QString, leftOut);
        LoopbackServer server(Recorded);
        QTemporaryDir dir;
        const GameDefinition& game = PowerballDefinition();
        const Run first = Update(game, QDir(dir.path()), server.Url(path));
        QCOMPARE(first.Code, 0);
        QCOMPARE(StoredDates(game, QDir(dir.path())), dates);
        QVERIFY2(first.Out.contains(QStringLiteral("Imported %1 drawings.").arg(dates.size())),
                 qPrintable(first.Out));
        QVERIFY2(first.Out.contains(leftOut), qPrintable(first.Out));
        QVERIFY2(first.Out.startsWith(QLatin1String("127.0.0.1 answered")), qPrintable(first.Out));

        const Run second = Update(game, QDir(dir.path()), server.Url(path));
        QCOMPARE(second.Code, 0);
        QVERIFY2(second.Out.contains(QLatin1String("Imported 0 drawings.")), qPrintable(second.Out));
        QCOMPARE(StoredDates(game, QDir(dir.path())), dates);
    }

    // A stored drawing with other numbers is reported and kept; the new one beside it is stored.
    void conflictIsReportedNotOverwritten() {
        LoopbackServer server(Recorded);
        QTemporaryDir dir;
        const GameDefinition& game = PowerballDefinition();
        const Drawing mine = BallDrawing(QDate(2026, 12, 14), {1, 2, 3, 4, 5}, 6);
        QCOMPARE(SeedStore(game, QDir(dir.path()), {mine}), QString());
        const Run run = Update(game, QDir(dir.path()), server.Url(QStringLiteral("/resource/x.json")));
        QCOMPARE(run.Code, 1);
        HistoryStore store(game, QDir(dir.path()));
        store.Open();
        const QList<Drawing> stored = store.ReadAll().Value.value_or(QList<Drawing>{});
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.first(), mine);
        QCOMPARE(stored.last().GameDate, QDate(2026, 12, 16));
        QVERIFY2(run.Out.contains(QLatin1String("12/14/2026")), qPrintable(run.Out));
    }

    // Faults store nothing and exit 2, the reason on standard error naming the source.
    void faultsStoreNothing_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        QTest::newRow("503") << "powerball"
                             << "/down"
                             << "127.0.0.1: the server answered 503 Service Unavailable";
        QTest::newRow("no sources") << "bonusball"
                                    << ""
                                    << "there is no source of new drawings for Powerball";
    }
    void faultsStoreNothing() {
        QFETCH(QString, program);
        QFETCH(QString, url);
        QFETCH(QString, message);
        LoopbackServer server(Recorded);
        QTemporaryDir dir;
        const GameDefinition& game =
            program == QLatin1String("powerball") ? PowerballDefinition() : BonusballDefinition();
        const Run run = Update(game, QDir(dir.path()), url.isEmpty() ? QString() : server.Url(url));
        QCOMPARE(run.Code, 2);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        QVERIFY(run.Out.isEmpty());
        QVERIFY(StoredDates(game, QDir(dir.path())).isEmpty());
    }

    // megamillions fetches from the source its game file names, the New York open-data dataset,
    // here served from 127.0.0.1 in data.ny.gov's place; a player's sources file beside the store
    // still wins over it.
    void gameFileSourcesAreUsed_data() {
        QTest::addColumn<bool>("sourcesFile");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("answered");
        QTest::newRow("the game file's source")
            << false
            << "/resource/5xaw-6ayf.json?$where=draw_date >= '2017-10-31T00:00:00'&$order=draw_date"
               "&$limit=100&$offset=0"
            << "New York open data (Mega Millions) answered";
        QTest::newRow("a sources file beside the store") << true << "/mine.json?from=2017-10-31"
                                                         << "My copy answered";
    }
    void gameFileSourcesAreUsed() {
        QFETCH(bool, sourcesFile);
        QFETCH(QString, asked);
        QFETCH(QString, answered);
        const GameFileReading reading =
            ReadGameFile(QStringLiteral(NUMORA_GAMES_FOLDER "/megamillions.toml"));
        QVERIFY(std::holds_alternative<GameFile>(reading));
        GameDefinition game = std::get<GameFile>(reading).Game;
        QCOMPARE(game.UpdateSources.size(), 1);
        QVERIFY(game.UpdateSources.first().startsWith(
            QLatin1String("New York open data (Mega Millions) | open-data-json | Mega Millions | "
                          "https://data.ny.gov/resource/")));
        LoopbackServer server([](const QString&) {
            return ServedAnswer{200, FeedFile("opendata-megamillions.json"), ServedAnswer::Kind::Whole, {}};
        });
        game.UpdateSources.first().replace(QLatin1String("https://data.ny.gov"), server.Url(QString()));
        QTemporaryDir dir;
        if (sourcesFile) {
            QFile file(QDir(dir.path()).filePath(SourcesFileName(game)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("My copy | open-data-json | Mega Millions | " +
                       server.Url(QStringLiteral("/mine.json?from={from}")).toUtf8() + "\n");
        }
        const Run run = Update(game, QDir(dir.path()), {});
        QCOMPARE(run.Code, 0);
        QVERIFY2(run.Out.contains(answered), qPrintable(run.Out));
        QCOMPARE(server.Paths().size(), 1);
        QCOMPARE(QUrl::fromPercentEncoding(server.Paths().first().toUtf8()), asked);
        // The two drawings of the recorded answer, a Friday and a Tuesday of the 5 of 70 + 24 period.
        QCOMPARE(StoredDates(game, QDir(dir.path())),
                 (QList<QDate>{QDate(2026, 12, 11), QDate(2026, 12, 15)}));
    }

    // A sources file beside the store replaces the built-in list; a line it cannot read is named,
    // and the next source is tried when the first fails.
    void sourcesFileIsUsed() {
        LoopbackServer server(Recorded);
        QTemporaryDir dir;
        const GameDefinition& game = PowerballDefinition();
        QFile file(QDir(dir.path()).filePath(SourcesFileName(game)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# my sources\n"
                   "Busy mirror | open-data-json | Powerball | " +
                   server.Url("/down").toUtf8() +
                   "\n"
                   "Broken line | rss | Powerball | " +
                   server.Url("/x").toUtf8() +
                   "\n"
                   "Local copy | open-data-json | Powerball | " +
                   server.Url("/resource/y.json?from={from}").toUtf8() + "\n");
        file.close();
        const Run run = Update(game, QDir(dir.path()), {});
        QCOMPARE(run.Code, 0);
        QVERIFY2(run.Err.contains(QLatin1String("line 3: \"rss\" is no layout")), qPrintable(run.Err));
        QVERIFY2(run.Out.contains(QLatin1String("Not read: Busy mirror: the server answered 503")),
                 qPrintable(run.Out));
        QVERIFY2(run.Out.contains(QLatin1String("Local copy answered")), qPrintable(run.Out));
        QCOMPARE(StoredDates(game, QDir(dir.path())),
                 (QList<QDate>{QDate(2026, 12, 14), QDate(2026, 12, 16)}));
        // An empty store asks from the first day of the period the program keeps.
        QCOMPARE(server.Paths().last(), QStringLiteral("/resource/y.json?from=2015-10-07"));
    }
};

QTEST_GUILESS_MAIN(UpdateCommandTest)
#include "tst_updatecommand.moc"
