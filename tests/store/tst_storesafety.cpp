/*
 * Runs HistoryStore against real SQLite files in temporary folders where something is wrong: a
 * damaged page, a reader holding a lock, a backup that cannot be replaced, a read-only file, or a
 * folder or link under the store's name. The tests take the bytes of the store and its backup and
 * the folder listing before the failing call, then compare them afterwards, so a refusal has to
 * leave the disk as it was and not merely return an error. Most error texts are matched by
 * fragments. The helpers at the top make drawings from a running number, so row counts and dates
 * follow from the numbers used.
 */
#include "programs/definitions.h"
#include "store/historystore.h"
#include "tests/store/storefixture.h"
#include "tests/support/drawings.h"
#include "tests/support/seedstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace numora;
using namespace numora::testing;

namespace {
// The drawing numbered k, the same on each call, so a test can append it and later name it again
// to correct or delete it. The date is k days after 1 January 1990, so different k never share a
// date. For a ball game k = 2 gives consecutive numbers from 3 and bonus 3; numbers and bonus
// repeat after 20.
Drawing DrawingOf(const GameDefinition& game, int k) {
    const QDate date = QDate(1990, 1, 1).addDays(k);
    // The padding widens short numbers and right() cuts long ones: with four digits k = 5 gives
    // "0005", with three digits k = 1234 gives "234". Odd k is a "MidDay" drawing, even k an
    // "Evening" one.
    return game.IsDigitGame() ? DigitDrawing(date,
                                             QStringLiteral("%1")
                                                 .arg(k % 10000, game.BallCount, 10, QLatin1Char('0'))
                                                 .right(game.BallCount),
                                             k % 2 ? "MidDay" : "Evening")
                              : Consecutive(game, date, 1 + k % 20, 1 + k % 20);
}

// Covers k from `from` up to but not including from + count, so (0, 1500) followed by (1500, 1)
// neither overlaps nor leaves a gap. A count of 0 gives an empty list.
QList<Drawing> DrawingsOf(const GameDefinition& game, int from, int count) {
    QList<Drawing> drawings;
    for (int k = from; k < from + count; ++k)
        drawings << DrawingOf(game, k);
    return drawings;
}

// SQLite answers a sound database with the single row "ok". If no row comes back, value(0) falls
// back to an empty value and the result is an empty string, which fails the comparison with "ok"
// instead of crashing.
QString IntegrityOf(const QString& path) {
    return RawRows(path, QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString();
}

// A store of many pages whose backup (when the game keeps one) holds all but its last drawing.
void SeedManyPages(const GameDefinition& game, const QDir& dir) {
    // Two separate seedings are needed: the backup is a copy from before the latest change, so the
    // second one leaves it with the 1500 drawings of the first.
    QCOMPARE(SeedStore(game, dir, DrawingsOf(game, 0, 1500)), QString());
    QCOMPARE(SeedStore(game, dir, DrawingsOf(game, 1500, 1)), QString());
}

// Root writes through any file mode; to see what a player sees, the test acts as nobody for a
// while (the folder is handed to nobody first, so that it stays theirs to write).
class ActAsNobody {
public:
    // Does nothing unless the process is root, because file modes already bind an ordinary user.
    // Otherwise it hands over the folder and the files in it, then switches the effective user.
    // Create the object after the files are in place, as files added later are not handed over.
    explicit ActAsNobody(const QString& folder) {
        if (geteuid() != 0)
            return;
        const QStringList files = Entries(folder);
        active_ = chown(QFile::encodeName(folder).constData(), Nobody, Nobody) == 0;
        // Once one chown fails, active_ stays false and the short circuit skips the remaining
        // files and the switch of user.
        for (const QString& file : files)
            active_ = active_ &&
                      chown(QFile::encodeName(QDir(folder).filePath(file)).constData(), Nobody, Nobody) == 0;
        // Has to come last, since nobody may not give files away. Only the effective user changes;
        // the real one stays root, which is what lets the destructor switch back.
        active_ = active_ && seteuid(Nobody) == 0;
    }
    // Runs at the end of the scope, also when a failed check returns from the test early, so later
    // tests do not go on as nobody.
    ~ActAsNobody() {
        if (active_)
            (void)seteuid(0);
    }
    // True only when root tried to switch and could not. An ordinary user has a nonzero getuid(),
    // so doing nothing does not count as failure.
    bool Failed() const { return geteuid() == 0 && !active_ && getuid() == 0; }

private:
    static constexpr uid_t Nobody = 65534;
    bool active_ = false;
};
} // namespace

// Qt Test runs a slot that has a _data partner once per row, and the two link tests at the end
// once each. Each run makes its own temporary folder, so the slots share no state and can run in
// any order.
class StoreSafetyTests : public QObject {
    Q_OBJECT

private slots:
    void damagedStoreIsRefusedAndKeepsTheBackup_data();
    void damagedStoreIsRefusedAndKeepsTheBackup();
    void failedCommitKeepsTheOldBackup_data();
    void failedCommitKeepsTheOldBackup();
    void backupThatCannotBeReplacedIsTold_data();
    void backupThatCannotBeReplacedIsTold();
    void staleCopiesAreGoneAfterTheNextAppend_data();
    void staleCopiesAreGoneAfterTheNextAppend();
    void readOnlyStoreIsReportedAsReadOnly_data();
    void readOnlyStoreIsReportedAsReadOnly();
    void nameTakenByWhatIsNotAFile_data();
    void nameTakenByWhatIsNotAFile();
    void linkToAStoreFileIsTheStore();
    void linkAnotherUserPlantedIsNotFollowed();
};

void StoreSafetyTests::damagedStoreIsRefusedAndKeepsTheBackup_data() {
    // The rows hold pointers to the definitions, so the objects behind these functions must
    // outlive the data table.
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<bool>("openedBeforeDamage"); // the window was up before the page went bad
    QTest::newRow("bonusball, window already open") << &BonusballDefinition() << true;
    QTest::newRow("bonusball, opened after") << &BonusballDefinition() << false;
    QTest::newRow("sixball, window already open") << &SixballDefinition() << true;
    QTest::newRow("fiveball (no backup), window already open") << &FiveballDefinition() << true;
    QTest::newRow("fourdigit (no backup), opened after") << &FourdigitDefinition() << false;
}

// Both orders are covered: damage found by Open, and damage that arises behind an already open
// store, where the append itself has to notice it. In both the append must be refused before it
// touches the store or overwrites the good backup with a copy of the damaged file.
void StoreSafetyTests::damagedStoreIsRefusedAndKeepsTheBackup() {
    QFETCH(const GameDefinition*, game);
    QFETCH(bool, openedBeforeDamage);
    QTemporaryDir dir;
    SeedManyPages(*game, QDir(dir.path()));
    HistoryStore store(*game, QDir(dir.path()));
    if (openedBeforeDamage)
        QCOMPARE(store.Open(), StoreOpening::Opened);
    QVERIFY(DamageInteriorPage(store.FilePath()));
    // Read after the damage, so the later comparison shows that the append changed nothing
    // further, not that the store is sound.
    const QByteArray storeBefore = FileBytes(store.FilePath());
    const QString backup = store.BackupPath();
    const QByteArray backupBefore = backup.isEmpty() ? QByteArray() : FileBytes(backup);
    const QStringList filesBefore = Entries(dir.path());

    // The advice names the backup as the source and the store as the target; swapped, it would
    // have the player overwrite the good copy with the damaged one.
    const QString restore =
        QStringLiteral("copy \"%1\" over \"%2\"").arg(game->BackupFileName(), game->StoreFileName());
    if (!openedBeforeDamage) {
        // Said at once, not when a read first runs into the page.
        QCOMPARE(store.Open(), StoreOpening::Failed);
        QVERIFY2(store.OpenMessage().contains("is damaged"), qPrintable(store.OpenMessage()));
        // The command is expected exactly when the game keeps a backup; without one there is
        // nothing to copy back.
        QCOMPARE(store.OpenMessage().contains(restore), game->HasBackup());
    }
    // The numbers 2000 and 2001 lie beyond the seeded 0 to 1500, so their dates are new and a
    // duplicate cannot be the cause of the refusal.
    const auto appended = store.AppendAll(DrawingsOf(*game, 2000, 2));
    QVERIFY(!appended.Ok());
    QVERIFY2(appended.Error.contains("it is damaged"), qPrintable(appended.Error));
    QVERIFY2(appended.Error.contains("Nothing was changed"), qPrintable(appended.Error));
    if (game->HasBackup()) {
        QVERIFY2(appended.Error.contains("still holds the last good copy"), qPrintable(appended.Error));
        QVERIFY2(appended.Error.contains(restore), qPrintable(appended.Error));
    } else {
        QVERIFY2(!appended.Error.contains("copy \""), qPrintable(appended.Error));
    }
    QCOMPARE(FileBytes(store.FilePath()), storeBefore);
    // The same listing as before means that no journal and no half-made backup copy stayed behind.
    QCOMPARE(Entries(dir.path()), filesBefore);
    if (!backup.isEmpty()) {
        QCOMPARE(FileBytes(backup), backupBefore);
        QCOMPARE(IntegrityOf(backup), QString("ok"));
        // And the advice works: the copy put back is a sound store of all but the last drawing.
        QVERIFY(QFile::remove(store.FilePath()));
        QVERIFY(QFile::copy(backup, store.FilePath()));
        HistoryStore restored(*game, QDir(dir.path()));
        QCOMPARE(restored.Open(), StoreOpening::Opened);
        // The drawing numbered 1500 is the one lost: the store held 1501 and the backup was taken
        // before the last of them.
        QCOMPARE(restored.ReadAll().Value->size(), 1500);
        QVERIFY(restored.Append(DrawingOf(*game, 2000)).Ok());
    }
}

void StoreSafetyTests::failedCommitKeepsTheOldBackup_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::newRow("bonusball") << &BonusballDefinition();
    QTest::newRow("sixball") << &SixballDefinition();
    QTest::newRow("fiveball (no backup)") << &FiveballDefinition();
}

