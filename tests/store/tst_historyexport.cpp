// Export and import through real stores: an export read back into an empty store gives the same
// drawings in every program, a failed import leaves the store and its backup as they were, and the
// plan sorts a file's drawings into new ones, stored ones and conflicts.

#include "core/drawingcheck.h"
#include "programs/definitions.h"
#include "store/historyio/historyexport.h"
#include "store/historyio/importplan.h"
#include "store/historystore.h"
#include "tests/store/storefixture.h"
#include "tests/support/drawings.h"
#include "tests/support/games.h"
#include "tests/support/seedstore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numora;
using namespace numora::testing;

namespace {
const QDate Today(2025, 6, 30);

// `days` days of a game's drawings from 2 August 2003 (a Saturday) on, each one the rules accept:
// only on its drawing days, no Mid-Day drawing at weekends.
QList<Drawing> ValidHistory(const GameDefinition& game, int days) {
    QList<Drawing> drawings;
    for (int k = 0; k < days; ++k) {
        const QDate date = QDate(2003, 8, 2).addDays(k);
        if (!game.IsDrawingDay(date))
            continue;
        if (game.IsBallGame()) {
            drawings << Consecutive(game, date, 1 + k % 20, 1 + k % 30);
            continue;
        }
        const QString digits =
            QStringLiteral("%1").arg(k * 37 % 10000, 4, 10, QLatin1Char('0')).right(game.BallCount);
        if (HasMiddayDrawing(date))
            drawings << DigitDrawing(date, digits, QStringLiteral("MidDay"));
        drawings << DigitDrawing(date, digits, QStringLiteral("Evening"));
    }
    return drawings;
}

QString WriteFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray ExportOf(const GameDefinition& game, const QList<Drawing>& drawings) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteHistory(game, drawings, buffer);
    return bytes;
}
} // namespace

class HistoryExportTests : public QObject {
    Q_OBJECT

private slots:
    void exportThenImportGivesTheSameDrawings_data();
    void exportThenImportGivesTheSameDrawings();
    void exportWritesTheProgramsColumns_data();
    void exportWritesTheProgramsColumns();
    void failedImportChangesNothing_data();
    void failedImportChangesNothing();
    void planAgainstTheStore_data();
    void planAgainstTheStore();
    void exitCodes_data();
    void exitCodes();
};

void HistoryExportTests::exportThenImportGivesTheSameDrawings_data() {
    QTest::addColumn<QString>("program");
    // Which drawing of the history was entered last, after all the later ones; -1 for none.
    QTest::addColumn<int>("enteredLate");
    for (const char* program : {"bonusball", "fourdigit", "threedigit", "sixball", "fiveball", "powerball"})
        QTest::newRow(program) << program << -1;
    QTest::newRow("bonusball, a drawing entered late") << "bonusball" << 2;
    // The history starts on a Saturday: its third drawing is Monday's Mid-Day, which entered late
    // follows its Evening.
    QTest::newRow("fourdigit, a Mid-Day drawing entered late") << "fourdigit" << 2;
}

void HistoryExportTests::exportThenImportGivesTheSameDrawings() {
    QFETCH(QString, program);
    QFETCH(int, enteredLate);
    const GameDefinition& game = GameNamed(program);
    QTemporaryDir from;
    QTemporaryDir to;
    QList<Drawing> history = ValidHistory(game, 60);
    if (enteredLate >= 0)
        history.move(enteredLate, history.size() - 1);
    QCOMPARE(SeedStore(game, QDir(from.path()), history), QString());
    HistoryStore source(game, QDir(from.path()));
    QCOMPARE(source.Open(), StoreOpening::Opened);
    const QList<Drawing> stored = *source.ReadAll().Value;
    QVERIFY(stored.size() > 10);
    QCOMPARE(stored, history);

    const QString path = QDir(to.path()).filePath("history.csv");
    const StoreResult<qsizetype> written = ExportHistory(game, source, path);
    QVERIFY2(written.Ok(), qPrintable(written.Error));
    QCOMPARE(*written.Value, stored.size());

    HistoryStore target(game, QDir(to.path()));
    const ImportPlan plan = PrepareImport(game, ProfileOf(game).Files, path, target, Today);
    QCOMPARE(plan.Fatal, QString());
    QCOMPARE(plan.File.RejectedCount, 0);
    QCOMPARE(plan.New.size(), stored.size());
    QVERIFY(CarryOutImport(target, plan).Ok());
    QCOMPARE(*target.ReadAll().Value, stored);

    // The same file again: everything is stored already, nothing new.
    const ImportPlan again = PrepareImport(game, ProfileOf(game).Files, path, target, Today);
    QCOMPARE(again.AlreadyStored, stored.size());
    QVERIFY(again.New.isEmpty());
}

