/*
 * Checks how a TOML game file becomes a game and how that game behaves when run. Text goes through
 * the parser, which gives either a game file or an error with a line number; a good file is turned
 * into a program profile, and the profile is run through the command line in a temporary folder.
 * Imports, exports, wheels and ticket checks then work on files in that folder, and the history
 * store is opened afterwards to see what was kept. An import has to come before the steps that
 * read the history.
 */
#include "core/drawingrules.h"
#include "core/drawingschedule.h"
#include "gamefiles/gamefile.h"
#include "programs/app/commandline.h"
#include "programs/numora/gameprofile.h"
#include "store/historystore.h"
#include "tests/support/gamefixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numora;
using numora::testing::FiveDigits;
using numora::testing::FourOfThirty;
using numora::testing::SevenOfFortySeven;
using numora::testing::TwoDigitsThreeTimes;

namespace {

// A parse error ends the whole test program through qFatal, printing the error's text. QVERIFY is
// no choice here, because on failure it returns without a value and this function must return a
// game file. Use it for texts that are expected to parse; rows with mistakes belong in badFiles.
GameFile Parsed(const QByteArray& text, const QString& key = QStringLiteral("fourthirty")) {
    // Nothing is read from disk: the path is made up from the key, so that messages name a file
    // such as "other.toml".
    GameFileReading reading = ParseGameFile(text, key + ".toml", key);
    if (auto* error = std::get_if<GameFileError>(&reading))
        qFatal("%s", qPrintable(error->Text()));
    // The error case has ended the program above, so the variant holds a game file here and it can
    // be moved out rather than copied.
    return std::get<GameFile>(std::move(reading));
}

// What one command line run left behind. Code starts at -1, which no test expects, so a run that
// never set it cannot pass for a success (0) or for an import with rejected lines (1).
struct Run {
    int Code = -1;
    QString Out;
    QString Err;
};

// Runs the command line inside the test process, with the given folder as its data folder and
// output caught in two strings. The day is fixed at 12/18/2026, so results that depend on today do
// not change with the clock; the dates in the test histories all lie before it.
Run RunIn(const ProgramProfile& profile, const QDir& dir, const QList<QByteArray>& arguments) {
    Run run;
    // Both streams write into the strings of run, so run has to be declared before them and
    // outlive them.
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    run.Code =
        RunCommandLine(profile, arguments, dir, QDate(2026, 12, 18), CommandStreams{out, err, nullptr});
    out.flush();
    err.flush();
    return run;
}

// WriteOnly empties a file that is already there, so a name can be used again within a test. The
// file is closed when the function returns, so a run started afterwards reads all the bytes. False
// means it could not be opened or took fewer bytes than given.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The main numbers a drawing holds, in stored order.
QList<int> BallsOf(const Drawing& drawing) {
    QList<int> balls;
    // The test is whether a slot is filled, not whether its number is nonzero, so a digit 0 stays
    // in: the drawing "07" gives {0, 7}. Slots beyond the game's count are empty and are skipped.
    for (const std::optional<int>& ball : drawing.Ball)
        if (ball)
            balls << *ball;
    return balls;
}

// Opens the history anew from the folder, so it shows what an import left on disk. A failed
// opening or reading gives an empty list, the same as an empty history. Two failures would
// therefore compare equal: check the size or content of the first list before comparing it with a
// second one, as the export tests do.
QList<Drawing> Stored(const GameDefinition& game, const QDir& dir) {
    HistoryStore store(game, dir);
    if (store.Open() == StoreOpening::Failed)
        return {};
    return store.ReadAll().Value.value_or(QList<Drawing>{});
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named with _data fills
// the table for the slot of the same name without it. A new test runs only if it is declared here
// as a private slot. No state is kept between tests; those that need files make their own
// temporary folder.
class GameFileTests : public QObject {
    Q_OBJECT
private slots:
    void badFiles_data();
    void badFiles();
    void megaMillionsIsDescribedByItsFile();
    void megaMillionsDrawingDays_data();
    void megaMillionsDrawingDays();
    void prizeAmounts_data();
    void prizeAmounts();
    void megaMillionsPrizesComeFromItsFile();
    void megaMillionsImportsTheOpenDataFile();
    void aGameNeverNamedWorksFromTheCommandLine();
    void aLottoOfSevenWorksFromTheCommandLine();
    void aDigitGameOfThreeDrawingsFromTheCommandLine();
    void aGameOfFiveDigitsFromTheCommandLine();
    void missingDrawingsOfADigitGameFromAFile();
    void aDigitGamesPrizesPayItsTickets();
    void twoGamesNeverShareADataFile();
};

void GameFileTests::badFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // Two lines that complete a game. They are top-level keys, so they have to stand before any
    // [[period]], [colours] or [[source]] header; after one, TOML would count them to that table.
    const QByteArray tail = "days = [\"Monday\"]\ndata_file = \"X.sqlite\"\n";
    QTest::newRow("no numbers") << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 0\npool = 30\n" +
                                              tail)
                                << "x.toml: line 3: numbers = 0: a game draws at least 3 numbers";
    QTest::newRow("too many numbers")
        << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 9\npool = 47\n" + tail)
        << "x.toml: line 3: numbers = 9: a drawing keeps at most 8 numbers besides the bonus";
    QTest::newRow("a pool smaller than the draw")
        << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 5\n" + tail)
        << "x.toml: line 4: pool = 5: the numbers are drawn from 1 to pool, which lies between 10 and 99";
    QTest::newRow("a misspelt key") << QByteArray(
                                           "name = \"X\"\nfamily = \"ball\"\nnumbres = 5\npool = 30\n" + tail)
                                    << "x.toml: line 3: numbres = 5: this is no key of a game file";
    QTest::newRow("no family")
        << QByteArray("name = \"X\"\nnumbers = 5\npool = 30\n" + tail)
        << "x.toml: line 1: family: write family = \"ball\" (numbers from a pool) or family "
           "= \"digit\"";
    QTest::newRow("a day that is none")
        << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 30\ndays = [\"Funday\"]\n"
                      "data_file = \"X.sqlite\"\n")
        << "x.toml: line 5: days: \"Funday\" is no day of the week";
    QTest::newRow("a data file in another folder")
        << QByteArray(
               "name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 30\ndata_file = \"../X.sqlite\"\n")
        << "x.toml: line 5: data_file = \"../X.sqlite\": data_file is a file name in the data folder: "
           "letters, "
           "digits, spaces, \"_\", \"-\" and \".\", no folder";
    QTest::newRow("not TOML") << QByteArray("name = \"X\"\nfamily = ball\n")
                              << "x.toml: line 2: Error while parsing value: could not determine value type";
    QTest::newRow("periods out of order")
        << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 30\n" + tail +
                      "[[period]]\nfrom = 2020-01-01\n[[period]]\nfrom = 2019-01-01\npool = 20\n")
        << "x.toml: line 10: period \"5 of 20\": the periods follow each other in time";
    // A game without [[period]] tables still has one period, named after its numbers, here "5 of
    // 30". That is the only name keep could give.
    QTest::newRow("keeping a period that is not there")
        << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 30\nkeep = [\"5 of 31\"]\n" +
                      tail)
        << "x.toml: line 5: keep: there is no period \"5 of 31\"";
    QTest::newRow("a bonus pool of one")
        << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 30\nbonus = 1\n" + tail)
        << "x.toml: line 5: bonus = 1: the bonus number is drawn from 1 to bonus, 3 to 99; leave it out for "
           "a "
           "game without one";
    QTest::newRow("a digit game with a pool")
        << QByteArray("name = \"X\"\nfamily = \"digit\"\ndigits = 2\ndrawings = [\"Day\"]\npool = 30\n" +
                      tail)
        << "x.toml: line 5: pool: a digit game draws digits; write digits = N";
    const QByteArray digit = "name = \"X\"\nfamily = \"digit\"\n";
    QTest::newRow("one digit") << QByteArray(digit + "digits = 1\ndrawings = [\"Day\"]\n" + tail)
                               << "x.toml: line 3: digits = 1: a digit game draws 2 to 5 digits";
    QTest::newRow("six digits") << QByteArray(digit + "digits = 6\ndrawings = [\"Day\"]\n" + tail)
                                << "x.toml: line 3: digits = 6: a digit game draws 2 to 5 digits";
    QTest::newRow("no digits") << QByteArray(digit + "drawings = [\"Day\"]\n" + tail)
                               << "x.toml: line 1: digits: how many digits a drawing holds is missing";
    // The advice that ends three of the messages below: for drawings left out, empty or too many.
    const QString shape =
        "name the drawings of a day, 1 to 4 different names, as drawings = [\"Day\", \"Night\"]";
    QTest::newRow("no drawings") << QByteArray(digit + "digits = 3\n" + tail)
                                 << "x.toml: line 1: drawings: " + shape;
    QTest::newRow("empty drawings") << QByteArray(digit + "digits = 3\ndrawings = []\n" + tail)
                                    << "x.toml: line 4: drawings = []: " + shape;
    // Names are compared without regard to letter case, so "Day" and "day" are the same drawing.
    // The message quotes the second one as it was written.
    QTest::newRow("a drawing named twice")
        << QByteArray(digit + "digits = 3\ndrawings = [\"Day\", \"Night\", \"day\"]\n" + tail)
        << "x.toml: line 4: drawings: \"day\" is named twice";
    QTest::newRow("five drawings a day")
        << QByteArray(digit + "digits = 3\ndrawings = [\"A\", \"B\", \"C\", \"D\", \"E\"]\n" + tail)
        << "x.toml: line 4: drawings: 5 drawings a day are too many; " + shape;
    QTest::newRow("a drawing's name of other signs")
        << QByteArray(digit + "digits = 3\ndrawings = [\"Day\", \"Day/Night\"]\n" + tail)
        << "x.toml: line 4: drawings: \"Day/Night\" is no drawing's name: up to 20 letters, digits, spaces "
           "and "
           "\"-\"";
    QTest::newRow("a ball game with drawings")
        << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 30\ndrawings = [\"Day\"]\n" +
                      tail)
        << "x.toml: line 5: drawings: only a digit game has it";

    // Prize tables: every tier has a prize (an amount or a mark), fits the period's numbers, is named
    // once, and the table names its sources.
    const QByteArray game = "name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 30\nbonus = 10\n" + tail;
    const QByteArray sources = "prize_sources = [{ title = \"A chart\" }]\n";
    const auto prizes = [&](const QByteArray& tiers) {
        return game + "price = 2\nprizes = [\n" + tiers + "]\n" + sources;
    };
    QTest::newRow("a tier without a prize")
        << prizes("  { matched = 5, bonus = true },\n")
        << "x.toml: line 10: prizes: the tier of 5 and the bonus has no prize: write an amount, or "
           "\"jackpot\", \"shared\" or \"unknown\"";
    QTest::newRow("a prize that is no amount")
        << prizes("  { matched = 5, bonus = true, prize = \"jackpot\" },\n"
                  "  { matched = 4, prize = \"lots\" },\n")
        << "x.toml: line 11: prize = \"lots\": write an amount (1000000 or \"291.50\") or \"jackpot\", "
           "\"shared\" or \"unknown\"";
    // Amounts are kept in whole cents, and a TOML floating-point number cannot hold most cent
    // amounts exactly. It is refused even where it could, as with 2.5; cents are written as text.
    QTest::newRow("cents as a floating-point number")
        << prizes("  { matched = 0, bonus = true, prize = 2.5 },\n")
        << "x.toml: line 10: prize = 2.5: write whole dollars (1000000) or text with cents (\"291.50\")";
    // "$0.00" is a well-formed amount, so it gets past the check for the way it is written and
    // fails on its value.
    QTest::newRow("a prize of nothing")
        << prizes("  { matched = 0, bonus = true, prize = \"$0.00\" },\n")
        << "x.toml: line 10: prize = \"$0.00\": a tier that wins nothing is left out of the table";
    QTest::newRow("more numbers matched than drawn")
        << prizes("  { matched = 6, prize = 5 },\n")
        << "x.toml: line 10: matched = 6: a tier matches 0 to 5 numbers in period \"5 of 30 + 10\"";
    QTest::newRow("a bonus the game does not draw")
        << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 30\n" + tail +
                      "price = 1\nprizes = [{ matched = 5, bonus = true, prize = \"jackpot\" }]\n" + sources)
        << "x.toml: line 8: bonus = true: period \"5 of 30\" draws no bonus number";
    // A tier without the bonus key is a tier without the bonus, so "bonus = false" and no bonus
    // key at all name the same one.
    QTest::newRow("a tier named twice")
        << prizes("  { matched = 3, bonus = false, prize = 5 },\n  { matched = 3, prize = 6 },\n")
        << "x.toml: line 11: prizes: the tier of 3 without the bonus is named twice";
    // The two tiers differ in the bonus, so neither is a repetition; what fails is the second
    // jackpot. The word is read in any letter case.
    QTest::newRow("two jackpots")
        << prizes("  { matched = 5, bonus = true, prize = \"jackpot\" },\n"
                  "  { matched = 5, prize = \"Jackpot\" },\n")
        << "x.toml: line 11: prizes: the tier of 5 without the bonus is a second jackpot; a table has one";
    QTest::newRow("prizes without sources")
        << QByteArray(game + "price = 2\nprizes = [{ matched = 5, bonus = true, prize = \"jackpot\" }]\n")
        << "x.toml: line 9: prizes: name where the figures come from, prize_sources = [{ title = \"...\", "
           "date = 2017-10-31 }]";
    QTest::newRow("prizes without a price")
        << QByteArray(game + "prizes = [{ matched = 5, bonus = true, prize = \"jackpot\" }]\n" + sources)
        << "x.toml: line 8: prizes: the price of a play is missing (price = 2)";
    QTest::newRow("a price of nothing") << QByteArray(game + "price = 0\n" + sources)
                                        << "x.toml: line 8: price = 0: a play costs more than nothing";
    // The source is checked although the file has no prizes that would need one.
    QTest::newRow("a source without a title")
        << QByteArray(game + "price = 2\nprize_sources = [{ date = 2020-01-01 }]\n")
        << "x.toml: line 9: prize_sources: each source has a title (a document's title)";
    // Once there is a [[period]], prices at the top of the file belong to no period. The price is
    // written before the header here because after it TOML would make it a key of that period.
    QTest::newRow("prizes beside the periods")
        << QByteArray(game + "price = 2\n" + sources + "[[period]]\nfrom = 2020-01-01\n")
        << "x.toml: line 8: price: the game has periods; write the price and prizes within each [[period]]";
    // "bonus = 0" in the period switches off the bonus of 10 it would take from the top. The
    // period is therefore "5 of 20", and a tier with the bonus cannot be won in it.
    QTest::newRow("a period's tier outside its numbers")
        << QByteArray(game + "[[period]]\nfrom = 2020-01-01\npool = 20\nbonus = 0\nprice = 1\n" + sources +
                      "prizes = [{ matched = 2, bonus = true, prize = 1 }]\n")
        << "x.toml: line 14: bonus = true: period \"5 of 20\" draws no bonus number";
    const QByteArray pair = "name = \"X\"\nfamily = \"digit\"\ndigits = 2\ndrawings = [\"Day\"]\n" + tail +
                            "price = 1\n" + sources;
    QTest::newRow("a digit game's tier without its play")
        << QByteArray(pair + "prizes = [{ prize = 50 }]\n")
        << "x.toml: line 9: prizes: each tier names its play: play = \"straight\", \"box\" or "
           "\"straight/box\"";
    // Two different digits can stand in 2 orders, such as 42 and 24. Six ways need three different
    // digits, 3 x 2 x 1, as in 123.
    QTest::newRow("a box of ways two digits cannot make")
        << QByteArray(pair + "prizes = [{ play = \"box\", ways = 6, prize = 25 }]\n")
        << "x.toml: line 9: ways: a box of 2 digits is won in 2 orders (ways = 6 for 123)";
    QTest::newRow("a straight/box without how it was won")
        << QByteArray(pair + "prizes = [{ play = \"straight/box\", ways = 2, prize = 25 }]\n")
        << "x.toml: line 9: hit: a straight/box tier is won straight (hit = \"straight\") or in another "
           "order (hit = \"box\")";
    QTest::newRow("a digit game's jackpot")
        << QByteArray(pair + "prizes = [{ play = \"straight\", prize = \"jackpot\" }]\n")
        << "x.toml: line 9: prize = \"jackpot\": a digit game's prizes are set amounts or \"unknown\"";
    // The play is read in any letter case, so "box" and "Box" with the same ways are one tier,
    // even though their prizes differ.
    QTest::newRow("a digit game's tier named twice")
        << QByteArray(pair + "prizes = [\n  { play = \"box\", ways = 2, prize = 25 },\n  { play = \"Box\", "
                             "ways = 2, prize = 20 },\n]\n")
        << "x.toml: line 11: prizes: the tier of a box of 2 ways is named twice";

    // Colours and update sources.
    QTest::newRow("a colour by its name")
        << QByteArray(game + "[colours]\nball = \"#f2f2f2\"\nbonus = \"gold\"\n")
        << "x.toml: line 10: bonus = \"gold\": write a colour as \"#1a2b3c\"";
    const QByteArray source = "[[source]]\nname = \"S\"\nlayout = \"open-data-json\"\ngame = \"X\"\n";
    // replace changes the array it is called on, so the row works on a copy and leaves source as
    // it is for the rows that follow.
    QTest::newRow("a source in a layout the update does not read")
        << QByteArray(game + QByteArray(source).replace("open-data-json", "rss") +
                      "url = \"https://x.org/a\"\n")
        << "x.toml: line 10: source: \"rss\" is no layout this program knows (draw-games, open-data-json, "
           "open-data-rows, history-file)";
    QTest::newRow("a source over plain HTTP")
        << QByteArray(game + source + "url = \"http://x.org/a\"\n")
        << "x.toml: line 12: url = \"http://x.org/a\": a source's address starts with https://";
    QTest::newRow("a source without an address")
        << QByteArray(game + source)
        << "x.toml: line 8: source: each source has a name, a layout and an https:// url";
}

