/*
 * Checks that a HistoryStore's Replace and Remove change one row of a drawing history, or nothing
 * at all when something stands in the way. A test seeds a store in a temporary folder of its own,
 * makes one change, then compares drawings, rowids, raw file bytes or the folder's listing with
 * what is expected. History supplies the drawings, and the _data methods supply the games and
 * faults. The missing-store test goes without seeding, since there the folder must stay empty.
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

using namespace numora;
using namespace numora::testing;

namespace {
// One single-value list per row, in rowid order, so a test can drop an entry by position and
// compare the rest.
QList<QVariantList> RowIds(const QString& path) {
    return RawRows(path, QStringLiteral("SELECT rowid FROM GameData ORDER BY rowid"));
}

// Three drawings, the first two of one date (and, in the digit games, the Mid-Day and the Evening
// drawing of that date), so that the date alone never tells the row apart.
struct History {
    explicit History(const GameDefinition& g) : game(g) {
        const QDate day(2005, 8, 24), next(2005, 8, 27);
        if (game.IsDigitGame()) {
            // Cut to the game's length, the numbers must still differ: with a BallCount of 3,
            // "0073" becomes "007" and "0037" becomes "003". The leading zeros have to survive
            // storing and matching as well.
            const auto digits = [&](const QString& text) { return text.left(game.BallCount); };
            first = DigitDrawing(day, digits("1234"), "MidDay");
            target = DigitDrawing(day, digits("0073"), "Evening");
            last = DigitDrawing(next, digits("9999"), "Evening");
            corrected = DigitDrawing(day, digits("0037"), "Evening");
        } else {
            first = Consecutive(game, day, 1, 2);
            target = Consecutive(game, day, 10, 3);
            last = Consecutive(game, next, 20, 4);
            // Starting from a copy keeps the date and the other balls, so the correction differs
            // only in what is set below.
            corrected = target;
            corrected.Ball[1] = 30; // 10, 30, 12, ... is still a valid drawing
            if (game.HasBonusBall())
                corrected.PowerBall = game.BonusMax - 1;
        }
    }
    // A reference, so the definition must outlive the History.
    const GameDefinition& game;
    // target is the row to change and corrected its replacement; first and last are bystanders
    // that must come through untouched.
    Drawing first, target, last, corrected;
};
} // namespace

class StoreCorrectTests : public QObject {
    Q_OBJECT

private slots:
    void changesExactlyOneRowAfterTheBackup_data();
    void changesExactlyOneRowAfterTheBackup();
    void rowWithAnEmptyCellIsFound();
    void identicalCopiesChangeTheLaterOne_data();
    void identicalCopiesChangeTheLaterOne();
    void failedChangeLeavesStoreAndBackup_data();
    void failedChangeLeavesStoreAndBackup();
    void missingStoreIsNotCreated();
};

// Six games, each corrected and deleted: twelve runs.
void StoreCorrectTests::changesExactlyOneRowAfterTheBackup_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<bool>("remove"); // else replace
    for (const GameDefinition* game :
         {&BonusballDefinition(), &FourdigitDefinition(), &ThreedigitDefinition(), &SixballDefinition(),
          &FiveballDefinition(), &PowerballDefinition()}) {
        QTest::addRow("%s: correct", qPrintable(game->ExecutableName)) << game << false;
        QTest::addRow("%s: delete", qPrintable(game->ExecutableName)) << game << true;
    }
}

void StoreCorrectTests::changesExactlyOneRowAfterTheBackup() {
    QFETCH(const GameDefinition*, game);
    QFETCH(bool, remove);
    const History h(*game);
    QTemporaryDir dir;
    QCOMPARE(SeedStore(*game, QDir(dir.path()), {h.first, h.target, h.last}), QString());
    HistoryStore store(*game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);
    // Taken after Open, so that whatever opening does to the file does not count as part of the
    // change.
    const QByteArray before = FileBytes(store.FilePath());
    const QList<QVariantList> idsBefore = RowIds(store.FilePath());

    // The whole drawing is handed over, not its date: h.first has the same date and must not be
    // the row that changes.
    const auto changed = remove ? store.Remove(h.target) : store.Replace(h.target, h.corrected);
    QVERIFY2(changed.Ok(), qPrintable(changed.Error));

    const QList<Drawing> expected =
        remove ? QList<Drawing>{h.first, h.last} : QList<Drawing>{h.first, h.corrected, h.last};
    QCOMPARE(*store.ReadAll().Value, expected);
    // The corrected row keeps its place in stored order; a deleted one leaves the others where they were.
    QList<QVariantList> idsAfter = idsBefore;
    // Index 1 is the target, seeded second. Were the ids 1, 2, 3, a deletion must leave 1 and 3,
    // not renumber them to 1 and 2.
    if (remove)
        idsAfter.removeAt(1);
    QCOMPARE(RowIds(store.FilePath()), idsAfter);

    // Without a backup the store must be alone in the folder, with no journal or copy beside it.
    if (!game->HasBackup()) {
        QCOMPARE(Files(dir.path()), QStringList{game->StoreFileName()});
        return;
    }
    // The backup was written first: it holds the store as it was before the change.
    QCOMPARE(WithoutChangeCounters(FileBytes(store.BackupPath())), WithoutChangeCounters(before));
    QStringList files{game->StoreFileName(), game->BackupFileName()};
    // The list is compared in order, and which of the two names sorts first depends on the game.
    files.sort();
    QCOMPARE(Files(dir.path()), files);
}

// In SQL a comparison with NULL is never true, so a search by plain equality on each column would
// miss this row. An empty ball has to match an empty cell.
void StoreCorrectTests::rowWithAnEmptyCellIsFound() {
    // A row another program wrote without its third ball: the search shows that box empty, and the
    // player fills it in.
    QTemporaryDir dir;
    const GameDefinition& game = FiveballDefinition();
    QCOMPARE(SeedStore(game, QDir(dir.path()), {Consecutive(game, QDate(2005, 8, 1), 1)}), QString());
    HistoryStore store(game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);
    QVERIFY(RawExec(store.FilePath(), "INSERT INTO GameData (GameDate, Ball1, Ball2, Ball4, Ball5) "
                                      "VALUES ('2005-08-02', 5, 6, 8, 9)")
                .isEmpty());
    const Drawing shown = store.FindByDate(QDate(2005, 8, 2)).Value->value();
    // Ball counts from zero, so Ball[2] is the column Ball3 that the INSERT left out.
    QVERIFY(!shown.Ball[2].has_value());
    // 5, 6, 7, 8, 9: the row as shown with only the gap filled.
    const Drawing mended = Consecutive(game, QDate(2005, 8, 2), 5);

    const auto changed = store.Replace(shown, mended);
    QVERIFY2(changed.Ok(), qPrintable(changed.Error));
    QCOMPARE(*store.ReadAll().Value, (QList<Drawing>{Consecutive(game, QDate(2005, 8, 1), 1), mended}));
}

void StoreCorrectTests::identicalCopiesChangeTheLaterOne_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<bool>("remove");
    for (const GameDefinition* game : {&BonusballDefinition(), &ThreedigitDefinition()}) {
        QTest::addRow("%s: correct", qPrintable(game->ExecutableName)) << game << false;
        QTest::addRow("%s: delete", qPrintable(game->ExecutableName)) << game << true;
    }
}

void StoreCorrectTests::identicalCopiesChangeTheLaterOne() {
    // The same drawing entered twice: one copy goes (or is corrected), the first stays where it was.
    QFETCH(const GameDefinition*, game);
    QFETCH(bool, remove);
    const History h(*game);
    QTemporaryDir dir;
    // h.last lies between the copies to make the choice visible. Deleting the later copy leaves
    // target, last; deleting the earlier would leave last, target. With the copies side by side
    // both would read the same.
    QCOMPARE(SeedStore(*game, QDir(dir.path()), {h.target, h.last, h.target}), QString());
    HistoryStore store(*game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);

    const auto changed = remove ? store.Remove(h.target) : store.Replace(h.target, h.corrected);
    QVERIFY2(changed.Ok(), qPrintable(changed.Error));
    const QList<Drawing> expected =
        remove ? QList<Drawing>{h.target, h.last} : QList<Drawing>{h.target, h.last, h.corrected};
    QCOMPARE(*store.ReadAll().Value, expected);
}

void StoreCorrectTests::failedChangeLeavesStoreAndBackup_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told"); // a piece of what the player is told
    // The fault text must match a branch of the test exactly. A misspelt one would set up no
    // fault, the change would succeed and the run would fail.
    const auto add = [](const GameDefinition& game, bool remove, const QString& fault, const QString& told) {
        QTest::addRow("%s %s: %s", qPrintable(game.ExecutableName), remove ? "delete" : "correct",
                      qPrintable(fault))
            << &game << remove << fault << told;
    };
    for (bool remove : {false, true}) {
        add(BonusballDefinition(), remove, "read-only", "it is read-only. Nothing was changed.");
        add(SixballDefinition(), remove, "forced error", "disk quota reached. Nothing was changed.");
        add(FourdigitDefinition(), remove, "forced error", "disk quota reached. Nothing was changed.");
        add(BonusballDefinition(), remove, "busy", "try again");
        add(BonusballDefinition(), remove, "changed meanwhile", "no longer holds it as it was shown");
        add(ThreedigitDefinition(), remove, "changed meanwhile", "no longer holds it as it was shown");
        add(SixballDefinition(), remove, "backup cannot be made", "could not be made");
    }
}

// The order matters: open the store, set up the fault, record the files, then try the change. The
// fault's own edits are thus part of the "before" state, and any later difference comes from the
// attempt.
void StoreCorrectTests::failedChangeLeavesStoreAndBackup() {
    QFETCH(const GameDefinition*, game);
    QFETCH(bool, remove);
    QFETCH(QString, fault);
    QFETCH(QString, told);
    const History h(*game);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // Two appends, so that the programs that keep a backup have one to lose.
    QCOMPARE(SeedStore(*game, folder, {h.first, h.target}), QString());
    QCOMPARE(SeedStore(*game, folder, {h.last}), QString());
    HistoryStore store(*game, folder);
    // No waiting for a lock, so the busy case fails at once.
    store.SetBusyTimeout(0);
    QCOMPARE(store.Open(), StoreOpening::Opened);
    const QString path = store.FilePath();
    const QString backup = store.BackupPath();

    Drawing shown = h.target;
    // Declared out here so that the other program's lock outlives its branch and is still held
    // during the change.
    std::unique_ptr<RawConnection> other;
    if (fault == "read-only") {
        // SQLite's own read-only mark in the header, honoured for every user, root included.
        QFile file(path);
        // Only the write version is raised, so the store can still be read. The file closes at the
        // end of this branch, which puts the byte on disk before the store is recorded.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(18) && file.write("\x03", 1) == 1);
    } else if (fault == "forced error") {
        // ABORT undoes the statement and passes its message on, which is the text the player must
        // see. Both triggers are set, whichever change this run makes.
        QVERIFY(RawExec(path, "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON GameData "
                              "BEGIN SELECT RAISE(ABORT, 'disk quota reached'); END")
                    .isEmpty());
        QVERIFY(RawExec(path, "CREATE TRIGGER refuseDelete BEFORE DELETE ON GameData "
                              "BEGIN SELECT RAISE(ABORT, 'disk quota reached'); END")
                    .isEmpty());
    } else if (fault == "busy") {
        // Another program in the middle of its own append.
        other = std::make_unique<RawConnection>(path);
        // IMMEDIATE takes the write lock without changing a row, so the store's bytes stay as they
        // are.
        QVERIFY(other->Exec("BEGIN IMMEDIATE").isEmpty());
    } else if (fault == "changed meanwhile") {
        // When correcting, old and new are now the same drawing; it must still be refused, as no
        // row holds it.
        shown = h.corrected; // what the dialog shows is no longer what the row holds
    } else if (fault == "backup cannot be made") {
        // A folder where the backup belongs: the copy can be written but never put in place.
        QVERIFY(QFile::remove(backup));
        QVERIFY(folder.mkdir(game->BackupFileName()));
        // The entry inside keeps the folder from being replaced by a rename or removed as an empty
        // one.
        QVERIFY(folder.mkdir(game->BackupFileName() + "/inside"));
    }
    const QByteArray storeBefore = FileBytes(path);
    const QByteArray backupBefore = backup.isEmpty() ? QByteArray() : FileBytes(backup);
    const QStringList filesBefore = Files(dir.path());

    const auto changed = remove ? store.Remove(shown) : store.Replace(shown, h.corrected);
    // Closing the connection ends its open transaction and lets go of the lock before the files
    // are read again.
    other.reset();
    QVERIFY(!changed.Ok());
    QVERIFY2(changed.Error.contains(told), qPrintable(changed.Error));
    // Compared whole, change counters included, unlike the backup in the successful case.
    QCOMPARE(FileBytes(path), storeBefore);
    if (!backup.isEmpty())
        QCOMPARE(FileBytes(backup), backupBefore);
    // A failed attempt must not leave a temporary copy or a journal behind either.
    QCOMPARE(Files(dir.path()), filesBefore);
}

// The store is neither seeded nor opened first. Remove must fail, name the file it wanted and
// leave the folder empty, although SQLite by default creates a database it cannot find.
void StoreCorrectTests::missingStoreIsNotCreated() {
    QTemporaryDir dir;
    const History h(BonusballDefinition());
    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    const auto changed = store.Remove(h.target);
    QVERIFY(!changed.Ok());
    QVERIFY2(changed.Error.contains("Powerball.sqlite"), qPrintable(changed.Error));
    QCOMPARE(Files(dir.path()), QStringList{});
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(StoreCorrectTests)
#include "tst_storecorrect.moc"
