#include "core/drawingrules.h"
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
using numora::testing::FourOfThirty;
using numora::testing::SevenOfFortySeven;

namespace {

GameFile Parsed(const QByteArray& text, const QString& key = QStringLiteral("fourthirty")) {
    GameFileReading reading = ParseGameFile(text, key + ".toml", key);
    if (auto* error = std::get_if<GameFileError>(&reading))
        qFatal("%s", qPrintable(error->Text()));
    return std::get<GameFile>(std::move(reading));
}

struct Run {
    int Code = -1;
    QString Out;
    QString Err;
};

Run RunIn(const ProgramProfile& profile, const QDir& dir, const QList<QByteArray>& arguments) {
    Run run;
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    run.Code =
        RunCommandLine(profile, arguments, dir, QDate(2024, 12, 31), CommandStreams{out, err, nullptr});
    out.flush();
    err.flush();
    return run;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QList<Drawing> Stored(const GameDefinition& game, const QDir& dir) {
    HistoryStore store(game, dir);
    if (store.Open() == StoreOpening::Failed)
        return {};
    return store.ReadAll().Value.value_or(QList<Drawing>{});
}

} // namespace

class GameFileTests : public QObject {
    Q_OBJECT
private slots:
    void badFiles_data();
    void badFiles();
    void megaMillionsIsDescribedByItsFile();
    void megaMillionsDrawingDays_data();
    void megaMillionsDrawingDays();
    void aGameNeverNamedWorksFromTheCommandLine();
    void aLottoOfSevenWorksFromTheCommandLine();
    void twoGamesNeverShareADataFile();
};

void GameFileTests::badFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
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
}

void GameFileTests::badFiles() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const GameFileReading reading =
        ParseGameFile(text, QStringLiteral("/somewhere/x.toml"), QStringLiteral("x"));
    const auto* error = std::get_if<GameFileError>(&reading);
    QVERIFY(error);
    QCOMPARE(error->Text(), message);
}

void GameFileTests::megaMillionsIsDescribedByItsFile() {
    const GameFileReading reading = ReadGameFile(QStringLiteral(NUMORA_GAMES_FOLDER "/megamillions.toml"));
    const auto* file = std::get_if<GameFile>(&reading);
    QVERIFY(file);
    const GameDefinition& game = file->Game;
    QCOMPARE(game.GameName, QStringLiteral("Mega Millions"));
    QCOMPARE(game.Command(), QStringLiteral("numora megamillions"));
    QCOMPARE(int(game.BallCount), 5);
    QCOMPARE(int(game.NumberMax), 70);
    QCOMPARE(int(game.BonusMax), 25);
    QCOMPARE(game.BonusName, QStringLiteral("Mega Ball"));
    QCOMPARE(game.StoreFileName(), QStringLiteral("MegaMillions.sqlite"));
    QCOMPARE(game.MainCaption, QStringLiteral("Mega Millions — 5 of 70 + 1 of 25"));
    QCOMPARE(game.Periods.Known.size(), 4);
    QCOMPARE(game.Periods.Kept, (QStringList{"5 of 70 + 25", "5 of 70 + 24"}));
    const GamePeriod* before = game.Periods.PeriodOf(QDate(2017, 10, 27));
    QVERIFY(before);
    QCOMPARE(before->Name, QStringLiteral("5 of 75 + 15"));
    QCOMPARE(before->Last, QDate(2017, 10, 30));
    QVERIFY(!game.Periods.Keeps(*before));
    QCOMPARE(game.Periods.PeriodOf(QDate(2025, 4, 8))->Name, QStringLiteral("5 of 70 + 24"));
    // Texts come from the game's name and numbers.
    const ProgramProfile profile = GameFileProfile(*file);
    QCOMPARE(profile.Entry.Caption, QStringLiteral("Enter Drawing Results - Mega Millions"));
    QCOMPARE(profile.Entry.BonusMessage, QStringLiteral("Mega Ball: only numbers from 1 - 25 are allowed!"));
    QCOMPARE(profile.Window.BonusListColumns.value(0).Header, QStringLiteral("Mega Ball"));
}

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
    const GameDefinition& game = std::get<GameFile>(reading).Game;
    QCOMPARE(game.IsDrawingDay(date), drawn);
    if (!drawn)
        QCOMPARE(game.WrongWeekdayMessageOn(date),
                 QStringLiteral("You chose a date that wasn't a Tuesday or a Friday\r\n"
                                "      Please Click on the correct date in the calendar"));
}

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
    const Run imported = RunIn(profile, folder, {"--import", "history.csv"});
    QCOMPARE(imported.Code, 1);
    QVERIFY2(imported.Err.contains("Imported 2 drawings"), qPrintable(imported.Err));
    QCOMPARE(imported.Out, QString());
    const QList<Drawing> stored = Stored(game, folder);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].GameDate, QDate(2024, 12, 2));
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
    const Run imported = RunIn(profile, folder, {"--import", "history.csv"});
    QCOMPARE(imported.Code, 1);
    QVERIFY2(imported.Err.contains("Imported 2 drawings"), qPrintable(imported.Err));
    const QList<Drawing> stored = Stored(game, folder);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].GameDate, QDate(2024, 12, 4));
    QCOMPARE(stored[0].Ball[6], 47);
    QCOMPARE(stored[1].Ball[6], 7);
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
    const Run check = RunIn(profile, folder, {"--check-tickets", "t.csv", "--csv"});
    QCOMPARE(check.Code, 0);
    QVERIFY2(check.Out.contains("3 9 17 22 31 40 47,7,,1,"), qPrintable(check.Out));
    QVERIFY2(check.Out.contains("3 9 17 22 31 40 47,1,,1,"), qPrintable(check.Out));
    QVERIFY2(check.Out.contains("1 2 3 4 5 6 46,6,,1,"), qPrintable(check.Out));
}

void GameFileTests::twoGamesNeverShareADataFile() {
    const GameFile first = Parsed(FourOfThirty);
    GameFile second =
        Parsed(QByteArray(FourOfThirty).replace("Four Thirty", "Other"), QStringLiteral("other"));
    const std::optional<GameFileError> shared = SharedDataFile(second, {&first.Game});
    QVERIFY(shared);
    QCOMPARE(shared->Text(),
             QStringLiteral("other.toml: its data file \"FourThirty.sqlite\" is the data file of "
                            "numora fourthirty; two games never share a data file"));
    GameFile third = Parsed(QByteArray(FourOfThirty).replace("FourThirty.sqlite", "fourthirty.SQLITE"),
                            QStringLiteral("third"));
    QVERIFY2(SharedDataFile(third, {&first.Game}), "letter case makes no other file");
    GameFile fourth = Parsed(QByteArray(FourOfThirty).replace("FourThirty.sqlite", "Fourth.sqlite"),
                             QStringLiteral("fourth"));
    QVERIFY(!SharedDataFile(fourth, {&first.Game}));
}

QTEST_GUILESS_MAIN(GameFileTests)
#include "tst_gamefile.moc"