// A commit can fail after the inserts have succeeded. The old backup must survive that too, so the
// new copy may take its place only once the commit is through.
void StoreSafetyTests::failedCommitKeepsTheOldBackup() {
    QFETCH(const GameDefinition*, game);
    QTemporaryDir dir;
    HistoryStore store(*game, QDir(dir.path()));
    // Without a wait the append gives up at once on the reader's lock; the reader sits in this
    // same thread and could not let go while the append waits.
    store.SetBusyTimeout(0);
    QCOMPARE(store.Open(), StoreOpening::Created);
    QVERIFY(store.Append(DrawingOf(*game, 1)).Ok());
    QVERIFY(store.Append(DrawingOf(*game, 2)).Ok());
    const QByteArray storeBefore = FileBytes(store.FilePath());
    const QString backup = store.BackupPath();
    const QByteArray backupBefore = backup.isEmpty() ? QByteArray() : FileBytes(backup);
    const QStringList filesBefore = Entries(dir.path());

    {
        // Another program reading: the write lock and the inserts go through, the commit cannot.
        RawConnection reader(store.FilePath());
        // BEGIN alone takes no lock in SQLite; the SELECT that follows takes the shared lock, and
        // the open transaction keeps it until COMMIT.
        QVERIFY(reader.Exec("BEGIN").isEmpty());
        QCOMPARE(reader.Rows("SELECT count(*) FROM GameData").value(0).value(0).toInt(), 2);
        const auto appended = store.Append(DrawingOf(*game, 3));
        QVERIFY(!appended.Ok());
        QVERIFY2(appended.Error.contains("another program is using the drawing history; try again"),
                 qPrintable(appended.Error));
        QVERIFY2(appended.Error.endsWith("Nothing was changed."), qPrintable(appended.Error));
        QVERIFY(reader.Exec("COMMIT").isEmpty());
    }
    // True to its word: the store, the old backup and the folder are as they were.
    QCOMPARE(FileBytes(store.FilePath()), storeBefore);
    if (!backup.isEmpty())
        QCOMPARE(FileBytes(backup), backupBefore);
    QCOMPARE(Entries(dir.path()), filesBefore);

    // With the reader gone the same drawing goes in, which shows that the failed attempt left no
    // row and no open transaction behind. The store then holds 3 drawings and the backup the 2
    // from before.
    QVERIFY(store.Append(DrawingOf(*game, 3)).Ok());
    QCOMPARE(store.ReadAll().Value->size(), 3);
    if (!backup.isEmpty())
        QCOMPARE(RawRows(backup, "SELECT count(*) FROM GameData").value(0).value(0).toInt(), 2);
}

