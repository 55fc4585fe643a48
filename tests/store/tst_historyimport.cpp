// History files read on a QBuffer: every format from a small sample, the rules of the entry dialog
// applied to each row, and files of another game refused as a whole.

#include "programs/definitions.h"
#include "store/historyio/historyformats.h"
#include "store/historyio/historyimport.h"
#include "store/historyio/importplan.h"
#include "store/historyio/textlines.h"
#include "tests/support/endlessdevice.h"
#include "tests/support/gamefixtures.h"
#include "tests/support/games.h"

#include <QBuffer>
#include <QStringEncoder>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace numora;
using namespace numora::testing;

namespace {
// Rows on either side of this day rest on it: 07/02/2025 counts as later than today, 06/20/2025 as
// past. 2 July 2025 is a Wednesday, a drawing day of Powerball, so in those rows the date being a
// future one is the only fault.
const QDate Today(2025, 6, 30);

// A drawing as the rows below spell it: "2003-08-20 5-12-23-34-45 PB6", "2005-08-29 MidDay 055".
QString Spelled(const GameDefinition& game, const Drawing& drawing) {
    // One short line for a whole drawing, so that a failed comparison can be read at once and a
    // missing part shows in the text: a number that was not read is spelled as a dash, and the PB
    // part is there only when the drawing has a bonus number.
    QString text = drawing.GameDate.toString(Qt::ISODate) + QLatin1Char(' ');
    if (game.IsDigitGame())
        return text + drawing.Instance + QLatin1Char(' ') + drawing.StrNum;
    QStringList numbers;
    for (int i = 0; i < game.BallCount; ++i)
        numbers << (drawing.Ball[i] ? QString::number(*drawing.Ball[i]) : QStringLiteral("-"));
    text += numbers.join(QLatin1Char('-'));
    if (drawing.PowerBall)
        text += QStringLiteral(" PB") + QString::number(*drawing.PowerBall);
    return text;
}

// Every drawing the file gave, spelled so.
QStringList SpelledDrawings(const GameDefinition& game, const HistoryFile& read) {
    // The list keeps the order of the file. Sorting by date is the plan's work, so a file written
    // newest first is expected here newest first.
    QStringList spelled;
    for (const SourceDrawing& drawing : read.Drawings)
        spelled << Spelled(game, drawing.Value);
    return spelled;
}

// Takes the bytes by value because a QBuffer needs an array it can point to for as long as the
// call lasts. The program's own file profile goes along. The name matters to the tests that tell a
// page by its ending; the other callers leave it empty.
HistoryFile Read(const GameDefinition& game, QByteArray bytes, const QDate& today = Today,
                 const QString& fileName = {}) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadHistoryFile(game, ProfileOf(game).Files, buffer, today, {}, fileName);
}

// Endless lines for a file far bigger than memory should ever hold: the same line again and again.
class RepeatingDevice : public QIODevice {
public:
    // The header is given once and then the line as many times as asked. One copy of the line is
    // held and a counter runs down, so the device's memory does not grow with the number of lines.
    RepeatingDevice(QByteArray header, QByteArray line, qint64 lines)
        : header_(std::move(header)), line_(std::move(line)), left_(lines) {}
    bool isSequential() const override { return true; }
    // Four things must be used up: the piece being given out, the lines still owed, the header,
    // and what QIODevice itself has buffered. Without the last one the end would be reported while
    // bytes already taken in still wait.
    bool atEnd() const override {
        return pending_.isEmpty() && left_ == 0 && header_.isEmpty() && QIODevice::atEnd();
    }
    qint64 bytesAvailable() const override { return pending_.size() + QIODevice::bytesAvailable(); }

protected:
    // A call gives out at most one header or one line. What does not fit into maxSize stays in
    // pending_ and comes first in the next call: of a line of 21 bytes, a read of 16 takes 16 and
    // leaves 5. The end is told by -1, once the header is gone and no lines are left.
    qint64 readData(char* data, qint64 maxSize) override {
        if (pending_.isEmpty()) {
            if (!header_.isEmpty()) {
                pending_ = header_;
                header_.clear();
            } else if (left_ > 0) {
                pending_ = line_;
                --left_;
            } else {
                return -1;
            }
        }
        const qint64 n = std::min<qint64>(maxSize, pending_.size());
        memcpy(data, pending_.constData(), size_t(n));
        pending_.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray header_;
    QByteArray line_;
    qint64 left_;
    QByteArray pending_;
};

// The text in UTF-16 with its byte-order mark, as some spreadsheets save it.
QByteArray Utf16(const QString& text, bool bigEndian = false) {
    // The encoder puts the byte-order mark in front of the text itself. A caller that wants the
    // text without it cuts off the first two bytes.
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                           QStringConverter::Flag::WriteBom);
    return encoder(text);
}

// Four numbers a day, each followed by a sum that is not read. The Daily columns belong to
// threedigit and the Win 4 columns to fourdigit, so the same line gives two different pairs of
// drawings depending on the program.
const QByteArray DailyHeader = "Draw Date,Midday Daily #,Midday Daily Sum,Evening Daily #,Evening Daily Sum,"
                               "Midday Win 4 #,Midday Win 4 Sum,Evening Win 4 #,Evening Win 4 Sum\n";
} // namespace

// Feeds small files to the reader and compares what comes out: the drawings as Spelled writes
// them, the rejected lines with their reasons, or the one Fatal text that refuses a file.
// ReadHistoryFile judges the lines without a store; countsAddUp and otherPeriodsSentenceAgrees
// take its result on to PlanImport. The samples are held in memory, and special devices supply
// input that is very long, endless or cut in awkward places. The class has no fields, so no test
// leaves anything for the next.
class HistoryImportTests : public QObject {
    Q_OBJECT

private slots:
    void powerballOpenDataKeepsItsPeriodAndDays();
    void readsEachFormat_data();
    void readsEachFormat();
    void refusesAnotherGamesFile_data();
    void refusesAnotherGamesFile();
    void readsFileDates_data();
    void readsFileDates();
    void splitsQuotedFields_data();
    void splitsQuotedFields();
    void leavesOtherPeriodsOut_data();
    void leavesOtherPeriodsOut();
    void otherPeriodsSentenceAgrees_data();
    void otherPeriodsSentenceAgrees();
    void countsAddUp_data();
    void countsAddUp();
    void listsTheLayoutsItKnows_data();
    void listsTheLayoutsItKnows();
    void readsLines_data();
    void readsLines();
    void repeatedLinesAreCountedNotKept();
    void millionBadLinesGiveABoundedReport();
    void overlongLineIsRejectedAndReadingGoesOn();
    void endlessInputsAreRefused_data();
    void endlessInputsAreRefused();
    void emptyRowsAreNeitherReadNorCounted_data();
    void emptyRowsAreNeitherReadNorCounted();
    void pagesAreToldByNameOrFirstTag_data();
    void pagesAreToldByNameOrFirstTag();
    void resultsTextWithoutItsHeaderKeepsEveryDrawing();
    void readsSevenNumbers_data();
    void readsSevenNumbers();
};

