/*
 * Checks what appending drawings does to a history store on disk: the columns written, the backup
 * made beforehand, and the state left behind when an append fails. Each test builds a HistoryStore
 * in its own temporary folder, appends through it, and then looks at the files directly, by raw
 * SQL, by bytes or by folder listing, as well as through ReadAll. The failure tests provoke a
 * refusal with a trigger, a second connection holding the write lock, or a folder in the backup's
 * place. They take their snapshots after that setup where it alters the store file, and compare
 * them after the refused call. Several then remove the obstacle and append again, to show that the
 * failure left the store usable.
 */
#include "programs/definitions.h"
#include "store/historystore.h"
#include "tests/store/storefixture.h"
#include "tests/support/drawings.h"
#include "tests/support/seedstore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace numora;
using namespace numora::testing;

namespace {
// Counts over raw SQL rather than through HistoryStore, so it works on a backup file as well as on
// the store. The value(0) calls fall back to defaults, so an empty result reads as 0 instead of
// stopping the test.
int RowCount(const QString& path) {
    return RawRows(path, QStringLiteral("SELECT count(*) FROM GameData")).value(0).value(0).toInt();
}
} // namespace

// Tests with a _data partner run once per row, and each run makes a new folder and store, so no
// state passes from one row or test to the next.
class StoreAppendTests : public QObject {
    Q_OBJECT

private slots:
    void writesTheGamesColumns_data();
    void writesTheGamesColumns();
    void backupHoldsTheStoreBeforeEachAppend_data();
    void backupHoldsTheStoreBeforeEachAppend();
    void backupKeepsItsNameInAnyCase();
    void failedBackupAppendsNothing();
    void failedInsertAppendsNothing();
    void busyStoreIsReportedAndNothingChanges();
    void readConnectionSeesLaterAppends();

    void appendAllKeepsOrderWithOneBackup_data();
    void appendAllKeepsOrderWithOneBackup();
    void appendAllOfNothingChangesNothing();
    void failedAppendAllLeavesStoreAndBackup_data();
    void failedAppendAllLeavesStoreAndBackup();
};

void StoreAppendTests::writesTheGamesColumns_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<Drawing>("drawing");
    // GameDate, Ball1..Ball6, PowerBall, StrNum, Instance exactly as the file holds them.
    QTest::addColumn<QVariantList>("row");
    const QVariant null;
    // SQLite integers can be 64 bits wide, so the expected balls are built as qlonglong.
    const auto n = [](int v) { return QVariant(qlonglong(v)); };
    // Five balls fill Ball1 to Ball5 and Ball6 stays null; the extra ball 7 goes to PowerBall, not
    // to the next free ball column.
    QTest::newRow("bonusball") << &BonusballDefinition()
                               << BallDrawing(QDate(2003, 3, 15), {4, 12, 19, 33, 41}, 7)
                               << QVariantList{"2003-03-15", n(4), n(12), n(19), n(33),
                                               n(41),        null, n(7),  null,  null};
    QTest::newRow("sixball") << &SixballDefinition()
                             << BallDrawing(QDate(2003, 3, 14), {1, 9, 17, 25, 33, 44})
                             << QVariantList{"2003-03-14", n(1),  n(9), n(17), n(25),
                                             n(33),        n(44), null, null,  null};
    // The 35 comes first on purpose: balls are stored in the order given, so a store that sorted
    // them would put 1 in Ball1 and fail here.
    QTest::newRow("fiveball") << &FiveballDefinition() << BallDrawing(QDate(2003, 3, 13), {35, 1, 2, 3, 4})
                              << QVariantList{"2003-03-13", n(35), n(1), n(2), n(3),
                                              n(4),         null,  null, null, null};
    QTest::newRow("powerball") << &PowerballDefinition()
                               << BallDrawing(QDate(2021, 8, 23), {4, 12, 19, 66, 69}, 26)
                               << QVariantList{"2021-08-23", n(4), n(12), n(19), n(66),
                                               n(69),        null, n(26), null,  null};
    // A digit game fills both forms: "0073" is split into 0, 0, 7, 3 and also kept whole in
    // StrNum, where the leading zeros survive.
    QTest::newRow("fourdigit evening 0073")
        << &FourdigitDefinition() << DigitDrawing(QDate(2003, 3, 12), "0073", "Evening")
        << QVariantList{"2003-03-12", n(0), n(0), n(7), n(3), null, null, null, "0073", "Evening"};
    // Three digits leave Ball4 null, and the drawn zeros must be stored as 0, which this row keeps
    // apart from null.
    QTest::newRow("threedigit mid-day 000")
        << &ThreedigitDefinition() << DigitDrawing(QDate(2003, 3, 11), "000", "MidDay")
        << QVariantList{"2003-03-11", n(0), n(0), n(0), null, null, null, null, "000", "MidDay"};
}