void StoreSafetyTests::backupThatCannotBeReplacedIsTold_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("done");
    // Each run starts from two drawings: an append makes 3, an import of two makes 4, a correction
    // leaves 2 and a deletion leaves 1.
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("append") << "append"
                            << "The drawing was stored, but" << 3;
    QTest::newRow("import") << "import"
                            << "The drawings were stored, but" << 4;
    QTest::newRow("correction") << "correct"
                                << "The drawing was corrected, but" << 2;
    QTest::newRow("deletion") << "delete"
                              << "The drawing was deleted, but" << 1;
}

// The change is committed before the new backup copy is renamed into place; when that rename
// fails, the change stands and the result says so, with where the previous copy is.
void StoreSafetyTests::backupThatCannotBeReplacedIsTold() {
    QFETCH(QString, operation);
    QFETCH(QString, done);
    QFETCH(int, rowsAfter);
    const GameDefinition& game = BonusballDefinition();
    QTemporaryDir dir;
    HistoryStore store(game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    QVERIFY(store.Append(DrawingOf(game, 1)).Ok());
    QVERIFY(store.Append(DrawingOf(game, 2)).Ok());
    const QByteArray backupBefore = FileBytes(store.BackupPath());
    StoreResult<StoreDone> result;
    {
        // The pin is confined to this block because the last append of the test has to be able to
        // replace the backup again.
        const UnreplaceableFile pinned(store.BackupPath());
        if (!pinned.Active())
            QSKIP("files cannot be made immutable here");
        Drawing corrected = DrawingOf(game, 2);
        // Drawing 2 has PowerBall 3, so 40 makes a real change while the date and the other
        // numbers stay the same.
        corrected.PowerBall = 40;
        if (operation == "append")
            result = store.Append(DrawingOf(game, 3));
        else if (operation == "import")
            result = store.AppendAll(DrawingsOf(game, 3, 2));
        else if (operation == "correct")
            result = store.Replace(DrawingOf(game, 2), corrected);
        else
            result = store.Remove(DrawingOf(game, 2));
    }
    // The failed rename does not turn the result into an error: the change is already committed,
    // and a caller told of a failure might enter the drawing a second time. The trouble travels in
    // BackupNote instead.
    QVERIFY2(result.Ok(), qPrintable(result.Error));
    const QString& note = result.Value->BackupNote;
    QVERIFY2(note.startsWith(done), qPrintable(note));
    QVERIFY2(note.contains("the backup copy \"Powerball.bak\" could not be replaced ("), qPrintable(note));
    QVERIFY2(note.contains(QStringLiteral("The previous backup copy is still \"Powerball.bak\" in %1.")
                               .arg(QDir::toNativeSeparators(QDir(dir.path()).absolutePath()))),
             qPrintable(note));
    QCOMPARE(store.ReadAll().Value->size(), rowsAfter);
    // The previous copy has to be untouched byte for byte, since the note tells the player that it
    // is still there.
    QCOMPARE(FileBytes(store.BackupPath()), backupBefore);
    // Nothing is left of the copy that could not be placed, and the next change updates the backup.
    QCOMPARE(Files(dir.path()), QStringList({"Powerball.bak", "Powerball.sqlite"}));
    // The note is read only after Ok() has been checked; value_or covers the failure message,
    // where there may be no value to take a note from.
    const auto next = store.Append(DrawingOf(game, 9));
    QVERIFY2(next.Ok() && next.Value->BackupNote.isEmpty(),
             qPrintable(next.Error + next.Value.value_or(StoreDone{}).BackupNote));
    QVERIFY(FileBytes(store.BackupPath()) != backupBefore);
}

void StoreSafetyTests::staleCopiesAreGoneAfterTheNextAppend_data() {
    QTest::addColumn<QStringList>("stale"); // left by a program killed during an append
    QTest::addColumn<QStringList>("kept");  // not ours: never touched
    QTest::newRow("the fixed temporary name and its journal")
        << QStringList{"Powerball.bak.new", "Powerball.bak.new-journal"} << QStringList{};
    // The stale names end in six letters or digits, with or without "-journal". The kept ones come
    // close without matching: "notes" has five characters, "1234567" has seven, and "old.txt" has
    // a dot inside. Loosening the pattern would delete a player's own files.
    QTest::newRow("random names of earlier versions")
        << QStringList{"Powerball.bak.Ab12Cd", "Powerball.bak.Ab12Cd-journal", "Powerball.bak.zz9900"}
        << QStringList{"Powerball.bak.notes", "Powerball.bak.1234567", "Powerball.bak.old.txt"};
}

void StoreSafetyTests::staleCopiesAreGoneAfterTheNextAppend() {
    QFETCH(QStringList, stale);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    QVERIFY(store.Append(DrawingOf(BonusballDefinition(), 1)).Ok());
    // The files get 5500 bytes of text that is no database, so a leftover taken for a finished
    // backup would fail the integrity check below.
    for (const QString& name : stale + kept)
        WriteBytes(QDir(dir.path()).filePath(name), QByteArray("half a copy").repeated(500));

    QVERIFY(store.Append(DrawingOf(BonusballDefinition(), 2)).Ok());
    // The kept names are joined with the store and its backup and then sorted, because the order
    // counts when lists are compared.
    QStringList expected = kept + QStringList{"Powerball.bak", "Powerball.sqlite"};
    expected.sort();
    QCOMPARE(Entries(dir.path()), expected);
    QCOMPARE(IntegrityOf(store.BackupPath()), QString("ok"));
    // The backup was made anew from the state before the second append, hence one drawing.
    QCOMPARE(RawRows(store.BackupPath(), "SELECT count(*) FROM GameData").value(0).value(0).toInt(), 1);
}

void StoreSafetyTests::readOnlyStoreIsReportedAsReadOnly_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<bool>("byMode"); // the file's mode; otherwise SQLite's own read-only mark in the header
    QTest::newRow("bonusball, file mode") << &BonusballDefinition() << true;
    QTest::newRow("sixball, file mode") << &SixballDefinition() << true;
    QTest::newRow("fiveball, file mode") << &FiveballDefinition() << true;
    QTest::newRow("bonusball, marked in the file") << &BonusballDefinition() << false;
    QTest::newRow("threedigit, marked in the file") << &ThreedigitDefinition() << false;
}

