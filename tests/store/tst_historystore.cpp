/*
 * Exercises the SQLite-backed drawing history of each game: how its file is found or made, what
 * its reads and lookups return, and how it answers when the file is unusable, locked or gone.
 * Every test works in its own temporary folder, so none depends on another having run first.
 * Drawings go in through Append or the seeding helper and are checked twice over: through the
 * store's own reads, and through raw SQL, file bytes or folder listings that bypass it. Lookup
 * results have two layers, success or an error first, and only then whether anything was found, so
 * an empty answer is never confused with a failed one.
 */
#include "programs/definitions.h"
#include "store/historystore.h"
#include "tests/store/storefixture.h"
#include "tests/support/drawings.h"
#include "tests/support/gamefixtures.h"
#include "tests/support/seedstore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace numora;
using namespace numora::testing;

namespace {
// Hidden files are included so that a leftover of any kind shows up in a comparison. The result is
// sorted by name with case counting: "POWERBALL.SQLITE" comes before "Powerball.bak", and
// "Powerball.sqlite" before "Powerball2015.bak" because '.' sorts before '2'. Expected lists must
// be written in that order.
QStringList StoreFiles(const QDir& dir) {
    return dir.entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList TableColumns(const QString& path) {
    QStringList names;
    for (const auto& row : RawRows(path, QStringLiteral("SELECT name FROM pragma_table_info('GameData')")))
        names << row.value(0).toString();
    return names;
}

// The static local is built on first use and lives until the program ends. Data rows store its
// address and the test reads it later, so returning a temporary or a rebuilt object here would
// leave those pointers dangling. EightFifty follows the same rule.
const GameDefinition& SevenLotto() {
    static const GameDefinition game = GameOfFile(SevenOfFortySeven, QStringLiteral("sevenlotto"));
    return game;
}

const GameDefinition& EightFifty() {
    static const GameDefinition game = GameOfFile(EightOfFifty, QStringLiteral("eightfifty"));
    return game;
}
} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name without the suffix, which then runs once per
// row. The two names must therefore be changed together.
class HistoryStoreTests : public QObject {
    Q_OBJECT

private slots:
    void openCreatesEmptyStore_data();
    void openCreatesEmptyStore();
    void openUsesStoreInAnyCase();
    void gamesOfOneNameKeepTheirOwnFiles();
    void openGivesTableToEmptyDatabase();
    void openLeavesUnusableFileAlone_data();
    void openLeavesUnusableFileAlone();
    void gamesOfMoreNumbersKeepThemAll_data();
    void gamesOfMoreNumbersKeepThemAll();

    void storedOrderAndFirstOfADate();
    void findByDateMatchesInstance_data();
    void findByDateMatchesInstance();
    void findByStrNum_data();
    void findByStrNum();
    void readsOddCellsAsNoValue_data();
    void readsOddCellsAsNoValue();
    void readAllSeesEveryChangeSinceTheLastRead_data();
    void readAllSeesEveryChangeSinceTheLastRead();

    void lockedStoreIsReportedThenRead();
    void missingStoreIsReportedNotCreated();
    void folderNameWithUriCharacters();
};

// The file names are spelled out here instead of being taken from the definitions, so a changed
// name, even in letter case alone, fails the test. Such a change would cut users off from the
// history they already have.
void HistoryStoreTests::openCreatesEmptyStore_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("bonusball") << &BonusballDefinition() << "Powerball.sqlite";
    QTest::newRow("fourdigit") << &FourdigitDefinition() << "CTP4-combined.sqlite";
    QTest::newRow("threedigit") << &ThreedigitDefinition() << "CtP3-combined.sqlite";
    QTest::newRow("sixball") << &SixballDefinition() << "CTLotto.sqlite";
    QTest::newRow("fiveball") << &FiveballDefinition() << "CTcash5.sqlite";
    QTest::newRow("powerball") << &PowerballDefinition() << "Powerball2015.sqlite";
}

// bonusball and powerball both play Powerball, each its own period: neither reads the other's file.
void HistoryStoreTests::gamesOfOneNameKeepTheirOwnFiles() {
    QTemporaryDir dir;
    QCOMPARE(SeedStore(BonusballDefinition(), QDir(dir.path()),
                       {BallDrawing(QDate(2003, 3, 15), {4, 12, 19, 33, 53}, 42)}),
             QString());
    // The older game's file is already in the folder, yet this store must report Created: it looks
    // for its own file name and does not settle for a similar one.
    HistoryStore today(PowerballDefinition(), QDir(dir.path()));
    QCOMPARE(today.Open(), StoreOpening::Created);
    QVERIFY(today.ReadAll().Value->isEmpty());
    QVERIFY(today.Append(BallDrawing(QDate(2021, 8, 23), {1, 2, 3, 4, 69}, 26)).Ok());
    HistoryStore old(BonusballDefinition(), QDir(dir.path()));
    QCOMPARE(old.Open(), StoreOpening::Opened);
    // Each store now holds one drawing. A count of two on either side would mean that an append
    // had landed in the other game's file.
    QCOMPARE(old.ReadAll().Value->size(), qsizetype(1));
    QCOMPARE(today.ReadAll().Value->size(), qsizetype(1));
    // The seeding append left bonusball's own backup beside its store.
    QCOMPARE(StoreFiles(QDir(dir.path())),
             (QStringList{"Powerball.bak", "Powerball.sqlite", "Powerball2015.bak", "Powerball2015.sqlite"}));
}