void HistoryImportTests::readsEachFormat_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("drawings"); // as Spelled writes them
    QTest::addColumn<QStringList>("rejected"); // "line: a piece of the reason"

    const QByteArray own = "Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,PowerBall\n";
    QTest::newRow("own export, bonusball") << "bonusball" << own + "Powerball,2003-08-20,5,12,23,34,45,6\n"
                                           << QStringList{"2003-08-20 5-12-23-34-45 PB6"} << QStringList{};
    QTest::newRow("own export, fourdigit, leading zeros kept")
        << "fourdigit"
        << QByteArray("Game,GameDate,Instance,StrNum,Ball1,Ball2,Ball3,Ball4\n"
                      "Play 4 / Mid-Day 4,2003-08-20,Evening,0073,0,0,7,3\n")
        << QStringList{"2003-08-20 Evening 0073"} << QStringList{};
    // The row gives the number twice and the two differ, 047 against 0, 7, 4. It is rejected
    // rather than read by one of them.
    QTest::newRow("own export, straight number not matching its digits")
        << "threedigit"
        << QByteArray("Game,GameDate,Instance,StrNum,Ball1,Ball2,Ball3\n"
                      "Play 3 / Mid-Day 3,2003-08-20,Evening,047,0,7,4\n")
        << QStringList{} << QStringList{"2: does not match the digits 074"};
    // The Cash 5 row has a Saturday and numbers that Powerball allows, so the game's name is the
    // one thing that gives it away.
    QTest::newRow("own export, a row of another game among good ones")
        << "bonusball" << own + "Powerball,2003-08-20,5,12,23,34,45,6\nCash 5,2003-08-23,1,2,3,4,5,6\n"
        << QStringList{"2003-08-20 5-12-23-34-45 PB6"} << QStringList{"3: a drawing of \"Cash 5\""};

    const QByteArray winning = "Draw Date,Winning Numbers,Multiplier\n";
    QTest::newRow("winning numbers, padded, blank multiplier")
        << "bonusball" << winning + "09/13/2003,01 12 23 34 45 06,\n"
        << QStringList{"2003-09-13 1-12-23-34-45 PB6"} << QStringList{};
    QTest::newRow("winning numbers, unpadded, with multiplier")
        << "bonusball" << winning + "9/13/2003,1 12 23 34 45 6,2\n"
        << QStringList{"2003-09-13 1-12-23-34-45 PB6"} << QStringList{};
    QTest::newRow("winning numbers, BOM and CRLF")
        << "bonusball"
        << "\xEF\xBB\xBF" + winning.chopped(1) + "\r\n09/13/2003,01 12 23 34 45 06,\r\n"
        << QStringList{"2003-09-13 1-12-23-34-45 PB6"} << QStringList{};
    // The four dates are drawing days, so the numbers alone decide. The bonus limit is tried from
    // both sides: 43 is refused and 42, the top of that pool, is read.
    QTest::newRow("winning numbers, repeated and out-of-range numbers")
        << "bonusball"
        << winning +
               "09/13/2003,05 05 23 34 45 06,\n09/17/2003,05 12 23 34 54 06,\n09/20/2003,05 12 23 34 45 43,\n"
               "09/24/2003,05 12 23 34 45 42,\n"
        << QStringList{"2003-09-24 5-12-23-34-45 PB42"}
        << QStringList{"2: the number 5 is drawn twice", "3: Ball 5: 54 is not within 1 - 53",
                       "4: PowerBall: 43 is not within 1 - 42"};
    QTest::newRow("winning numbers, wrong weekday and future date")
        << "bonusball" << winning + "09/11/2003,01 12 23 34 45 06,\n07/02/2025,01 12 23 34 45 06,\n"
        << QStringList{} << QStringList{"2: Powerball holds no drawing on a Thursday", "3: later than today"};
    QTest::newRow("winning numbers, a date that is none")
        << "fiveball" << QByteArray("Draw Date,Winning Numbers\n02/30/2003,1 2 3 4 5\n2003-02-28,1 2 3 4 5\n")
        << QStringList{"2003-02-28 1-2-3-4-5"} << QStringList{"2: \"02/30/2003\" is not a date"};

    QTest::newRow("columns, public Powerball names")
        << "bonusball"
        << QByteArray("date,ball1,ball2,ball3,ball4,ball5,powerball\n11/1/1997,22,25,28,33,37,20\n")
        << QStringList{"1997-11-01 22-25-28-33-37 PB20"} << QStringList{};
    QTest::newRow("columns, Num names and ISO dates")
        << "sixball" << QByteArray("Date,Num1,Num2,Num3,Num4,Num5,Num6\n2003-08-19,1,2,3,4,5,44\n")
        << QStringList{"2003-08-19 1-2-3-4-5-44"} << QStringList{};
    // The Jackpot values are numbers too, and 100 would be out of range for a ball. That column is
    // passed over, while the x under Ball 3 costs its whole row.
    QTest::newRow("columns, Ball 1 names, a column that is not a number")
        << "fiveball"
        << QByteArray("Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Jackpot\n8/20/2003,1,2,3,4,35,100\n"
                      "8/21/2003,1,2,x,4,35,100\n")
        << QStringList{"2003-08-20 1-2-3-4-35"} << QStringList{"3: Ball 3: \"x\" is not a number"};
    QTest::newRow("columns, digit game with its drawing named")
        << "threedigit"
        << QByteArray("Date,Drawing,N1,N2,N3\n2005-08-29,Mid-Day,0,5,5\n2005-08-29,Evening,1,2,3\n")
        << QStringList{"2005-08-29 MidDay 055", "2005-08-29 Evening 123"} << QStringList{};

    // The line holds 55 under Midday Daily and 77 under Evening Win 4, both short of their full
    // length. They are filled up with zeros in front: 055 for three digits, 0077 for four.
    const QByteArray daily = DailyHeader + "08/29/2005,55,10,123,6,1234,10,77,14\n";
    QTest::newRow("daily numbers, threedigit: padded and split")
        << "threedigit" << daily << QStringList{"2005-08-29 MidDay 055", "2005-08-29 Evening 123"}
        << QStringList{};
    QTest::newRow("daily numbers, fourdigit: its own columns")
        << "fourdigit" << daily << QStringList{"2005-08-29 MidDay 1234", "2005-08-29 Evening 0077"}
        << QStringList{};
    // The empty Mid-Day cell of Saturday 27 August 2005 is no fault and gives no rejection. A
    // number that is there is taken even on Sunday the 28th, so for this layout the file's own
    // cells decide which drawings exist.
    QTest::newRow("daily numbers, empty Mid-Day skipped, Mid-Day on a Sunday taken")
        << "threedigit" << DailyHeader + "08/27/2005,,,401,5,,,,\n08/28/2005,12,3,402,6,,,,\n"
        << QStringList{"2005-08-27 Evening 401", "2005-08-28 MidDay 012", "2005-08-28 Evening 402"}
        << QStringList{};
    // A number with too many digits is not cut to fit. The line counts as rejected and still gives
    // its Evening drawing, and the reason says so, because otherwise the line would look lost as a
    // whole.
    QTest::newRow("daily numbers, too many digits")
        << "threedigit" << DailyHeader + "08/29/2005,1234,10,123,6,,,,\n"
        << QStringList{"2005-08-29 Evening 123"}
        << QStringList{
               "2: Midday Daily #: \"1234\" is not a number of 3 digits (the other drawing of this line "
               "was read)"};

    const QByteArray access = "GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,PowerBall\n";
    QTest::newRow("mdb-export, bonusball")
        << "bonusball" << access + "\"11/01/97 00:00:00\",22,25,28,33,37,20\n"
        << QStringList{"1997-11-01 22-25-28-33-37 PB20"} << QStringList{};
    QTest::newRow("mdb-export, day 00 rejected")
        << "bonusball"
        << access + "\"01/00/00 00:00:00\",22,25,28,33,37,20\n\"11/01/97 00:00:00\",22,25,28,33,37,20\n"
        << QStringList{"1997-11-01 22-25-28-33-37 PB20"}
        << QStringList{"2: \"01/00/00 00:00:00\" is not a date"};
    QTest::newRow("mdb-export, threedigit with text columns")
        << "threedigit"
        << QByteArray("GameDate,StrNum,Instance,Ball1,Ball2,Ball3\n\"11/03/97 "
                      "00:00:00\",\"047\",\"Evening\",0,4,7\n")
        << QStringList{"1997-11-03 Evening 047"} << QStringList{};
    QTest::newRow("mdb-export, a row of neither drawing")
        << "fourdigit"
        << QByteArray("GameDate,Instance,StrNum,Ball1,Ball2,Ball3,Ball4\n\"11/03/97 "
                      "00:00:00\",\"Night\",\"0471\",0,4,7,1\n")
        << QStringList{} << QStringList{"2: neither the Mid-Day nor the Evening drawing"};

    // The lottery's own results page writes the numbers with dashes; other files with bars or in one
    // quoted field with commas; one line with several faults is one rejection with every reason.
    const QByteArray lotto = "Draw Date,Winning Numbers\n";
    QTest::newRow("numbers set apart by \" - \"")
        << "sixball" << lotto + "6/5/2020,3 - 4 - 15 - 24 - 29 - 33\n"
        << QStringList{"2020-06-05 3-4-15-24-29-33"} << QStringList{};
    QTest::newRow("numbers set apart by \"-\"") << "sixball" << lotto + "6/5/2020,3-4-15-24-29-33\n"
                                                << QStringList{"2020-06-05 3-4-15-24-29-33"} << QStringList{};
    QTest::newRow("numbers set apart by \"|\"") << "sixball" << lotto + "6/5/2020,3|4|15|24|29|33\n"
                                                << QStringList{"2020-06-05 3-4-15-24-29-33"} << QStringList{};
    // The commas between the numbers are the file's separator as well. The quotes have to be dealt
    // with first, so that the field stays whole and is split into numbers afterwards.
    QTest::newRow("numbers set apart by commas in a quoted field")
        << "sixball" << lotto + "6/5/2020,\"3, 4, 15, 24, 29, 33\"\n"
        << QStringList{"2020-06-05 3-4-15-24-29-33"} << QStringList{};
    QTest::newRow("numbers set apart by tabs in a quoted field")
        << "sixball" << lotto + "6/5/2020,\"3\t4\t15\t24\t29\t33\"\n"
        << QStringList{"2020-06-05 3-4-15-24-29-33"} << QStringList{};
    QTest::newRow("one line, two faults, one rejection")
        << "sixball" << lotto + "6/5/2020,\"3, x, 15, 24, y, 33\"\n6/9/2020,1 2 3 4 5 6\n"
        << QStringList{"2020-06-09 1-2-3-4-5-6"}
        << QStringList{"2: Winning Numbers: \"x\" is not a number; Winning Numbers: \"y\" is not a number"};
    QTest::newRow("a Multiplier column is left unread in a game without a bonus ball")
        << "fiveball" << QByteArray("Draw Date,Winning Numbers,Multiplier\n8/20/2003,1 2 3 4 5,2\n")
        << QStringList{"2003-08-20 1-2-3-4-5"} << QStringList{};
    QTest::newRow("Draw Date and Winning Numbers among other columns")
        << "fiveball"
        << QByteArray("Jackpot,Draw Date,Link,Winning Numbers\n$100,8/20/2003,more,01 - 02 - 03 - 04 - 05\n")
        << QStringList{"2003-08-20 1-2-3-4-5"} << QStringList{};
    QTest::newRow("daily numbers: a bad Mid-Day, a good Evening")
        << "threedigit" << DailyHeader + "08/27/2005,7x,,401,5,,,,\n"
        << QStringList{"2005-08-27 Evening 401"}
        << QStringList{
               "2: Midday Daily #: \"7x\" is not a number of 3 digits (the other drawing of this line was "
               "read)"};

    // The results page saved from a browser: links, payouts and a second table around the drawings.
    const QByteArray page =
        "<!DOCTYPE html>\n<html><head><title>Results</title><style>td{color:red}</style></head><body>\n"
        "<table><tr><td>menu</td><td>6/9/2020</td></tr></table>\n"
        "<table class=results>\n"
        "<thead><tr><th>Draw Date</th><th>Winning Numbers</th><th>Jackpot</th></tr></thead>\n"
        "<tr><td><a href='/d/1'>6/9/2020</a></td><td><span>1</span><span>2</span><span>3</span>"
        "<span>4</span><span>5</span><span>6</span></td><td>$1 Million</td></tr>\n"
        "<tr><td>6/5/2020<td>3 - 4 - 15 - 24 - 29 - 33<td>$2 Million\n"
        "<tr><td>6/2/2020</td><td>3 - 4 - 15 - 24 - 29 - 45</td><td></td></tr>\n"
        "</table><p>Prizes are subject to verification.</p></body></html>\n";
    QTest::newRow("results page") << "sixball" << page
                                  << QStringList{"2020-06-09 1-2-3-4-5-6", "2020-06-05 3-4-15-24-29-33"}
                                  << QStringList{"8: Ball 6: 45 is not within 1 - 44"};
    // The field has six numbers and the bonus has no column of its own, so the last one, 06,
    // becomes the PowerBall. The Power Play column is not read.
    QTest::newRow("results page of Powerball, the PowerBall last")
        << "bonusball"
        << QByteArray(
               "<html><body><table><tr><th>Draw Date</th><th>Winning Numbers</th><th>Power Play</th></tr>"
               "<tr><td>8/20/2003</td><td>05 - 12 - 23 - 34 - 45 - 06</td><td>2</td></tr></table>")
        << QStringList{"2003-08-20 5-12-23-34-45 PB6"} << QStringList{};
    QTest::newRow("results page in UTF-16")
        << "fiveball"
        << Utf16("<html><body><table><tr><th>Draw Date</th><th>Winning Numbers</th></tr>"
                 "<tr><td>8/20/2003</td><td>1 - 2 - 3 - 4 - 5</td></tr></table>")
        << QStringList{"2003-08-20 1-2-3-4-5"} << QStringList{};

    // The multi-state game's results text: blank-separated columns, newest first, Power Play unread.
    QTest::newRow("results text")
        << "bonusball"
        << QByteArray("Draw Date   WB1 WB2 WB3 WB4 WB5 PB  PP\n08/23/2003  01  02  03  04  54  07  2\n"
                      "08/20/2003  05  12  23  34  45  06  3\n")
        << QStringList{"2003-08-20 5-12-23-34-45 PB6"} << QStringList{"2: Ball 5: 54 is not within 1 - 53"};

    // No header: every line a date, then the numbers; dates in each form; old Mac line ends.
    QTest::newRow("no header, commas, every date form")
        << "fiveball"
        << QByteArray(
               "8/20/2003,1,2,3,4,5\n08-21-2003,1,2,3,4,6\n2003-08-22,1,2,3,4,7\n2003/08/23,1,2,3,4,8\n"
               "8/24/03,1,2,3,4,9\n")
        << QStringList{"2003-08-20 1-2-3-4-5", "2003-08-21 1-2-3-4-6", "2003-08-22 1-2-3-4-7",
                       "2003-08-23 1-2-3-4-8", "2003-08-24 1-2-3-4-9"}
        << QStringList{};
    // A bare CR ends the lines. Blanks stand both behind the date and around the dashes, so the
    // date has to be split off before the rest is taken for numbers.
    QTest::newRow("no header, blanks and dashes, CR line ends")
        << "sixball" << QByteArray("6/5/2020 3 - 4 - 15 - 24 - 29 - 33\r6/9/2020 1 2 3 4 5 6\r")
        << QStringList{"2020-06-05 3-4-15-24-29-33", "2020-06-09 1-2-3-4-5-6"} << QStringList{};
    // The first row ends in a jackpot, the second in an empty cell after the last tab; neither
    // counts as a seventh number. 45 is out of range in a game of 1 to 44, and the second row is
    // rejected for that alone.
    QTest::newRow("no header, rows copied from a page: tabs, the jackpot left unread")
        << "sixball"
        << QByteArray("6/5/2020\t3 - 4 - 15 - 24 - 29 - 33\t$2 Million\n6/9/2020\t1 - 2 - 3 - 4 - 5 - 45\t\n")
        << QStringList{"2020-06-05 3-4-15-24-29-33"} << QStringList{"2: Ball 6: 45 is not within 1 - 44"};
    QTest::newRow("no header, rows copied from a spreadsheet")
        << "bonusball" << QByteArray("8/20/2003\t5\t12\t23\t34\t45\t6\n8/23/2003\t1\t2\t3\t4\t5\t7\n")
        << QStringList{"2003-08-20 5-12-23-34-45 PB6", "2003-08-23 1-2-3-4-5 PB7"} << QStringList{};
    // In a digit file without a header the row itself has to name the instance. The digits may
    // stand apart, 0,4,7, or together, 912, but the third row names no drawing and is rejected
    // instead of being given one.
    QTest::newRow("no header, digit game: the drawing, then its digits")
        << "threedigit" << QByteArray("8/27/2005,Mid-Day,0,4,7\n8/27/2005,Evening,912\n8/28/2005,912\n")
        << QStringList{"2005-08-27 MidDay 047", "2005-08-27 Evening 912"}
        << QStringList{"3: it names neither the Mid-Day nor the Evening drawing"};
    QTest::newRow("rows copied with their header: tabs")
        << "sixball"
        << QByteArray(
               "Draw Date\tWinning Numbers\tJackpot\n6/5/2020\t3 - 4 - 15 - 24 - 29 - 33\t$2 Million\n")
        << QStringList{"2020-06-05 3-4-15-24-29-33"} << QStringList{};
    QTest::newRow("UTF-16 with its mark, little end first")
        << "fiveball" << Utf16("Draw Date,Winning Numbers\r\n8/20/2003,1 2 3 4 5\r\n")
        << QStringList{"2003-08-20 1-2-3-4-5"} << QStringList{};
    QTest::newRow("UTF-16 with its mark, big end first")
        << "fiveball" << Utf16("Draw Date,Winning Numbers\n8/20/2003,1 2 3 4 5\n", true)
        << QStringList{"2003-08-20 1-2-3-4-5"} << QStringList{};
    // mid(2) cuts off the two bytes of the mark, so the text starts at once with a letter and a
    // zero byte. The reader has to tell this from input it refuses for its zero bytes, as in
    // endlessInputsAreRefused.
    QTest::newRow("UTF-16 without a mark")
        << "fiveball" << Utf16("Draw Date,Winning Numbers\n8/20/2003,1 2 3 4 5\n").mid(2)
        << QStringList{"2003-08-20 1-2-3-4-5"} << QStringList{};

    QTest::newRow("blank lines skipped, line numbers kept")
        << "fiveball"
        << QByteArray("Draw Date,Winning Numbers\n\n2003-08-20,1 2 3 4 5\n   \n2003-08-21,1 2 3 4 36\n")
        << QStringList{"2003-08-20 1-2-3-4-5"} << QStringList{"5: Ball 5: 36 is not within 1 - 35"};
    QTest::newRow("the same date twice: once with the same numbers, once with others")
        << "fiveball"
        << QByteArray("Draw Date,Winning Numbers\n2003-08-20,1 2 3 4 5\n2003-08-20,1 2 3 4 5\n2003-08-20,1 2 "
                      "3 4 6\n")
        << QStringList{"2003-08-20 1-2-3-4-5"} << QStringList{"4: in conflict: line 2 gives the drawing of"};
    QTest::newRow("a date in a form that is not read: the message names those that are")
        << "fiveball" << QByteArray("Draw Date,Winning Numbers\n20.08.2003,1 2 3 4 5\n2003-08-21,1 2 3 4 5\n")
        << QStringList{"2003-08-21 1-2-3-4-5"}
        << QStringList{"2: \"20.08.2003\" is not a date (dates are read as M/D/YYYY, MM-DD-YYYY, YYYY-MM-DD"};
    // A few faults among good rows are faults, not another game: the good rows are read.
    QTest::newRow("three faults in eight rows: two numbers out of range, a wrong weekday")
        << "bonusball"
        << QByteArray("Draw Date,Winning Numbers\n8/2/2003,1 2 3 4 5 6\n8/6/2003,1 2 3 4 54 6\n"
                      "8/9/2003,1 2 3 4 7 6\n8/13/2003,1 2 3 4 8 6\n8/14/2003,1 2 3 4 9 6\n"
                      "8/16/2003,1 2 3 4 10 6\n8/20/2003,1 2 3 54 11 6\n8/23/2003,1 2 3 4 12 6\n")
        << QStringList{"2003-08-02 1-2-3-4-5 PB6", "2003-08-09 1-2-3-4-7 PB6", "2003-08-13 1-2-3-4-8 PB6",
                       "2003-08-16 1-2-3-4-10 PB6", "2003-08-23 1-2-3-4-12 PB6"}
        << QStringList{"3: Ball 5: 54 is not within 1 - 53", "6: Thursday",
                       "8: Ball 4: 54 is not within 1 - 53"};

    // The bonus ball in a column of its own, by the names files give it.
    QTest::newRow("a Powerball column beside the winning numbers")
        << "powerball"
        << QByteArray("Draw Date,Winning Numbers,Powerball,Power Play\n10/10/2015,12 28 31 44 66,20,3\n"
                      "10/07/2015,18 30 40 48 52,,2\n")
        << QStringList{"2015-10-10 12-28-31-44-66 PB20"} << QStringList{"3: PowerBall: \"\" is not a number"};
    QTest::newRow("a Bonus column") << "bonusball"
                                    << QByteArray("Date,Numbers,Bonus\n8/20/2003,5 12 23 34 45,6\n")
                                    << QStringList{"2003-08-20 5-12-23-34-45 PB6"} << QStringList{};
    // Names written with underscores are known as well. white_balls holds the five numbers, once
    // with blanks and once with commas in quotes, and red_ball holds the bonus number, where 09 is
    // read as 9.
    QTest::newRow("date, white_balls, red_ball, power_play")
        << "powerball"
        << QByteArray("date,white_balls,red_ball,power_play\n2015-10-10,12 28 31 44 66,20,3\n"
                      "2015-10-07,\"18,30,40,48,52\",09,2\n")
        << QStringList{"2015-10-10 12-28-31-44-66 PB20", "2015-10-07 18-30-40-48-52 PB9"} << QStringList{};
    // The file holds more than one game, and the GAME column is checked row by row. One foreign
    // row among three is rejected by itself; a file with another name in all its rows is refused
    // whole in refusesAnotherGamesFile.
    QTest::newRow("GAME, DATE, NUMBERS, PB, PP, JACKPOT: another game's row among them")
        << "powerball"
        << QByteArray(
               "GAME,DATE,NUMBERS,PB,PP,JACKPOT\nPOWERBALL,10/10/2015,12-28-31-44-66,20,3,$50 Million\n"
               "MEGA MILLIONS,10/09/2015,01-15-29-43-70,04,3,$15 Million\n"
               "POWERBALL,10/07/2015,18-30-40-48-52,09,2,$40 Million\n")
        << QStringList{"2015-10-10 12-28-31-44-66 PB20", "2015-10-07 18-30-40-48-52 PB9"}
        << QStringList{"3: a drawing of \"MEGA MILLIONS\", not of Powerball"};
    QTest::newRow("results page with a Powerball column")
        << "powerball"
        << QByteArray(
               "<table><tr><th>Draw Date</th><th>Winning Numbers</th><th>Powerball</th><th>Power Play</th>"
               "</tr><tr><td>10/10/2015</td><td>12 - 28 - 31 - 44 - 66</td><td>20</td><td>3x</td></tr>"
               "</table>")
        << QStringList{"2015-10-10 12-28-31-44-66 PB20"} << QStringList{};
    // A state lottery's own CSV: the game, month, day and year, the numbers, the Power Play.
    QTest::newRow("the game, month, day, year, then the numbers; no header")
        << "powerball"
        << QByteArray("Powerball,10,10,2015,12,28,31,44,66,20,3\nPowerball,10,7,2015,18,30,40,48,52,9\n"
                      "Powerball,2,30,2016,1,2,3,4,5,6,2\n")
        << QStringList{"2015-10-10 12-28-31-44-66 PB20", "2015-10-07 18-30-40-48-52 PB9"}
        << QStringList{"3: \"2/30/2016\" is not a date"};
    QTest::newRow("the game, month, day, year, then the numbers; with a header")
        << "powerball"
        << QByteArray("Game Name,Month,Day,Year,Num1,Num2,Num3,Num4,Num5,Powerball,Power Play\n"
                      "Powerball,10,10,2015,12,28,31,44,66,20,3\n")
        << QStringList{"2015-10-10 12-28-31-44-66 PB20"} << QStringList{};
    // The results text without its header: a Power Play after the PowerBall from 3/7/2001 on.
    QTest::newRow("results text without its header, the first line with a Power Play")
        << "bonusball"
        << QByteArray("03/10/2001  12  19  26  30  33  11  5\n03/07/2001  09  23  32  40  45  31  2\n"
                      "03/03/2001  08  09  23  36  44  15\n")
        << QStringList{"2001-03-10 12-19-26-30-33 PB11", "2001-03-07 9-23-32-40-45 PB31",
                       "2001-03-03 8-9-23-36-44 PB15"}
        << QStringList{};
    // A seventh number is let through as a Power Play when it can be one: the 2 of the first line
    // can, the 40 of the third cannot, so that line counts as seven numbers. The second line, with
    // eight, has one more than the layout has columns for.
    QTest::newRow("results text without its header: an eighth number is none of its columns")
        << "bonusball"
        << QByteArray("03/07/2001  09  23  32  40  45  31  2\n03/10/2001  12  19  26  30  33  11  5  7\n"
                      "03/14/2001  12  22  27  42  49  34  40\n03/17/2001  15  16  18  20  36  18  3\n"
                      "03/21/2001  13  14  18  20  21  16  4\n")
        << QStringList{"2001-03-07 9-23-32-40-45 PB31", "2001-03-17 15-16-18-20-36 PB18",
                       "2001-03-21 13-14-18-20-21 PB16"}
        << QStringList{"2: 8 numbers, but Powerball draws 5 numbers and a PowerBall",
                       "3: 7 numbers, but Powerball draws 5 numbers and a PowerBall"};
}