// A store that cannot be written must still open and be read. Only the append is refused, with
// read-only given as the reason and with neither the store nor the backup changed.
void StoreSafetyTests::readOnlyStoreIsReportedAsReadOnly() {
    QFETCH(const GameDefinition*, game);
    QFETCH(bool, byMode);
    QTemporaryDir dir;
    QCOMPARE(SeedStore(*game, QDir(dir.path()), DrawingsOf(*game, 0, 3)), QString());
    // The second seeding is what makes the backup differ from the store: 3 drawings in the one, 4
    // in the other.
    QCOMPARE(SeedStore(*game, QDir(dir.path()), DrawingsOf(*game, 3, 1)), QString());
    HistoryStore store(*game, QDir(dir.path()));
    const QString path = store.FilePath();
    if (byMode) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else {
        QFile file(path);
        // Byte 18 of the SQLite header is the write version of the file format. A value above 2
        // lets SQLite read the file but not write it; the read version in the next byte stays as
        // it is. The file closes with this block, so the snapshot below includes the change.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(18) && file.write("\x03", 1) == 1);
    }
    const QByteArray storeBefore = FileBytes(path);
    const QString backup = store.BackupPath();
    const QByteArray backupBefore = backup.isEmpty() ? QByteArray() : FileBytes(backup);
    const QStringList filesBefore = Entries(dir.path());

    StoreResult<StoreDone> appended;
    {
        // Open has to happen inside this scope, since root would be able to write in spite of the
        // file mode.
        ActAsNobody player(dir.path());
        QVERIFY(!player.Failed());
        QCOMPARE(store.Open(), StoreOpening::Opened); // reading goes on
        appended = store.Append(DrawingOf(*game, 9));
        QCOMPARE(store.ReadAll().Value->size(), 4);
    }
    QVERIFY(!appended.Ok());
    QVERIFY2(appended.Error.contains(QStringLiteral("\"%1\": it is read-only").arg(game->StoreFileName())),
             qPrintable(appended.Error));
    // Nothing is wrong with the data, so the message must not lead the player to put the older
    // copy back.
    QVERIFY2(!appended.Error.contains("backup"), qPrintable(appended.Error));
    QCOMPARE(FileBytes(path), storeBefore);
    if (!backup.isEmpty())
        QCOMPARE(FileBytes(backup), backupBefore);
    QCOMPARE(Entries(dir.path()), filesBefore);
}