// Parses the text of one row and compares the whole message. The folder in the path does not exist
// and need not, as the text is passed in; the message must show only the file name, "x.toml".
void GameFileTests::badFiles() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const GameFileReading reading =
        ParseGameFile(text, QStringLiteral("/somewhere/x.toml"), QStringLiteral("x"));
    const auto* error = std::get_if<GameFileError>(&reading);
    // get_if gives null when the text parsed without an error. QVERIFY leaves the test then,
    // before the pointer is used.
    QVERIFY(error);
    QCOMPARE(error->Text(), message);
}

// Reads the game file that ships with the program and compares it with values written out here, so
// a change to the game's numbers, colours or periods has to be made in both places. The folder
// comes from a macro that is joined to the file name as a string literal.
void GameFileTests::megaMillionsIsDescribedByItsFile() {
    const GameFileReading reading = ReadGameFile(QStringLiteral(NUMORA_GAMES_FOLDER "/megamillions.toml"));
    const auto* file = std::get_if<GameFile>(&reading);
    QVERIFY(file);
    const GameDefinition& game = file->Game;
    QCOMPARE(game.GameName, QStringLiteral("Mega Millions"));
    QCOMPARE(game.Command(), QStringLiteral("numora megamillions"));
    QCOMPARE(int(game.BallCount), 5);
    QCOMPARE(int(game.NumberMax), 70);
    // The newest period draws the bonus from 24, but a period that is still kept draws it from 25.
    // The game's own limit has to cover both, and so do the caption and the entry message below.
    QCOMPARE(int(game.BonusMax), 25);
    QCOMPARE(game.BonusName, QStringLiteral("Mega Ball"));
    QCOMPARE(game.StoreFileName(), QStringLiteral("MegaMillions.sqlite"));
    QCOMPARE(game.MainCaption, QStringLiteral("Mega Millions — 5 of 70 + 1 of 25"));
    QCOMPARE(game.BallColour, QStringLiteral("#f2f2f2"));
    QCOMPARE(game.BonusColour, QStringLiteral("#e8b000"));
    QCOMPARE(game.HeadlineColour, QStringLiteral("#1f4e96"));
    QCOMPARE(game.Periods.Known.size(), 4);
    QCOMPARE(game.Periods.Kept, (QStringList{"5 of 70 + 25", "5 of 70 + 24"}));
    // Three days before the change on 10/31/2017. A period that is left out is still known and can
    // be found by date; that lets an import count such drawings by period instead of rejecting
    // them.
    const GamePeriod* before = game.Periods.PeriodOf(QDate(2017, 10, 27));
    QVERIFY(before);
    QCOMPARE(before->Name, QStringLiteral("5 of 75 + 15"));
    QCOMPARE(before->Last, QDate(2017, 10, 30));
    QVERIFY(!game.Periods.Keeps(*before));
    // The first day of a period belongs to it: 4/8/2025 is already "5 of 70 + 24".
    QCOMPARE(game.Periods.PeriodOf(QDate(2025, 4, 8))->Name, QStringLiteral("5 of 70 + 24"));
    // Texts come from the game's name and numbers.
    const ProgramProfile profile = GameFileProfile(*file);
    QCOMPARE(profile.Entry.Caption, QStringLiteral("Enter Drawing Results - Mega Millions"));
    QCOMPARE(profile.Entry.BonusMessage, QStringLiteral("Mega Ball: only numbers from 1 - 25 are allowed!"));
    QCOMPARE(profile.Window.BonusListColumns.value(0).Header, QStringLiteral("Mega Ball"));
}