// Checks the results of a read in turn: the file is not refused, the drawings are right and in
// order, and the rejections are exactly those expected. The number of listed lines is compared as
// well as the length of the list, so an extra fault cannot pass unseen.
void HistoryImportTests::readsEachFormat() {
    QFETCH(QString, program);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, drawings);
    QFETCH(QStringList, rejected);
    const GameDefinition& game = GameNamed(program);

    const HistoryFile read = Read(game, file);
    QCOMPARE(read.Fatal, QString());
    QCOMPARE(SpelledDrawings(game, read), drawings);
    QCOMPARE(read.ListedLines, qint64(rejected.size()));
    QCOMPARE(read.Rejected.size(), rejected.size());
    for (int i = 0; i < rejected.size(); ++i) {
        const RejectedRow& row = read.Rejected.at(i);
        // Cut at the first colon, since a reason such as "Ball 5: 54 is not within 1 - 53" has a
        // colon of its own.
        const QString line = rejected.at(i).section(QLatin1Char(':'), 0, 0);
        const QString reason = rejected.at(i).section(QLatin1Char(':'), 1).trimmed();
        QCOMPARE(QString::number(row.Line), line);
        QVERIFY2(row.Reason.contains(reason), qPrintable(row.Reason));
        // The text as the line (or the table row's cells) holds it.
        const QString text = file.startsWith("\xFF\xFE")
                                 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(file.constData() + 2),
                                                      (file.size() - 2) / 2)
                                 : QString::fromUtf8(file);
        QVERIFY(!row.Text.isEmpty());
        // A table row is listed as its cells joined by bars, while in the source markup lies
        // between the cells, so the pieces are looked up one at a time instead of the whole text.
        for (const QString& piece : row.Text.split(QStringLiteral(" | ")))
            QVERIFY2(text.contains(piece), qPrintable(row.Text));
    }
}

