// The feed readers on recorded answers and on small answers written here for one fault each.
#include "programs/definitions.h"
#include "store/historyio/historyimport.h"
#include "tests/update/feedfiles.h"
#include "update/feedanswer.h"

#include <QBuffer>
#include <QTest>

using namespace numora;
using numora::testing::FeedFile;

namespace {

// One drawing as "12/12/2026 14 16 41 65 66 +8" or "12/13/2026 Evening 6169", to compare in a table.
QString Shown(const FeedDrawing& drawing) {
    // Empty parts are left out together with their separator, so ball games and digit games share
    // one format.
    QString text = drawing.Date.toString(QStringLiteral("M/d/yyyy"));
    if (!drawing.Instance.isEmpty())
        text += QLatin1Char(' ') + drawing.Instance;
    // Five balls give "14 16 41 65 66". A Play 4 drawing is expected as "6169", so its four digits
    // must be a single entry of `Numbers`; four entries would show as "6 1 6 9".
    text += QLatin1Char(' ') + drawing.Numbers.join(QLatin1Char(' '));
    if (!drawing.Bonus.isEmpty())
        text += QStringLiteral(" +") + drawing.Bonus;
    return text;
}

// The reader's order is kept, so comparing two such lists also checks the order of the drawings.
QStringList ShownAll(const FeedPage& page) {
    QStringList out;
    for (const FeedDrawing& drawing : page.Drawings)
        out << Shown(drawing);
    return out;
}

// A draw-games answer of one draw whose Regular primary tokens are `tokens`.
QByteArray OneDraw(const QString& tokens, const QString& gameName = QStringLiteral("Powerball"),
                   qint64 drawTime = 1797134340000) {
    // `tokens` goes in as raw JSON, so callers bring the quotes and commas themselves. It is also
    // filled in last, after the name and the time, so nothing in it is taken for a placeholder.
    // The default time is 12/13/2026 03:59 in UTC, which is 22:59 on 12/12/2026 in New York; that
    // is why the token rows expect 12/12/2026.
    return QStringLiteral(R"({"draws":[{"gameName":"%1","id":"1","drawTime":%2,"status":"CLOSED",)"
                          R"("results":[{"primary":[%3],"drawType":"Regular"}]}],"nextItems":0})")
        .arg(gameName)
        .arg(drawTime)
        .arg(tokens)
        .toUtf8();
}

} // namespace

