/*
 * Checks tickets from the typed line to the finished report: parsing, reading and writing ticket
 * files, matching against drawings, prize money and the command line. The matching tests pass a
 * small history made by hand to CheckTickets and compare the rows built from its report; the money
 * tests send that report on through MoneyOf. The command line tests write a ticket file or fill a
 * buffer as standard input, seed a store in a temporary folder where one is wanted, and compare
 * both output streams and the exit code. Tests share only constant fixtures, so none depends on
 * another.
 */
#include "core/dates.h"
#include "programs/app/commandline.h"
#include "tests/support/drawings.h"
#include "tests/support/endlessdevice.h"
#include "tests/support/games.h"
#include "tests/support/seedstore.h"
#include "tickets/ticket.h"
#include "tickets/ticketcheck.h"
#include "tickets/ticketfile.h"
#include "tickets/ticketmoney.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numora;
using numora::testing::BallDrawingFor;
using numora::testing::DigitDrawing;
using numora::testing::EndlessDevice;
using numora::testing::GameNamed;
using numora::testing::SeedStore;

namespace {

const QDate Jan5(2005, 1, 5);
const QDate Jan8(2005, 1, 8);
const QDate Jan12(2005, 1, 12);
const QDate Jan15(2005, 1, 15);

// Four Powerball drawings, Wednesdays and Saturdays, with the two tickets below in mind.
QList<Drawing> PowerballHistory() {
    // The list runs from oldest to newest. Tests that need one more drawing add it at the matching
    // end: 2002 in front, 2006 behind.
    const GameDefinition& game = GameNamed(QStringLiteral("bonusball"));
    return {BallDrawingFor(game, Jan5, {1, 2, 3, 4, 5}, 6), BallDrawingFor(game, Jan8, {1, 2, 3, 10, 11}, 7),
            BallDrawingFor(game, Jan12, {20, 21, 22, 23, 24}, 6),
            BallDrawingFor(game, Jan15, {1, 2, 30, 31, 32}, 9)};
}

// A: all five and the bonus on Jan 5, three on Jan 8, the bonus alone on Jan 12, two on Jan 15.
// B (no bonus number): three on Jan 12, nothing on the others.
QList<Ticket> PowerballTickets() {
    return {Ticket{{1, 2, 3, 4, 5}, 6}, Ticket{{20, 21, 22, 40, 41}, std::nullopt}};
}

// Makes tickets for tests that are not about parsing. A refused line stops the whole run with the
// parser's message, since results from a mistyped ticket would mean nothing.
Ticket Parsed(const QString& program, const QString& line) {
    auto parsed = ParseTicketLine(GameNamed(program), line);
    if (!std::holds_alternative<Ticket>(parsed))
        qFatal("%s is not a ticket: %s", qPrintable(line), qPrintable(std::get<QString>(parsed)));
    return std::get<Ticket>(parsed);
}

// Runs ReadTickets over bytes in memory. The data is set before the buffer is opened, because
// QBuffer refuses setData while it is open.
TicketFile Read(const QString& program, const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadTickets(GameNamed(program), buffer);
}

struct CommandRun {
    int Code = 0;
    QString Out;
    QString Err;
};

// Runs the command line inside the test process. The history and a ticket file named without a
// path are looked up in dir, and today is fixed at August 31, 2005, so results do not depend on
// the day of the run. A null in stands for a program without standard input.
CommandRun RunCheck(const QString& program, const QDir& dir, const QStringList& arguments,
                    QIODevice* in = nullptr) {
    CommandRun run;
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << argument.toUtf8();
    run.Code = RunCommandLine(testing::ProfileNamed(program), bytes, dir, QDate(2005, 8, 31),
                              CommandStreams{out, err, in});
    out.flush();
    err.flush();
    return run;
}

// True only when every byte was accepted. The QFile closes as the function ends, so the content is
// written out before the caller goes on.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// QTest runs the private slots in the order declared, and a slot ending in _data fills the rows
// for the test named before the ending. A failed QVERIFY or QCOMPARE returns from its slot at
// once, so later lines may rely on it, such as std::get after holds_alternative.
class TicketTests : public QObject {
    Q_OBJECT
private slots:
    void parseTicket_data();
    void parseTicket();
    void readSkipsTheHeaderAndReportsBadLines();
    void readKeepsAtMostMaxTickets();
    void endlessOrHostileFilesEnd_data();
    void endlessOrHostileFilesEnd();
    void manyBadLinesAreCountedNotKept();
    void roundTrip_data();
    void roundTrip();
    void writingFailsWithoutHarm();
    void ballGameTable();
    void ballGameWithoutBonus();
    void digitGameStraightAndBox();
    void rangeLimitsTheDrawings();
    void csvRows();
    void moneyOfAHandMadeHistory();
    void drawingsWithoutAPrice();
    void digitPlayMoney_data();
    void digitPlayMoney();
    void cancelStopsTheCheck();
    void commandLine_data();
    void commandLine();
    void commandLineTable();
    void checkReadsStandardInput_data();
    void checkReadsStandardInput();
    void manyBadLinesAreListedBesideTheFile();
};

void TicketTests::parseTicket_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("ticket"); // TicketText of the ticket, or empty
    QTest::addColumn<QString>("problem");
    QTest::newRow("ball sorted") << "fiveball"
                                 << "23 7 12 3 19"
                                 << "3 7 12 19 23"
                                 << "";
    // Commas, blanks and tabs next to each other separate only once, so this line has five fields
    // and no empty ones.
    QTest::newRow("commas and tabs") << "fiveball"
                                     << "3,\t7, 12,19 ,23"
                                     << "3 7 12 19 23"
                                     << "";
    QTest::newRow("quoted") << "fiveball"
                            << "\"3\",\"7\",\"12\",\"19\",\"23\""
                            << "3 7 12 19 23"
                            << "";
    // Only the first five fields are sorted. The last one is the bonus, so 53 moves behind 4 while
    // 42 keeps its place.
    QTest::newRow("bonus last") << "bonusball"
                                << "53 1 2 3 4 42"
                                << "1 2 3 4 53 42"
                                << "";
    // The bonus is checked on its own, so a 5 among the numbers does not clash with a bonus of 5.
    // Two equal numbers among the five are refused, as the row called twice shows.
    QTest::newRow("bonus may repeat a number") << "bonusball"
                                               << "1 2 3 4 5 5"
                                               << "1 2 3 4 5 5"
                                               << "";
    QTest::newRow("bonus left out") << "bonusball"
                                    << "1 2 3 4 5"
                                    << "1 2 3 4 5"
                                    << "";
    QTest::newRow("six of 44") << "sixball"
                               << "44 1 2 3 4 5"
                               << "1 2 3 4 5 44"
                               << "";
    QTest::newRow("too few") << "fiveball"
                             << "1 2 3 4"
                             << ""
                             << "a ticket is 5 numbers, not 4 fields";
    QTest::newRow("bonus in a game without") << "fiveball"
                                             << "1 2 3 4 5 6"
                                             << ""
                                             << "a ticket is 5 numbers, not 6 fields";
    QTest::newRow("too many") << "bonusball"
                              << "1 2 3 4 5 6 7"
                              << ""
                              << "a ticket is 5 numbers and the bonus number last, not 7 fields";
    QTest::newRow("not a number") << "fiveball"
                                  << "1 2 x 4 5"
                                  << ""
                                  << "\"x\" is not a whole number";
    // A whole number is digits only, so a sign is refused even though +3 has a value. In a game
    // with a bonus the + has a meaning of its own, shown further down.
    QTest::newRow("sign") << "fiveball"
                          << "1 2 +3 4 5"
                          << ""
                          << "\"+3\" is not a whole number";
    QTest::newRow("out of range") << "fiveball"
                                  << "1 2 3 4 36"
                                  << ""
                                  << "Number 5: 36 is not within 1 - 35";
    QTest::newRow("zero") << "sixball"
                          << "0 1 2 3 4 5"
                          << ""
                          << "Number 1: 0 is not within 1 - 44";
    QTest::newRow("twice") << "fiveball"
                           << "1 2 3 2 5"
                           << ""
                           << "the number 2 is given twice";
    // 43 would do as one of the five numbers, whose range is 1 - 53, but the range of the bonus
    // ends at 42.
    QTest::newRow("bonus out of range") << "bonusball"
                                        << "1 2 3 4 5 43"
                                        << ""
                                        << "the bonus number: 43 is not within 1 - 42";
    // The form the lists show a ticket in is taken back as typed.
    QTest::newRow("bonus set apart by +") << "bonusball"
                                          << "1 2 3 4 5 + 10"
                                          << "1 2 3 4 5 10"
                                          << "";
    QTest::newRow("+ without blanks") << "bonusball"
                                      << "1,2,3,4,5+10"
                                      << "1 2 3 4 5 10"
                                      << "";
    // With a + before the last field the message counts the numbers in front of it, so it says 4
    // here and not the number of fields.
    QTest::newRow("+ before too few numbers") << "bonusball"
                                              << "1 2 3 4 + 10"
                                              << ""
                                              << "a ticket is 5 numbers before the + and the bonus number "
                                                 "after it, not 4";
    QTest::newRow("+ in a game without a bonus") << "fiveball"
                                                 << "1 2 3 4 + 5"
                                                 << ""
                                                 << "this game has no bonus number to set apart with +";
    // This + is not before the last field, so it is counted like any other field: six numbers and
    // the + make 7.
    QTest::newRow("+ not before the last") << "bonusball"
                                           << "1 2 + 3 4 5 10"
                                           << ""
                                           << "a ticket is 5 numbers and the bonus number last, not 7 fields";
    // A digit ticket keeps its digits as written, so the zero in front of 0427 must survive.
    // Digits may also repeat, as 777 does in the next row.
    QTest::newRow("play 4") << "fourdigit"
                            << "0427"
                            << "0427"
                            << "";
    QTest::newRow("play 3 repeats") << "threedigit"
                                    << "777"
                                    << "777"
                                    << "";
    // Three digits are refused in a game of four and not filled up to 0427. The example in the
    // message has the length the game needs.
    QTest::newRow("leading zero lost") << "fourdigit"
                                       << "427"
                                       << ""
                                       << "a ticket is one number of 4 digits, such as 0427";
    QTest::newRow("digits apart") << "threedigit"
                                  << "4 2 7"
                                  << ""
                                  << "a ticket is one number of 3 digits, such as 427";
    QTest::newRow("letter") << "fourdigit"
                            << "04a7"
                            << ""
                            << "a ticket is one number of 4 digits, such as 0427";
}