void HistoryStoreTests::openCreatesEmptyStore() {
    QFETCH(const GameDefinition*, game);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    HistoryStore store(*game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    QVERIFY(store.OpenMessage().contains(fileName));
    // Opening alone leaves just the database: no journal stays behind, and no backup is made
    // before the first append.
    QCOMPARE(StoreFiles(QDir(dir.path())), QStringList{fileName});
    QCOMPARE(store.FilePath(), QDir(dir.path()).filePath(fileName));

    const auto all = store.ReadAll();
    QVERIFY2(all.Ok(), qPrintable(all.Error));
    QVERIFY(all.Value->isEmpty());
    // value(0) gives a default-constructed entry when the list of instances is empty, so the same
    // call serves games that have no instances.
    const auto byDate = store.FindByDate(QDate(2003, 3, 15), game->Instances.value(0));
    QVERIFY2(byDate.Ok(), qPrintable(byDate.Error));
    // Value is the result of a lookup that worked; the inner has_value() tells whether a drawing
    // was found. Finding none is a success, so both layers are checked.
    QVERIFY(!byDate.Value->has_value());
    // This lookup is made for ball games too. It has to succeed and find nothing, which it can
    // because the table made for any of these games has a StrNum column.
    const auto byNumber = store.FindByStrNum(QStringLiteral("0427"));
    QVERIFY2(byNumber.Ok(), qPrintable(byNumber.Error));
    QVERIFY(byNumber.Value->isEmpty());

    // The column names are read past the store, straight from the file. All games in the data rows
    // expect the same ten columns in the same order, whether or not they use them all.
    const auto columns =
        RawRows(store.FilePath(), QStringLiteral("SELECT name FROM pragma_table_info('GameData')"));
    QStringList names;
    for (const auto& row : columns)
        names << row.value(0).toString();
    QCOMPARE(names, QStringList({"GameDate", "Ball1", "Ball2", "Ball3", "Ball4", "Ball5", "Ball6",
                                 "PowerBall", "StrNum", "Instance"}));

    // A second start finds the store it made and says nothing about it.
    HistoryStore again(*game, QDir(dir.path()));
    QCOMPARE(again.Open(), StoreOpening::Opened);
    QVERIFY(again.OpenMessage().isEmpty());
}

// The file is on disk in capitals while the game calls it "Powerball.sqlite". On a file system
// where case counts, a plain lookup by name would miss it and start an empty second store beside
// the real history.
void HistoryStoreTests::openUsesStoreInAnyCase() {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("POWERBALL.SQLITE"));
    QVERIFY(RawExec(path, GameDataTable).isEmpty());
    QVERIFY(RawExec(path, "INSERT INTO GameData (GameDate, Ball1, Ball2, Ball3, Ball4, Ball5, PowerBall) "
                          "VALUES ('1998-01-03', 1, 2, 3, 4, 5, 6)")
                .isEmpty());

    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);
    // The path keeps the spelling found on disk, not the one in the game definition.
    QCOMPARE(store.FilePath(), path);
    const auto all = store.ReadAll();
    QVERIFY2(all.Ok(), qPrintable(all.Error));
    QCOMPARE(*all.Value, QList<Drawing>{BallDrawing(QDate(1998, 1, 3), {1, 2, 3, 4, 5}, 6)});
    QVERIFY(store.Append(BallDrawing(QDate(1998, 1, 7), {7, 8, 9, 10, 11}, 12)).Ok());
    // Counted through a separate connection: one row inserted by hand and one appended make two,
    // so the append went into the existing file.
    QCOMPARE(RawRows(path, "SELECT count(*) FROM GameData").value(0).value(0).toInt(), 2);
    // The backup takes its spelling from the game and not from the file that was found. There is
    // no second database in the folder.
    QCOMPARE(StoreFiles(QDir(dir.path())), QStringList({"POWERBALL.SQLITE", "Powerball.bak"}));
}

void HistoryStoreTests::openGivesTableToEmptyDatabase() {
    // A zero-length file is what an interrupted first start leaves behind.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("CTcash5.sqlite"));
    // SQLite takes a file of no bytes as a valid database without tables, so this is a case to
    // complete, not one to refuse.
    WriteBytes(path, {});
    HistoryStore store(FiveballDefinition(), QDir(dir.path()));
    // Created is expected although the file was already there: the result tells that the table had
    // to be made, not that the file was new.
    QCOMPARE(store.Open(), StoreOpening::Created);
    QVERIFY(!store.OpenMessage().isEmpty());
    QVERIFY(store.Append(BallDrawing(QDate(2003, 3, 15), {1, 2, 3, 4, 5})).Ok());
    QCOMPARE(store.ReadAll().Value->size(), 1);
}