// A refusal concerns the file as a whole. Many of the reasons set what the file holds against what
// the program draws, so a user can see that the file belongs to another game.
void HistoryImportTests::refusesAnotherGamesFile_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Powerball export into Cash 5")
        << "fiveball"
        << QByteArray("Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,PowerBall\nPowerball,2003-08-20,5,12,23,"
                      "34,45,6\n")
        << "a history of Cash 5 has Game, GameDate, Ball1, Ball2, Ball3, Ball4, Ball5";
    // Counting the bonus number, Powerball has six numbers, just as many as Lotto Classic, so the
    // count tells nothing. The 53 in the second row and the three dates, two Saturdays and a
    // Wednesday, show the difference.
    QTest::newRow("Powerball open data into Lotto Classic: its numbers and days tell")
        << "sixball"
        << QByteArray("Draw Date,Winning Numbers,Multiplier\n09/13/2003,01 12 23 34 45 06,\n"
                      "09/17/2003,02 13 24 35 53 07,2\n09/20/2003,03 14 25 36 47 08,\n")
        << "it holds 6-number drawings of 1–53 on Wednesdays and Saturdays; this program keeps Lotto Classic "
           "of 1–44 drawn on Tuesdays and Fridays";
    QTest::newRow("Lotto open data into Cash 5")
        << "fiveball" << QByteArray("Draw Date,Winning Numbers\n08/19/2003,01 12 23 34 40 44\n")
        << "line 2 has 6 numbers, but Cash 5 draws 5 numbers";
    QTest::newRow("a single number into Cash 5")
        << "fiveball" << QByteArray("Draw Date,Winning Numbers\n08/19/2003,17\n")
        << "line 2 has 1 number, but Cash 5 draws 5 numbers";
    QTest::newRow("ball open data into Play 3")
        << "threedigit" << QByteArray("Draw Date,Winning Numbers\n08/19/2003,01 12 23 34 40\n")
        << "ball-game";
    QTest::newRow("daily numbers into Powerball")
        << "bonusball" << DailyHeader + "08/29/2005,55,10,123,6,,,,\n"
        << "daily-numbers";
    QTest::newRow("Powerball columns into Cash 5")
        << "fiveball"
        << QByteArray("date,ball1,ball2,ball3,ball4,ball5,powerball\n11/1/1997,22,25,28,33,37,20\n")
        << "5 number columns and a bonus-ball column, but Cash 5 draws 5 numbers";
    QTest::newRow("a single number column into Cash 5")
        << "fiveball" << QByteArray("date,ball1\n11/1/1997,22\n")
        << "the file has 1 number column, but Cash 5 draws 5 numbers";
    QTest::newRow("Lotto mdb-export into Cash 5")
        << "fiveball"
        << QByteArray("GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,Ball6\n\"08/19/03 00:00:00\",1,2,3,4,5,6\n")
        << "more numbers than Cash 5 draws 5 numbers";
    // There are no rows at all, yet the header is enough: without a Ball6 column this export
    // cannot hold a drawing of six.
    QTest::newRow("Powerball mdb-export into Lotto Classic")
        << "sixball" << QByteArray("GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,PowerBall\n") << "no column Ball6";
    QTest::newRow("no header we know")
        << "bonusball" << QByteArray("hello,world\n1,2\n")
        << "its first line names no layout this program knows. It reads:\n  history export, such as: "
           "Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,PowerBall\n";
    QTest::newRow("empty file") << "bonusball" << QByteArray() << "empty";
    // The count of numbers fits, and the message speaks of the range alone: three of the four
    // drawings hold a number above 35. With so many out of range the file is refused, while a few
    // faults among good rows, as in readsEachFormat, cost just those rows.
    QTest::newRow("another state's Cash 5 of 1-39")
        << "fiveball"
        << QByteArray(
               "Draw Date,Winning Numbers\n8/20/2003,1 2 3 4 39\n8/21/2003,5 6 7 8 9\n8/22/2003,1 2 3 36 37\n"
               "8/23/2003,10 11 12 13 38\n")
        << "this is not a history of Cash 5: it holds 5-number drawings of 1–39; this program keeps Cash 5 "
           "of 1–35";
    QTest::newRow("New York's Take 5 (5 of 39, at Midday and in the Evening) into Cash 5")
        << "fiveball"
        << QByteArray("Draw Date,Midday Winning Numbers,Evening Winning Numbers\n"
                      "12/01/2023,03 11 22 36 39,01 05 17 28 33\n12/02/2023,02 08 19 30 37,04 09 14 25 38\n")
        << "this is not a history of Cash 5: it holds 5-number drawings of 1–39, two a day (Midday and "
           "Evening); this program keeps Cash 5 of 1–35";
    QTest::newRow("another game's state CSV: its name in every row")
        << "powerball"
        << QByteArray("Mega Millions,10,9,2015,1,15,29,43,70,4,3\nMega Millions,10,6,2015,2,8,19,30,41,9,2\n")
        << "line 1 has a drawing of \"Mega Millions\", not of Powerball";
    // Two of the three rows have six numbers, so the one row that fits does not save the file. The
    // message quotes the first row that does not fit.
    QTest::newRow("most rows of another count of numbers")
        << "fiveball"
        << QByteArray("Draw Date,Winning Numbers\n08/19/2003,1 2 3 4 5 6\n08/20/2003,1 2 3 4 5\n"
                      "08/21/2003,1 2 3 4 5 7\n")
        << "line 2 has 6 numbers, but Cash 5 draws 5 numbers";
    QTest::newRow("a page without the drawings' table")
        << "fiveball"
        << QByteArray("<html><body><table><tr><th>Date</th><th>Prize</th></tr></table></body></html>")
        << "the page holds no table with a \"Draw Date\" and a \"Winning Numbers\" column";
}