// ParseTicketLine returns either a ticket or a message. An empty ticket column picks the branch
// that expects a message, so a row for a valid line must give the ticket text.
void TicketTests::parseTicket() {
    QFETCH(QString, program);
    QFETCH(QString, line);
    QFETCH(QString, ticket);
    QFETCH(QString, problem);
    const GameDefinition& game = GameNamed(program);
    const auto parsed = ParseTicketLine(game, line);
    if (ticket.isEmpty()) {
        QVERIFY(std::holds_alternative<QString>(parsed));
        QCOMPARE(std::get<QString>(parsed), problem);
    } else {
        QVERIFY2(std::holds_alternative<Ticket>(parsed), qPrintable(line));
        QCOMPARE(TicketText(game, std::get<Ticket>(parsed)), ticket);
    }
}

void TicketTests::readSkipsTheHeaderAndReportsBadLines() {
    const TicketFile file =
        Read(QStringLiteral("bonusball"),
             "\xEF\xBB\xBF"
             "Ball1,Ball2,Ball3,Ball4,Ball5,PowerBall\r\n1,2,3,4,5,6\r\n\r\n1,2,3,4,99,6\r\n"
             "7 8 9 10 11\r\nnumbers,1,2\r\n");
    QVERIFY(file.HeaderSkipped);
    QCOMPARE(file.Tickets,
             (QList<Ticket>{Ticket{{1, 2, 3, 4, 5}, 6}, Ticket{{7, 8, 9, 10, 11}, std::nullopt}}));
    QCOMPARE(file.Rejected.size(), 2);
    QCOMPARE(RejectedTicketText(file.Rejected[0]),
             QStringLiteral("Line 4: Number 5: 99 is not within 1 - 53 (1,2,3,4,99,6)"));
    // Only the first line with text may be a header.
    QCOMPARE(RejectedTicketText(file.Rejected[1]),
             QStringLiteral(
                 "Line 6: a ticket is 5 numbers and the bonus number last, not 3 fields (numbers,1,2)"));

    // The blank line is not taken for a header. 0427 is the first line with text, and as a valid
    // ticket it is not skipped.
    const TicketFile noHeader = Read(QStringLiteral("fourdigit"), "\n0427\n1234\n");
    QVERIFY(!noHeader.HeaderSkipped);
    QCOMPARE(noHeader.Tickets.size(), 2);
}