// Each row describes a file that must be refused, given either as raw bytes or as the SQL that
// builds it, along with the piece of the message that tells the user what is wrong.
void HistoryStoreTests::openLeavesUnusableFileAlone_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<QByteArray>("text"); // written as the file's bytes when `sql` is empty
    QTest::addColumn<QString>("sql");     // builds the file as a database
    QTest::addColumn<QString>("why");     // part of the message
    // The two lines hold 33 bytes, so 200 repeats give 6600, well past the 100-byte header that
    // SQLite reads first. The content is therefore judged as a whole file and not as a short one.
    QTest::newRow("not a database") << &BonusballDefinition()
                                    << QByteArray("date,ball1,ball2\n11/1/1997,22,25\n").repeated(200)
                                    << QString() << "not a database";
    // The 15 characters and 4081 filler bytes make 4096. SQLite's signature is 16 bytes long and
    // ends in a zero byte; here that last byte is 0x7f, so the file only looks like a database at
    // its start.
    QTest::newRow("damaged header") << &SixballDefinition()
                                    << QByteArray("SQLite format 3").append(4081, '\x7f') << QString() << "";
    // A sound database, but not this program's. Adding a table to it would alter somebody else's
    // file, unlike the zero-length file, which has no content to disturb.
    QTest::newRow("other tables only")
        << &FiveballDefinition() << QByteArray() << "CREATE TABLE Results (Day TEXT, Numbers TEXT)"
        << "no table GameData";
    // PowerBall, StrNum and Instance are absent as well, but the message has to name Ball6. Only
    // columns the game needs count: readsOddCellsAsNoValue opens a five-ball table that has none
    // of those three.
    QTest::newRow("lacks a ball") << &SixballDefinition() << QByteArray()
                                  << "CREATE TABLE GameData (GameDate TEXT, Ball1 INTEGER, Ball2 INTEGER, "
                                     "Ball3 INTEGER, Ball4 INTEGER, Ball5 INTEGER)"
                                  << "Ball6";
    // SQL names ignore letter case, so the lower-case table and columns must be accepted. If they
    // were not, the message would complain of a missing table instead of the one column that is
    // really absent, Instance.
    QTest::newRow("lacks instance")
        << &FourdigitDefinition() << QByteArray()
        << "CREATE TABLE gamedata (gamedate TEXT, ball1 INT, ball2 INT, ball3 INT, "
           "ball4 INT, strnum TEXT)"
        << "Instance";
    // A table of six balls is never widened: the seventh would stay empty in every old row.
    QTest::newRow("seven numbers, a table of six")
        << &SevenLotto() << QByteArray() << GameDataTable << "Ball7";
    // Ball7 is present, so the check has to go on to the game's last number and name exactly
    // Ball8.
    QTest::newRow("eight numbers, a table of seven")
        << &EightFifty() << QByteArray()
        << "CREATE TABLE GameData (GameDate TEXT, Ball1 INTEGER, Ball2 INTEGER, Ball3 INTEGER, "
           "Ball4 INTEGER, Ball5 INTEGER, Ball6 INTEGER, Ball7 INTEGER, PowerBall INTEGER)"
        << "lacks the column Ball8";
}

void HistoryStoreTests::openLeavesUnusableFileAlone() {
    QFETCH(const GameDefinition*, game);
    QFETCH(QByteArray, text);
    QFETCH(QString, sql);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(game->StoreFileName());
    if (sql.isEmpty())
        WriteBytes(path, text);
    else
        QVERIFY(RawExec(path, sql).isEmpty());
    // Taken before the store first touches the file, so that the comparison at the end covers
    // everything the store does to it.
    const QByteArray before = FileBytes(path);

    HistoryStore store(*game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Failed);
    QVERIFY2(store.OpenMessage().contains(game->StoreFileName()), qPrintable(store.OpenMessage()));
    QVERIFY2(store.OpenMessage().contains(why), qPrintable(store.OpenMessage()));
    const auto all = store.ReadAll();
    QVERIFY(!all.Ok());
    // A read after a failed opening repeats the reason the opening gave, so the caller can show
    // either text and the user sees the same explanation.
    QCOMPARE(all.Error, store.OpenMessage());

    // The drawing takes the form that suits the kind of game, digits with an instance or numbered
    // balls. The append then has to fail on account of the file, and must say why.
    const Drawing drawing = game->IsDigitGame() ? DigitDrawing(QDate(2003, 3, 15), "1234", "Evening")
                                                : BallDrawing(QDate(2003, 3, 15), {1, 2, 3, 4, 5, 6});
    const auto appended = store.Append(drawing);
    QVERIFY(!appended.Ok());
    QVERIFY(!appended.Error.isEmpty());
    QVERIFY(!store.FindByDate(QDate(2003, 3, 15)).Ok());
    // The bytes are compared after an opening, a read, an append and a lookup, all of which
    // failed. None of them may write to a file that may be the user's only copy.
    QCOMPARE(FileBytes(path), before);
    // No backup or replacement file may appear beside it either.
    QCOMPARE(StoreFiles(QDir(dir.path())), QStringList{game->StoreFileName()});
}