void StoreSafetyTests::nameTakenByWhatIsNotAFile_data() {
    QTest::addColumn<QString>("name");   // what carries the store's name
    QTest::addColumn<QString>("target"); // where it links to; empty: it is a folder itself
    QTest::addColumn<QString>("why");
    QTest::newRow("a folder") << "Powerball.sqlite"
                              << ""
                              << "it is a folder";
    QTest::newRow("link to a folder") << "Powerball.sqlite"
                                      << "elsewhere"
                                      << "it is a folder";
    QTest::newRow("link to a folder, other case") << "POWERBALL.sqlite"
                                                  << "elsewhere"
                                                  << "it is a folder";
    QTest::newRow("link to a device") << "Powerball.sqlite"
                                      << "/dev/null"
                                      << "not a regular file";
    QTest::newRow("link to a device, other case") << "powerball.SQLITE"
                                                  << "/dev/zero"
                                                  << "not a regular file";
    QTest::newRow("link to nothing") << "Powerball.sqlite"
                                     << "gone.sqlite"
                                     << "link to a file that does not exist";
    QTest::newRow("link to nothing, other case") << "POWERBALL.SQLITE"
                                                 << "gone.sqlite"
                                                 << "link to a file that does not exist";
}

// Whatever carries the store's name in any letter case must be refused for what it is. Treating it
// as absent would create a second store beside it, or a file at the far end of the link.
void StoreSafetyTests::nameTakenByWhatIsNotAFile() {
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(folder.mkdir("elsewhere"));
    if (target.isEmpty())
        QVERIFY(folder.mkdir(name));
    else
        QVERIFY(
            QFile::link(target.startsWith('/') ? target : folder.filePath(target), folder.filePath(name)));
    const QStringList filesBefore = Entries(dir.path());

    HistoryStore store(BonusballDefinition(), folder);
    QCOMPARE(store.Open(), StoreOpening::Failed);
    // The message gives the name as it stands on disk, for example "POWERBALL.sqlite", so the
    // player can find the entry that is in the way.
    const QString opening = store.OpenMessage();
    QVERIFY2(opening.startsWith(QStringLiteral("The drawing history \"%1\" could not be opened: ").arg(name)),
             qPrintable(opening));
    QVERIFY2(opening.contains(why), qPrintable(opening));
    // Opening, reading, searching and appending tell the same story.
    QCOMPARE(store.ReadAll().Error, opening);
    QCOMPARE(store.FindByDate(QDate(1990, 1, 2)).Error, opening);
    const auto appended = store.Append(DrawingOf(BonusballDefinition(), 1));
    QVERIFY(!appended.Ok());
    QVERIFY2(appended.Error.startsWith(opening), qPrintable(appended.Error));
    // Nothing made beside it or through it.
    QCOMPARE(Entries(dir.path()), filesBefore);
    QVERIFY(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name).contains("elsewhere"));
    // Catches a store made inside the folder that the link, in the rows that use it, points to.
    QVERIFY(QDir(folder.filePath("elsewhere")).isEmpty());
}