// Three days of one week in March 2024: both drawing days and a day between them.
void GameFileTests::megaMillionsDrawingDays_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("a Tuesday of 2024") << QDate(2024, 3, 5) << true;
    QTest::newRow("a Friday of 2024") << QDate(2024, 3, 8) << true;
    QTest::newRow("a Wednesday of 2024") << QDate(2024, 3, 6) << false;
}

void GameFileTests::megaMillionsDrawingDays() {
    QFETCH(QDate, date);
    QFETCH(bool, drawn);
    const GameFileReading reading = ReadGameFile(QStringLiteral(NUMORA_GAMES_FOLDER "/megamillions.toml"));
    // std::get throws if the file could not be read, which fails the test. The game is a reference
    // into reading, so reading must stay in scope as long as it is used.
    const GameDefinition& game = std::get<GameFile>(reading).Game;
    QCOMPARE(game.IsDrawingDay(date), drawn);
    // The message is asked for only on a day without a drawing. The comparison is exact, down to
    // the line break and the indent after it.
    if (!drawn)
        QCOMPARE(game.WrongWeekdayMessageOn(date),
                 QStringLiteral("You chose a date that wasn't a Tuesday or a Friday\r\n"
                                "      Please Click on the correct date in the calendar"));
}

// The ways a file may write an amount, read into cents; a game without periods writes its table at
// the top.
void GameFileTests::prizeAmounts_data() {
    // The text exactly as it stands in the file, quotes included: a bare TOML integer counts whole
    // dollars, while a quoted text may have a dollar sign, commas and cents.
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("whole dollars") << QByteArray("1000000") << qint64(100000000);
    QTest::newRow("grouped, with a dollar sign") << QByteArray("\"$1,000,000\"") << qint64(100000000);
    QTest::newRow("cents") << QByteArray("\"291.50\"") << qint64(29150);
    QTest::newRow("under a dollar") << QByteArray("\"$0.50\"") << qint64(50);
}