// The eight numbers are deliberately out of order: a store that sorted them, or filled the columns
// in another order, would return 1 first instead of 50.
void HistoryStoreTests::gamesOfMoreNumbersKeepThemAll_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<QStringList>("further"); // the columns after Ball6
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("bonus"); // 0: none
    QTest::newRow("7 of 47") << &SevenLotto() << QStringList{"Ball7"} << QList<int>{3, 9, 17, 22, 31, 40, 47}
                             << 0;
    QTest::newRow("8 of 50 + 12") << &EightFifty() << QStringList{"Ball7", "Ball8"}
                                  << QList<int>{50, 1, 12, 23, 34, 45, 7, 19} << 12;
}

// A game of more than six numbers has its further ball columns from the start, and every number
// of a drawing goes to the store and comes back in its place.
void HistoryStoreTests::gamesOfMoreNumbersKeepThemAll() {
    QFETCH(const GameDefinition*, game);
    QFETCH(QStringList, further);
    QFETCH(QList<int>, numbers);
    QFETCH(int, bonus);
    QTemporaryDir dir;
    HistoryStore store(*game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    // Further ball columns belong between Ball6 and PowerBall, not at the end. The eight-number
    // game thus has twelve columns, with Ball7 and Ball8 in seventh-column-after-date position
    // onwards.
    QCOMPARE(TableColumns(store.FilePath()),
             QStringList({"GameDate", "Ball1", "Ball2", "Ball3", "Ball4", "Ball5", "Ball6"}) + further +
                 QStringList({"PowerBall", "StrNum", "Instance"}));

    const QDate date(2024, 12, 4);
    // The row's 0 is turned into an absent bonus here, because a stored 0 would be a value and not
    // a missing one.
    const Drawing drawing = BallDrawing(date, numbers, bonus > 0 ? std::optional<int>(bonus) : std::nullopt);
    const auto appended = store.Append(drawing);
    QVERIFY2(appended.Ok(), qPrintable(appended.Error));
    QCOMPARE(*store.ReadAll().Value, QList<Drawing>{drawing});
    QCOMPARE(store.FindByDate(date).Value->value(), drawing);
    // Reading the cells directly catches a mistake that writing and reading share and that would
    // cancel out in a round trip. For the eight-number row, Ball6 must hold 45, Ball7 must hold 7
    // and PowerBall must hold 12.
    const QList<QVariantList> raw =
        RawRows(store.FilePath(), QStringLiteral("SELECT Ball6, Ball7, PowerBall FROM GameData"));
    QCOMPARE(raw.size(), 1);
    QCOMPARE(raw[0][0].toInt(), numbers[5]);
    QCOMPARE(raw[0][1].toInt(), numbers[6]);
    // A game without a bonus number leaves the cell NULL, not 0.
    QCOMPARE(raw[0][2].isNull(), bonus == 0);
    // The seven-number table has no Ball8 column, and naming it in a query would be an SQL error,
    // so it is read only when there is an eighth number.
    if (numbers.size() > 7)
        QCOMPARE(RawRows(store.FilePath(), QStringLiteral("SELECT Ball8 FROM GameData"))[0][0].toInt(),
                 numbers[7]);

    // Opened again, the store it made is the store it keeps.
    HistoryStore again(*game, QDir(dir.path()));
    QCOMPARE(again.Open(), StoreOpening::Opened);
    QCOMPARE(*again.ReadAll().Value, QList<Drawing>{drawing});
}

void HistoryStoreTests::storedOrderAndFirstOfADate() {
    QTemporaryDir dir;
    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    // The dates are out of order and one appears twice, which makes stored order differ from date
    // order. The bonus numbers 7 and 10 tell the two drawings of 2003-03-15 apart.
    const QList<Drawing> appended{
        BallDrawing(QDate(2003, 3, 15), {4, 12, 19, 33, 41}, 7),
        BallDrawing(QDate(1998, 1, 3), {1, 2, 3, 4, 5}, 42),
        BallDrawing(QDate(2003, 3, 15), {5, 6, 7, 8, 9}, 10),
    };
    for (const Drawing& drawing : appended)
        QVERIFY(store.Append(drawing).Ok());

    const auto all = store.ReadAll();
    QVERIFY2(all.Ok(), qPrintable(all.Error));
    // A whole read keeps the order of appending; it does not sort by date.
    QCOMPARE(*all.Value, appended);
    const auto first = store.FindByDate(QDate(2003, 3, 15));
    QVERIFY(first.Ok());
    // Where a date occurs more than once, the drawing stored first is returned: the one with bonus
    // 7.
    QCOMPARE(first.Value->value(), appended[0]);
    QVERIFY(!store.FindByDate(QDate(2003, 3, 16)).Value->has_value());
    // A null date is an ordinary question with no answer; it must not match some row by accident.
    QVERIFY(!store.FindByDate(QDate()).Value->has_value());
}

void HistoryStoreTests::findByDateMatchesInstance_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("strNum"); // empty: none found
    QTest::newRow("mid-day") << QDate(2004, 6, 1) << "MidDay"
                             << "123";
    QTest::newRow("evening") << QDate(2004, 6, 1) << "Evening"
                             << "456";
    // Both 789 and 000 are stored for this evening, in that order, so the earlier one is the
    // answer.
    QTest::newRow("first of two evenings") << QDate(2004, 6, 2) << "Evening"
                                           << "789";
    // The day has evening drawings only. A lookup for another instance finds nothing and does not
    // fall back to them.
    QTest::newRow("no mid-day that day") << QDate(2004, 6, 2) << "MidDay"
                                         << "";
    QTest::newRow("other letter case") << QDate(2004, 6, 1) << "EVENING"
                                       << "456";
    // Pasted into the SQL text, this string would end the quoted value and make the condition true
    // for every row. Handled as a value, it is just an instance that no drawing has.
    QTest::newRow("quote in instance") << QDate(2004, 6, 1) << "Evening' OR '1'='1"
                                       << "";
}