void TicketTests::readKeepsAtMostMaxTickets() {
    QByteArray bytes;
    for (int i = 0; i <= MaxTickets; ++i)
        bytes += QByteArray::number(i % 10000).rightJustified(4, '0') + '\n';
    const TicketFile file = Read(QStringLiteral("fourdigit"), bytes);
    QCOMPARE(file.Tickets.size(), qsizetype(MaxTickets));
    QVERIFY(file.Truncated);
    // The loop wrote one line more than a list holds, so the last ticket kept comes from i =
    // MaxTickets - 1. It reads 9999 only because MaxTickets is a multiple of 10000; another limit
    // could need another number here.
    QCOMPARE(TicketText(GameNamed(QStringLiteral("fourdigit")), file.Tickets.last()), QStringLiteral("9999"));
}

void TicketTests::endlessOrHostileFilesEnd_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("pattern"); // again and again for ever; empty: random bytes
    QTest::addColumn<QString>("reason");     // empty: read up to the most tickets a list holds
    const QString zeros = "it is not a text file: it holds zero bytes";
    // The zero byte is given with a count, since a QByteArray made from a plain "\0" literal would
    // be empty, and an empty pattern means random bytes.
    QTest::newRow("zero bytes") << "bonusball" << QByteArray() << QByteArray(1, '\0') << zeros;
    QTest::newRow("random bytes") << "fourdigit" << QByteArray() << QByteArray() << zeros;
    // The first line is a good ticket and the second never ends. The test then wants an empty
    // ticket list, so the good one is given up as well.
    QTest::newRow("a line without end")
        << "powerball" << QByteArray("1 2 3 4 5 6\n") << QByteArray("7 ") << "line 2 runs on past";
    QTest::newRow("endless bad lines")
        << "fiveball" << QByteArray() << QByteArray("1 2 3 x\n") << "it goes on past 8 MB";
    // Each line does end, after 5000 characters, so it is the limit on the whole file that has to
    // stop the reading.
    QTest::newRow("endless lines, each too long")
        << "fiveball" << QByteArray() << QByteArray(5000, '1') + '\n'
        << "it goes on past 8 MB";
    QTest::newRow("endless good tickets") << "threedigit" << QByteArray() << QByteArray("047\n") << "";
}

// Each ends by itself on a stream that never does, having read no more than its bound.
void TicketTests::endlessOrHostileFilesEnd() {
    QFETCH(QString, program);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, pattern);
    QFETCH(QString, reason);
    EndlessDevice device(start, pattern);
    const TicketFile file = ReadTickets(GameNamed(program), device);
    QVERIFY2(device.Given() <= MaxTicketFileBytes + 1024 * 1024, qPrintable(QString::number(device.Given())));
    if (reason.isEmpty()) {
        QCOMPARE(file.Fatal, QString());
        QVERIFY(file.Truncated);
        QCOMPARE(file.Tickets.size(), qsizetype(MaxTickets));
        return;
    }
    // A fatal reason leaves neither tickets nor rejected lines, so a caller cannot go on with half
    // a file.
    QVERIFY2(file.Fatal.contains(reason), qPrintable(file.Fatal));
    QVERIFY(file.Tickets.isEmpty());
    QVERIFY(file.Rejected.isEmpty());
    QVERIFY(TicketReadReport(file, QStringLiteral("the clipboard")).contains(reason));
}

void TicketTests::manyBadLinesAreCountedNotKept() {
    QByteArray bytes = "1 2 3 4 5\n";
    for (int i = 0; i < 3 * MaxKeptRejections; ++i)
        bytes += "1 2 3 4 99\n";
    QList<RejectedTicketLine> heard;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The callback hears of every rejected line, while Rejected stops at MaxKeptRejections and
    // RejectedCount goes on counting. Whoever needs all the lines has to use the callback.
    const TicketFile file = ReadTickets(GameNamed(QStringLiteral("fiveball")), buffer,
                                        [&](const RejectedTicketLine& line) { heard << line; });
    QCOMPARE(file.Tickets.size(), 1);
    QCOMPARE(file.RejectedCount, 3 * MaxKeptRejections);
    QCOMPARE(file.Rejected.size(), qsizetype(MaxKeptRejections));
    QCOMPARE(heard.size(), qsizetype(3 * MaxKeptRejections));
    QCOMPARE(heard.last().Line, 3 * MaxKeptRejections + 1);
    const QString report = TicketReadReport(file, QStringLiteral("t.csv"));
    QVERIFY2(report.contains(QStringLiteral("%1 lines were not used:").arg(3 * MaxKeptRejections)),
             qPrintable(report));
    QVERIFY2(
        report.endsWith(QStringLiteral("... and %1 more.").arg(3 * MaxKeptRejections - MaxListedRejections)),
        qPrintable(report.right(100)));
}

void TicketTests::roundTrip_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("lines");
    // The rows take values from the upper ends of the ranges and forms that could get lost on the
    // way: a ticket without its bonus, and digits with zeros in front.
    QTest::newRow("bonusball") << "bonusball"
                               << QStringList{"1 2 3 4 5 6", "49 50 51 52 53 42", "10 20 30 40 50"};
    QTest::newRow("sixball") << "sixball" << QStringList{"1 2 3 4 5 6", "39 40 41 42 43 44"};
    QTest::newRow("fiveball") << "fiveball" << QStringList{"1 2 3 4 5", "31 32 33 34 35"};
    QTest::newRow("fourdigit") << "fourdigit" << QStringList{"0000", "0427", "9990"};
    QTest::newRow("threedigit") << "threedigit" << QStringList{"007", "100"};
}