// Puts the written amount into the middle one of three tiers and reads the whole table back. The
// other two show that a jackpot and a shared prize keep their kind, and that the price, the note
// and the source arrive too.
void GameFileTests::prizeAmounts() {
    QFETCH(QByteArray, written);
    QFETCH(qint64, cents);
    // The keys are added to the end of the fixture, so the fixture must end with a line break and
    // have no [table] header open, or they would not be top-level keys.
    const GameFile file = Parsed(FourOfThirty +
                                 "price = \"0.50\"\n"
                                 "prizes = [{ matched = 4, bonus = true, prize = \"jackpot\" },\n"
                                 "          { matched = 4, prize = " +
                                 written +
                                 " },\n"
                                 "          { matched = 3, prize = \"shared\", note = \"a pool\" }]\n"
                                 "prize_sources = [{ title = \"Our chart\", date = 2024-01-02 }]\n"
                                 "prize_note = \"Every amount is per play.\"\n");
    // The table at the top of the file lands in the single period that a game without periods has,
    // so code that looks for prizes can go through the periods in either case.
    QCOMPARE(file.Game.Periods.Known.size(), 1);
    const PrizeTable& table = file.Game.Periods.Known.first().Prizes;
    QCOMPARE(table.TicketPriceCents, qint64(50));
    QCOMPARE(table.Tiers.size(), 3);
    QCOMPARE(table.Tiers[0].Kind, PrizeKind::Jackpot);
    // Both of the first two tiers match 4 numbers; the bonus alone tells them apart.
    QVERIFY(table.Tiers[0].Bonus);
    QCOMPARE(table.Tiers[1].Kind, PrizeKind::Fixed);
    QVERIFY(!table.Tiers[1].Bonus);
    QCOMPARE(table.Tiers[1].AmountCents, cents);
    QCOMPARE(table.Tiers[2].Kind, PrizeKind::Shared);
    // A shared prize has no set amount and holds 0 cents, so the kind has to be looked at before
    // the amount.
    QCOMPARE(table.Tiers[2].AmountCents, qint64(0));
    QCOMPARE(table.Tiers[2].Note, QStringLiteral("a pool"));
    QCOMPARE(table.Sources.size(), 1);
    QCOMPARE(table.Sources[0].Title, QStringLiteral("Our chart"));
    QCOMPARE(table.Sources[0].Date, QDate(2024, 1, 2));
    QCOMPARE(table.Note, QStringLiteral("Every amount is per play."));
}