// A refused file must leave nothing behind, neither a drawing that happened to fit nor a count of
// rejected lines, so that it cannot pass for a file that was read in part.
void HistoryImportTests::refusesAnotherGamesFile() {
    QFETCH(QString, program);
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    const HistoryFile read = Read(GameNamed(program), file);
    QVERIFY2(read.Fatal.contains(reason), qPrintable(read.Fatal));
    QVERIFY(read.Drawings.isEmpty());
    QCOMPARE(read.RejectedCount, 0);
}

void HistoryImportTests::readsFileDates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("94 is 1994") << "01/15/94 00:00:00" << QDate(1994, 1, 15);
    QTest::newRow("21 is 2021") << "03/02/21 00:00:00" << QDate(2021, 3, 2);
    // The two-digit years turn over between 68 and 69: 69 is 1969 and 68 is 2068.
    QTest::newRow("69 is 1969") << "12/31/69" << QDate(1969, 12, 31);
    QTest::newRow("68 is 2068") << "1/1/68" << QDate(2068, 1, 1);
    QTest::newRow("00 is 2000") << "02/29/00 00:00:00" << QDate(2000, 2, 29);
    QTest::newRow("day 00") << "01/00/00 00:00:00" << QDate();
    // With slashes and the year last, the month comes first. A 13 in its place is not taken for a
    // day by changing the two round.
    QTest::newRow("month 13") << "13/01/97" << QDate();
    QTest::newRow("three-digit year") << "1/1/997" << QDate();
    QTest::newRow("ISO") << "2003-08-20" << QDate(2003, 8, 20);
    QTest::newRow("words") << "Aug 20 2003" << QDate();
    QTest::newRow("ISO with a time") << "2003-08-20T00:00:00" << QDate(2003, 8, 20);
    QTest::newRow("US with a time of day") << " 11/1/1997 12:00:00 AM" << QDate(1997, 11, 1);
    QTest::newRow("year first with slashes") << "2003/08/20" << QDate(2003, 8, 20);
    QTest::newRow("month first with dashes") << "08-20-2003" << QDate(2003, 8, 20);
    QTest::newRow("month first with dashes, one-digit month") << "8-20-2003" << QDate(2003, 8, 20);
    // With dashes the year needs four digits, though 12/31/69 with slashes does without. Text like
    // 08-20-03 leaves open at which end the year stands.
    QTest::newRow("month first with dashes and a two-digit year") << "08-20-03" << QDate();
    QTest::newRow("year first, three-digit day") << "2003-08-200" << QDate();
    QTest::newRow("something glued on") << "8/20/2003x" << QDate();
    QTest::newRow("no year") << "8/20/" << QDate();
}

void HistoryImportTests::readsFileDates() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ParseFileDate(text), date);
}

void HistoryImportTests::splitsQuotedFields_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << "a,b,,c" << QStringList{"a", "b", "", "c"};
    QTest::newRow("quoted comma") << "\"a,b\",c" << QStringList{"a,b", "c"};
    // Within quotes a doubled quote is one quote character and does not end the field.
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",x" << QStringList{"say \"hi\"", "x"};
    QTest::newRow("trailing empty") << "a," << QStringList{"a", ""};
    // The function sees a single line, so the end of the line closes the field, and the comma
    // inside it does not separate.
    QTest::newRow("unclosed quote keeps the rest") << "\"a,b" << QStringList{"a,b"};
}

void HistoryImportTests::splitsQuotedFields() {
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(SplitCsvLine(line), fields);
}

// Three outcomes are set apart: a drawing is kept, counted under the name of another period, or
// rejected. The counts are listed with the oldest period first, even where the file runs from the
// newest to the oldest.
void HistoryImportTests::leavesOtherPeriodsOut_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("drawings");
    QTest::addColumn<QStringList>("periods"); // "name: count"
    QTest::addColumn<QStringList>("rejected");

    const QByteArray header = "Draw Date,Winning Numbers,Multiplier\n";
    // The period is settled before the numbers are judged: the bonus 45 of 1997 and the 69 of 2015
    // are beyond this program's ranges, but their rows are counted, not rejected. The two dates
    // kept are the first and the last day of the kept range.
    QTest::newRow("bonusball keeps 11/1/1997 to 8/31/2005")
        << "bonusball"
        << header +
               "10/29/1997,01 02 03 04 45 45,\n11/01/1997,22 25 28 33 37 20,\n08/31/2005,13 17 19 41 50 13,\n"
               "09/03/2005,01 02 03 04 05 06,2\n01/07/2009,10 20 30 40 59 39,2\n10/07/2015,01 02 03 04 69 "
               "26,3\n"
        << QStringList{"1997-11-01 22-25-28-33-37 PB20", "2005-08-31 13-17-19-41-50 PB13"}
        << QStringList{"5 of 45 + 45: 1", "5 of 55 + 42: 1", "5 of 59 + 39: 1", "5 of 69 + 26: 1"}
        << QStringList{};
    QTest::newRow("a row of another period is left out even where its numbers fit")
        << "bonusball" << header + "06/14/2008,01 02 03 04 05 06,\n"
        << QStringList{} << QStringList{"5 of 55 + 42: 1"} << QStringList{};
    // 50 would be allowed in the later game of 1 to 53, which this program keeps as well. The
    // ranges therefore have to come from the period of the row's own date.
    QTest::newRow("a period's own ranges: 50 was no number of the 5 of 49 game")
        << "bonusball" << header + "11/05/1997,01 02 03 04 50 06,\n11/08/1997,01 02 03 04 49 06,\n"
        << QStringList{"1997-11-08 1-2-3-4-49 PB6"} << QStringList{}
        << QStringList{"2: Ball 5: 50 is not within 1 - 49"};
    // 18 April 1992 was a Saturday, so the weekday is not the fault. The date lies in no period
    // under whose name the row could be counted, and it is rejected.
    QTest::newRow("before the game began")
        << "bonusball" << header + "04/18/1992,01 02 03 04 05 06,\n"
        << QStringList{} << QStringList{} << QStringList{"2: Powerball held no drawing on 4/18/1992"};
    QTest::newRow("a future date is rejected, whatever its period")
        << "bonusball" << header + "07/02/2025,01 02 03 04 05 06,\n"
        << QStringList{} << QStringList{} << QStringList{"2: the date is later than today"};
    // The rows have seven numbers or six, depending on whether the date already had a Power Play,
    // and the rows of other periods at both ends must be counted without upsetting the layout.
    QTest::newRow("results text without its header: other periods with and without a Power Play")
        << "bonusball"
        << QByteArray("09/03/2005  03  12  31  44  55  08  2\n08/31/2005  13  17  19  41  50  13  4\n"
                      "11/01/1997  22  25  28  33  37  20\n10/29/1997  01  02  03  04  45  45\n")
        << QStringList{"2005-08-31 13-17-19-41-50 PB13", "1997-11-01 22-25-28-33-37 PB20"}
        << QStringList{"5 of 45 + 45: 1", "5 of 55 + 42: 1"} << QStringList{};
    QTest::newRow("the other games have one period")
        << "fiveball" << QByteArray("Draw Date,Winning Numbers\n01/07/1970,1 2 3 4 5\n06/20/2025,1 2 3 4 5\n")
        << QStringList{"1970-01-07 1-2-3-4-5", "2025-06-20 1-2-3-4-5"} << QStringList{} << QStringList{};
}

