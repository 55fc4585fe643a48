// An update against a server on 127.0.0.1 that the test starts: each layout, paging, the faults
// that must name the source and store nothing, and the limits of a fetch.
#include "programs/definitions.h"
#include "tests/support/loopbackserver.h"
#include "tests/update/feedfiles.h"
#include "update/feedupdate.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace numora;
using namespace numora::testing;

// QSignalSpy keeps signal arguments as QVariant, and value<FeedOutcome>() can take the outcome out
// again only if the type is known to the meta-type system.
Q_DECLARE_METATYPE(numora::FeedOutcome)

namespace {

// The page a request asks for, from its query.
int PageOf(const QString& pathAndQuery) {
    // A request without a page in its query counts as page 0, because toInt() gives 0 for an empty
    // text: "/p?page=1" gives 1 and "/good" gives 0.
    return QUrlQuery(QUrl(pathAndQuery).query()).queryItemValue(QStringLiteral("page")).toInt();
}

ServedAnswer Whole(const QByteArray& body) {
    return ServedAnswer{200, body, ServedAnswer::Kind::Whole, {}};
}

// The spy has to exist before Start(), and isEmpty() is asked before waiting: should Finished come
// during Start() itself, wait() would sit out its 20 seconds for a second signal. A timeout gives
// a default outcome, which the caller's checks then have to judge.
FeedOutcome Run(FeedUpdate& update) {
    QSignalSpy finished(&update, &FeedUpdate::Finished);
    update.Start();
    if (finished.isEmpty() && !finished.wait(20'000))
        return FeedOutcome{};
    return finished.first().first().value<FeedOutcome>();
}

// The dates are fixed to match the recordings: 11/30/2026 is the day of the oldest drawing that
// the tests expect, and 12/18/2026 lies after the newest one, 12/16/2026. `update` lives until
// Run() has returned the outcome by value.
FeedOutcome RunSources(const GameDefinition& game, const QList<FeedSource>& sources,
                       FetchLimits limits = {}) {
    FeedUpdate update(game, sources, QDate(2026, 11, 30), QDate(2026, 12, 18), limits);
    return Run(update);
}

// An empty `layout` leaves it to the update to tell the layout from the answer.
FeedSource Source(const QString& name, const QString& url, std::optional<FeedLayout> layout,
                  const QString& gameName = QStringLiteral("Powerball")) {
    return FeedSource{name, url, layout, gameName};
}

} // namespace

// Each test starts a server of its own whose function maps the path asked for to an answer, runs
// one FeedUpdate against it and looks at both ends: the FeedOutcome that Finished brings and the
// requests the server has seen. Sources are tried in the order of the list, and each one that
// fails leaves a line in `Failures`.
class FeedUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<FeedOutcome>(); }