void HistoryStoreTests::findByDateMatchesInstance() {
    QFETCH(QDate, date);
    QFETCH(QString, instance);
    QFETCH(QString, strNum);
    QTemporaryDir dir;
    HistoryStore store(ThreedigitDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    for (const Drawing& drawing :
         {DigitDrawing(QDate(2004, 6, 1), "123", "MidDay"), DigitDrawing(QDate(2004, 6, 1), "456", "Evening"),
          DigitDrawing(QDate(2004, 6, 2), "789", "Evening"),
          DigitDrawing(QDate(2004, 6, 2), "000", "Evening")})
        QVERIFY(store.Append(drawing).Ok());

    const auto found = store.FindByDate(date, instance);
    QVERIFY2(found.Ok(), qPrintable(found.Error));
    // An unexpected find fails here as surely as a missing one. The number is compared only when
    // there is a drawing to look into.
    QCOMPARE(found.Value->has_value(), !strNum.isEmpty());
    if (found.Value->has_value())
        QCOMPARE(found.Value->value().StrNum, strNum);
}

void HistoryStoreTests::findByStrNum_data() {
    QTest::addColumn<QString>("strNum");
    QTest::addColumn<QStringList>("expected"); // date and instance of each drawing, in order
    // Results are sorted by date, not by order of storing: 2003-01-01 is appended first and comes
    // last. The two drawings of 2002-05-06 keep their stored order, Evening before MidDay.
    QTest::newRow("by date, same date in stored order")
        << "0073"
        << QStringList{"2001-02-03 Evening", "2002-05-06 Evening", "2002-05-06 MidDay", "2003-01-01 MidDay"};
    QTest::newRow("once") << "1234" << QStringList{"2002-05-06 MidDay"};
    QTest::newRow("never won") << "9999" << QStringList{};
    // As numbers 73 and 0073 are equal, so this row fails if the column or the query ever compares
    // numerically.
    QTest::newRow("digits must match as text") << "73" << QStringList{};
    QTest::newRow("quote in the text") << "0073' OR '1'='1" << QStringList{};
}

void HistoryStoreTests::findByStrNum() {
    QFETCH(QString, strNum);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    HistoryStore store(FourdigitDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    for (const Drawing& drawing : {DigitDrawing(QDate(2003, 1, 1), "0073", "MidDay"),
                                   DigitDrawing(QDate(2002, 5, 6), "0073", "Evening"),
                                   DigitDrawing(QDate(2002, 5, 6), "1234", "MidDay"),
                                   DigitDrawing(QDate(2002, 5, 6), "0073", "MidDay"),
                                   DigitDrawing(QDate(2001, 2, 3), "0073", "Evening")})
        QVERIFY(store.Append(drawing).Ok());

    const auto found = store.FindByStrNum(strNum);
    QVERIFY2(found.Ok(), qPrintable(found.Error));
    QStringList got;
    for (const Drawing& drawing : *found.Value) {
        // Leading zeros must survive the round trip: 0073 may not come back as 73.
        QCOMPARE(drawing.StrNum, strNum);
        got << drawing.GameDate.toString(Qt::ISODate) + ' ' + drawing.Instance;
    }
    QCOMPARE(got, expected);
}

// The first two columns are pieces of SQL, which is why texts carry their own quotes and NULL does
// not. The last two are what the store should make of them; an empty optional or a null QDate
// means no value.
void HistoryStoreTests::readsOddCellsAsNoValue_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("ball");
    QTest::addColumn<QDate>("gameDate");
    QTest::addColumn<std::optional<int>>("value");
    const QDate day(2003, 3, 15);
    QTest::newRow("whole number") << "'2003-03-15'"
                                  << "17" << day << std::optional<int>(17);
    // A stored 0 has to stay distinct from the NULL in the next row, so an absent number cannot be
    // represented by 0.
    QTest::newRow("zero is a value") << "'2003-03-15'"
                                     << "0" << day << std::optional<int>(0);
    QTest::newRow("missing") << "'2003-03-15'"
                             << "NULL" << day << std::optional<int>();
    QTest::newRow("text of a number") << "'2003-03-15'"
                                      << "' 8'" << day << std::optional<int>(8);
    QTest::newRow("not a number") << "'2003-03-15'"
                                  << "'x7'" << day << std::optional<int>();
    // A real number counts if it is whole: 5.0 reads as 5, while 5.5 gives no value and is not
    // rounded or cut to 5.
    QTest::newRow("whole real") << "'2003-03-15'"
                                << "5.0" << day << std::optional<int>(5);
    QTest::newRow("fraction") << "'2003-03-15'"
                              << "5.5" << day << std::optional<int>();
    // Cut down to 16 bits, 70000 would become 4464 (70000 - 65536), a plausible but wrong number.
    // Out of range must mean no value.
    QTest::newRow("past 16 bits") << "'2003-03-15'"
                                  << "70000" << day << std::optional<int>();
    QTest::newRow("blob") << "'2003-03-15'"
                          << "x'0102'" << day << std::optional<int>();
    // From here on the date is what varies. A bad date does not discard the row: its ball, 3, is
    // still read.
    QTest::newRow("no date") << "NULL"
                             << "3" << QDate() << std::optional<int>(3);
    QTest::newRow("date not ISO") << "'3/15/2003'"
                                  << "3" << QDate() << std::optional<int>(3);
    // The shape is right but February has no 30th day; it may not roll over into March.
    QTest::newRow("impossible date") << "'2003-02-30'"
                                     << "3" << QDate() << std::optional<int>(3);
    QTest::newRow("date among blanks") << "' 2003-03-15 '"
                                       << "3" << day << std::optional<int>(3);
    QTest::newRow("ISO shape, not digits") << "'2003-0a-15'"
                                           << "3" << QDate() << std::optional<int>(3);
    // One rule for every other form, a time of day included: no date.
    QTest::newRow("date with a time") << "'2003-03-15 00:00:00'"
                                      << "3" << QDate() << std::optional<int>(3);
    QTest::newRow("date and time, ISO T") << "'2003-03-15T00:00:00'"
                                          << "3" << QDate() << std::optional<int>(3);
    QTest::newRow("slashes") << "'2003/03/15'"
                             << "3" << QDate() << std::optional<int>(3);
    // Month and day need two digits each, so this text of nine characters is not accepted where
    // '2003-03-15' is.
    QTest::newRow("no leading zeros") << "'2003-3-15'"
                                      << "3" << QDate() << std::optional<int>(3);
}

void HistoryStoreTests::readsOddCellsAsNoValue() {
    QFETCH(QString, date);
    QFETCH(QString, ball);
    QFETCH(QDate, gameDate);
    QFETCH(std::optional<int>, value);
    QTemporaryDir dir;
    // Columns without declared types keep every value as it was written, as a file made by
    // another program may.
    const QString path = QDir(dir.path()).filePath(FiveballDefinition().StoreFileName());
    QVERIFY(RawExec(path, "CREATE TABLE GameData (GameDate, Ball1, Ball2, Ball3, Ball4, Ball5)").isEmpty());
    // A whole row first: the odd row after it must not keep any of its values.
    QVERIFY(RawExec(path, "INSERT INTO GameData VALUES ('2001-01-01', 9, 9, 9, 9, 9)").isEmpty());
    // Ball2, Ball3 and Ball4 are left out and so become NULL. If a reader reused one drawing from
    // row to row without clearing it, they would still hold the 9s of the row before.
    QVERIFY(RawExec(path, QStringLiteral("INSERT INTO GameData (GameDate, Ball1, Ball5) VALUES (%1, %2, 1)")
                              .arg(date, ball))
                .isEmpty());
    HistoryStore store(FiveballDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);

    const auto all = store.ReadAll();
    QVERIFY2(all.Ok(), qPrintable(all.Error));
    // Both rows are returned, even where the odd one has no usable date.
    QCOMPARE(all.Value->size(), 2);
    const Drawing& drawing = all.Value->last();
    QCOMPARE(drawing.GameDate, gameDate);
    QCOMPARE(drawing.Ball[0], value);
    // This is the check for leftovers: it must be empty, not 9.
    QCOMPARE(drawing.Ball[1], std::optional<int>());
    QCOMPARE(drawing.Ball[4], std::optional<int>(1));

    // Row by row, the same drawings.
    QList<Drawing> seen;
    // ReadEach hands each drawing to the callback and returns how many there were. It must apply
    // the same rules to cells as ReadAll, so the two lists are compared whole.
    const auto each = store.ReadEach([&seen](const Drawing& d) { seen << d; });
    QVERIFY2(each.Ok(), qPrintable(each.Error));
    QCOMPARE(*each.Value, qsizetype(2));
    QCOMPARE(seen, *all.Value);
}

namespace {
// What happens to the history between two reads: nothing, a change through the same store, an
// append through a second one, or raw SQL that no HistoryStore takes part in.
enum class Change {
    None,
    AppendHere,
    AppendElsewhere,
    Replace,
    Remove,
    OtherProgramUpdate,
    OtherProgramInsert
};
} // namespace

void HistoryStoreTests::readAllSeesEveryChangeSinceTheLastRead_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("firstReadRowByRow");
    QTest::newRow("nothing changed") << Change::None << false;
    QTest::newRow("appended through the same store") << Change::AppendHere << false;
    QTest::newRow("appended through another store") << Change::AppendElsewhere << false;
    QTest::newRow("corrected") << Change::Replace << false;
    QTest::newRow("deleted") << Change::Remove << false;
    // Same number of rows, one value changed: nothing but the file's contents tells.
    QTest::newRow("another program changed a number") << Change::OtherProgramUpdate << false;
    QTest::newRow("another program added a row") << Change::OtherProgramInsert << false;
    // A row-by-row read goes before the whole read here. It must not leave ReadAll with drawings
    // that are missing or out of date.
    QTest::newRow("after a row-by-row read, nothing changed") << Change::None << true;
    QTest::newRow("after a row-by-row read, another program changed a number")
        << Change::OtherProgramUpdate << true;
}