void TicketTests::roundTrip() {
    QFETCH(QString, program);
    QFETCH(QStringList, lines);
    const GameDefinition& game = GameNamed(program);
    QList<Ticket> tickets;
    for (const QString& line : lines)
        tickets << Parsed(program, line);

    // Three ways out and back are tried: WriteTickets to a buffer, the display text of each
    // ticket, and a file under the default name. Comparing whole lists checks the order too.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(WriteTickets(game, tickets, buffer));
    const TicketFile back = Read(program, buffer.data());
    QCOMPARE(back.Tickets, tickets);
    QVERIFY(back.Rejected.isEmpty());
    // What the list shows can be typed back.
    for (const Ticket& ticket : std::as_const(tickets)) {
        const auto shown = ParseTicketLine(game, TicketDisplayText(game, ticket));
        QVERIFY2(std::holds_alternative<Ticket>(shown), qPrintable(TicketDisplayText(game, ticket)));
        QCOMPARE(std::get<Ticket>(shown), ticket);
    }

    QTemporaryDir dir;
    const QString path = DefaultTicketsPath(game, QDir(dir.path()));
    QString error;
    QVERIFY2(WriteTicketsFile(game, tickets, path, &error), qPrintable(error));
    const TicketFile fromDisk = ReadTicketsFile(game, path, &error);
    QCOMPARE(error, QString());
    QCOMPARE(fromDisk.Tickets, tickets);
}