void StoreAppendTests::writesTheGamesColumns() {
    QFETCH(const GameDefinition*, game);
    QFETCH(Drawing, drawing);
    QFETCH(QVariantList, row);
    QTemporaryDir dir;
    HistoryStore store(*game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    const auto appended = store.Append(drawing);
    QVERIFY2(appended.Ok(), qPrintable(appended.Error));

    // The row is read past HistoryStore first. A round trip through ReadAll alone would not notice
    // a value written to the wrong column and read back from that same column.
    const auto rows = RawRows(store.FilePath(), "SELECT GameDate, Ball1, Ball2, Ball3, Ball4, Ball5, Ball6, "
                                                "PowerBall, StrNum, Instance FROM GameData");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0], row);
    QCOMPARE(*store.ReadAll().Value, QList<Drawing>{drawing});
}

// These rows also feed appendAllKeepsOrderWithOneBackup, so a change here changes both tests.
void StoreAppendTests::backupHoldsTheStoreBeforeEachAppend_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<QString>("backupName"); // empty: the program keeps no backup
    QTest::newRow("bonusball") << &BonusballDefinition() << "Powerball.bak";
    QTest::newRow("sixball") << &SixballDefinition() << "ctlotto.bak";
    QTest::newRow("fiveball") << &FiveballDefinition() << "";
    QTest::newRow("fourdigit") << &FourdigitDefinition() << "";
    QTest::newRow("threedigit") << &ThreedigitDefinition() << "";
    QTest::newRow("powerball") << &PowerballDefinition() << "Powerball2015.bak";
}