    // Each layout, served whole or in pages; the drawings reach the import text oldest first.
    void layouts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("layout"); // -1: told from the answer
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("pages");
        // The recorded pages run from newest to oldest, 12/12 to 12/7 and then 12/5 to 11/30. The
        // import text needs the reverse across both pages, so sorting within a page would not be
        // enough.
        const QStringList drawGames{"11/30/2026,4,19,40,48,59,12", "12/2/2026,10,12,44,66,69,10",
                                    "12/5/2026,27,33,41,45,51,12", "12/7/2026,2,13,15,37,58,22",
                                    "12/9/2026,1,31,54,57,63,20",  "12/12/2026,14,16,41,65,66,8"};
        QTest::newRow("draw-games, two pages")
            << "/api/v1/draw-games/draws/page?game-names={game}&date-from={from-ms}&size=3&page={page}"
            << int(FeedLayout::DrawGames) << drawGames << 2;
        // Without a layout the first answer must both settle the layout and count as page 0; the
        // two requests expected leave no room for an extra one made just to look.
        QTest::newRow("draw-games told from the answer")
            << "/api/v1/draw-games/draws/page?game-names={game}&page={page}" << -1 << drawGames << 2;
        QTest::newRow("open-data JSON")
            << "/resource/d6yy-54nr.json?$where=draw_date>='{from}'" << int(FeedLayout::OpenDataJson)
            << QStringList{"12/14/2026,7,14,17,29,67,23", "12/16/2026,16,19,30,61,62,21"} << 1;
        QTest::newRow("rows.json") << "/api/views/d6yy-54nr/rows.json" << int(FeedLayout::OpenDataRows)
                                   << QStringList{"12/14/2026,7,14,17,29,67,23"} << 1;
        // A CSV answer is passed on as it came, with its header, the padded "07" and the
        // multiplier, while the other layouts are rewritten into plain import lines.
        QTest::newRow("CSV, as Import History reads it")
            << "/resource/d6yy-54nr.csv" << int(FeedLayout::HistoryFile)
            << QStringList{"Draw Date,Winning Numbers,Multiplier", "12/14/2026,07 14 17 29 67 23,5",
                           "12/16/2026,16 19 30 61 62 21,5"}
            << 1;
    }
    void layouts() {
        QFETCH(QString, path);
        QFETCH(int, layout);
        QFETCH(QStringList, lines);
        QFETCH(int, pages);
        // The order of the checks matters only towards the end: what is neither draw-games,
        // rows.json nor a path ending in .csv gets the open-data JSON. Any page but 0 gets the
        // last recorded page, which says that nothing follows, so the paging ends after two
        // requests.
        LoopbackServer server([](const QString& asked) {
            if (asked.contains(QLatin1String("draw-games")))
                return Whole(FeedFile(PageOf(asked) == 0 ? "drawgames-powerball-page0.json"
                                                         : "drawgames-powerball-page1.json"));
            if (asked.contains(QLatin1String("rows.json")))
                return Whole(
                    R"({"meta":{"view":{"columns":[{"fieldName":":id"},{"fieldName":"draw_date"},)"
                    R"({"fieldName":"winning_numbers"}]}},"data":[["a","2026-12-14T00:00:00","07 14 17 29 67 23"]]})");
            if (asked.endsWith(QLatin1String(".csv")))
                return Whole(FeedFile("opendata-powerball.csv"));
            return Whole(FeedFile("opendata-powerball.json"));
        });
        // -1 in the table stands for no layout, and must be caught before the cast to FeedLayout.
        const std::optional<FeedLayout> chosen =
            layout < 0 ? std::nullopt : std::optional(FeedLayout(layout));
        const FeedOutcome outcome = RunSources(
            PowerballDefinition(), {Source(QStringLiteral("Test feed"), server.Url(path), chosen)});
        QCOMPARE(outcome.Failures, QStringList());
        QCOMPARE(outcome.Source, QStringLiteral("Test feed"));
        QCOMPARE(outcome.Pages, pages);
        // The text ends in a newline, and skipping empty parts keeps that from adding an empty
        // last line to the comparison.
        QCOMPARE(QString::fromUtf8(outcome.ImportBytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
        // One request for each page: none is fetched twice, and none is asked for after the last.
        QCOMPARE(server.Requests().size(), pages);
        // The fields of the template were filled in.
        for (const QString& asked : server.Paths())
            QVERIFY2(!asked.contains(QLatin1Char('{')) && !asked.contains(QLatin1String("%7B")),
                     qPrintable(asked));
    }

    // Each fault names the source and gives nothing to store; the next source is then tried.
    void faults_data() {
        QTest::addColumn<QString>("serve");
        QTest::addColumn<QString>("failure");
        QTest::newRow("503") << "503"
                             << "Broken feed: the server answered 503 Service Unavailable";
        QTest::newRow("404") << "404"
                             << "Broken feed: the server answered 404 Not Found";
        QTest::newRow("a changed layout")
            << "html"
            << "Broken feed: the answer of Broken feed is not in a layout this program knows; the site may "
               "have "
               "changed: see Help > Keeping the history up to date (it is not JSON)";
        QTest::newRow("JSON without drawTime") << "no-time"
                                               << "Broken feed: the answer of Broken feed is not in a layout "
                                                  "this program knows; the site may have "
                                                  "changed: see Help > Keeping the history up to date (no "
                                                  "draw has the field that the layout needs "
                                                  "(it has no drawTime))";
        // The 0.3 s in the message is the InactivityMs of 300 that faults() sets; the two have to
        // be changed together.
        QTest::newRow("a slow answer") << "silent"
                                       << "Broken feed: nothing arrived for 0.3 s";
        QTest::newRow("a dropped connection")
            << "dropped"
            << "Broken feed: the connection was dropped before the answer was complete";
        // Each page served here claims that more follow, so nothing but the update's own limit of
        // 200 pages can end the loop.
        QTest::newRow("endless paging")
            << "endless"
            << "Broken feed: it kept sending more pages; 200 pages were read and the update stopped";
        QTest::newRow("too large") << "large"
                                   << "Broken feed: the answer is larger than 2048 bytes";
        QTest::newRow("endless redirects") << "redirect"
                                           << "Broken feed: it sent more than 5 redirects";
    }
    void faults() {
        QFETCH(QString, serve);
        QFETCH(QString, failure);
        // `serve` is the first column of the row and selects the fault. The path of the good
        // source is checked first, so that source works whatever the row breaks.
        LoopbackServer server([serve](const QString& asked) {
            if (asked.startsWith(QLatin1String("/good")))
                return Whole(FeedFile("drawgames-powerball-page1.json"));
            // The row's name doubles as the status code, "503" becoming 503.
            if (serve == QLatin1String("503") || serve == QLatin1String("404"))
                return ServedAnswer{serve.toInt(), "down", ServedAnswer::Kind::Whole, {}};
            if (serve == QLatin1String("html"))
                return Whole("<html><body>We have moved</body></html>");
            if (serve == QLatin1String("no-time"))
                return Whole(R"({"draws":[{"drawDate":"12/12/2026","results":[]}],"nextItems":0})");
            if (serve == QLatin1String("silent"))
                return ServedAnswer{200, {}, ServedAnswer::Kind::Silent, {}};
            if (serve == QLatin1String("dropped"))
                return ServedAnswer{
                    200, FeedFile("drawgames-powerball-page0.json"), ServedAnswer::Kind::Dropped, {}};
            // Leading spaces are valid in JSON, so without the limit this answer would be read
            // like any other. The 4096 spaces alone exceed the 2048 bytes allowed, which leaves
            // the size as the only possible cause of the failure.
            if (serve == QLatin1String("large"))
                return Whole(QByteArray(4096, ' ') + FeedFile("drawgames-powerball-page1.json"));
            // "/feed?page=0" leads to "/again/feed?page=0", that to "/again/again/feed?page=0",
            // and so on without end. Cutting the old path to 20 bytes keeps the new one at 26 at
            // most, and no such path begins with "/good".
            if (serve == QLatin1String("redirect"))
                return ServedAnswer{
                    302, {}, ServedAnswer::Kind::Whole, {"Location: /again" + asked.toUtf8().left(20)}};
            return Whole(FeedFile("drawgames-powerball-page0.json")); // nextItems > 0 on every page
        });
        FetchLimits limits;
        // A short limit keeps the silent row quick. The same limits also go to the good source, so
        // its recorded page has to fit in the 2048 bytes of the row for a large answer.
        limits.InactivityMs = 300;
        if (serve == QLatin1String("large"))
            limits.MaxBytes = 2048;
        const FeedOutcome outcome = RunSources(
            PowerballDefinition(),
            {Source(QStringLiteral("Broken feed"), server.Url(QStringLiteral("/feed?page={page}")),
                    FeedLayout::DrawGames),
             Source(QStringLiteral("Good feed"), server.Url(QStringLiteral("/good")), FeedLayout::DrawGames)},
            limits);
        // A source that failed is still reported after another has answered, so a user learns of
        // it although the update succeeded.
        QCOMPARE(outcome.Failures, QStringList{failure});
        QCOMPARE(outcome.Source, QStringLiteral("Good feed"));
        // Only the good source's drawings, none of the broken one's pages.
        QCOMPARE(outcome.ImportBytes.count('\n'), 3);
    }

    // With no source left the outcome must be unanswered and empty, and still hold one failure for
    // each source in the order tried. The third address names this very machine, which shows that
    // ftp is refused for its scheme and not for its host.
    void noSourceAnswers() {
        LoopbackServer server([](const QString&) {
            return ServedAnswer{500, {}, ServedAnswer::Kind::Whole, {}};
        });
        FetchLimits limits;
        const FeedOutcome outcome = RunSources(
            PowerballDefinition(),
            {Source(QStringLiteral("First"), server.Url(QStringLiteral("/a")), FeedLayout::DrawGames),
             // Plain HTTP to another host is refused before anything is sent.
             Source(QStringLiteral("Second"), QStringLiteral("http://feeds.example.invalid/b"),
                    FeedLayout::DrawGames),
             Source(QStringLiteral("Third"), QStringLiteral("ftp://127.0.0.1/c"), FeedLayout::DrawGames)},
            limits);
        QVERIFY(!outcome.Answered());
        QVERIFY(outcome.ImportBytes.isEmpty());
        QCOMPARE(outcome.Failures.size(), 3);
        QCOMPARE(outcome.Failures.at(0),
                 QStringLiteral("First: the server answered 500 Internal Server Error"));
        QVERIFY2(outcome.Failures.at(1).startsWith(QLatin1String("Second: plain HTTP is used only")),
                 qPrintable(outcome.Failures.at(1)));
        QCOMPARE(outcome.Failures.at(2), QStringLiteral("Third: only http and https addresses can be read"));
        // The other two sources do not point at this server, so a count of 1 means that the 500
        // was not tried a second time.
        QCOMPARE(server.Requests().size(), 1);
    }

    void refusedConnection() {
        QTcpServer closed;
        // Listening without a port number lets the system pick a free one. Closing the server
        // again leaves a port on which nothing listens, so the connection is refused at once
        // instead of timing out.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        const FeedOutcome outcome =
            RunSources(PowerballDefinition(),
                       {Source(QStringLiteral("Gone"), QStringLiteral("http://127.0.0.1:%1/x").arg(port),
                               FeedLayout::DrawGames)});
        QCOMPARE(outcome.Failures, QStringList{QStringLiteral("Gone: 127.0.0.1 refused the connection")});
    }

    // Every request names the program; a cookie the server sets is never sent back.
    void requestHeaders() {
        // Two pages are needed here: the first answer sets the cookie, and the second request is
        // the one that could send it back.
        LoopbackServer server([](const QString& asked) {
            ServedAnswer answer = Whole(FeedFile(PageOf(asked) == 0 ? "drawgames-powerball-page0.json"
                                                                    : "drawgames-powerball-page1.json"));
            answer.Headers << "Set-Cookie: visitor=42; Path=/";
            return answer;
        });
        const FeedOutcome outcome =
            RunSources(PowerballDefinition(),
                       {Source(QStringLiteral("Feed"), server.Url(QStringLiteral("/p?page={page}")),
                               FeedLayout::DrawGames)});
        QVERIFY(outcome.Answered());
        QCOMPARE(server.Requests().size(), 2);
        for (const QByteArray& request : server.Requests()) {
            QVERIFY2(request.contains("\r\nUser-Agent: numora-powerball/"), request.constData());
            // Header names may come in any letter case, hence toLower(). The leading line break
            // makes the match start at a header name and not inside some value.
            QVERIFY2(!request.toLower().contains("\r\ncookie:"), request.constData());
        }
    }

    // The silent server holds the update in the middle of a fetch, and the default limits are used
    // instead of the 300 ms of faults(), so that the cancel and not a timeout ends it.
    void cancelStoresNothing() {
        LoopbackServer server([](const QString&) {
            return ServedAnswer{200, {}, ServedAnswer::Kind::Silent, {}};
        });
        FeedUpdate update(
            PowerballDefinition(),
            {Source(QStringLiteral("Slow"), server.Url(QStringLiteral("/s")), FeedLayout::DrawGames)},
            QDate(2026, 12, 1), QDate(2026, 12, 18), FetchLimits{});
        QSignalSpy finished(&update, &FeedUpdate::Finished);
        update.Start();
        // Cancelling before the request has arrived would test an update that had hardly begun, so
        // the test waits for it here while events are handled.
        QTRY_COMPARE(server.Requests().size(), 1);
        update.Cancel();
        // No events are handled between Cancel() and this check, so Finished has to be emitted
        // within the call itself.
        QCOMPARE(finished.size(), 1);
        const FeedOutcome outcome = finished.first().first().value<FeedOutcome>();
        QVERIFY(outcome.Cancelled);
        QVERIFY(outcome.ImportBytes.isEmpty());
        // Nothing follows the cancel.
        QTest::qWait(50);
        // The 50 ms give a late answer or the broken-off request time to cause a second Finished,
        // which would make a caller handle the same update twice.
        QCOMPARE(finished.size(), 1);
    }
};

QTEST_GUILESS_MAIN(FeedUpdateTest)
#include "tst_feedupdate.moc"