void HistoryImportTests::leavesOtherPeriodsOut() {
    QFETCH(QString, program);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, drawings);
    QFETCH(QStringList, periods);
    QFETCH(QStringList, rejected);
    const GameDefinition& game = GameNamed(program);
    const HistoryFile read = Read(game, file);
    QCOMPARE(read.Fatal, QString());
    QCOMPARE(SpelledDrawings(game, read), drawings);
    QStringList counted;
    for (const PeriodCount& period : read.OtherPeriods)
        counted << QStringLiteral("%1: %2").arg(period.Name).arg(period.Count);
    QCOMPARE(counted, periods);
    QStringList reasons;
    for (const RejectedRow& row : read.Rejected)
        reasons << QStringLiteral("%1: %2").arg(row.Line).arg(row.Reason);
    QCOMPARE(reasons, rejected);
}

void HistoryImportTests::otherPeriodsSentenceAgrees_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("start");
    const QByteArray header = "Draw Date,Winning Numbers,Multiplier\n";
    QTest::newRow("one") << header + "06/14/2008,01 02 03 04 05 06,\n"
                         << "1 drawing of other Powerball periods (5 of 55 + 42) was left out:";
    QTest::newRow("two") << header + "06/14/2008,01 02 03 04 05 06,\n06/18/2008,01 02 03 04 05 06,\n"
                         << "2 drawings of other Powerball periods (5 of 55 + 42) were left out:";
}

void HistoryImportTests::otherPeriodsSentenceAgrees() {
    QFETCH(QByteArray, file);
    QFETCH(QString, start);
    const GameDefinition& game = GameNamed(QStringLiteral("bonusball"));
    const ImportPlan plan = PlanImport(game, Read(game, file), {});
    QCOMPARE(OtherPeriodsText(plan, game).value(0), start);
}

// The rows of readsEachFormat are used again for a second question. That function also adds the
// columns, so a further row has to fill drawings and rejected even though countsAddUp does not
// fetch them.
void HistoryImportTests::countsAddUp_data() {
    readsEachFormat_data();
    // Stored already, in conflict with the store, repeated and in conflict within the file, of
    // other periods and rejected, all in one file.
    QTest::newRow("every kind at once")
        << "bonusball"
        << QByteArray(
               "Draw Date,Winning Numbers,Multiplier\n08/20/2003,05 12 23 34 45 06,\n"
               "08/23/2003,05 12 23 34 45 07,\n08/27/2003,01 02 03 04 05 06,\n08/27/2003,01 02 03 04 05 06,\n"
               "08/30/2003,01 02 03 04 05 06,\n08/30/2003,01 02 03 04 05 07,\n09/03/2005,01 02 03 04 05 06,\n"
               "09/06/2003,01 02 03 04 05 99,\n09/10/2003,x 02 03 04 05 06,\n")
        << QStringList{} << QStringList{};
}

void HistoryImportTests::countsAddUp() {
    QFETCH(QString, program);
    QFETCH(QByteArray, file);
    const GameDefinition& game = GameNamed(program);
    HistoryFile read = Read(game, file);
    if (!read.Fatal.isEmpty())
        QSKIP("the file is refused whole");
    // Each drawing found ends up in one of these groups. In the row with every kind 9 are found: 4
    // kept as drawings, 1 repeated, 1 in conflict within the file, 1 of another period and 2
    // rejected.
    QCOMPARE(read.Found, qint64(read.Drawings.size()) + read.Repeated + read.Conflicting +
                             read.OtherPeriodCount() + read.RejectedCount);
    // Against a store that holds the first drawing read, and the second with other numbers.
    QList<Drawing> stored;
    // With the first drawing stored as it is and the second with other numbers, one file meets
    // both answers a store can give. A file with fewer than two drawings stores what it has.
    for (int i = 0; i < std::min<qsizetype>(2, read.Drawings.size()); ++i) {
        Drawing drawing = read.Drawings.at(i).Value;
        if (i == 1) {
            // The stored copy just has to differ; whether it would be a legal drawing plays no
            // part. 055 is stored as 111, and 111 itself would become 222. A first ball of 1
            // becomes 2, and another first ball becomes 1.
            if (game.IsDigitGame())
                drawing.StrNum = drawing.StrNum == QString(game.BallCount, '1')
                                     ? QString(game.BallCount, '2')
                                     : QString(game.BallCount, '1');
            else
                drawing.Ball[0] = *drawing.Ball[0] == 1 ? 2 : 1;
        }
        stored << drawing;
    }
    // Copied now, because the next line moves the file's result into the plan, and read is not to
    // be relied on after that.
    const qint64 found = read.Found;
    const ImportPlan plan = PlanImport(game, std::move(read), stored);
    // In the row with every kind the 4 drawings kept split into 1 already stored, 1 in conflict
    // with the store and 2 new. The sum is then 1 stored, 1 repeated, 2 new, 1 of another period,
    // 2 in conflict and 2 rejected, again 9.
    QCOMPARE(found, plan.AlreadyStored + plan.File.Repeated + plan.New.size() + plan.File.OtherPeriodCount() +
                        plan.Conflicts() + plan.File.RejectedCount);
    // The report says so, in that order.
    const QStringList summary = ImportSummary(plan, game);
    // Gives the index of the first line at or after from with that beginning, or -1 when there is
    // none.
    const auto lineStarting = [&](const QString& start, qsizetype from) {
        for (qsizetype i = from; i < summary.size(); ++i)
            if (summary.at(i).startsWith(start))
                return i;
        return qsizetype(-1);
    };
    qsizetype at = 0;
    qint64 sum = 0;
    for (const QString name : {"Already in the store: ", "Repeated in the file: ", "New drawings to import: ",
                               "Of other periods: ", "In conflict: ", "Rejected: "}) {
        const qsizetype line = lineStarting(name, at);
        // The index must rise from label to label, which checks the order, and the -1 of a missing
        // line fails the same test.
        QVERIFY2(line > at, qPrintable(summary.join('\n')));
        sum += summary.at(line).mid(name.size()).toLongLong();
        at = line;
    }
    QCOMPARE(sum, found);
    QVERIFY(summary.value(lineStarting("Drawings found: ", 0))
                .startsWith(QStringLiteral("Drawings found: %1").arg(found)));
}

// The lists differ by program: eight layouts for a ball game with a bonus number and five for a
// digit game, with examples that use the program's own columns.
void HistoryImportTests::listsTheLayoutsItKnows_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("examples");
    QTest::newRow("bonusball") << "bonusball"
                               << QStringList{"Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,PowerBall",
                                              "Draw Date,Winning Numbers,Multiplier",
                                              "Draw Date and Winning Numbers",
                                              "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Powerball",
                                              "Draw Date   WB1 WB2 WB3 WB4 WB5 PB  PP",
                                              "GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,PowerBall",
                                              "Powerball,6,5,2020,3,7,11,15,19,6",
                                              "6/5/2020,3,7,11,15,19,6"};
    QTest::newRow("threedigit") << "threedigit"
                                << QStringList{"Game,GameDate,Instance,StrNum,Ball1,Ball2,Ball3",
                                               "Draw Date,Midday Daily #,Evening Daily #",
                                               "Draw Date,Drawing,Ball 1,Ball 2,Ball 3",
                                               "GameDate,Instance,StrNum,Ball1,Ball2,Ball3",
                                               "6/5/2020,Evening,012"};
}

// The sample is set apart by semicolons and has column names of another language, so no layout
// takes it. The first line of the message is the sentence, and each line after it shows one
// layout, in a fixed order and indented by two blanks.
void HistoryImportTests::listsTheLayoutsItKnows() {
    QFETCH(QString, program);
    QFETCH(QStringList, examples);
    const HistoryFile read = Read(GameNamed(program), "Datum;Zahlen\n01.02.2003;1 2 3\n");
    const QStringList lines = read.Fatal.split('\n');
    QCOMPARE(lines.first(), QString("its first line names no layout this program knows. It reads:"));
    QCOMPARE(lines.size() - 1, examples.size());
    for (int i = 0; i < examples.size(); ++i)
        QVERIFY2(lines.at(i + 1).startsWith("  ") && lines.at(i + 1).contains(examples.at(i)),
                 qPrintable(lines.at(i + 1)));
}