void TicketTests::writingFailsWithoutHarm() {
    const GameDefinition& game = GameNamed(QStringLiteral("fiveball"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.csv"));
    // The write below aims at a folder that does not exist beside this file, and afterwards this
    // file must still hold its own ticket.
    QVERIFY(WriteFile(path, "1,2,3,4,5\n"));
    QString error;
    QVERIFY(!WriteTicketsFile(game, {Parsed("fiveball", "6 7 8 9 10")}, dir.filePath("missing/folder.csv"),
                              &error));
    // The message names the file without its folder. The reason after the colon comes from outside
    // this test and is not compared.
    QVERIFY(error.startsWith(QStringLiteral("\"folder.csv\" cannot be written: ")));
    QCOMPARE(ReadTicketsFile(game, path).Tickets, QList<Ticket>{Parsed("fiveball", "1 2 3 4 5")});
    QCOMPARE(DefaultTicketsPath(game, QDir(dir.path())), dir.filePath(QStringLiteral("CTcash5 tickets.csv")));
}

void TicketTests::ballGameTable() {
    const GameDefinition& game = GameNamed(QStringLiteral("bonusball"));
    const TicketCheckReport report = CheckTickets(game, PowerballTickets(), PowerballHistory());
    QCOMPARE(report.DrawingsChecked, 4);
    QCOMPARE(report.FirstDate, Jan5);
    QCOMPARE(report.LastDate, Jan15);
    // Two tickets over four drawings give eight results, and the cells add up to eight. Ticket A
    // fills 5 and 0 with the bonus, and 3 and 2 without; B adds another 3 and three times 0
    // without it.
    QCOMPARE(MatchTable(game, report), (QList<QStringList>{{"Matched", "Without bonus", "With bonus"},
                                                           {"5", "0", "1"},
                                                           {"4", "0", "0"},
                                                           {"3", "2", "0"},
                                                           {"2", "1", "0"},
                                                           {"1", "0", "0"},
                                                           {"0", "3", "1"}}));
    QCOMPARE(BestMatchRows(game, report), (QList<QStringList>{{"1 2 3 4 5 6", "5 + bonus", DateText(Jan5)},
                                                              {"20 21 22 40 41", "3", DateText(Jan12)}}));
}

void TicketTests::ballGameWithoutBonus() {
    const GameDefinition& game = GameNamed(QStringLiteral("fiveball"));
    const QList<Drawing> drawings{BallDrawingFor(game, Jan5, {1, 2, 3, 4, 5}),
                                  BallDrawingFor(game, Jan8, {1, 2, 3, 4, 6}),
                                  BallDrawingFor(game, Jan12, {30, 31, 32, 33, 34})};
    // The ticket shares 1 2 3 4 with Jan 5, all five numbers with Jan 8 and none with Jan 12,
    // which gives the ones in rows 4, 5 and 0. Without a bonus there is a single column of counts.
    const TicketCheckReport report = CheckTickets(game, {Parsed("fiveball", "1 2 3 4 6")}, drawings);
    QCOMPARE(MatchTable(game, report), (QList<QStringList>{{"Matched", "Drawings"},
                                                           {"5", "1"},
                                                           {"4", "1"},
                                                           {"3", "0"},
                                                           {"2", "0"},
                                                           {"1", "0"},
                                                           {"0", "1"}}));
    // The best match is the latest drawing at the best level.
    QCOMPARE(BestMatchRows(game, report), (QList<QStringList>{{"1 2 3 4 6", "5", DateText(Jan8)}}));
}

void TicketTests::digitGameStraightAndBox() {
    const GameDefinition& game = GameNamed(QStringLiteral("fourdigit"));
    const QList<Drawing> drawings{DigitDrawing(Jan5, "0427"), DigitDrawing(Jan5, "7240", "Evening"),
                                  DigitDrawing(Jan8, "0427"), DigitDrawing(Jan12, "1123")};
    const QList<Ticket> tickets{Parsed("fourdigit", "0427"), Parsed("fourdigit", "3211"),
                                Parsed("fourdigit", "1223")};
    // Three tickets over four drawings give twelve results, each counted once under its best kind.
    // 0427 is straight twice, box once with 7240 and misses 1123. 3211 is 1123 in another order,
    // so it has one box and three misses. 1223 has two 2s where 1123 has two 1s, so it misses all
    // four. The misses are 1 + 3 + 4 = 8.
    const TicketCheckReport report = CheckTickets(game, tickets, drawings);
    QCOMPARE(MatchTable(game, report),
             (QList<QStringList>{{"Match", "Drawings"}, {"Straight", "2"}, {"Box", "2"}, {"None", "8"}}));
    QCOMPARE(BestMatchRows(game, report), (QList<QStringList>{{"0427", "straight", DateText(Jan8)},
                                                              {"3211", "box", DateText(Jan12)},
                                                              {"1223", "none", ""}}));
}

void TicketTests::rangeLimitsTheDrawings() {
    const GameDefinition& game = GameNamed(QStringLiteral("bonusball"));
    TicketCheckOptions options;
    // Both ends belong to the range, so the drawings of Jan 8 and Jan 12 count. Jan 5, where
    // ticket A had everything right, is left out, and its best result falls to the three numbers
    // of Jan 8.
    options.Range = {Jan8, Jan12};
    const TicketCheckReport report = CheckTickets(game, PowerballTickets(), PowerballHistory(), options);
    QCOMPARE(report.DrawingsChecked, 2);
    QCOMPARE(report.FirstDate, Jan8);
    QCOMPARE(report.LastDate, Jan12);
    QCOMPARE(report.Tickets[0].BestLevel(), 6); // three numbers, no bonus
    // An empty QDate leaves its side of the range open: one drawing from Jan 15 on, and one up to
    // Jan 5.
    options.Range = {Jan15, {}};
    QCOMPARE(CheckTickets(game, PowerballTickets(), PowerballHistory(), options).DrawingsChecked, 1);
    options.Range = {{}, Jan5};
    QCOMPARE(CheckTickets(game, PowerballTickets(), PowerballHistory(), options).DrawingsChecked, 1);
}

void TicketTests::csvRows() {
    const TicketCheckReport ball =
        CheckTickets(GameNamed("bonusball"), PowerballTickets(), PowerballHistory());
    // Only results that occurred get a line, in rising order for each ticket. One that pays
    // nothing leaves Prize and Amount empty, and the jackpot has a name but no amount.
    QCOMPARE(
        MatchCsvLines(GameNamed("bonusball"), ball),
        (QStringList{"Ticket,Matches,Bonus,Drawings,Prize,Amount", "1 2 3 4 5 6,0,yes,1,$3,3.00",
                     "1 2 3 4 5 6,2,no,1,,", "1 2 3 4 5 6,3,no,1,$7,7.00", "1 2 3 4 5 6,5,yes,1,Jackpot,",
                     "20 21 22 40 41,0,no,3,,", "20 21 22 40 41,3,no,1,$7,7.00"}));
    const GameDefinition& digits = GameNamed(QStringLiteral("threedigit"));
    const TicketCheckReport digit = CheckTickets(digits, {Parsed("threedigit", "042")},
                                                 {DigitDrawing(Jan5, "042"), DigitDrawing(Jan8, "240"),
                                                  DigitDrawing(Jan12, "420"), DigitDrawing(Jan15, "999")});
    // 240 and 420 are 042 in another order and make the 2 of the box line, which brings no prize
    // here. 999 gets no line, unlike 0 matches in a ball game.
    QCOMPARE(MatchCsvLines(digits, digit), (QStringList{"Ticket,Matches,Bonus,Drawings,Prize,Amount",
                                                        "042,box,,2,,", "042,straight,,1,$500,500.00"}));
    // Amounts of a thousand dollars and more are quoted, since their grouping holds a comma.
    const GameDefinition& four = GameNamed(QStringLiteral("fourdigit"));
    const TicketCheckReport big = CheckTickets(four, {Parsed("fourdigit", "0427")},
                                               {DigitDrawing(Jan5, "0427"), DigitDrawing(Jan8, "0427")});
    // Prize is the amount of one win and Amount the sum of both, 2 * 5000, written without
    // grouping and so without quotes.
    QCOMPARE(MatchCsvLines(four, big), (QStringList{"Ticket,Matches,Bonus,Drawings,Prize,Amount",
                                                    "0427,straight,,2,\"$5,000\",10000.00"}));
}

// The history above and one drawing of the 5 of 49 period, whose amounts below the jackpot are not
// known: ticket A has four and the bonus there.
void TicketTests::moneyOfAHandMadeHistory() {
    const GameDefinition& game = GameNamed(QStringLiteral("bonusball"));
    const QDate oct5(2002, 10, 5);
    QList<Drawing> history = PowerballHistory();
    // Placed in front to keep the history in order of date. For B it is a drawing without a match
    // that still costs $1.
    history.prepend(BallDrawingFor(game, oct5, {1, 2, 3, 4, 9}, 6));
    const TicketCheckReport report = CheckTickets(game, PowerballTickets(), history);
    const TicketMoneyReport money = MoneyOf(game, report);

    // Both periods sold a play for $1: five drawings cost each ticket $5.
    const qint64 cost = 5 * 100;
    // A: 4 + bonus in 2002 (unknown), the jackpot on Jan 5, 3 on Jan 8 ($7), the bonus alone on Jan 12 ($3).
    const qint64 wonA = 700 + 300;
    // B: 3 on Jan 12 ($7).
    const qint64 wonB = 700;
    // A's net is 1000 - 500 = 500 cents and B's 700 - 500 = 200, so the total is 1700 - 1000 =
    // 700. A win without an amount adds nothing to WonCents and is counted apart: for A, the one
    // of 2002 and the jackpot.
    QCOMPARE(money.Tickets.size(), 2);
    QCOMPARE(money.Tickets[0].Drawings, 5);
    QCOMPARE(money.Tickets[0].CostCents, cost);
    QCOMPARE(money.Tickets[0].WonCents, wonA);
    QCOMPARE(money.Tickets[0].WinsWithoutAmount, 2);
    QCOMPARE(money.Tickets[0].NetCents(), wonA - cost);
    QCOMPARE(money.Tickets[1].WonCents, wonB);
    QCOMPARE(money.Tickets[1].WinsWithoutAmount, 0);
    QCOMPARE(money.Tickets[1].NetCents(), wonB - cost);
    QCOMPARE(money.Total.Drawings, 10);
    QCOMPARE(money.Total.CostCents, 2 * cost);
    QCOMPARE(money.Total.WonCents, wonA + wonB);
    QCOMPARE(money.Total.NetCents(), wonA + wonB - 2 * cost);
    QCOMPARE(money.Total.DrawingsWithoutPrice, 0);

    // Every prize with its date, the jackpot and the unknown one listed without an amount.
    QCOMPARE(WinLines(game, report, money).size(), 5);
    // The wins of all tickets come in one order of date: 2002, Jan 5, Jan 8, then A and B on Jan
    // 12. That puts B's only win last, at index 4.
    const QStringList wins = WinLines(game, report, money);
    QVERIFY2(wins[0].startsWith(DateText(oct5)) && wins[0].contains("4 + bonus") &&
                 wins[0].contains("Unknown"),
             qPrintable(wins[0]));
    QVERIFY2(wins[1].startsWith(DateText(Jan5)) && wins[1].contains("5 + bonus") &&
                 wins[1].endsWith("Jackpot"),
             qPrintable(wins[1]));
    QVERIFY2(wins[4].contains("20 21 22 40 41") && wins[4].endsWith("$7"), qPrintable(wins[4]));
    QCOMPARE(MoneyRows(game, report, money).last(), (QStringList{"Total", "10", "$10", "$17", "$7", "2"}));
    QCOMPARE(
        MoneySummary(money.Total),
        QStringLiteral("Cost $10, won $17: net $7. Besides, 2 prizes whose amounts are not known (jackpot, "
                       "shared or unpublished)."));
}

// A drawing outside every period of the game has no price: it is counted apart, not as free.
void TicketTests::drawingsWithoutAPrice() {
    const GameDefinition& game = GameNamed(QStringLiteral("bonusball"));
    QList<Drawing> history = PowerballHistory();
    // Ticket A has three numbers and the bonus on this day, yet no prize is found for it. Its cost
    // stays at 4 * 100 cents for the drawings of 2005, and its three wins are those of Jan 5, Jan
    // 8 and Jan 12.
    history << BallDrawingFor(game, QDate(2006, 1, 4), {1, 2, 3, 40, 41}, 6);
    const TicketMoneyReport money = MoneyOf(game, CheckTickets(game, PowerballTickets(), history));
    QCOMPARE(money.Tickets[0].CostCents, 400);
    QCOMPARE(money.Tickets[0].DrawingsWithoutPrice, 1);
    // Three and the bonus then pays nothing we know of: no table, no prize.
    QCOMPARE(money.Tickets[0].Wins.size(), 3);
    // The total counts plays: both tickets played that drawing.
    QCOMPARE(money.Total.DrawingsWithoutPrice, 2);
    QVERIFY(MoneySummary(money.Total)
                .contains("Drawings played in a period whose ticket price is not known: 2;"));
}

// Play 3 over 123, 321 and 456 (and 112, 121, 456 for the 3-way number), $1 a play: each play type
// wins what its tiers say.
void TicketTests::digitPlayMoney_data() {
    // The play is an int here and is cast back to DigitPlay in the test. Money is in cents over
    // the whole history, so 50000 is $500.
    QTest::addColumn<int>("play");
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<qint64>("won");
    QTest::addColumn<qint64>("withoutAmount");
    QTest::newRow("straight") << int(DigitPlay::Straight) << "123" << qint64(50000) << qint64(0);
    // A box wins in any order, so 123 and 321 pay $83 each.
    QTest::newRow("box 6-way") << int(DigitPlay::Box) << "123" << qint64(8300 + 8300) << qint64(0);
    // The exact 123 pays $291.50. 321 has the digits in another order and pays $41.50.
    QTest::newRow("straight/box 6-way")
        << int(DigitPlay::StraightBox) << "123" << qint64(29150 + 4150) << qint64(0);
    // 112 and 121 both win, but the amount is not known, so no money is added and the two wins are
    // counted instead.
    QTest::newRow("box 3-way, amount unknown") << int(DigitPlay::Box) << "112" << qint64(0) << qint64(2);
    QTest::newRow("straight of a 3-way number")
        << int(DigitPlay::Straight) << "112" << qint64(50000) << qint64(0);
}

void TicketTests::digitPlayMoney() {
    QFETCH(int, play);
    QFETCH(QString, ticket);
    QFETCH(qint64, won);
    QFETCH(qint64, withoutAmount);
    const GameDefinition& game = GameNamed(QStringLiteral("threedigit"));
    // 123 can be ordered in six ways and 112 in three. The history holds the ticket's number,
    // another order of it, and 456, which matches neither ticket and only adds to the cost.
    const bool sixWay = ticket == "123";
    const QList<Drawing> history{DigitDrawing(Jan5, sixWay ? "123" : "112"),
                                 DigitDrawing(Jan8, sixWay ? "321" : "121"), DigitDrawing(Jan12, "456")};
    TicketCheckOptions options;
    options.Play = DigitPlay(play);
    const TicketMoneyReport money =
        MoneyOf(game, CheckTickets(game, {Parsed("threedigit", ticket)}, history, options));
    QCOMPARE(money.Total.CostCents, 300);
    QCOMPARE(money.Total.WonCents, won);
    QCOMPARE(money.Total.WinsWithoutAmount, withoutAmount);
    QCOMPARE(money.Total.NetCents(), won - 300);
}

void TicketTests::cancelStopsTheCheck() {
    // The flag is set before the check starts, so the result does not hang on timing. The options
    // hold only its address, so it must live until CheckTickets returns. A cancelled report
    // carries no tickets at all, not partial counts.
    std::atomic<bool> cancel{true};
    TicketCheckOptions options;
    options.Cancel = &cancel;
    const TicketCheckReport report =
        CheckTickets(GameNamed("bonusball"), PowerballTickets(), PowerballHistory(), options);
    QVERIFY(report.Cancelled);
    QVERIFY(report.Tickets.isEmpty());
}

void TicketTests::commandLine_data() {
    // The exit codes follow one rule: 0 when the check ran and no line was refused, 1 when it ran
    // but lines were refused, 2 when nothing was checked. In err, {dir} and {usage} are
    // placeholders that commandLine fills in.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withHistory");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QByteArray good = "1 2 3 4 5 6\n20,21,22,40,41\n";
    const QString csv =
        "Ticket,Matches,Bonus,Drawings,Prize,Amount\n1 2 3 4 5 6,0,yes,1,$3,3.00\n1 2 3 4 5 6,2,no,1,,\n"
        "1 2 3 4 5 6,3,no,1,$7,7.00\n1 2 3 4 5 6,5,yes,1,Jackpot,\n20 21 22 40 41,0,no,3,,\n"
        "20 21 22 40 41,3,no,1,$7,7.00\n";
    QTest::newRow("csv") << good << QStringList{"--check-tickets", "t.csv", "--csv"} << true << 0 << csv
                         << "";
    QTest::newRow("range") << good << QStringList{"--csv", "--check-tickets", "t.csv", "--from", "2005-01-12",
                                                  "--to",  "2005-01-12"}
                           << true << 0
                           << "Ticket,Matches,Bonus,Drawings,Prize,Amount\n1 2 3 4 5 6,0,yes,1,$3,3.00\n20 "
                              "21 22 40 41,3,no,1,$7,7.00\n"
                           << "";
    QTest::newRow("some lines rejected")
        << QByteArray("Ball1,Ball2\n1 2 3 4 5 6\n1 2 3 4 99\n20,21,22,40,41\n")
        << QStringList{"--check-tickets", "t.csv", "--csv"} << true << 1 << csv
        << "Line 3: Number 5: 99 is not within 1 - 53 (1 2 3 4 99)\n";
    // Escape and bell bytes would steer the terminal if printed as they are. The message shows
    // each as a backslash, x and two hex digits, and keeps the printable characters.
    QTest::newRow("control bytes of the file are shown escaped")
        << QByteArray("1 2 3 4 5 6\n\x1b]0;x\x07\x1b[2J\n20,21,22,40,41\n")
        << QStringList{"--check-tickets", "t.csv", "--csv"} << true << 1 << csv
        << "Line 2: a ticket is 5 numbers and the bonus number last, not 1 fields (\\x1b]0;x\\x07\\x1b[2J)\n";
    QTest::newRow("zero bytes")
        << QByteArray(100, '\0') << QStringList{"--check-tickets", "t.csv"} << true << 2 << ""
        << "Nothing was checked: \"t.csv\" was not read: it is not a text file: it holds "
           "zero bytes\n";
    QTest::newRow("no ticket") << QByteArray("Ticket\n\n") << QStringList{"--check-tickets", "t.csv"} << true
                               << 2 << ""
                               << "Nothing was checked: \"t.csv\" holds no ticket.\n";
    QTest::newRow("no history")
        << good << QStringList{"--check-tickets", "t.csv"} << false << 2 << ""
        << "Nothing was checked: there is no drawing history (\"Powerball.sqlite\") in {dir}\n";
    // February 30 has the right form but is no day. Mistakes in the arguments themselves bring the
    // usage text; an unusable file or a range in the wrong order does not.
    QTest::newRow("bad date")
        << good << QStringList{"--check-tickets", "t.csv", "--from", "2005-02-30"} << true << 2 << ""
        << "bonusball: \"2005-02-30\" is not a date; write it as yyyy-mm-dd or m/d/yyyy\n{usage}";
    QTest::newRow("range backwards") << good << QStringList{"--check-tickets", "t.csv", "--from",
                                                            "2005-01-12",      "--to",  "2005-01-05"}
                                     << true << 2 << ""
                                     << QStringLiteral("The range ends (%1) before it begins (%2).\n")
                                            .arg(DateText(Jan5), DateText(Jan12));
    QTest::newRow("unknown option") << good << QStringList{"--check-tickets", "t.csv", "--all"} << true << 2
                                    << ""
                                    << "bonusball: unknown option \"--all\"\n{usage}";
    QTest::newRow("no file named") << good << QStringList{"--check-tickets"} << true << 2 << ""
                                   << "bonusball: --check-tickets needs a file name\n{usage}";
    QTest::newRow("a date in the locale's long form")
        << good << QStringList{"--check-tickets", "t.csv", "--from", "January 5, 2005"} << true << 2 << ""
        << "bonusball: \"January 5, 2005\" is not a date; write it as yyyy-mm-dd or m/d/yyyy\n{usage}";
    // A value may follow = or be the next argument, and 1/12/2005 names the same day as in the
    // range row, so the output is the same.
    QTest::newRow("m/d/yyyy and --opt=value")
        << good << QStringList{"--csv", "--check-tickets=t.csv", "--from=1/12/2005", "--to", "1/12/2005"}
        << true << 0
        << "Ticket,Matches,Bonus,Drawings,Prize,Amount\n1 2 3 4 5 6,0,yes,1,$3,3.00\n20 21 22 40 "
           "41,3,no,1,$7,7.00\n"
        << "";
}

void TicketTests::commandLine() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(bool, withHistory);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const GameDefinition& game = GameNamed(QStringLiteral("bonusball"));
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("t.csv")), file));
    if (withHistory)
        QCOMPARE(SeedStore(game, QDir(dir.path()), PowerballHistory()), QString());
    const CommandRun run = RunCheck(QStringLiteral("bonusball"), QDir(dir.path()), arguments);
    // The first mismatch ends the test, so with the error text compared first a failing run shows
    // the program's own message.
    QCOMPARE(run.Err, QString(err)
                          .replace(QStringLiteral("{dir}"), QDir::toNativeSeparators(dir.path()))
                          .replace(QStringLiteral("{usage}"), UsageText(game)));
    QCOMPARE(run.Out, out);
    QCOMPARE(run.Code, code);
    // A check reads the history and never creates one.
    QCOMPARE(QFileInfo::exists(dir.filePath(game.StoreFileName())), withHistory);
}