void HistoryExportTests::exportWritesTheProgramsColumns_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("bonusball") << "bonusball" << BallDrawing(QDate(2003, 8, 20), {5, 12, 23, 34, 45}, 6)
                               << QByteArray("Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,PowerBall\n"
                                             "Powerball,2003-08-20,5,12,23,34,45,6\n");
    QTest::newRow("fourdigit") << "fourdigit" << DigitDrawing(QDate(2003, 8, 20), "0073", "Evening")
                               << QByteArray("Game,GameDate,Instance,StrNum,Ball1,Ball2,Ball3,Ball4\n"
                                             "Play 4 / Mid-Day 4,2003-08-20,Evening,0073,0,0,7,3\n");
    QTest::newRow("sixball, a value the row lacks")
        << "sixball" << BallDrawing(QDate(2003, 8, 19), {1, 2, 3, 4, 5})
        << QByteArray(
               "Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5,Ball6\nLotto Classic,2003-08-19,1,2,3,4,5,\n");
}

void HistoryExportTests::exportWritesTheProgramsColumns() {
    QFETCH(QString, program);
    QFETCH(Drawing, drawing);
    QFETCH(QByteArray, expected);
    QCOMPARE(ExportOf(GameNamed(program), {drawing}), expected);
}

void HistoryExportTests::failedImportChangesNothing_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("readOnly"); // marked read-only in the file; otherwise another program reads
    QTest::newRow("bonusball, busy") << "bonusball" << false;
    QTest::newRow("sixball, busy") << "sixball" << false;
    QTest::newRow("fiveball (no backup), busy") << "fiveball" << false;
    QTest::newRow("bonusball, read-only") << "bonusball" << true;
    QTest::newRow("fourdigit, read-only") << "fourdigit" << true;
}

void HistoryExportTests::failedImportChangesNothing() {
    QFETCH(QString, program);
    QFETCH(bool, readOnly);
    const GameDefinition& game = GameNamed(program);
    QTemporaryDir dir;
    const QList<Drawing> history = ValidHistory(game, 40);
    const qsizetype half = history.size() / 2;
    QCOMPARE(SeedStore(game, QDir(dir.path()), history.mid(0, half / 2)), QString());
    QCOMPARE(SeedStore(game, QDir(dir.path()), history.mid(half / 2, half - half / 2)), QString());
    const QString path = WriteFile(QDir(dir.path()), "import.csv", ExportOf(game, history));
    QVERIFY(!path.isEmpty());

    HistoryStore store(game, QDir(dir.path()));
    store.SetBusyTimeout(0);
    const ImportPlan plan = PrepareImport(game, ProfileOf(game).Files, path, store, Today);
    QCOMPARE(plan.AlreadyStored, half);
    QCOMPARE(plan.New.size(), history.size() - half);
    // SQLite's own mark of a file it may read but not write: a write version it does not know.
    const auto markReadOnly = [&](char version) {
        QFile file(store.FilePath());
        return file.open(QIODevice::ReadWrite) && file.seek(18) && file.write(&version, 1) == 1;
    };
    if (readOnly)
        QVERIFY(markReadOnly('\x03'));
    const QByteArray storeBefore = FileBytes(store.FilePath());
    const QString backup = store.BackupPath();
    const QByteArray backupBefore = backup.isEmpty() ? QByteArray() : FileBytes(backup);
    if (readOnly) {
        const StoreResult<StoreDone> stored = CarryOutImport(store, plan);
        QVERIFY(!stored.Ok());
        QVERIFY2(stored.Error.contains("read-only"), qPrintable(stored.Error));
    } else {
        // Another program reading holds the commit back half-way through the append.
        RawConnection reader(store.FilePath());
        QVERIFY(reader.Exec("BEGIN").isEmpty());
        QVERIFY(!reader.Rows("SELECT count(*) FROM GameData").isEmpty());
        const StoreResult<StoreDone> stored = CarryOutImport(store, plan);
        QVERIFY(!stored.Ok());
        QVERIFY(reader.Exec("COMMIT").isEmpty());
    }
    QCOMPARE(FileBytes(store.FilePath()), storeBefore);
    if (!backup.isEmpty())
        QCOMPARE(FileBytes(backup), backupBefore);

    if (readOnly)
        QVERIFY(markReadOnly('\x01'));
    // Once the store is free the same plan goes in whole, with one backup of the store before it.
    QVERIFY(CarryOutImport(store, plan).Ok());
    QCOMPARE(store.ReadAll().Value->size(), history.size());
    if (!backup.isEmpty())
        QCOMPARE(RawRows(backup, "SELECT count(*) FROM GameData").value(0).value(0).toLongLong(),
                 qint64(half));
}