void StoreAppendTests::backupHoldsTheStoreBeforeEachAppend() {
    QFETCH(const GameDefinition*, game);
    QFETCH(QString, backupName);
    QTemporaryDir dir;
    HistoryStore store(*game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    // Only dates, file names and bytes are compared in this test, so the ball games share one set
    // of numbers and the digit games share "123".
    const auto drawingOf = [&](int day) {
        return game->IsDigitGame() ? DigitDrawing(QDate(2004, 1, day), "123", "Evening")
                                   : BallDrawing(QDate(2004, 1, day), {1, 2, 3, 4, 5, 6}, 7);
    };
    // The snapshot has to be taken between the two appends: the second one copies the store first,
    // so its backup must match these bytes and not the final store.
    QVERIFY(store.Append(drawingOf(1)).Ok());
    const QByteArray afterFirst = FileBytes(store.FilePath());
    QVERIFY(store.Append(drawingOf(2)).Ok());

    QStringList expectedFiles{game->StoreFileName()};
    if (!backupName.isEmpty())
        expectedFiles << backupName;
    expectedFiles.sort();
    // Comparing the whole listing also catches a leftover temporary copy, or a backup made for a
    // game that keeps none.
    QCOMPARE(Files(dir.path()), expectedFiles);
    if (backupName.isEmpty()) {
        QVERIFY(store.BackupPath().isEmpty());
        return;
    }
    const QString backup = QDir(dir.path()).filePath(backupName);
    QCOMPARE(store.BackupPath(), backup);
    // The store now holds 1 and 2 January, the backup only 1 January: it is one append behind.
    QCOMPARE(RawRows(backup, "SELECT GameDate FROM GameData"), QList<QVariantList>{{"2004-01-01"}});
    // Page for page what the store held after the first append.
    QCOMPARE(WithoutChangeCounters(FileBytes(backup)), WithoutChangeCounters(afterFirst));
}

// Where file names are case-sensitive, a backup already there under other capitals must be
// replaced under its present name, not joined by a second file.
void StoreAppendTests::backupKeepsItsNameInAnyCase() {
    QTemporaryDir dir;
    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    WriteBytes(QDir(dir.path()).filePath("POWERBALL.BAK"), "an old copy");
    QVERIFY(store.Append(BallDrawing(QDate(2004, 1, 3), {1, 2, 3, 4, 5}, 6)).Ok());
    QCOMPARE(Files(dir.path()), QStringList({"POWERBALL.BAK", "Powerball.sqlite"}));
    // The store was empty before this first append, so the replaced backup is a readable database
    // with no rows instead of the old text.
    QCOMPARE(RowCount(QDir(dir.path()).filePath("POWERBALL.BAK")), 0);
}

// The backup comes before the insert, so when it can't be put in place the append must stop there
// and leave the store's bytes alone.
void StoreAppendTests::failedBackupAppendsNothing() {
    QTemporaryDir dir;
    HistoryStore store(SixballDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    QVERIFY(store.Append(BallDrawing(QDate(2004, 1, 2), {1, 2, 3, 4, 5, 6})).Ok());
    // A folder where the backup belongs: the copy can be written but never put in place.
    QVERIFY(QFile::remove(QDir(dir.path()).filePath("ctlotto.bak")));
    QVERIFY(QDir(dir.path()).mkdir("ctlotto.bak"));
    // With something inside it the folder can't be removed as an empty directory or replaced by a
    // rename, so the obstacle holds.
    QVERIFY(QDir(dir.path()).mkdir("ctlotto.bak/inside"));
    const QByteArray before = FileBytes(store.FilePath());

    const auto appended = store.Append(BallDrawing(QDate(2004, 1, 6), {7, 8, 9, 10, 11, 12}));
    QVERIFY(!appended.Ok());
    QVERIFY2(appended.Error.contains("ctlotto.bak"), qPrintable(appended.Error));
    QCOMPARE(FileBytes(store.FilePath()), before);
    QCOMPARE(store.ReadAll().Value->size(), 1);
    // The blocking folder is still there but isn't expected in this list, which names files only.
    QCOMPARE(Files(dir.path()), QStringList{"CTLotto.sqlite"}); // no half-made copy left behind
}

void StoreAppendTests::failedInsertAppendsNothing() {
    QTemporaryDir dir;
    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    QVERIFY(store.Append(BallDrawing(QDate(2004, 1, 3), {1, 2, 3, 4, 5}, 6)).Ok());
    // RawExec gives an empty text on success. The trigger lets the backup go ahead and makes the
    // INSERT itself fail, and its message must reach the caller.
    QVERIFY(RawExec(store.FilePath(), "CREATE TRIGGER refuse BEFORE INSERT ON GameData "
                                      "BEGIN SELECT RAISE(ABORT, 'disk quota reached'); END")
                .isEmpty());

    const auto appended = store.Append(BallDrawing(QDate(2004, 1, 7), {7, 8, 9, 10, 11}, 12));
    QVERIFY(!appended.Ok());
    QVERIFY2(appended.Error.contains("disk quota reached"), qPrintable(appended.Error));
    QCOMPARE(RowCount(store.FilePath()), 1);
    QVERIFY(RawExec(store.FilePath(), "DROP TRIGGER refuse").isEmpty());
    // The very same drawing goes in once the trigger is gone, so the failed attempt left neither a
    // row nor an open transaction in the way.
    QVERIFY(store.Append(BallDrawing(QDate(2004, 1, 7), {7, 8, 9, 10, 11}, 12)).Ok());
    QCOMPARE(RowCount(store.FilePath()), 2);
}

void StoreAppendTests::busyStoreIsReportedAndNothingChanges() {
    QTemporaryDir dir;
    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    // With no waiting time a locked store is reported at once; otherwise the test would sit out
    // the timeout before it got its error.
    store.SetBusyTimeout(0);
    QCOMPARE(store.Open(), StoreOpening::Created);
    QVERIFY(store.Append(BallDrawing(QDate(2004, 1, 3), {1, 2, 3, 4, 5}, 6)).Ok());
    const QString backup = store.BackupPath();
    const QByteArray backupBefore = FileBytes(backup);

    {
        // Another program in the middle of its own append.
        RawConnection other(store.FilePath());
        // BEGIN IMMEDIATE takes SQLite's write lock straight away, which keeps other writers out
        // while readers can go on.
        QVERIFY(other.Exec("BEGIN IMMEDIATE").isEmpty());
        QVERIFY(other.Exec("INSERT INTO GameData (GameDate) VALUES ('2004-01-04')").isEmpty());
        const auto appended = store.Append(BallDrawing(QDate(2004, 1, 7), {7, 8, 9, 10, 11}, 12));
        QVERIFY(!appended.Ok());
        QVERIFY2(appended.Error.contains("another program is using the drawing history; try again"),
                 qPrintable(appended.Error));
        // The user gets the plain sentence only; the wording of the database layer must not show
        // through.
        for (const char* raw : {"locked", "Unable to"})
            QVERIFY2(!appended.Error.contains(raw), qPrintable(appended.Error));
        // An append that can't get the lock must not touch the backup either, or the older copy
        // would be lost for nothing.
        QCOMPARE(FileBytes(backup), backupBefore);
        // Reading goes on meanwhile and sees only what was committed.
        QCOMPARE(store.ReadAll().Value->size(), 1);
        // The uncommitted row of 4 January disappears here, so the count of 2 further down is made
        // up of the store's own two drawings.
        QVERIFY(other.Exec("ROLLBACK").isEmpty());
    }
    QVERIFY(store.Append(BallDrawing(QDate(2004, 1, 7), {7, 8, 9, 10, 11}, 12)).Ok());
    QCOMPARE(store.ReadAll().Value->size(), 2);
}

// Two stores on one file: what one commits must be seen by the other, which has already read the
// history as empty and is not reopened.
void StoreAppendTests::readConnectionSeesLaterAppends() {
    QTemporaryDir dir;
    HistoryStore window(FourdigitDefinition(), QDir(dir.path()));
    QCOMPARE(window.Open(), StoreOpening::Created);
    QVERIFY(window.ReadAll().Value->isEmpty());

    // The entry dialog works through a store of its own while the window's connection stays open.
    HistoryStore dialog(FourdigitDefinition(), QDir(dir.path()));
    const Drawing drawing = DigitDrawing(QDate(2004, 1, 3), "0073", "Evening");
    // Append is called here without Open, on a file that the other store has already created.
    const auto appended = dialog.Append(drawing);
    QVERIFY2(appended.Ok(), qPrintable(appended.Error));
    QCOMPARE(*window.ReadAll().Value, QList<Drawing>{drawing});
    QCOMPARE(window.FindByDate(QDate(2004, 1, 3), "Evening").Value->value(), drawing);
}

void StoreAppendTests::appendAllKeepsOrderWithOneBackup_data() {
    backupHoldsTheStoreBeforeEachAppend_data();
}

void StoreAppendTests::appendAllKeepsOrderWithOneBackup() {
    QFETCH(const GameDefinition*, game);
    QFETCH(QString, backupName);
    QTemporaryDir dir;
    HistoryStore store(*game, QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    // Dates out of order: stored order is the order given, not the order of the dates.
    const QList<QDate> dates{QDate(2004, 1, 10), QDate(2003, 12, 30), QDate(2004, 1, 10), QDate(2004, 1, 3)};
    QList<Drawing> drawings;
    for (int k = 0; k < dates.size(); ++k)
        drawings << (game->IsDigitGame()
                         ? DigitDrawing(dates[k], QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')),
                                        k % 2 ? "MidDay" : "Evening")
                         : Consecutive(*game, dates[k], k + 1, k + 1));
    // This leaves exactly one row before the list goes in. A single backup for the call then holds
    // 1 row, while a fresh backup for each of the three drawings would end up holding 3.
    QVERIFY(store.Append(drawings[0]).Ok());
    const QByteArray beforeAll = FileBytes(store.FilePath());

    const auto appended = store.AppendAll(drawings.mid(1));
    QVERIFY2(appended.Ok(), qPrintable(appended.Error));
    QCOMPARE(*store.ReadAll().Value, drawings);

    QStringList expectedFiles{game->StoreFileName()};
    if (!backupName.isEmpty())
        expectedFiles << backupName;
    expectedFiles.sort();
    QCOMPARE(Files(dir.path()), expectedFiles);
    if (backupName.isEmpty())
        return;
    // One backup, made before the first of the list went in: the store as it was before the call.
    const QString backup = QDir(dir.path()).filePath(backupName);
    QCOMPARE(RowCount(backup), 1);
    QCOMPARE(WithoutChangeCounters(FileBytes(backup)), WithoutChangeCounters(beforeAll));
}

void StoreAppendTests::appendAllOfNothingChangesNothing() {
    QTemporaryDir dir;
    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Created);
    const QByteArray before = FileBytes(store.FilePath());

    // An empty list counts as success, but it must not even rewrite the file, hence the comparison
    // of bytes.
    const auto appended = store.AppendAll({});
    QVERIFY2(appended.Ok(), qPrintable(appended.Error));
    QCOMPARE(FileBytes(store.FilePath()), before);
    QCOMPARE(Files(dir.path()), QStringList{"Powerball.sqlite"}); // no backup made for nothing
}

void StoreAppendTests::failedAppendAllLeavesStoreAndBackup_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<QString>("refused"); // the date a trigger refuses; empty: another program holds the lock
    QTest::addColumn<QString>("why");     // part of the message
    // The list appended is 7, 8 and 9 January, so refusing the 8th fails at drawing 2 of 3; the
    // message counts from 1.
    QTest::newRow("second of three refused, with backup") << &BonusballDefinition() << "2004-01-08"
                                                          << "drawing 2 of 3: refused 2004-01-08";
    QTest::newRow("last of three refused, no backup") << &FourdigitDefinition() << "2004-01-09"
                                                      << "drawing 3 of 3: refused 2004-01-09";
    QTest::newRow("busy store, with backup") << &SixballDefinition() << ""
                                             << "another program is using the drawing history; try again";
}

void StoreAppendTests::failedAppendAllLeavesStoreAndBackup() {
    QFETCH(const GameDefinition*, game);
    QFETCH(QString, refused);
    QFETCH(QString, why);
    QTemporaryDir dir;
    HistoryStore store(*game, QDir(dir.path()));
    store.SetBusyTimeout(0);
    QCOMPARE(store.Open(), StoreOpening::Created);
    const auto drawingOf = [&](int day) {
        // The day doubles as the number, padded to four digits: day 7 gives "0007".
        return game->IsDigitGame()
                   ? DigitDrawing(QDate(2004, 1, day), QStringLiteral("%1").arg(day, 4, 10, QLatin1Char('0')))
                   : Consecutive(*game, QDate(2004, 1, day), day);
    };
    // Two appends, so that a backup file holds an older store than the store itself.
    QVERIFY(store.Append(drawingOf(1)).Ok());
    // The backup now holds day 1 and the store days 1 and 2, so a backup wrongly renewed by the
    // failing call would differ from the bytes saved below.
    QVERIFY(store.Append(drawingOf(2)).Ok());
    if (!refused.isEmpty()) {
        // The trigger refuses one date only, so the drawings ahead of it are inserted first and
        // have to be undone. It comes after the two appends and before the snapshots because
        // creating it changes the store file.
        QVERIFY(RawExec(store.FilePath(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON GameData "
                                                         "WHEN NEW.GameDate = '%1' "
                                                         "BEGIN SELECT RAISE(ABORT, 'refused %1'); END")
                                              .arg(refused))
                    .isEmpty());
    }
    const QList<Drawing> stored = *store.ReadAll().Value;
    const QByteArray storeBefore = FileBytes(store.FilePath());
    const QString backup = store.BackupPath();
    // A game without a backup has an empty path, and there is no file to read.
    const QByteArray backupBefore = backup.isEmpty() ? QByteArray() : FileBytes(backup);
    const QStringList filesBefore = Files(dir.path());
    QCOMPARE(filesBefore.size(), game->HasBackup() ? 2 : 1);
    const QList<Drawing> more{drawingOf(7), drawingOf(8), drawingOf(9)};

    {
        // When no trigger refuses, another program is in the middle of its own append.
        RawConnection other(store.FilePath());
        if (refused.isEmpty())
            QVERIFY(other.Exec("BEGIN IMMEDIATE").isEmpty());
        // With the 9th refused, the 7th and 8th have already gone in when the error comes. All
        // three must stand or fall together.
        const auto appended = store.AppendAll(more);
        QVERIFY(!appended.Ok());
        // The message is checked in three parts: the store's file name at the start, the cause in
        // the middle, and at the end the promise that nothing changed, which the comparisons after
        // this block put to the test.
        QVERIFY2(
            appended.Error.startsWith(
                QStringLiteral("The drawings could not be added to \"%1\": ").arg(game->StoreFileName())),
            qPrintable(appended.Error));
        QVERIFY2(appended.Error.contains(why), qPrintable(appended.Error));
        QVERIFY2(appended.Error.endsWith(". Nothing was changed."), qPrintable(appended.Error));
        if (refused.isEmpty())
            QVERIFY(other.Exec("ROLLBACK").isEmpty());
    }
    QCOMPARE(FileBytes(store.FilePath()), storeBefore);
    if (!backup.isEmpty())
        QCOMPARE(FileBytes(backup), backupBefore); // the old backup, not a fresh copy
    QCOMPARE(Files(dir.path()), filesBefore);      // no half-made copy left behind
    // Bytes show that the file is untouched; this shows that the store can still read it after the
    // failure.
    QCOMPARE(*store.ReadAll().Value, stored);

    // With the fault gone, the same list goes in whole.
    if (!refused.isEmpty())
        QVERIFY(RawExec(store.FilePath(), "DROP TRIGGER refuse").isEmpty());
    const auto appended = store.AppendAll(more);
    QVERIFY2(appended.Ok(), qPrintable(appended.Error));
    // The two earlier drawings are followed by the three new ones in list order, five in all, with
    // none doubled by the failed attempt.
    QCOMPARE(*store.ReadAll().Value, stored + more);
}

QTEST_MAIN(StoreAppendTests)
#include "tst_storeappend.moc"