void TicketTests::commandLineTable() {
    const GameDefinition& game = GameNamed(QStringLiteral("bonusball"));
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("t.csv")), "1 2 3 4 5 6\n20,21,22,40,41\n"));
    QCOMPARE(SeedStore(game, QDir(dir.path()), PowerballHistory()), QString());
    const CommandRun run =
        RunCheck(QStringLiteral("bonusball"), QDir(dir.path()), {"--check-tickets", "t.csv"});
    QCOMPARE(run.Code, 0);
    // The tests run in the C locale, whose dates are US English.
    QCOMPARE(DateText(Jan12), QStringLiteral("1/12/2005"));
    // The columns are as wide as their widest cell, so a longer number or date in one row shifts
    // the blanks in others. A row whose last cell is empty ends without trailing blanks, as the
    // money line of 20 21 22 40 41 does. The last empty entry stands for the line break that ends
    // the output.
    const QStringList expected{
        "2 tickets checked against 4 drawings from 1/5/2005 to 1/15/2005.", "",
        "Matched  Without bonus  With bonus", "5                    0           1",
        "4                    0           0", "3                    2           0",
        "2                    1           0", "1                    0           0",
        "0                    3           1", "", "Ticket          Best match    Last on",
        "1 2 3 4 5 6      5 + bonus   1/5/2005", "20 21 22 40 41           3  1/12/2005", "",
        // Worked by hand: $1 a drawing; 0 + bonus pays $3, 3 pays $7.
        "Ticket          Drawings  Cost  Won  Net  Amount unknown",
        "1 2 3 4 5 + 6          4    $4  $10   $6               1",
        "20 21 22 40 41         4    $4   $7   $3",
        "Total                  8    $8  $17   $9               1", "",
        "Prizes won:", "1/5/2005    1 2 3 4 5 + 6  5 + bonus  Jackpot",
        "1/8/2005    1 2 3 4 5 + 6          3       $7", "1/12/2005   1 2 3 4 5 + 6  0 + bonus       $3",
        "1/12/2005  20 21 22 40 41          3       $7", "",
        "Cost $8, won $17: net $9. Besides, 1 prize whose amount is not known (jackpot, "
        "shared or unpublished).",
        ""};
    QCOMPARE(run.Out.split(QLatin1Char('\n')), expected);
}