// The shipped file's tables are the published ones, and the odds and a ticket's worth come from
// them as for a compiled game.
void GameFileTests::megaMillionsPrizesComeFromItsFile() {
    const GameFileReading reading = ReadGameFile(QStringLiteral(NUMORA_GAMES_FOLDER "/megamillions.toml"));
    const GameFile& file = std::get<GameFile>(reading);
    const QList<GamePeriod>& periods = file.Game.Periods.Known;
    // The two oldest periods, whose drawings are left out, have no prize table.
    QVERIFY(periods[0].Prizes.IsEmpty());
    QVERIFY(periods[1].Prizes.IsEmpty());
    const PrizeTable& older = periods[2].Prizes;
    QCOMPARE(older.TicketPriceCents, qint64(200));
    QCOMPARE(older.Tiers.size(), 9);
    // In cents, from the second tier down: the first entry is $1,000,000. 1000 stands twice
    // because two tiers pay $10. The jackpot has no entry, which is why the loop starts at 1 and
    // looks up i - 1.
    const QList<qint64> amounts{100000000, 1000000, 50000, 20000, 1000, 1000, 400, 200};
    QCOMPARE(older.Tiers[0].Kind, PrizeKind::Jackpot);
    for (int i = 1; i < older.Tiers.size(); ++i) {
        QCOMPARE(older.Tiers[i].Kind, PrizeKind::Fixed);
        QCOMPARE(older.Tiers[i].AmountCents, amounts[i - 1]);
    }
    QCOMPARE(older.Sources.size(), 2);
    QCOMPARE(older.Sources[1].Date, QDate(2025, 5, 12));
    const PrizeTable& today = periods[3].Prizes;
    QCOMPARE(today.TicketPriceCents, qint64(500));
    QCOMPARE(today.Tiers.size(), 9);
    // Every tier after the first is marked as unknown: its amount depends on the play's
    // multiplier, so the table cannot state one.
    QVERIFY(std::all_of(today.Tiers.begin() + 1, today.Tiers.end(),
                        [](const PrizeTier& tier) { return tier.Kind == PrizeKind::Unknown; }));

    const ProgramProfile profile = GameFileProfile(file);
    QTemporaryDir dir;
    // The folder is empty, so this also shows that the odds need no imported history.
    const Run odds = RunIn(profile, QDir(dir.path()), {"--odds"});
    QCOMPARE(odds.Code, 0);
    // There are 12,103,014 ways to draw 5 of 70. Times 25 bonus numbers that makes 302,575,350,
    // and times 24 it makes 290,472,336, so each period is counted with its own bonus pool.
    for (const char* part :
         {"Mega Millions, 5 of 70 + 25 (10/31/2017 to 4/7/2025): $2 a play", "1 in 302,575,350", "$10,000",
          "Mega Millions, 5 of 70 + 24 (from 4/8/2025): $5 a play", "1 in 290,472,336",
          "North Dakota Administrative Code 10-16-08-04"})
        QVERIFY2(odds.Out.contains(QLatin1String(part)),
                 qPrintable(part + QStringLiteral(" in:\n") + odds.Out));
    const Run jackpot = RunIn(profile, QDir(dir.path()), {"--jackpot", "500000000"});
    QCOMPARE(jackpot.Code, 0);
    QVERIFY2(jackpot.Out.contains("What a ticket of Mega Millions, 5 of 70 + 24 is worth:"),
             qPrintable(jackpot.Out));
}

// The open-data file (Draw Date,Winning Numbers,Mega Ball,Multiplier, newest first): rows from
// 10/31/2017 on are kept as they are, older ones left out and counted by period; the ticket check
// prices each drawing by its period's table.
void GameFileTests::megaMillionsImportsTheOpenDataFile() {
    const GameFileReading reading = ReadGameFile(QStringLiteral(NUMORA_GAMES_FOLDER "/megamillions.toml"));
    const ProgramProfile profile = GameFileProfile(std::get<GameFile>(reading));
    const GameDefinition& game = profile.Game;
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // Four rows fall into the two kept periods. Of the other three, the rows of 10/27/2017 and
    // 10/25/2013 belong to "5 of 75 + 15" and that of 7/1/2005 to "5 of 56 + 46". Their 75 and 46
    // would break the rules of the kept periods, so the date has to pick the period before the
    // numbers are judged.
    QVERIFY(Write(folder.filePath("mm.csv"), "Draw Date,Winning Numbers,Mega Ball,Multiplier\n"
                                             "04/08/2025,01 02 03 44 50,07,\n"
                                             "04/04/2025,11 21 31 51 61,02,03\n"
                                             "11/03/2017,10 20 30 50 60,01,02\n"
                                             "10/31/2017,03 16 24 39 70,25,04\n"
                                             "10/27/2017,05 12 19 40 75,13,03\n"
                                             "10/25/2013,07 11 22 58 75,15,02\n"
                                             "07/01/2005,04 16 30 47 56,46,\n"));
    const Run imported = RunIn(profile, folder, {"--import", "mm.csv"});
    // Drawings left out because of their period are no errors, so the exit code stays 0; a
    // rejected line would make it 1.
    QCOMPARE(imported.Code, 0);
    QVERIFY2(imported.Err.contains("Imported 4 drawings"), qPrintable(imported.Err));
    QVERIFY2(imported.Err.contains("3 drawings of other Mega Millions periods (5 of 56 + 46, 5 of 75 + 15) "
                                   "were left out:"),
             qPrintable(imported.Err));
    QVERIFY2(imported.Err.contains("  5 of 56 + 46 (6/22/2005 to 10/21/2013): 1"), qPrintable(imported.Err));
    QVERIFY2(imported.Err.contains("  5 of 75 + 15 (10/22/2013 to 10/30/2017): 2"), qPrintable(imported.Err));
    // The file has the newest drawing first, the store gives the oldest first.
    const QList<Drawing> stored = Stored(game, folder);
    QCOMPARE(stored.size(), 4);
    QCOMPARE(stored[0].GameDate, QDate(2017, 10, 31));
    QCOMPARE(BallsOf(stored[0]), (QList<int>{3, 16, 24, 39, 70}));
    QCOMPARE(stored[0].PowerBall, 25);
    QCOMPARE(stored[3].GameDate, QDate(2025, 4, 8));
    QCOMPARE(BallsOf(stored[3]), (QList<int>{1, 2, 3, 44, 50}));
    QCOMPARE(stored[3].PowerBall, 7);

    // Four drawings a ticket: three of $2 and one of $5. The first ticket matched 3 and the Mega
    // Ball on 10/31/2017 ($200); the second 3 and the Mega Ball on 4/8/2025, whose amount depends on
    // the play's multiplier.
    QVERIFY(Write(folder.filePath("t.csv"), "3 16 24 41 42 25\n1 2 3 4 5 7\n"));
    // Each ticket is played in all four drawings: 3 x $2 + $5 = $11, so two tickets cost $22, and
    // $200 - $22 leaves $178. The prize without a known amount is counted apart and not added to
    // the sum.
    const Run check = RunIn(profile, folder, {"--check-tickets", "t.csv"});
    QCOMPARE(check.Code, 0);
    QVERIFY2(check.Out.contains("Cost $22, won $200: net $178. Besides, 1 prize whose amount is not known"),
             qPrintable(check.Out));
}