// A whole read may hand out the drawings of the read before it, but only while the file is
// unchanged; any change, by this program or another, is read.
void HistoryStoreTests::readAllSeesEveryChangeSinceTheLastRead() {
    QFETCH(Change, change);
    QFETCH(bool, firstReadRowByRow);
    QTemporaryDir dir;
    const GameDefinition& game = FiveballDefinition();
    // This list mirrors the file: each case below changes the store and the list in the same way,
    // and the last read must agree with the list.
    QList<Drawing> expected{BallDrawingFor(game, QDate(2001, 1, 1), {1, 2, 3, 4, 5}),
                            BallDrawingFor(game, QDate(2001, 1, 2), {6, 7, 8, 9, 10})};
    QVERIFY(SeedStore(game, QDir(dir.path()), expected).isEmpty());
    HistoryStore store(game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);
    if (firstReadRowByRow) {
        QVERIFY(store.ReadEach([](const Drawing&) {}).Ok());
    } else {
        const auto first = store.ReadAll();
        QVERIFY2(first.Ok(), qPrintable(first.Error));
        QCOMPARE(*first.Value, expected);
    }

    const Drawing added = BallDrawingFor(game, QDate(2001, 1, 3), {11, 12, 13, 14, 15});
    const QString path = store.FilePath();
    switch (change) {
    case Change::None:
        break;
    case Change::AppendHere:
        QVERIFY(store.Append(added).Ok());
        expected << added;
        break;
    case Change::AppendElsewhere:
        // Open is never called on this temporary store; Append opens an existing file by itself.
        // The first store gets no notice of the change and has to discover it from the file.
        QVERIFY(HistoryStore(game, QDir(dir.path())).Append(added).Ok());
        expected << added;
        break;
    case Change::Replace:
        // The corrected drawing takes the place of the old one, so it stays second in the order
        // and is not moved to the end.
        QVERIFY(store.Replace(expected[1], added).Ok());
        expected[1] = added;
        break;
    case Change::Remove:
        QVERIFY(store.Remove(expected[0]).Ok());
        expected.removeFirst();
        break;
    case Change::OtherProgramUpdate:
        QVERIFY(RawExec(path, "UPDATE GameData SET Ball5 = 35 WHERE GameDate = '2001-01-02'").isEmpty());
        // Columns count from 1 and the Ball array from 0, so Ball5 is Ball[4]. It goes from 10 to
        // 35.
        expected[1].Ball[4] = 35;
        break;
    case Change::OtherProgramInsert:
        QVERIFY(RawExec(path, "INSERT INTO GameData (GameDate, Ball1, Ball2, Ball3, Ball4, Ball5) "
                              "VALUES ('2001-01-03', 11, 12, 13, 14, 15)")
                    .isEmpty());
        expected << added;
        break;
    }
    const auto again = store.ReadAll();
    QVERIFY2(again.Ok(), qPrintable(again.Error));
    QCOMPARE(*again.Value, expected);
}