void TicketTests::checkReadsStandardInput_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("hasInput");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("tickets")
        << QByteArray("1 2 3 4 5 6\n20,21,22,40,41\n") << true << 0
        << "Ticket,Matches,Bonus,Drawings,Prize,Amount\n1 2 3 4 5 6,0,yes,1,$3,3.00\n"
           "1 2 3 4 5 6,2,no,1,,\n1 2 3 4 5 6,3,no,1,$7,7.00\n1 2 3 4 5 6,5,yes,1,Jackpot,\n"
           "20 21 22 40 41,0,no,3,,\n20 21 22 40 41,3,no,1,$7,7.00\n"
        << "";
    // The x is no ticket, but as the first line with text it passes for a header. So no line is
    // reported as refused, only the lack of tickets.
    QTest::newRow("no ticket") << QByteArray("x\n") << true << 2 << ""
                               << "Nothing was checked: standard input holds no ticket.\n";
    QTest::newRow("zero bytes")
        << QByteArray(200, '\0') << true << 2 << ""
        << "Nothing was checked: standard input was not read: it is not a text file: it "
           "holds zero bytes\n";
    QTest::newRow("no standard input") << QByteArray() << false << 2 << ""
                                       << "Nothing was checked: there is no standard input to read\n";
}

void TicketTests::checkReadsStandardInput() {
    QFETCH(QByteArray, input);
    QFETCH(bool, hasInput);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    QCOMPARE(SeedStore(GameNamed(QStringLiteral("bonusball")), QDir(dir.path()), PowerballHistory()),
             QString());
    // The buffer reads straight from input, which lives to the end of the test. The file name -
    // selects this device, and a null one is a different case from empty input.
    QBuffer in(&input);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const CommandRun run = RunCheck(QStringLiteral("bonusball"), QDir(dir.path()),
                                    {"--check-tickets", "-", "--csv"}, hasInput ? &in : nullptr);
    QCOMPARE(run.Err, err);
    QCOMPARE(run.Out, out);
    QCOMPARE(run.Code, code);
}