// Takes a game the program was not compiled with through import, export, wheel and ticket check,
// using nothing but its file.
void GameFileTests::aGameNeverNamedWorksFromTheCommandLine() {
    const GameFile file = Parsed(FourOfThirty);
    const ProgramProfile profile = GameFileProfile(file);
    const GameDefinition& game = profile.Game;
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // 12/2/2024 and 12/5/2024 are a Monday and a Thursday; 12/3/2024 is a Tuesday.
    QVERIFY(Write(folder.filePath("history.csv"), "Draw Date,Winning Numbers\n"
                                                  "12/02/2024,3 14 22 30 07\n"
                                                  "12/05/2024,1 2 3 4 10\n"
                                                  "12/03/2024,5 6 7 8 9\n"
                                                  "12/09/2024,5 6 7 31 2\n"));
    // Two of the four lines are rejected: 12/3 is no drawing day, and 12/9 is a Monday but has 31,
    // while the 30 of the first line is still accepted. The good lines are stored all the same,
    // and code 1 tells that some were not.
    const Run imported = RunIn(profile, folder, {"--import", "history.csv"});
    QCOMPARE(imported.Code, 1);
    QVERIFY2(imported.Err.contains("Imported 2 drawings"), qPrintable(imported.Err));
    // The import's report goes to the error stream; the output stream stays empty.
    QCOMPARE(imported.Out, QString());
    const QList<Drawing> stored = Stored(game, folder);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].GameDate, QDate(2024, 12, 2));
    // The fifth number of the line, with no column of its own, is read as the bonus.
    QCOMPARE(stored[0].PowerBall, 7);
    QVERIFY(QFile::exists(folder.filePath("FourThirty.sqlite")));

    // Export and import again into an empty folder: the same drawings.
    QCOMPARE(RunIn(profile, folder, {"--export", "out.csv"}).Code, 0);
    QTemporaryDir other;
    QVERIFY(QFile::copy(folder.filePath("out.csv"), QDir(other.path()).filePath("out.csv")));
    QCOMPARE(RunIn(profile, QDir(other.path()), {"--import", "out.csv"}).Code, 0);
    QCOMPARE(Stored(game, QDir(other.path())), stored);

    // A proven wheel on eight numbers, and a ticket check against the history.
    const Run wheel =
        RunIn(profile, folder, {"--wheel", "1 2 3 4 5 6 7 8", "--guarantee", "3if4", "--seed", "3"});
    QCOMPARE(wheel.Code, 0);
    QVERIFY2(wheel.Out.contains("If 4 of the 4 numbers drawn are among your 8"), qPrintable(wheel.Out));
    // The last number of a ticket is its bonus. The first ticket equals the drawing of 12/5 in
    // full, so it has 4 matches and "yes"; the second shares 3, 14 and 22 with the drawing of 12/2
    // but not the bonus 7, so it has 3 and "no".
    QVERIFY(Write(folder.filePath("t.csv"), "1 2 3 4 10\n3 14 22 29 5\n"));
    const Run check = RunIn(profile, folder, {"--check-tickets", "t.csv", "--csv"});
    QCOMPARE(check.Code, 0);
    QVERIFY2(check.Out.contains("1 2 3 4 10,4,yes,1,"), qPrintable(check.Out));
    QVERIFY2(check.Out.contains("3 14 22 29 5,3,no,1,"), qPrintable(check.Out));
    QVERIFY(check.Out.startsWith("Ticket,Matches,Bonus,Drawings,Prize,Amount\n"));
}

// A lotto of seven numbers: every number of a drawing is imported, kept, exported and read back;
// its wheels have tickets of seven and its tickets are checked on all seven.
void GameFileTests::aLottoOfSevenWorksFromTheCommandLine() {
    const GameFile file = Parsed(SevenOfFortySeven, QStringLiteral("sevenlotto"));
    const ProgramProfile profile = GameFileProfile(file);
    const GameDefinition& game = profile.Game;
    QCOMPARE(game.MainCaption, QStringLiteral("Seven Lotto — 7 of 47"));
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // 12/4/2024 and 12/7/2024 are a Wednesday and a Saturday; 12/5/2024 is a Thursday.
    QVERIFY(Write(folder.filePath("history.csv"),
                  "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Ball 7\n"
                  "12/04/2024,3,9,17,22,31,40,47\n"
                  "12/07/2024,1,2,3,4,5,6,7\n"
                  "12/05/2024,8,9,10,11,12,13,14\n"
                  "12/11/2024,1,2,3,4,5,6,48\n"
                  "12/14/2024,1,2,3,4,5,6,6\n"));
    // Three of the five lines are rejected: 12/5 for its weekday, 12/11 for 48 in a game that goes
    // up to 47, and 12/14 for holding 6 twice. The last two dates are a Wednesday and a Saturday,
    // so only their numbers can be at fault.
    const Run imported = RunIn(profile, folder, {"--import", "history.csv"});
    QCOMPARE(imported.Code, 1);
    QVERIFY2(imported.Err.contains("Imported 2 drawings"), qPrintable(imported.Err));
    const QList<Drawing> stored = Stored(game, folder);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].GameDate, QDate(2024, 12, 4));
    // The index counts from 0, so 6 is the seventh number.
    QCOMPARE(stored[0].Ball[6], 47);
    QCOMPARE(stored[1].Ball[6], 7);
    // A game without a bonus leaves it unset rather than 0; the exported header below has no
    // column for it either.
    QVERIFY(!stored[0].PowerBall);

    // Export and import again into an empty folder: the same drawings, the seventh number in a
    // column of its own.
    QCOMPARE(RunIn(profile, folder, {"--export", "out.csv"}).Code, 0);
    QFile exported(folder.filePath("out.csv"));
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readLine(), QByteArray("Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,Ball6,Ball7\n"));
    QCOMPARE(exported.readLine(), QByteArray("Seven Lotto,2024-12-04,3,9,17,22,31,40,47\n"));
    QTemporaryDir other;
    QVERIFY(QFile::copy(folder.filePath("out.csv"), QDir(other.path()).filePath("out.csv")));
    QCOMPARE(RunIn(profile, QDir(other.path()), {"--import", "out.csv"}).Code, 0);
    QCOMPARE(Stored(game, QDir(other.path())), stored);

    // A proven wheel of tickets of seven on ten numbers.
    const Run wheel =
        RunIn(profile, folder, {"--wheel", "1 2 3 4 5 6 7 8 9 10", "--guarantee", "5if6", "--seed", "3"});
    QCOMPARE(wheel.Code, 0);
    QVERIFY2(wheel.Out.contains("If 6 of the 7 numbers drawn are among your 10"), qPrintable(wheel.Out));

    // Tickets checked on all seven numbers: the first matches 12/4 in full.
    QVERIFY(Write(folder.filePath("t.csv"), "3 9 17 22 31 40 47\n1 2 3 4 5 6 46\n"));
    // A ticket gets a row for each number of matches it reached, followed by how many drawings
    // gave it. The first ticket therefore has two rows: 7 matches on 12/4 and 1 on 12/7, where
    // only the 3 was drawn. The Bonus column stays empty, where a game with a bonus has "yes" or
    // "no".
    const Run check = RunIn(profile, folder, {"--check-tickets", "t.csv", "--csv"});
    QCOMPARE(check.Code, 0);
    QVERIFY2(check.Out.contains("3 9 17 22 31 40 47,7,,1,"), qPrintable(check.Out));
    QVERIFY2(check.Out.contains("3 9 17 22 31 40 47,1,,1,"), qPrintable(check.Out));
    QVERIFY2(check.Out.contains("1 2 3 4 5 6 46,6,,1,"), qPrintable(check.Out));
}