void HistoryStoreTests::lockedStoreIsReportedThenRead() {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("CtP3-combined.sqlite"));
    QVERIFY(RawExec(path, GameDataTable).isEmpty());
    QVERIFY(RawExec(path, "INSERT INTO GameData (GameDate, Ball1, Ball2, Ball3, StrNum, Instance) "
                          "VALUES ('2004-06-01', 1, 2, 3, '123', 'MidDay')")
                .isEmpty());
    HistoryStore store(ThreedigitDefinition(), QDir(dir.path()));
    // With no waiting time the locked file is reported at once; otherwise each attempt below could
    // wait for a lock that this same thread holds.
    store.SetBusyTimeout(0);
    {
        RawConnection other(path);
        // In SQLite's default journal mode an exclusive transaction keeps out readers as well as
        // writers, so the store cannot even inspect the table.
        QVERIFY(other.Exec("BEGIN EXCLUSIVE").isEmpty());
        QCOMPARE(store.Open(), StoreOpening::Failed);
        QVERIFY2(store.OpenMessage().contains("Another program is using the drawing history"),
                 qPrintable(store.OpenMessage()));
        QVERIFY2(store.OpenMessage().contains("try again"), qPrintable(store.OpenMessage()));
        // Plain words only: neither the engine's nor the driver's texts, nor talk of a broken file.
        for (const char* raw : {"locked", "Unable to", "cannot be used", "left as it is"})
            QVERIFY2(!store.OpenMessage().contains(raw), qPrintable(store.OpenMessage()));
        // Reads may try the file again, but while the lock lasts they have to fail and not return
        // an empty history.
        QVERIFY(!store.ReadAll().Ok());
        QVERIFY(!store.FindByStrNum("123").Ok());
        QVERIFY(other.Exec("COMMIT").isEmpty());
    }
    // Once the other program lets go, the next read opens the store without a restart.
    const auto all = store.ReadAll();
    QVERIFY2(all.Ok(), qPrintable(all.Error));
    QCOMPARE(all.Value->size(), 1);
    // The successful read also clears the earlier failure message, though Open was not called
    // again.
    QVERIFY(store.OpenMessage().isEmpty());
    QCOMPARE(store.FindByStrNum("123").Value->size(), 1);
}