// The messages list the first lines not used; every one of them goes to a file beside the tickets.
void TicketTests::manyBadLinesAreListedBesideTheFile() {
    QTemporaryDir dir;
    QCOMPARE(SeedStore(GameNamed(QStringLiteral("bonusball")), QDir(dir.path()), PowerballHistory()),
             QString());
    // 500 more than are kept, so the error stream gets MaxKeptRejections lines, one line for the
    // 500 others and one that names the file with the full list.
    const int bad = MaxKeptRejections + 500;
    QByteArray file = "1 2 3 4 5 6\n";
    for (int i = 0; i < bad; ++i)
        file += "1 2 3 4 99\n";
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("t.csv")), file));
    const CommandRun run =
        RunCheck(QStringLiteral("bonusball"), QDir(dir.path()), {"--check-tickets", "t.csv", "--csv"});
    QCOMPARE(run.Code, 1);
    const QStringList err = run.Err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(err.size(), MaxKeptRejections + 2);
    QCOMPARE(
        err.at(MaxKeptRejections - 1),
        QStringLiteral("Line %1: Number 5: 99 is not within 1 - 53 (1 2 3 4 99)").arg(MaxKeptRejections + 1));
    QCOMPARE(err.at(MaxKeptRejections), QStringLiteral("... and 500 more lines that were not used"));
    QCOMPARE(err.last(), QStringLiteral("Every line that was not used is listed in \"t.csv.rejected.txt\"."));
    QFile listed(dir.filePath(QStringLiteral("t.csv.rejected.txt")));
    QVERIFY(listed.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = listed.readAll().split('\n');
    // The list ends with a line break, so the split gives one empty entry beyond the bad lines.
    // The last bad line is at index bad - 1 and comes from line bad + 1 of the tickets.
    QCOMPARE(lines.size(), bad + 1);
    QCOMPARE(lines.at(bad - 1),
             QStringLiteral("Line %1: Number 5: 99 is not within 1 - 53 (1 2 3 4 99)").arg(bad + 1).toUtf8());
}

// The tests get a QCoreApplication and need no display. The moc file is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TicketTests)
#include "tst_tickets.moc"