// A device that gives its bytes a few at a time, so that a line end falls between two reads.
class TrickleDevice : public QIODevice {
public:
    explicit TrickleDevice(QByteArray bytes) : bytes_(std::move(bytes)) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return bytes_.size() - at_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (at_ >= bytes_.size())
            return -1;
        // Three bytes a call cut the UTF-16 sample so that its CR and LF come in different calls:
        // FF FE 61, then 00 0D 00, then 0A 00 62. Taking them for two line ends would add an empty
        // line.
        const qint64 n = std::min<qint64>({maxSize, 3, bytes_.size() - at_});
        memcpy(data, bytes_.constData() + at_, size_t(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 at_ = 0;
};

void HistoryImportTests::readsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR only") << QByteArray("a\rb\r\rc") << QStringList{"a", "b", "", "c"};
    QTest::newRow("no end on the last line") << QByteArray("a\nb") << QStringList{"a", "b"};
    // The literal is broken in two because a hex escape in C++ takes in the hex digits that follow
    // it, and the letter a is one.
    QTest::newRow("UTF-8 mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                      "a\n")
                                        << QStringList{"a"};
    QTest::newRow("UTF-8 letters") << QByteArray("caf\xC3\xA9\n")
                                   << QStringList{QString::fromUtf8("caf\xC3\xA9")};
    QTest::newRow("UTF-16, little end first") << Utf16("a\r\nb\rc") << QStringList{"a", "b", "c"};
    QTest::newRow("UTF-16, big end first") << Utf16("a\nb", true) << QStringList{"a", "b"};
}

void HistoryImportTests::readsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TrickleDevice device(bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    TextLineReader reader(device);
    QStringList read;
    QString line;
    bool tooLong = false;
    // Next fills line and tooLong and returns false once no line is left, so a last line without
    // an end still has to be given by a call that returns true.
    while (reader.Next(line, tooLong)) {
        QVERIFY(!tooLong);
        read << line;
    }
    QCOMPARE(read, lines);
    QCOMPARE(reader.LineNumber(), lines.size());
}

void HistoryImportTests::repeatedLinesAreCountedNotKept() {
    // A million lines of one drawing: one kept, the rest counted.
    RepeatingDevice device("Draw Date,Winning Numbers\n", "2003-08-20,1 2 3 4 5\n", 1000000);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // A line of 21 bytes a million times is about 21 MB, below the 32 MB at which reading is given
    // up, so the file is read to its end.
    const HistoryFile read = ReadHistoryFile(FiveballDefinition(), {}, device, Today);
    QCOMPARE(read.Fatal, QString());
    QCOMPARE(read.Drawings.size(), 1);
    QCOMPARE(read.Repeated, 999999);
    QCOMPARE(read.RejectedCount, 0);
}

void HistoryImportTests::millionBadLinesGiveABoundedReport() {
    // Numbers that are none: a file of typing errors, not of another game's drawings.
    RepeatingDevice device("Draw Date,Winning Numbers\n", "2003-08-20,1 2 3 4 x\n", 1000000);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const HistoryFile read = ReadHistoryFile(FiveballDefinition(), {}, device, Today);
    QCOMPARE(read.RejectedCount, 1000000);
    // The list stops at a fixed length while the count goes on, so the report does not grow with
    // the number of faults.
    QCOMPARE(read.Rejected.size(), HistoryFile::ListedRejections);
    QCOMPARE(read.Rejected.last().Line, HistoryFile::ListedRejections + 1);
    QVERIFY(read.Drawings.isEmpty());
}

void HistoryImportTests::overlongLineIsRejectedAndReadingGoesOn() {
    QByteArray file = "Draw Date,Winning Numbers\n2003-08-20,1 2 3 4 5" +
                      QByteArray(3 * TextLineReader::MaxLineLength, ' ') + "\n2003-08-21,1 2 3 4 5\n";
    const HistoryFile read = Read(FiveballDefinition(), file);
    QCOMPARE(read.RejectedCount, 1);
    QCOMPARE(read.Rejected.first().Line, 2);
    QVERIFY(read.Rejected.first().Reason.contains("too long"));
    QCOMPARE(read.Rejected.first().Text.size(), HistoryFile::ListedTextLength);
    QCOMPARE(read.Drawings.size(), 1);
    QCOMPARE(read.Drawings.first().Line, 3);
}

void HistoryImportTests::endlessInputsAreRefused_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("pattern"); // again and again for ever; empty: random bytes
    QTest::addColumn<QString>("reason");
    const QByteArray header = "Draw Date,Winning Numbers\n";
    const QString zeros = "it is not a text file: it holds zero bytes";
    const QString endless = "it goes on past 32 MB";
    QTest::newRow("zero bytes") << "fiveball" << QByteArray() << QByteArray(1, '\0') << zeros;
    // Random bytes hold a zero on average once in 256, so one is met long before a bound on the
    // size.
    QTest::newRow("random bytes") << "bonusball" << QByteArray() << QByteArray() << zeros;
    QTest::newRow("zero bytes after a good drawing") << "fiveball" << header + "2003-08-20,1 2 3 4 5\n"
                                                     << QByteArray(1, '\0') << zeros;
    QTest::newRow("zero characters in UTF-16")
        << "fiveball" << QByteArray("\xFF\xFE") << QByteArray(2, '\0') << zeros;
    // No line end ever comes, and the line has a bound of its own, 1,048,576 characters or 2 to
    // the power of 20, which is reached well before the 32 MB for the whole input.
    QTest::newRow("one line without end")
        << "fiveball" << QByteArray() << QByteArray("1,2,") << "line 1 runs on past 1,048,576 characters";
    QTest::newRow("a line without end after the header")
        << "fiveball" << header + "2003-08-20,1 " << QByteArray("2 ") << "line 2 runs on past";
    // These lines do end and are merely rejected as too long, so the bound on the whole input has
    // to stop the reading.
    QTest::newRow("endless lines, each too long") << "fiveball" << header << QByteArray(5000, '7') + '\n'
                                                  << endless;
    QTest::newRow("endless good lines")
        << "fiveball" << header << QByteArray("2003-08-20,1 2 3 4 5\n") << endless;
    QTest::newRow("a page of endless cells")
        << "sixball" << QByteArray("<html><table><tr><th>Draw Date<th>Winning Numbers<tr>")
        << QByteArray("<td>1 ") << endless;
    // Tables open inside cells and are not closed, so the depth grows with the input and has a
    // bound apart from the size.
    QTest::newRow("a page of endless tables")
        << "sixball" << QByteArray("<html>") << QByteArray("<table><tr><td>") << "nest more than 1000 deep";
    QTest::newRow("a page with an attribute without end")
        << "sixball" << QByteArray("<html><table><tr><td title=\"") << QByteArray("a") << endless;
}

// Each ends by itself on a stream that never does, having read no more than the bound.
void HistoryImportTests::endlessInputsAreRefused() {
    QFETCH(QString, program);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, pattern);
    QFETCH(QString, reason);
    EndlessDevice device(start, pattern);
    const GameDefinition& game = GameNamed(program);
    const HistoryFile read = ReadHistoryFile(game, ProfileOf(game).Files, device, Today);
    QVERIFY2(read.Fatal.contains(reason), qPrintable(read.Fatal));
    QVERIFY(read.Drawings.isEmpty());
    // Checks that the reader stopped in time and not just with the right words. It may take the
    // bound and one more megabyte, which leaves room for reading in blocks.
    QVERIFY2(device.Given() <= InputLimits::MaxBytes + 1024 * 1024,
             qPrintable(QString::number(device.Given())));
}

void HistoryImportTests::emptyRowsAreNeitherReadNorCounted_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("commas") << "fiveball"
                            << QByteArray("Draw Date,Winning Numbers\n,\n2003-08-20,1 2 3 4 5\n,,,\n");
    QTest::newRow("commas and quotes, no header")
        << "fiveball" << QByteArray("2003-08-20,1,2,3,4,5\n,,,,,\n\"\",\"\"\n");
    QTest::newRow("tabs") << "sixball"
                          << QByteArray("Draw Date\tWinning Numbers\n\t\t\n6/5/2020\t3 4 15 24 29 33\n");
    QTest::newRow("columns") << "bonusball"
                             << QByteArray("date,ball1,ball2,ball3,ball4,ball5,powerball\n,,,,,,\n"
                                           "11/1/1997,22,25,28,33,37,20\n , , ,,,,\n");
    QTest::newRow("a page's empty row")
        << "fiveball"
        << QByteArray("<table><tr><th>Draw Date<th>Winning Numbers<tr><td><td><tr><td>8/20/2003<td>1 2 3 4 "
                      "5</table>");
}

void HistoryImportTests::emptyRowsAreNeitherReadNorCounted() {
    QFETCH(QString, program);
    QFETCH(QByteArray, file);
    const HistoryFile read = Read(GameNamed(program), file);
    QCOMPARE(read.Fatal, QString());
    QCOMPARE(read.Drawings.size(), 1);
    QCOMPARE(read.Found, 1);
    QCOMPARE(read.ListedLines, 0);
}

void HistoryImportTests::pagesAreToldByNameOrFirstTag_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("drawings"); // -1: refused as naming no layout
    const QByteArray table =
        "<table id=\"gvWinningNumbers\"><thead><tr><th scope=\"col\">Draw Date</th>"
        "<th scope=\"col\">Winning Numbers</th><th>Payouts</th></tr></thead><tbody>"
        "<tr><td>6/5/2020</td><td>3 - 4 - 15 - 24 - 29 - 33</td><td><a href=\"#\">View</a>"
        "</td></tr><tr><td>6/9/2020</td><td>1 - 2 - 3 - 4 - 5 - 6</td><td></td></tr>"
        "</tbody></table>";
    // A results answer saved from the lottery's site: a form, its hidden state longer than the
    // first piece a reader looks at, then the table.
    const QByteArray form =
        "<form method=\"post\" action=\"./getWinningNumbers?g=6\" id=\"ctl00\">\n"
        "<div class=\"aspNetHidden\"><input type=\"hidden\" name=\"__VIEWSTATE\" value=\"" +
        QByteArray(6000, 'Q') + "\" /></div>\n" + table + "\n</form>\n";
    QTest::newRow("a fragment that starts with a form") << "results" << form << 2;
    QTest::newRow("the fragment after blank lines") << "results.txt"
                                                    << "\r\n \n" + form << 2;
    // The ending is compared without regard to case, and it is enough to have the file read as a
    // page although words stand before its first tag.
    QTest::newRow("named .html, text before the first tag") << "Results.HTML"
                                                            << "Lotto results\n" + table << 2;
    QTest::newRow("named .htm") << "results.htm"
                                << "Lotto results\n" + table << 2;
    // The same bytes as in the two rows above. With neither the ending of a page nor a tag at the
    // start, the file is read as plain text, and its first line names no layout.
    QTest::newRow("the same text, named .csv") << "results.csv"
                                               << "Lotto results\n" + table << -1;
}