// Qt Test runs the private slots; a slot ending in `_data` fills the table that its partner then
// runs through, row by row. The readers get plain bytes here, with no network involved. Two kinds
// of failure are kept apart: `Fault` is for an answer that cannot be read as a whole, `Rejected`
// lists single entries that were dropped while the rest of the page stands.
class FeedReadersTest : public QObject {
    Q_OBJECT

private slots:
    void drawGamesRecorded_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("drawings");
        // `more` is the reader's word on whether another page follows; the two Powerball files are
        // one recorded pair, true on the first and false on the last.
        QTest::addColumn<bool>("more");
        // 22:59 in New York is already the next day in UTC; the date is New York's.
        QTest::newRow("Powerball, first page")
            << "drawgames-powerball-page0.json"
            << "powerball"
            << QStringList{"12/12/2026 14 16 41 65 66 +8", "12/9/2026 1 31 54 57 63 +20",
                           "12/7/2026 2 13 15 37 58 +22"}
            << true;
        QTest::newRow("Powerball, last page")
            << "drawgames-powerball-page1.json"
            << "powerball"
            << QStringList{"12/5/2026 27 33 41 45 51 +12", "12/2/2026 10 12 44 66 69 +10",
                           "11/30/2026 4 19 40 48 59 +12"}
            << false;
        // The day drawing at 13:57, the night one at 22:29; the FIREBALL result is no part of it,
        // even where it comes first.
        QTest::newRow("Play 4, both drawings of two days")
            << "drawgames-play4.json"
            << "fourdigit"
            << QStringList{"12/13/2026 Evening 6169", "12/13/2026 MidDay 7168", "12/12/2026 Evening 7684",
                           "12/12/2026 MidDay 9788"}
            << false;
    }
    void drawGamesRecorded() {
        QFETCH(QString, file);
        QFETCH(QString, program);
        QFETCH(QStringList, drawings);
        QFETCH(bool, more);
        // Any name but "powerball" picks the four-digit game, so a row for a third program needs a
        // case of its own here.
        const GameDefinition& game =
            program == QLatin1String("powerball") ? PowerballDefinition() : FourdigitDefinition();
        const FeedPage page = ReadDrawGames(FeedFile(file), game, {});
        QCOMPARE(page.Fault, QString());
        QCOMPARE(ShownAll(page), drawings);
        QCOMPARE(page.More, more);
        // `Items` counts draws, not the results inside them: the skipped FIREBALL results neither
        // raise it nor turn up as rejections.
        QCOMPARE(page.Items, drawings.size());
        QVERIFY(page.Rejected.isEmpty());
    }

    // Each row one draw: what it gives, or why it gives nothing.
    void drawGamesTokens_data() {
        QTest::addColumn<QString>("tokens");
        QTest::addColumn<QString>("gameName");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QString>("reason");
        // The prefix tells the kinds apart, not the position: PB-20 comes first and still becomes
        // +20, M-03 leaves no trace, and the five bare tokens become the balls in the order given.
        QTest::newRow("bonus and multiplier first") << R"("PB-20","M-03","9","15","24","31","44")"
                                                    << "Powerball"
                                                    << "12/12/2026 9 15 24 31 44 +20"
                                                    << "";
        // MB- counts as a bonus ball even in a Powerball draw, so the prefix does not tie a draw
        // to a game. In the row for another game below it is the name that gets the draw refused.
        QTest::newRow("Mega Ball") << R"("3","4","5","6","7","MB-12")"
                                   << "Powerball"
                                   << "12/12/2026 3 4 5 6 7 +12"
                                   << "";
        // Padding is removed from balls and bonus alike: "03" becomes 3 and "CB-04" becomes +4.
        QTest::newRow("Cash Ball, padded") << R"("03","04","05","06","07","CB-04")"
                                           << "Powerball"
                                           << "12/12/2026 3 4 5 6 7 +4"
                                           << "";
        QTest::newRow("the game's name in other letter case") << R"("3","4","5","6","7","PB-1")"
                                                              << "POWERBALL"
                                                              << "12/12/2026 3 4 5 6 7 +1"
                                                              << "";
        QTest::newRow("another game") << R"("3","4","5","6","7","MB-1")"
                                      << "Mega Millions"
                                      << ""
                                      << "it is a drawing of Mega Millions, not of Powerball";
        QTest::newRow("an unknown prefix")
            << R"("3","4","5","6","7","XX-1")"
            << "Powerball"
            << ""
            << "it holds \"XX-1\", a kind of number this program does not know";
        QTest::newRow("a word") << R"("3","4","five","6","7","PB-1")"
                                << "Powerball"
                                << ""
                                << "it holds \"five\", which is not a number";
        // "3,4" is one JSON string here, so the token must be refused as it is. Splitting it into
        // 3 and 4, or reading it as 34, would store numbers that were not drawn.
        QTest::newRow("a comma inside a token") << R"("3,4","5","6","7","8","PB-1")"
                                                << "Powerball"
                                                << ""
                                                << "it holds \"3,4\", which is not a number";
        QTest::newRow("two bonus balls") << R"("3","4","5","6","7","PB-1","PB-2")"
                                         << "Powerball"
                                         << ""
                                         << "it holds two bonus numbers";
        // The multiplier is skipped as in the first row, which leaves no numbers at all. That has
        // to end in a rejection, not in a drawing with an empty list.
        QTest::newRow("multiplier only") << R"("M-2")"
                                         << "Powerball"
                                         << ""
                                         << "its Regular result holds no numbers";
    }
    void drawGamesTokens() {
        QFETCH(QString, tokens);
        QFETCH(QString, gameName);
        QFETCH(QString, drawing);
        QFETCH(QString, reason);
        const FeedPage page =
            ReadDrawGames(OneDraw(tokens, gameName), PowerballDefinition(), QStringLiteral("Powerball"));
        // A draw with bad tokens does not make the page unreadable: even as the sole draw of the
        // answer it leaves `Fault` empty, is still counted in `Items`, and carries its reason in
        // `Rejected`.
        QCOMPARE(page.Fault, QString());
        QCOMPARE(page.Items, 1);
        QCOMPARE(ShownAll(page), drawing.isEmpty() ? QStringList() : QStringList{drawing});
        QCOMPARE(page.Rejected.size(), reason.isEmpty() ? 0 : 1);
        // A failed QCOMPARE returns from the test, so the size check above keeps first() from
        // being called on an empty list. `Item` has to hold the draw's own JSON, recognised by its
        // drawTime key, so that a user can see which draw was refused.
        if (!reason.isEmpty()) {
            QCOMPARE(page.Rejected.first().Reason, reason);
            QVERIFY(page.Rejected.first().Item.contains(QLatin1String("\"drawTime\"")));
        }
    }

    // 1797310800000 is 05:00 in UTC on 12/15/2026, exactly 00:00 in New York, and NewYorkTime
    // gives no minute for it. A digit game has a Mid-Day and an Evening drawing each day, so
    // without the minute the draw is refused and the reason must say what could not be told.
    void drawGamesDigitsNeedTheTime() {
        // Midnight in New York: the service gave the date alone, which cannot name the drawing.
        const FeedPage page =
            ReadDrawGames(OneDraw(R"("123")", "Play 3", 1797310800000), ThreedigitDefinition(), {});
        QVERIFY(page.Drawings.isEmpty());
        QCOMPARE(page.Rejected.size(), 1);
        QVERIFY(page.Rejected.first().Reason.contains(QLatin1String("Mid-Day")));
        // A ball game needs only the date.
        const FeedPage ball = ReadDrawGames(OneDraw(R"("1","2","3","4","5","6")", "Lotto", 1797310800000),
                                            SixballDefinition(), {});
        // The same instant is enough here: the date is 12/15/2026, and a game with one drawing a
        // day needs no `Instance`.
        QCOMPARE(ShownAll(ball), QStringList{"12/15/2026 1 2 3 4 5 6"});
    }

    void unknownLayouts_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("fault");
        // The table carries the layout as an int, which unknownLayouts() casts back to FeedLayout.
        const int drawGames = int(FeedLayout::DrawGames);
        const int json = int(FeedLayout::OpenDataJson);
        const int rows = int(FeedLayout::OpenDataRows);
        QTest::newRow("draw-games: an HTML page")
            << drawGames << QByteArray("<html><body>Moved</body></html>") << "it is not JSON";
        QTest::newRow("draw-games: a list") << drawGames << QByteArray("[]") << "it has no list of draws";
        QTest::newRow("draw-games: draws renamed")
            << drawGames << QByteArray(R"({"items":[],"nextItems":0})") << "it has no list of draws";
        // The list of draws is valid though empty, so the fault can come from nextItems alone.
        // Without a number there the caller could not know whether more pages follow.
        QTest::newRow("draw-games: paging in words")
            << drawGames << QByteArray(R"({"draws":[],"nextItems":"many"})")
            << "its nextItems is not a number";
        // Both draws lack drawTime, which points to a renamed field and so becomes a fault of the
        // page. Where some rows can be read, as in the bad rows of openData, the others are
        // rejected one by one.
        QTest::newRow("draw-games: drawTime renamed")
            << drawGames
            << QByteArray(
                   R"({"draws":[{"drawDate":1,"results":[]},{"drawDate":2,"results":[]}],"nextItems":0})")
            << "no draw has the field that the layout needs (it has no drawTime)";
        QTest::newRow("open data: an object")
            << json << QByteArray(R"({"error":"throttled"})") << "it is not a list of rows";
        QTest::newRow("open data: fields renamed")
            << json << QByteArray(R"([{"date":"2026-12-14T00:00:00.000","numbers":"1 2 3 4 5 6"}])")
            << "no row has the fields draw_date and winning_numbers";
        QTest::newRow("rows.json: no meta")
            << rows << QByteArray(R"({"data":[]})") << "it has no meta.view.columns and data";
        // `data` is empty, so this fault has to come from the column names before any row is
        // looked at.
        QTest::newRow("rows.json: columns renamed")
            << rows << QByteArray(R"({"meta":{"view":{"columns":[{"fieldName":"date"}]}},"data":[]})")
            << "its columns name no draw_date and winning_numbers";
    }
    void unknownLayouts() {
        QFETCH(int, layout);
        QFETCH(QByteArray, answer);
        QFETCH(QString, fault);
        const GameDefinition& game = PowerballDefinition();
        // The last branch takes whatever is neither DrawGames nor OpenDataJson, so a row with
        // another layout would go to the rows.json reader.
        const FeedPage page = FeedLayout(layout) == FeedLayout::DrawGames ? ReadDrawGames(answer, game, {})
                              : FeedLayout(layout) == FeedLayout::OpenDataJson
                                  ? ReadOpenDataJson(answer, game)
                                  : ReadOpenDataRows(answer, game);
        QCOMPARE(page.Fault, fault);
        QVERIFY(page.Drawings.isEmpty());
    }

    void openData_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("rowsJson");
        QTest::addColumn<QStringList>("drawings");
        QTest::addColumn<QStringList>("reasons");
        // FeedFile runs while the table is being built, so a missing recording stops the run
        // before the first row is tested.
        QTest::newRow("Powerball, recorded")
            << FeedFile("opendata-powerball.json") << false
            << QStringList{"12/14/2026 7 14 17 29 67 +23", "12/16/2026 16 19 30 61 62 +21"} << QStringList{};
        // The Mega Ball in a field of its own.
        QTest::newRow("Mega Millions, recorded")
            << FeedFile("opendata-megamillions.json") << false
            << QStringList{"12/11/2026 33 40 52 61 70 +18", "12/15/2026 26 52 56 62 65 +10"} << QStringList{};
        // The sixth of the winning numbers is the bonus ball: "18 30 40 48 52 09" gives 18 30 40
        // 48 52 and +9. The multiplier is not part of a FeedDrawing as compared here, so null,
        // absent and "03" must all leave the drawing as it is.
        QTest::newRow("multiplier null, missing, padded")
            << QByteArray(
                   R"([{"draw_date":"2015-10-07T00:00:00.000","winning_numbers":"18 30 40 48 52 09","multiplier":null},)"
                   R"({"draw_date":"2015-10-10T00:00:00.000","winning_numbers":"01 02 03 04 05 06"},)"
                   R"({"draw_date":"2015-10-14T00:00:00.000","winning_numbers":"01 02 03 04 05 07","multiplier":"03"}])")
            << false
            << QStringList{"10/7/2015 18 30 40 48 52 +9", "10/10/2015 1 2 3 4 5 +6",
                           "10/14/2015 1 2 3 4 5 +7"}
            << QStringList{};
        // The first row is good and the four after it fail in four ways, with the reasons in the
        // order of the answer. The bare 7 is no object at all, yet it has to end as a row without
        // draw_date and must not spoil the page.
        QTest::newRow("bad rows among good ones")
            << QByteArray(R"([{"draw_date":"2015-10-07T00:00:00.000","winning_numbers":"18 30 40 48 52 09"},)"
                          R"({"draw_date":"2015-10-10T00:00:00.000"},)"
                          R"({"draw_date":"yesterday","winning_numbers":"1 2 3 4 5 6"},)"
                          R"({"draw_date":"2015-10-17T00:00:00.000","winning_numbers":"1 2 x 4 5 6"}, 7])")
            << false << QStringList{"10/7/2015 18 30 40 48 52 +9"}
            << QStringList{"it has no winning_numbers", "its draw_date \"yesterday\" is no date",
                           "its winning_numbers hold \"x\", which is not a number", "it has no draw_date"};
        // The older rows.json: the field names come from the columns, internal ones first.
        QTest::newRow("rows.json")
            << QByteArray(
                   R"({"meta":{"view":{"columns":[{"fieldName":":sid"},{"fieldName":":id"},)"
                   R"({"fieldName":"draw_date"},{"fieldName":"winning_numbers"},{"fieldName":"multiplier"}]}},)"
                   R"("data":[[1,"row-a","2026-12-14T00:00:00","07 14 17 29 67 23","5"],)"
                   R"([2,"row-b","2026-12-16T00:00:00","16 19 30 61 62 21",null],[3,"row-c"]]})")
            << true << QStringList{"12/14/2026 7 14 17 29 67 +23", "12/16/2026 16 19 30 61 62 +21"}
            << QStringList{"it has no draw_date"};
    }
    // In the rows.json row, the columns put draw_date at index 2 and winning_numbers at index 3,
    // so "row-a" gives 12/14/2026 7 14 17 29 67 +23. The array of "row-c" ends before index 2 and
    // must be rejected, not read past its end.
    void openData() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, rowsJson);
        QFETCH(QStringList, drawings);
        QFETCH(QStringList, reasons);
        const FeedPage page = rowsJson ? ReadOpenDataRows(answer, PowerballDefinition())
                                       : ReadOpenDataJson(answer, PowerballDefinition());
        QCOMPARE(page.Fault, QString());
        QCOMPARE(ShownAll(page), drawings);
        QStringList found;
        for (const FeedRejection& rejected : page.Rejected)
            found << rejected.Reason;
        QCOMPARE(found, reasons);
        // Nothing may vanish silently: what was read and what was rejected add up to the rows of
        // the answer. The bad rows above give 1 + 4 = 5.
        QCOMPARE(page.Items, drawings.size() + reasons.size());
    }

    void newYorkTime_data() {
        QTest::addColumn<qint64>("epochMs");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("minute"); // -1: no time of day given
        // 03:59 in UTC on 12/13/2026, less five hours, is 22:59 on 12/12/2026, or minute 22 * 60 +
        // 59 = 1379.
        QTest::newRow("winter night, next day in UTC")
            << qint64(1797134340000) << QDate(2026, 12, 12) << 22 * 60 + 59;
        // These two instants are one hour apart, 06:30 and 07:30 in UTC, but New York skips from
        // 2:00 to 3:00 between them. The offset goes from five hours to four, so 1:30 is followed
        // by 3:30.
        QTest::newRow("before the spring change") << qint64(1772951400000) << QDate(2026, 3, 8) << 90;
        QTest::newRow("after the spring change") << qint64(1772955000000) << QDate(2026, 3, 8) << 3 * 60 + 30;
        // Again one hour apart, 05:30 and 06:30 in UTC, but this time the clock goes back, so both
        // fall on 1:30 of the same date. Going from UTC to local time stays unambiguous; the way
        // back would not be.
        QTest::newRow("the autumn hour, summer time") << qint64(1793511000000) << QDate(2026, 11, 1) << 90;
        QTest::newRow("the autumn hour, winter time") << qint64(1793514600000) << QDate(2026, 11, 1) << 90;
        QTest::newRow("midnight: the date alone") << qint64(1797310800000) << QDate(2026, 12, 15) << -1;
    }
    void newYorkTime() {
        QFETCH(qint64, epochMs);
        QFETCH(QDate, date);
        QFETCH(int, minute);
        const FeedTime time = NewYorkTime(epochMs);
        QCOMPARE(time.Date, date);
        // No minute of the day is negative, so -1 can stand for a missing time without hiding a
        // real one.
        QCOMPARE(time.MinuteOfDay.value_or(-1), minute);
    }

    // The lines made for the import give back the very drawings when Import History reads them.
    void importTextReadsBack_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("program");
        QTest::newRow("Powerball") << "drawgames-powerball-page0.json"
                                   << "powerball";
        QTest::newRow("Play 4") << "drawgames-play4.json"
                                << "fourdigit";
    }
    void importTextReadsBack() {
        QFETCH(QString, file);
        QFETCH(QString, program);
        const GameDefinition& game =
            program == QLatin1String("powerball") ? PowerballDefinition() : FourdigitDefinition();
        const FeedPage page = ReadDrawGames(FeedFile(file), game, {});
        // QBuffer takes a pointer to this array and does not copy it, so `text` must not be const
        // and has to outlive the buffer.
        QByteArray text = ImportText(page.Drawings, game);
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        // The date is fixed and later than the drawings in both recordings, so the outcome does
        // not depend on the day the test runs.
        const HistoryFile read = ReadHistoryFile(game, {}, buffer, QDate(2026, 12, 18));
        QCOMPARE(read.Fatal, QString());
        QCOMPARE(read.RejectedCount, 0);
        // This comes before the loop because the loop indexes both lists with `i`. Entries are
        // compared by position, so the round trip must keep the page's order too.
        QCOMPARE(read.Drawings.size(), page.Drawings.size());
        for (qsizetype i = 0; i < read.Drawings.size(); ++i) {
            const Drawing& drawing = read.Drawings.at(i).Value;
            const FeedDrawing& fed = page.Drawings.at(i);
            QCOMPARE(drawing.GameDate, fed.Date);
            if (game.IsDigitGame()) {
                // The digits are joined without a separator, as `StrNum` holds them. `Instance`
                // must come back as well, because two drawings of one day differ in it.
                QCOMPARE(drawing.StrNum, fed.Numbers.join(QString()));
                QCOMPARE(drawing.Instance, fed.Instance);
            } else {
                // The loop runs over the numbers of the feed, and a ball that got lost on the way
                // shows as -1, which equals none of them.
                for (qsizetype b = 0; b < fed.Numbers.size(); ++b)
                    QCOMPARE(drawing.Ball.at(b).value_or(-1), fed.Numbers.at(b).toInt());
                QCOMPARE(drawing.PowerBall.value_or(-1), fed.Bonus.toInt());
            }
        }
    }

    // Each layout must survive the way to its name and back. The name is put in capitals first, so
    // the lookup has to ignore letter case; an unknown name gives no layout instead of a default
    // one.
    void layoutNames() {
        for (FeedLayout layout : {FeedLayout::DrawGames, FeedLayout::OpenDataJson, FeedLayout::OpenDataRows,
                                  FeedLayout::HistoryFile})
            QCOMPARE(FeedLayoutNamed(FeedLayoutName(layout).toUpper()), layout);
        QVERIFY(!FeedLayoutNamed(QStringLiteral("rss")));
    }
};

QTEST_GUILESS_MAIN(FeedReadersTest)
#include "tst_feedreaders.moc"