// The digits, the drawing and the date of each stored drawing, as "2024-12-01 Midday 07".
QStringList DigitRows(const QList<Drawing>& drawings) {
    QStringList rows;
    // Uses the digits as text, so a leading zero shows. The three values go into one arg call,
    // which fills the places in a single pass; a percent sign within a value is not taken for
    // another place.
    for (const Drawing& d : drawings)
        rows << QStringLiteral("%1 %2 %3").arg(d.GameDate.toString(Qt::ISODate), d.Instance, d.StrNum);
    return rows;
}

void GameFileTests::aDigitGameOfThreeDrawingsFromTheCommandLine() {
    const ProgramProfile profile = GameFileProfile(Parsed(TwoDigitsThreeTimes, QStringLiteral("duodaily")));
    const GameDefinition& game = profile.Game;
    QCOMPARE(game.Instances, (QStringList{"Midday", "Evening", "Night"}));
    QCOMPARE(game.MainCaption, QStringLiteral("Duo Daily — 2 digits"));
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // Every line a date, the drawing, then its digits; a drawing's name in any letter case.
    QVERIFY(Write(folder.filePath("history.txt"), "12/01/2024,Midday,07\n"
                                                  "12/01/2024,Evening,4 2\n"
                                                  "12/01/2024,NIGHT,99\n"
                                                  "12/02/2024,Morning,12\n"
                                                  "12/02/2024,Night,123\n"
                                                  "12/02/2024,Evening,30\n"));
    // Four of six lines are good: "4 2" is read as 42 and "NIGHT" as Night. "Morning" is none of
    // the game's drawings, and 123 has a digit too many. The checks that follow look for these
    // reasons in the report of a run with --verbose.
    const Run imported = RunIn(profile, folder, {"--import", "history.txt", "--verbose"});
    QCOMPARE(imported.Code, 1);
    QVERIFY2(imported.Err.contains("Imported 4 drawings"), qPrintable(imported.Err));
    QVERIFY2(imported.Err.contains("it names none of the drawings Midday, Evening and Night"),
             qPrintable(imported.Err));
    QVERIFY2(imported.Err.contains("\"123\" is not a number of 2 digits"), qPrintable(imported.Err));
    const QList<Drawing> stored = Stored(game, folder);
    QCOMPARE(DigitRows(stored), (QStringList{"2024-12-01 Midday 07", "2024-12-01 Evening 42",
                                             "2024-12-01 Night 99", "2024-12-02 Evening 30"}));
    // The digits are kept one by one as well as in text, and the leading 0 counts as a digit.
    QCOMPARE(BallsOf(stored.first()), (QList<int>{0, 7}));

    // Export and import again into an empty folder: the same drawings.
    QCOMPARE(RunIn(profile, folder, {"--export", "out.csv"}).Code, 0);
    QTemporaryDir other;
    QVERIFY(QFile::copy(folder.filePath("out.csv"), QDir(other.path()).filePath("out.csv")));
    const Run again = RunIn(profile, QDir(other.path()), {"--import", "out.csv"});
    QVERIFY2(again.Code == 0, qPrintable(again.Err));
    QCOMPARE(Stored(game, QDir(other.path())), stored);

    // Straight and box wins of each ticket.
    QVERIFY(Write(folder.filePath("t.csv"), "42\n24\n70\n55\n"));
    // 42 was drawn as it stands. 24 holds the digits of 42, and 70 those of 07, in another order,
    // so both are box wins. 55 was not drawn in any order and gets no row. The line break in front
    // of each expected text ties it to the start of a row.
    const Run check = RunIn(profile, folder, {"--check-tickets", "t.csv", "--csv"});
    QVERIFY2(check.Code == 0, qPrintable(check.Err));
    QVERIFY(check.Out.startsWith("Ticket,Matches,Bonus,Drawings,Prize,Amount\n"));
    QVERIFY2(check.Out.contains("\n42,straight,,1,"), qPrintable(check.Out));
    QVERIFY2(check.Out.contains("\n24,box,,1,"), qPrintable(check.Out));
    QVERIFY2(check.Out.contains("\n70,box,,1,"), qPrintable(check.Out));
    QVERIFY2(!check.Out.contains("\n55,"), qPrintable(check.Out));
}

void GameFileTests::aGameOfFiveDigitsFromTheCommandLine() {
    const ProgramProfile profile = GameFileProfile(Parsed(FiveDigits, QStringLiteral("fiveup")));
    const GameDefinition& game = profile.Game;
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // 12/1/2024 is a Sunday, when the game holds no drawing; "Eve" is the Evening drawing.
    QVERIFY(Write(folder.filePath("history.txt"), "11/30/2024 Evening 01234\n"
                                                  "12/01/2024 Evening 55555\n"
                                                  "12/02/2024 Eve 99999\n"
                                                  "12/03/2024 Evening 1234\n"));
    // Two of four lines are good. 1234 is rejected and not filled up to 01234, since a lost zero
    // cannot be told from a wrong number; the first line shows that a written leading zero is
    // kept.
    const Run imported = RunIn(profile, folder, {"--import", "history.txt", "--verbose"});
    QCOMPARE(imported.Code, 1);
    QVERIFY2(imported.Err.contains("Imported 2 drawings"), qPrintable(imported.Err));
    QVERIFY2(imported.Err.contains("Five Up holds no drawing on a Sunday"), qPrintable(imported.Err));
    QVERIFY2(imported.Err.contains("\"1234\" is not a number of 5 digits"), qPrintable(imported.Err));
    const QList<Drawing> stored = Stored(game, folder);
    QCOMPARE(DigitRows(stored), (QStringList{"2024-11-30 Evening 01234", "2024-12-02 Evening 99999"}));

    QCOMPARE(RunIn(profile, folder, {"--export", "out.csv"}).Code, 0);
    QTemporaryDir other;
    QVERIFY(QFile::copy(folder.filePath("out.csv"), QDir(other.path()).filePath("out.csv")));
    const Run again = RunIn(profile, QDir(other.path()), {"--import", "out.csv"});
    QVERIFY2(again.Code == 0, qPrintable(again.Err));
    QCOMPARE(Stored(game, QDir(other.path())), stored);
}