void HistoryExportTests::planAgainstTheStore_data() {
    QTest::addColumn<QList<Drawing>>("stored");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("newDates"); // ISO dates of the drawings to append, in order
    QTest::addColumn<qint64>("alreadyStored");
    QTest::addColumn<QStringList>("conflicts"); // "line: piece of the reason"

    const QByteArray header = "Draw Date,Winning Numbers\n";
    QTest::newRow("empty store, a file newest first comes in by date")
        << QList<Drawing>{} << header + "2003-08-22,1 2 3 4 5\n2003-08-21,1 2 3 4 6\n2003-08-20,1 2 3 4 7\n"
        << QStringList{"2003-08-20", "2003-08-21", "2003-08-22"} << qint64(0) << QStringList{};
    QTest::newRow("our own export keeps its order")
        << QList<Drawing>{}
        << QByteArray("Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5\nCash 5,2003-08-20,1,2,3,4,5\n"
                      "Cash 5,2003-08-22,1,2,3,4,6\nCash 5,2003-08-21,1,2,3,4,7\n")
        << QStringList{"2003-08-20", "2003-08-22", "2003-08-21"} << qint64(0) << QStringList{};
    QTest::newRow("stored with the same numbers, and a conflict")
        << QList<Drawing>{BallDrawing(QDate(2003, 8, 20), {1, 2, 3, 4, 5}),
                          BallDrawing(QDate(2003, 8, 21), {1, 2, 3, 4, 5})}
        << header + "2003-08-20,1 2 3 4 5\n2003-08-21,1 2 3 4 9\n2003-08-22,1 2 3 4 5\n"
        << QStringList{"2003-08-22"} << qint64(1)
        << QStringList{"3: the store holds the drawing of 8/21/2003 (1-2-3-4-5)"};
    QTest::newRow("a date stored twice: either copy counts as the same")
        << QList<Drawing>{BallDrawing(QDate(2003, 8, 20), {1, 2, 3, 4, 6}),
                          BallDrawing(QDate(2003, 8, 20), {1, 2, 3, 4, 5})}
        << header + "2003-08-20,1 2 3 4 5\n"
        << QStringList{} << qint64(1) << QStringList{};
}

void HistoryExportTests::planAgainstTheStore() {
    QFETCH(QList<Drawing>, stored);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, newDates);
    QFETCH(qint64, alreadyStored);
    QFETCH(QStringList, conflicts);
    const GameDefinition& game = FiveballDefinition();
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    const ImportPlan plan = PlanImport(game, ReadHistoryFile(game, {}, buffer, Today), stored);
    QStringList dates;
    for (const Drawing& drawing : plan.New)
        dates << drawing.GameDate.toString(Qt::ISODate);
    QCOMPARE(dates, newDates);
    QCOMPARE(plan.AlreadyStored, alreadyStored);
    QCOMPARE(plan.File.Rejected.size(), conflicts.size());
    for (int i = 0; i < conflicts.size(); ++i) {
        QCOMPARE(QString::number(plan.File.Rejected.at(i).Line), conflicts.at(i).section(':', 0, 0));
        QVERIFY2(plan.File.Rejected.at(i).Reason.contains(conflicts.at(i).section(':', 1).trimmed()),
                 qPrintable(plan.File.Rejected.at(i).Reason));
    }
    QCOMPARE(plan.Found, qint64(newDates.size()) + alreadyStored + conflicts.size());
}

void HistoryExportTests::exitCodes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("storeFails");
    QTest::addColumn<int>("code");
    const QByteArray header = "Draw Date,Winning Numbers\n";
    QTest::newRow("all new") << header + "2003-08-20,1 2 3 4 5\n" << false << 0;
    QTest::newRow("nothing but a header") << header << false << 0;
    QTest::newRow("some rejected") << header + "2003-08-20,1 2 3 4 5\n2003-08-21,1 2 3 4 99\n" << false << 1;
    QTest::newRow("all rejected") << header + "2003-08-21,1 2 3 4 99\n" << false << 2;
    QTest::newRow("not a history file") << QByteArray("x,y\n") << false << 2;
    QTest::newRow("store failed") << header + "2003-08-20,1 2 3 4 5\n" << true << 2;
}

void HistoryExportTests::exitCodes() {
    QFETCH(QByteArray, file);
    QFETCH(bool, storeFails);
    QFETCH(int, code);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    const ImportPlan plan =
        PlanImport(FiveballDefinition(), ReadHistoryFile(FiveballDefinition(), {}, buffer, Today), {});
    QCOMPARE(ImportExitCode(plan, storeFails), code);
}

QTEST_GUILESS_MAIN(HistoryExportTests)
#include "tst_historyexport.moc"