void HistoryStoreTests::missingStoreIsReportedNotCreated() {
    QTemporaryDir dir;
    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    // Open has not been called, so the lookup must look for the file itself. Only Open may create
    // one; a lookup that did so would turn a missing history into an empty one.
    const auto byDate = store.FindByDate(QDate(2003, 3, 15));
    QVERIFY(!byDate.Ok());
    QVERIFY2(byDate.Error.contains("Powerball.sqlite"), qPrintable(byDate.Error));
    QVERIFY(!store.FindByStrNum("1234").Ok());
    const auto appended = store.Append(BallDrawing(QDate(2003, 3, 15), {1, 2, 3, 4, 5}, 6));
    QVERIFY(!appended.Ok());
    QVERIFY(!store.ReadAll().Ok());
    // The refused append leaves nothing behind, neither a database nor a backup.
    QVERIFY(StoreFiles(QDir(dir.path())).isEmpty());

    // Opened, then deleted behind the window's back: the lookups say so and make no new file.
    QCOMPARE(store.Open(), StoreOpening::Created);
    // Where the system refuses to delete open files, this succeeds only if the store does not hold
    // its file open between calls.
    QVERIFY(QFile::remove(store.FilePath()));
    QVERIFY(!store.FindByDate(QDate(2003, 3, 15)).Ok());
    QVERIFY(!store.Append(BallDrawing(QDate(2003, 3, 15), {1, 2, 3, 4, 5}, 6)).Ok());
    // SQLite creates a missing file by default when it opens one for writing, so the append has to
    // rule that out explicitly.
    QVERIFY(StoreFiles(QDir(dir.path())).isEmpty());
}

void HistoryStoreTests::folderNameWithUriCharacters() {
    QTemporaryDir root;
    // In an SQLite file: address these characters have meanings: '#' and '?' end the path, %20
    // becomes a blank and mode=ro asks for read-only access. Unless they are escaped, the store
    // would open the wrong path or be unable to write.
    const QString folder = QDir(root.path()).filePath(QStringLiteral("a b#c?d%20e&mode=ro"));
    QVERIFY(QDir().mkpath(folder));
    HistoryStore store(SixballDefinition(), QDir(folder));
    QCOMPARE(store.Open(), StoreOpening::Created);
    QVERIFY(QFile::exists(QDir(folder).filePath("CTLotto.sqlite")));
    const Drawing drawing = BallDrawing(QDate(2003, 3, 14), {1, 2, 3, 4, 5, 6});
    const auto appended = store.Append(drawing);
    QVERIFY2(appended.Ok(), qPrintable(appended.Error));
    QCOMPARE(*store.ReadAll().Value, QList<Drawing>{drawing});
    // The backup's name is lower case although the store's is not, so it cannot be derived from
    // the store's file name by swapping the ending.
    QVERIFY(QFile::exists(QDir(folder).filePath("ctlotto.bak")));
    // Only files are listed, so the folder itself does not count. A path cut short at '#' would
    // have left a file named "a b" here.
    QCOMPARE(StoreFiles(QDir(root.path())), QStringList());
}

// Supplies main(), which runs the slots in the order they are declared. The moc output is included
// afterwards because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(HistoryStoreTests)
#include "tst_historystore.moc"