void StoreSafetyTests::linkToAStoreFileIsTheStore() {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(folder.mkdir("data"));
    QCOMPARE(
        SeedStore(SixballDefinition(), QDir(folder.filePath("data")), DrawingsOf(SixballDefinition(), 0, 2)),
        QString());
    // The link differs from the game's file name in case as well as in place, so both the lookup
    // by name and the following of the link are needed to reach the two seeded drawings.
    QVERIFY(QFile::link(folder.filePath("data/CTLotto.sqlite"), folder.filePath("ctlotto.SQLITE")));
    HistoryStore store(SixballDefinition(), folder);
    QCOMPARE(store.Open(), StoreOpening::Opened);
    QVERIFY(store.Append(DrawingOf(SixballDefinition(), 5)).Ok());
    // Counted in the real file, not through the link: 2 seeded and 1 appended make 3, so the
    // append went to the target and did not replace the link.
    QCOMPARE(RawRows(folder.filePath("data/CTLotto.sqlite"), "SELECT count(*) FROM GameData")
                 .value(0)
                 .value(0)
                 .toInt(),
             3);
}

// The owner of the link decides, not the owner of the file it leads to: the target stays the same
// throughout, and only the link changes hands.
void StoreSafetyTests::linkAnotherUserPlantedIsNotFollowed() {
    if (::geteuid() != 0)
        QSKIP("only the administrator can give a link to another user");
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(folder.mkdir("data"));
    QCOMPARE(
        SeedStore(SixballDefinition(), QDir(folder.filePath("data")), DrawingsOf(SixballDefinition(), 0, 2)),
        QString());
    const QString link = folder.filePath("CTLotto.sqlite");
    QVERIFY(QFile::link(folder.filePath("data/CTLotto.sqlite"), link));
    // lchown changes the link itself, where chown would follow it and give away the store file.
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    HistoryStore store(SixballDefinition(), folder);
    QCOMPARE(store.Open(), StoreOpening::Failed);
    QVERIFY2(
        store.OpenMessage().startsWith("The drawing history \"CTLotto.sqlite\" could not be opened: it is a "
                                       "link that another user ("),
        qPrintable(store.OpenMessage()));
    QVERIFY(!store.Append(DrawingOf(SixballDefinition(), 5)).Ok());
    // Still the 2 seeded drawings, so the refused append did not reach the file through the link.
    QCOMPARE(RawRows(folder.filePath("data/CTLotto.sqlite"), "SELECT count(*) FROM GameData")
                 .value(0)
                 .value(0)
                 .toInt(),
             2);
    // The administrator's own link is followed, as the player's is.
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), 0, 0), 0);
    // The same HistoryStore is opened again, so an earlier failure must not stick once its cause
    // is gone.
    QCOMPARE(store.Open(), StoreOpening::Opened);
}

// The moc output is included at the end because the class with Q_OBJECT is declared in this source
// file and must be known before it.
QTEST_MAIN(StoreSafetyTests)
#include "tst_storesafety.moc"