// A game file's drawings are all held on every drawing day; only the compiled games' Mid-Day
// skips the weekend.
void GameFileTests::missingDrawingsOfADigitGameFromAFile() {
    const ProgramProfile profile = GameFileProfile(Parsed(TwoDigitsThreeTimes, QStringLiteral("duodaily")));
    QVERIFY(!profile.Digit.FirstDrawingOnWeekdaysOnly);
    QVERIFY(!profile.Search.FirstChoiceOnWeekdaysOnly);
    // Sets only the date and the drawing's name; which drawings are missing is worked out without
    // the digits.
    auto drawing = [](QDate date, const QString& instance) {
        Drawing d;
        d.GameDate = date;
        d.Instance = instance;
        return d;
    };
    // Friday 11/29/2024 to Sunday 12/1/2024.
    const QList<Drawing> drawings{drawing(QDate(2024, 11, 29), "Midday"),
                                  drawing(QDate(2024, 11, 30), "Evening"),
                                  drawing(QDate(2024, 12, 1), "Night")};
    // Three days with three drawings make 9; 3 are there, so 6 are missing. They are listed by
    // date and, within a day, in the game's order. The Midday of Saturday and of Sunday is among
    // them, which a rule of weekdays only would leave out.
    const QList<MissingDrawing> expected{{QDate(2024, 11, 29), "Evening"}, {QDate(2024, 11, 29), "Night"},
                                         {QDate(2024, 11, 30), "Midday"},  {QDate(2024, 11, 30), "Night"},
                                         {QDate(2024, 12, 1), "Midday"},   {QDate(2024, 12, 1), "Evening"}};
    QCOMPARE(MissingDrawings(profile.Game, drawings, FirstDrawing::EveryDrawingDay), expected);

    // Five Up draws Monday to Saturday: its Sunday is no missing drawing.
    const GameDefinition five = Parsed(FiveDigits, QStringLiteral("fiveup")).Game;
    // Between Friday 11/29 and Tuesday 12/3 lie a Saturday, a Sunday and a Monday. Only the
    // Saturday and the Monday are expected.
    QCOMPARE(MissingDrawings(
                 five, {drawing(QDate(2024, 11, 29), "Evening"), drawing(QDate(2024, 12, 3), "Evening")},
                 FirstDrawing::EveryDrawingDay),
             (QList<MissingDrawing>{{QDate(2024, 11, 30), "Evening"}, {QDate(2024, 12, 2), "Evening"}}));
}

// Reads a digit game's prize table from its file, then checks tickets against two drawings to see
// which of the tiers pays them.
void GameFileTests::aDigitGamesPrizesPayItsTickets() {
    const QByteArray text =
        TwoDigitsThreeTimes +
        "price = 1\n"
        "prizes = [\n"
        "  { play = \"straight\", prize = 50 },\n"
        "  { play = \"box\", ways = 2, prize = 25 },\n"
        "  { play = \"straight/box\", ways = 2, hit = \"straight\", prize = \"37.50\" },\n"
        "  { play = \"straight/box\", ways = 2, hit = \"box\", prize = \"unknown\" },\n"
        "]\n"
        "prize_sources = [{ title = \"A prize chart\" }]\n";
    const ProgramProfile profile = GameFileProfile(Parsed(text, QStringLiteral("duodaily")));
    const PrizeTable& table = profile.Game.Periods.Known.first().Prizes;
    QCOMPARE(table.TicketPriceCents, 100);
    QCOMPARE(table.Tiers.size(), 4);
    QCOMPARE(table.Tiers[1].Play, DigitPlay::Box);
    QCOMPARE(table.Tiers[1].Ways, 2);
    // The word "straight" in hit becomes Exact: the ticket won in the order drawn, not merely with
    // the same digits.
    QCOMPARE(table.Tiers[2].Hit, DigitHit::Exact);
    QCOMPARE(table.Tiers[2].AmountCents, 3750);
    QCOMPARE(table.Tiers[3].Kind, PrizeKind::Unknown);

    // Checked as straight plays: 42 wins its straight, 24 matches the box of 42 but a straight play
    // pays nothing for it.
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(Write(folder.filePath("history.txt"), "12/01/2024,Night,42\n12/02/2024,Midday,77\n"));
    QCOMPARE(RunIn(profile, folder, {"--import", "history.txt"}).Code, 0);
    QVERIFY(Write(folder.filePath("t.csv"), "42\n24\n"));
    const Run straight = RunIn(profile, folder, {"--check-tickets", "t.csv", "--csv"});
    QCOMPARE(straight.Code, 0);
    // The prize stands in two columns, as text with a dollar sign and as a plain number with
    // cents. The row of 24 below keeps its match, but its Prize column is empty.
    QVERIFY2(straight.Out.contains("\n42,straight,,1,$50,50.00"), qPrintable(straight.Out));
    QVERIFY2(straight.Out.contains("\n24,box,,1,,"), qPrintable(straight.Out));
}

void GameFileTests::twoGamesNeverShareADataFile() {
    const GameFile first = Parsed(FourOfThirty);
    // Only the name changes: "Four Thirty" with its space does not occur in "FourThirty.sqlite",
    // so the second game keeps the data file of the first. The fixture is copied because replace
    // works in place.
    GameFile second =
        Parsed(QByteArray(FourOfThirty).replace("Four Thirty", "Other"), QStringLiteral("other"));
    // Gives an error when the game's data file is already used by one of the listed games, and
    // nothing otherwise. The list holds pointers, so first must still exist during the call.
    const std::optional<GameFileError> shared = SharedDataFile(second, {&first.Game});
    QVERIFY(shared);
    QCOMPARE(shared->Text(),
             QStringLiteral("other.toml: its data file \"FourThirty.sqlite\" is the data file of "
                            "numora fourthirty; two games never share a data file"));
    // On a file system that ignores letter case both names open the same file, so they count as
    // one everywhere.
    GameFile third = Parsed(QByteArray(FourOfThirty).replace("FourThirty.sqlite", "fourthirty.SQLITE"),
                            QStringLiteral("third"));
    QVERIFY2(SharedDataFile(third, {&first.Game}), "letter case makes no other file");
    // This game still has the same name as the first. Only the data file differs, and that is
    // enough for the two to stand side by side.
    GameFile fourth = Parsed(QByteArray(FourOfThirty).replace("FourThirty.sqlite", "Fourth.sqlite"),
                             QStringLiteral("fourth"));
    QVERIFY(!SharedDataFile(fourth, {&first.Game}));
}

// Supplies main with a core application and no GUI. The include after it is needed because a class
// with Q_OBJECT is defined in a source file: its generated code has to be compiled where the class
// is visible.
QTEST_GUILESS_MAIN(GameFileTests)
#include "tst_gamefile.moc"