void HistoryImportTests::pagesAreToldByNameOrFirstTag() {
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(int, drawings);
    const HistoryFile read = Read(GameNamed("sixball"), file, Today, name);
    if (drawings < 0) {
        QVERIFY2(read.Fatal.startsWith("its first line names no layout"), qPrintable(read.Fatal));
        return;
    }
    QVERIFY2(read.Fatal.isEmpty(), qPrintable(read.Fatal));
    QCOMPARE(read.Format, std::optional<HistoryFormat>(HistoryFormat::ResultsPage));
    QCOMPARE(read.Drawings.size(), drawings);
}

// The published results of 11/1/1997 to 8/31/2005 as the results text without its header writes
// them, newest first, a Power Play on the lines from 3/7/2001 on, the periods before and after
// around them: every drawing of the program's periods is read, and the others are counted.
void HistoryImportTests::resultsTextWithoutItsHeaderKeepsEveryDrawing() {
    const GameDefinition& game = GameNamed("bonusball");
    QByteArray text;
    QList<QDate> dates;
    const QDate first(1997, 11, 1);
    const QDate last(2005, 8, 31);
    for (QDate day = QDate(2005, 9, 10); day >= QDate(1997, 10, 22); day = day.addDays(-1)) {
        // Qt counts the days of the week from Monday as 1, so 3 and 6 are Wednesday and Saturday,
        // the drawing days in these years.
        if (day.dayOfWeek() != 3 && day.dayOfWeek() != 6)
            continue;
        const bool kept = day >= first && day <= last;
        // The highest ball by period: 45 before 1 November 1997, then 49, from 9 October 2002 on
        // 53, and 55 after 31 August 2005. It goes in as the last number of its drawing, so a line
        // of a later period judged by an earlier range would be rejected.
        const int top = day < first ? 45 : day < QDate(2002, 10, 9) ? 49 : day <= last ? 53 : 55;
        const int bonus = day < first ? 45 : 42;
        QByteArray line = day.toString("MM/dd/yyyy").toLatin1();
        // The terms lie in bands that do not meet, 1 to 9, 12 to 23, 24, 30 to 38 and at least 45,
        // so the numbers rise and none repeats. 31 August 2005 gives 05 19 24 34 53, then the
        // bonus 32 and the Power Play 5.
        for (const int n : {1 + day.day() % 9, 11 + day.month(), 24, 30 + day.day() % 9, top})
            line += "  " + QByteArray::number(n).rightJustified(2, '0');
        line += "  " + QByteArray::number(1 + day.day() % bonus).rightJustified(2, '0');
        // Lines from this day on have one more number than the older ones, so both forms stand in
        // one file with no header to explain them.
        if (day >= QDate(2001, 3, 7))
            line += "  " + QByteArray::number(2 + day.day() % 4);
        text += line + '\n';
        if (kept)
            dates << day;
    }
    const HistoryFile read = Read(game, text);
    QVERIFY2(read.Fatal.isEmpty(), qPrintable(read.Fatal));
    QCOMPARE(read.Format, std::optional<HistoryFormat>(HistoryFormat::Headerless));
    QCOMPARE(read.RejectedCount, 0);
    QCOMPARE(read.Drawings.size(), dates.size());
    QCOMPARE(read.OtherPeriodCount(), read.Found - dates.size());
    // Each end of the range adds three drawing days: 22, 25 and 29 October 1997, and 3, 7 and 10
    // September 2005. Four or more can be reached only when both ends are counted.
    QVERIFY(read.OtherPeriodCount() >= 4);
}

// An open-data sample of the Powerball from 2014 to 2022, read by today's Powerball program: the
// rows of the older periods stay out, a Monday counts only from 8/23/2021 on, and the multiplier
// column is ignored.
void HistoryImportTests::powerballOpenDataKeepsItsPeriodAndDays() {
    const GameDefinition& game = PowerballDefinition();
    const HistoryFile read = Read(game, "Draw Date,Winning Numbers,Multiplier\n"
                                        "01/04/2014,08 14 21 52 57 34,3\n" // 5 of 59 + 35
                                        "10/03/2015,12 14 19 20 45 11,2\n" // the last drawing before
                                        "10/07/2015,18 30 40 48 52 09,2\n"
                                        "10/10/2015,12 28 31 44 66 20,3\n"
                                        "08/16/2021,05 10 20 30 40 01,2\n" // a Monday before Mondays
                                        "08/21/2021,07 15 22 35 61 08,2\n"
                                        "08/23/2021,04 19 42 62 69 26,3\n" // the first Monday
                                        "12/31/2022,13 33 37 53 62 18,10\n");
    QVERIFY2(read.Fatal.isEmpty(), qPrintable(read.Fatal));
    QCOMPARE(read.Format, std::optional<HistoryFormat>(HistoryFormat::WinningNumbers));
    const auto monday = std::find_if(read.Rejected.begin(), read.Rejected.end(),
                                     [](const RejectedRow& row) { return row.Line == 6; });
    QVERIFY(monday != read.Rejected.end());
    QVERIFY2(monday->Reason.contains(QStringLiteral("Monday")), qPrintable(monday->Reason));
    const QStringList kept = SpelledDrawings(game, read);
    // Only the Monday before Mondays is refused; the older periods' rows are left out, not refused.
    QCOMPARE(read.RejectedCount, qint64(1));
    // The extra parentheses are for QCOMPARE, a macro that would take the commas between the
    // braces for separators of its own arguments.
    QCOMPARE(kept, (QStringList{"2015-10-07 18-30-40-48-52 PB9", "2015-10-10 12-28-31-44-66 PB20",
                                "2021-08-21 7-15-22-35-61 PB8", "2021-08-23 4-19-42-62-69 PB26",
                                "2022-12-31 13-33-37-53-62 PB18"}));
}

// A game of seven numbers from a game file: each layout that can hold them reads all seven, and a
// file of six or eight numbers a drawing is another game's.
void HistoryImportTests::readsSevenNumbers_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("drawings"); // as Spelled writes them
    QTest::addColumn<QString>("fatal");        // part of it; empty when the file is read
    // A Wednesday and a Saturday drawing, which the layouts that are read below must give in the
    // same spelling, whatever form their dates and numbers have.
    const QStringList both{"2024-12-04 3-9-17-22-31-40-47", "2024-12-07 1-2-3-4-5-6-7"};
    QTest::newRow("own export")
        << QByteArray("Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,Ball6,Ball7\n"
                      "Seven Lotto,2024-12-04,3,9,17,22,31,40,47\nSeven Lotto,2024-12-07,1,2,3,4,5,6,7\n")
        << both << QString();
    QTest::newRow("mdb-export of a table of seven")
        << QByteArray("GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,Ball6,Ball7\n"
                      "\"12/04/24 00:00:00\",3,9,17,22,31,40,47\n\"12/07/24 00:00:00\",1,2,3,4,5,6,7\n")
        << both << QString();
    QTest::newRow("one column per number")
        << QByteArray("Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Ball 7\n"
                      "12/04/2024,3,9,17,22,31,40,47\n12/07/2024,1,2,3,4,5,6,7\n")
        << both << QString();
    QTest::newRow("the numbers in one field")
        << QByteArray(
               "Draw Date,Winning Numbers\n12/04/2024,03 09 17 22 31 40 47\n12/07/2024,1 2 3 4 5 6 7\n")
        << both << QString();
    // The two lines differ in date form and separator, so without a header the form has to be told
    // line by line.
    QTest::newRow("no header") << QByteArray("12/4/2024,3,9,17,22,31,40,47\n2024-12-07 1 2 3 4 5 6 7\n")
                               << both << QString();
    QTest::newRow("the month, day and year apart")
        << QByteArray("Seven Lotto,12,4,2024,3,9,17,22,31,40,47\nSeven Lotto,12,7,2024,1,2,3,4,5,6,7\n")
        << both << QString();
    QTest::newRow("six numbers a drawing")
        << QByteArray("Draw Date,Winning Numbers\n12/04/2024,3 9 17 22 31 40\n12/07/2024,1 2 3 4 5 6\n")
        << QStringList{} << "line 2 has 6 numbers, but Seven Lotto draws 7 numbers";
    QTest::newRow("eight number columns")
        << QByteArray("Date,Num1,Num2,Num3,Num4,Num5,Num6,Num7,Num8\n12/04/2024,3,9,17,22,31,40,47,1\n")
        << QStringList{} << "the file has 8 number columns, but Seven Lotto draws 7 numbers";
    QTest::newRow("mdb-export of a table of eight")
        << QByteArray("GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,Ball6,Ball7,Ball8\n"
                      "\"12/04/24 00:00:00\",3,9,17,22,31,40,47,1\n")
        << QStringList{} << "more numbers than Seven Lotto draws 7 numbers";
}

void HistoryImportTests::readsSevenNumbers() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, drawings);
    QFETCH(QString, fatal);
    // The game is built for this test and held by value, so it lasts for the whole read. It goes
    // to the reader with a default profile, so reading seven numbers must not depend on the
    // profile of one of the programs.
    const GameDefinition game = GameOfFile(SevenOfFortySeven, QStringLiteral("sevenlotto"));
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    const HistoryFile read = ReadHistoryFile(game, HistoryFileProfile{}, buffer, Today);
    if (fatal.isEmpty())
        QCOMPARE(read.Fatal, QString());
    else
        QVERIFY2(read.Fatal.contains(fatal), qPrintable(read.Fatal));
    QCOMPARE(SpelledDrawings(game, read), drawings);
}

// Starts without a GUI application. The moc output comes in at the end because the class with
// Q_OBJECT lives in this source file.
QTEST_GUILESS_MAIN(HistoryImportTests)
#include "tst_historyimport.moc"
