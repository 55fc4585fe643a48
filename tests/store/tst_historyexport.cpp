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

#include <algorithm>

using namespace numora;
using namespace numora::testing;

namespace {
// The day given to the import as today. Fixing it keeps the results independent of the computer's
// clock: the histories start in 2003 or 2021 and run for 60 days at most, so none of their
// drawings is a future one.
const QDate Today(2025, 6, 30);

// `days` days of a game's drawings from 2 August 2003 (a Saturday) on, each one the rules accept:
// only on its drawing days, no Mid-Day drawing at weekends.
// A start inside the periods the game keeps: an import leaves the rows of other periods out.
QDate HistoryStart(const GameDefinition& game) {
    // The dates are tried in order, and a date that belongs to no period is as good as one the
    // game keeps. For powerball, 2 August 2003 lies in a period left out, so its history starts on
    // 2 August 2021, a Monday.
    for (const QDate date : {QDate(2003, 8, 2), QDate(2021, 8, 2)}) {
        const GamePeriod* period = game.Periods.PeriodOf(date);
        if (!period || game.Periods.Keeps(*period))
            return date;
    }
    return {};
}

// The count is of calendar days, not of drawings. A game drawn on Wednesdays and Saturdays gets 17
// drawings from 60 days starting on 2 August 2003. The dates rise from drawing to drawing, and
// callers rely on that when they compare the list with what a store gives back.
QList<Drawing> ValidHistory(const GameDefinition& game, int days) {
    QList<Drawing> drawings;
    for (int k = 0; k < days; ++k) {
        const QDate date = HistoryStart(game).addDays(k);
        if (!game.IsDrawingDay(date))
            continue;
        if (game.IsBallGame()) {
            // The bonus number stays within the smallest pool (26 in powerball).
            const int bonusPool = game.HasBonusBall() ? std::min<int>(30, game.BonusMax) : 30;
            // Both numbers come from the day's offset k, so the same call gives the same history.
            // With a bonus pool of 26, day 26 wraps round to bonus number 1; a pool of 30 would
            // make it 27, which the rules refuse.
            drawings << Consecutive(game, date, 1 + k % 20, 1 + k % bonusPool);
            continue;
        }
        // Four digits with leading zeros, cut from the left to the game's length. On day 30, 30 *
        // 37 is 1110, which gives 1110 for four digits and 110 for three; day 2 gives 0074 and
        // 074.
        const QString digits =
            QStringLiteral("%1").arg(k * 37 % 10000, 4, 10, QLatin1Char('0')).right(game.BallCount);
        // The Mid-Day drawing goes in before the Evening one of the same day. Both have the same
        // digits, so the instance alone tells them apart and a swap on the way through a file
        // would show.
        if (HasMiddayDrawing(date))
            drawings << DigitDrawing(date, digits, QStringLiteral("MidDay"));
        drawings << DigitDrawing(date, digits, QStringLiteral("Evening"));
    }
    return drawings;
}

// Gives the path back, or an empty string when the file could not be opened or took fewer bytes
// than asked. The QFile closes as it leaves the scope, before the import opens the path.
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

// Takes drawings the whole way out and back: WriteHistory or ExportHistory makes the text,
// PrepareImport reads it against a store into an ImportPlan, and CarryOutImport writes the plan's
// new drawings. QTest calls a function once for each row its _data partner adds, and a store lives
// in a temporary folder of that one call, so no row sees what another stored. How PlanImport sorts
// drawings and how ImportExitCode judges them is tested on plain lists, without a store.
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
    void roundTripThroughPageAndPaste_data();
    void roundTripThroughPageAndPaste();
    void writeErrorsAreNotHidden();
    void aStoreIsMadeOnlyForDrawingsToKeep_data();
    void aStoreIsMadeOnlyForDrawingsToKeep();
};

void HistoryExportTests::exportThenImportGivesTheSameDrawings_data() {
    QTest::addColumn<QString>("program");
    // Which drawing of the history was entered last, after all the later ones; -1 for none.
    QTest::addColumn<int>("enteredLate");
    for (const char* program : {"bonusball", "fourdigit", "threedigit", "sixball", "fiveball", "powerball"})
        QTest::newRow(program) << program << -1;
    // Index 2 of this game's history is the drawing of 9 August 2003, which moves behind the last
    // one, that of 27 September.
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
    const StoreResult<qsizetype> written = ExportHistory(game, source, path, QStringLiteral("history.csv"));
    QVERIFY2(written.Ok(), qPrintable(written.Error));
    QCOMPARE(*written.Value, stored.size());

    // No Open here: the second store has no file yet. PrepareImport has to plan against it as an
    // empty one, and CarryOutImport makes it.
    HistoryStore target(game, QDir(to.path()));
    ImportPlan plan = PrepareImport(game, ProfileOf(game).Files, path, target, Today);
    QCOMPARE(plan.Fatal, QString());
    QCOMPARE(plan.File.RejectedCount, 0);
    QCOMPARE(plan.New.size(), stored.size());
    QVERIFY(CarryOutImport(game, target, plan).Ok());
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
    // Five numbers in a game of six leave Ball6 without a value. Its comma is still written, so
    // the row has eight fields like its header.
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

// The plan is made while the store is free, then the writing is made to fail, and afterwards the
// same plan object is carried out again. So a failing CarryOutImport must leave the plan, as well
// as the files, fit for a second try.
void HistoryExportTests::failedImportChangesNothing() {
    QFETCH(QString, program);
    QFETCH(bool, readOnly);
    const GameDefinition& game = GameNamed(program);
    QTemporaryDir dir;
    const QList<Drawing> history = ValidHistory(game, 40);
    // For bonusball 40 days hold 12 drawings: half is 6, stored in two steps of 3 and 3. The
    // second step takes half - half / 2, so an odd half loses nothing: 7 would go in as 3 and 4.
    const qsizetype half = history.size() / 2;
    QCOMPARE(SeedStore(game, QDir(dir.path()), history.mid(0, half / 2)), QString());
    QCOMPARE(SeedStore(game, QDir(dir.path()), history.mid(half / 2, half - half / 2)), QString());
    const QString path = WriteFile(QDir(dir.path()), "import.csv", ExportOf(game, history));
    QVERIFY(!path.isEmpty());

    HistoryStore store(game, QDir(dir.path()));
    // The reader below runs in this same thread and lets go only after CarryOutImport has
    // returned, so waiting for it could not succeed. A timeout of 0 makes the import fail at once.
    store.SetBusyTimeout(0);
    ImportPlan plan = PrepareImport(game, ProfileOf(game).Files, path, store, Today);
    QCOMPARE(plan.AlreadyStored, half);
    QCOMPARE(plan.New.size(), history.size() - half);
    // SQLite's own mark of a file it may read but not write: a write version it does not know.
    const auto markReadOnly = [&](char version) {
        // ReadWrite keeps the file's contents, where WriteOnly alone would empty it. Byte 18 of
        // the header is the write version; the read version beside it stays as it is, so the store
        // can still be opened and read.
        QFile file(store.FilePath());
        return file.open(QIODevice::ReadWrite) && file.seek(18) && file.write(&version, 1) == 1;
    };
    if (readOnly)
        QVERIFY(markReadOnly('\x03'));
    // Read after the mark is set, so that the mark itself is no difference between before and
    // after.
    const QByteArray storeBefore = FileBytes(store.FilePath());
    const QString backup = store.BackupPath();
    const QByteArray backupBefore = backup.isEmpty() ? QByteArray() : FileBytes(backup);
    if (readOnly) {
        const StoreResult<StoreDone> stored = CarryOutImport(game, store, plan);
        QVERIFY(!stored.Ok());
        QVERIFY2(stored.Error.contains("read-only"), qPrintable(stored.Error));
    } else {
        // Another program reading holds the commit back half-way through the append.
        RawConnection reader(store.FilePath());
        QVERIFY(reader.Exec("BEGIN").isEmpty());
        // BEGIN alone takes no lock in SQLite. The first read takes the shared lock, which then
        // lasts until COMMIT, so this query is what puts the reader in the import's way.
        QVERIFY(!reader.Rows("SELECT count(*) FROM GameData").isEmpty());
        const StoreResult<StoreDone> stored = CarryOutImport(game, store, plan);
        QVERIFY(!stored.Ok());
        QVERIFY(reader.Exec("COMMIT").isEmpty());
    }
    // Bytes are compared, not rows: an append undone by halves or a change counter left raised
    // would show even where the same drawings were read.
    QCOMPARE(FileBytes(store.FilePath()), storeBefore);
    if (!backup.isEmpty())
        QCOMPARE(FileBytes(backup), backupBefore);

    // 1 is the write version of an ordinary store with a rollback journal. Until it is back, the
    // second try would fail like the first.
    if (readOnly)
        QVERIFY(markReadOnly('\x01'));
    // Once the store is free the same plan goes in whole, with one backup of the store before it.
    QVERIFY(CarryOutImport(game, store, plan).Ok());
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
    // The dates go in as 20, 22, 21 August. The program's own export carries the order of entry,
    // which would be lost if it were sorted by date like the file above.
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
        << QStringList{"3: in conflict: the store holds the drawing of 8/21/2003 (1-2-3-4-5)"};
    // A comparison with the first stored copy alone, 1-2-3-4-6, would call this line a conflict.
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
    QCOMPARE(plan.StoreConflicts.size(), conflicts.size());
    for (int i = 0; i < conflicts.size(); ++i) {
        // The expected text is cut at its first colon only: the piece before it is the line, and
        // the rest may hold colons of its own, as the words "in conflict:" do.
        QCOMPARE(QString::number(plan.StoreConflicts.at(i).Line), conflicts.at(i).section(':', 0, 0));
        QVERIFY2(plan.StoreConflicts.at(i).Reason.contains(conflicts.at(i).section(':', 1).trimmed()),
                 qPrintable(plan.StoreConflicts.at(i).Reason));
    }
    QCOMPARE(plan.File.Found, qint64(newDates.size()) + alreadyStored + conflicts.size());
}

// The rows set the codes apart: 0 when nothing needs attention, 1 when some drawings or the backup
// did not go through, 2 when the import as a whole failed. Lines repeated in the file and drawings
// of other periods do not raise the code.
void HistoryExportTests::exitCodes_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Drawing>>("stored");
    QTest::addColumn<bool>("storeFails");
    QTest::addColumn<bool>("oldBackup");
    QTest::addColumn<int>("code");
    const QByteArray header = "Draw Date,Winning Numbers\n";
    const QList<Drawing> none;
    QTest::newRow("all new") << "fiveball" << header + "2003-08-20,1 2 3 4 5\n"
                             << none << false << false << 0;
    QTest::newRow("nothing but a header") << "fiveball" << header << none << false << false << 0;
    QTest::newRow("repeated in the file")
        << "fiveball" << header + "2003-08-20,1 2 3 4 5\n2003-08-20,1 2 3 4 5\n"
        << none << false << false << 0;
    QTest::newRow("some rejected") << "fiveball" << header + "2003-08-20,1 2 3 4 5\n2003-08-21,1 2 3 4 99\n"
                                   << none << false << false << 1;
    QTest::newRow("a conflict in the file")
        << "fiveball" << header + "2003-08-20,1 2 3 4 5\n2003-08-20,1 2 3 4 6\n"
        << none << false << false << 1;
    // Nothing new comes from this file, yet the code is 1 and not 2: a conflict does not weigh
    // like a file whose lines were all rejected.
    QTest::newRow("a conflict with the store")
        << "fiveball" << header + "2003-08-20,1 2 3 4 5\n"
        << QList<Drawing>{BallDrawing(QDate(2003, 8, 20), {1, 2, 3, 4, 6})} << false << false << 1;
    QTest::newRow("of another period only")
        << "bonusball" << QByteArray("Draw Date,Winning Numbers,Multiplier\n10/10/2015,12 34 45 56 67 26,2\n")
        << none << false << false << 0;
    QTest::newRow("stored, but the backup is old") << "fiveball" << header + "2003-08-20,1 2 3 4 5\n"
                                                   << none << false << true << 1;
    QTest::newRow("all rejected") << "fiveball" << header + "2003-08-21,1 2 3 4 99\n"
                                  << none << false << false << 2;
    QTest::newRow("not a history file") << "fiveball" << QByteArray("x,y\n") << none << false << false << 2;
    QTest::newRow("store failed") << "fiveball" << header + "2003-08-20,1 2 3 4 5\n"
                                  << none << true << false << 2;
}

void HistoryExportTests::exitCodes() {
    QFETCH(QString, program);
    QFETCH(QByteArray, file);
    QFETCH(QList<Drawing>, stored);
    QFETCH(bool, storeFails);
    QFETCH(bool, oldBackup);
    QFETCH(int, code);
    const GameDefinition& game = GameNamed(program);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    ImportPlan plan = PlanImport(game, ReadHistoryFile(game, {}, buffer, Today), stored);
    // The import is not carried out here, so the note is set by hand. With nothing else wrong it
    // turns the code from 0 into 1.
    if (oldBackup)
        plan.BackupNote =
            QStringLiteral("The drawings were stored, but the backup copy could not be replaced.");
    QCOMPARE(ImportExitCode(plan, storeFails), code);
}

namespace {
QString UsDate(const QDate& date) {
    return date.toString(QStringLiteral("M/d/yyyy"));
}

// Needs a drawing with its numbers set, since the optionals are read without a check. The bonus
// number comes last with nothing to mark it: 1 to 5 with a 6 reads 01 - 02 - 03 - 04 - 05 - 06, so
// the reader must tell it by its place.
QString WinningNumbers(const GameDefinition& game, const Drawing& drawing) {
    QStringList numbers;
    for (int i = 0; i < game.BallCount; ++i)
        numbers << QString::number(*drawing.Ball[i]).rightJustified(2, '0');
    if (game.HasBonusBall())
        numbers << QString::number(*drawing.PowerBall).rightJustified(2, '0');
    return numbers.join(QStringLiteral(" - "));
}

// The drawings as the lottery's results page shows them, newest first, with a link and a jackpot.
QByteArray ResultsPage(const GameDefinition& game, const QList<Drawing>& drawings) {
    QString page =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Winning numbers</title>"
                       "</head><body><h1>Past results</h1><table><thead><tr><th>Draw Date</th>"
                       "<th>Winning Numbers</th><th>Jackpot</th></tr></thead><tbody>\n");
    for (auto it = drawings.crbegin(); it != drawings.crend(); ++it)
        page +=
            QStringLiteral("<tr><td><a href=\"/draw?d=%1\">%1</a></td><td>%2</td><td>$1,000,000</td></tr>\n")
                .arg(UsDate(it->GameDate), WinningNumbers(game, *it));
    return (page + QStringLiteral("</tbody></table></body></html>\n")).toUtf8();
}

// The drawings as rows copied from that page or a spreadsheet: tab-separated cells, with the
// header row or without it.
QByteArray Pasted(const GameDefinition& game, const QList<Drawing>& drawings, bool withHeader) {
    QString text;
    if (withHeader && game.IsBallGame())
        text = QStringLiteral("Draw Date\tWinning Numbers\tJackpot\n");
    if (withHeader && game.IsDigitGame()) {
        text = QStringLiteral("Draw Date\tDrawing");
        for (int i = 1; i <= game.BallCount; ++i)
            text += QStringLiteral("\tBall %1").arg(i);
        text += '\n';
    }
    for (const Drawing& d : drawings) {
        if (game.IsBallGame()) {
            text += QStringLiteral("%1\t%2\t$1,000,000\n").arg(UsDate(d.GameDate), WinningNumbers(game, d));
        } else {
            QStringList digits;
            for (const QChar digit : d.StrNum)
                digits << QString(digit);
            // The pasted text spells the instance Mid-Day where the history holds MidDay, so the
            // round trip passes only if the reader turns the one into the other.
            const QString drawing = d.Instance == "MidDay" ? QStringLiteral("Mid-Day") : d.Instance;
            text += QStringLiteral("%1\t%2\t%3\n").arg(UsDate(d.GameDate), drawing, digits.join('\t'));
        }
    }
    return text.toUtf8();
}

// A device that takes only so many bytes, as a full disk does.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : room_(room) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        // A write that does not fit is refused whole and uses up nothing: with 10 bytes left, a
        // write of 12 gives -1 and the 10 remain.
        if (size > room_)
            return -1;
        room_ -= size;
        return size;
    }

private:
    qint64 room_;
};
} // namespace

void HistoryExportTests::roundTripThroughPageAndPaste_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("way");
    for (const char* program : {"bonusball", "sixball", "fiveball"})
        for (const char* way : {"page", "paste with header", "paste without header"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(program, way))) << program << way;
    // The page has no column for Mid-Day or Evening, so the digit games go through the pasted rows
    // alone.
    for (const char* program : {"fourdigit", "threedigit"})
        for (const char* way : {"paste with header", "paste without header"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(program, way))) << program << way;
}

void HistoryExportTests::roundTripThroughPageAndPaste() {
    QFETCH(QString, program);
    QFETCH(QString, way);
    const GameDefinition& game = GameNamed(program);
    const QList<Drawing> history = ValidHistory(game, 40);
    QByteArray bytes =
        way == "page" ? ResultsPage(game, history) : Pasted(game, history, way == "paste with header");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    HistoryStore store(game, QDir(dir.path()));
    ImportPlan plan =
        PrepareImport(game, ProfileOf(game).Files, buffer, QStringLiteral("pasted"), store, Today);
    QCOMPARE(plan.Fatal, QString());
    // The reader must also settle on the right layout, not merely reach the right drawings. A
    // pasted header names Winning Numbers in a ball game and a column for each ball in a digit
    // game.
    QCOMPARE(plan.File.Format, way == "page"                   ? HistoryFormat::ResultsPage
                               : way == "paste without header" ? HistoryFormat::Headerless
                               : game.IsBallGame()             ? HistoryFormat::WinningNumbers
                                                               : HistoryFormat::BallColumns);
    QCOMPARE(plan.File.RejectedCount, 0);
    QVERIFY(CarryOutImport(game, store, plan).Ok());
    // In date order, as the history was made.
    QCOMPARE(*store.ReadAll().Value, history);
}

void HistoryExportTests::writeErrorsAreNotHidden() {
    const GameDefinition& game = GameNamed("fiveball");
    const QList<Drawing> history = ValidHistory(game, 40);
    const QByteArray whole = ExportOf(game, history);
    // Every length short of the whole file fails, wherever the disk runs out.
    for (const qint64 room : {qint64(0), qint64(10), whole.size() / 2, whole.size() - 1}) {
        FullDevice device(room);
        QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QVERIFY2(!WriteHistory(game, history, device), qPrintable(QString::number(room)));
    }
    // Exactly enough room must do, while one byte less failed above, so a failure on the last byte
    // counts as much as one on the first.
    FullDevice device(whole.size());
    QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QVERIFY(WriteHistory(game, history, device));
}

void HistoryExportTests::aStoreIsMadeOnlyForDrawingsToKeep_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("stored"); // -1: no store afterwards
    const QByteArray header = "Draw Date,Winning Numbers\n";
    QTest::newRow("every line rejected") << header + "8/20/2003,1 2 3 4 99 6\n8/23/2003,x 2 3 4 5 6\n" << -1;
    // The dates are the nearest drawing days outside the kept range of 1 November 1997 to 31
    // August 2005.
    QTest::newRow("only other periods") << header + "9/3/2005,1 2 3 4 5 6\n10/29/1997,1 2 3 4 5 6\n" << -1;
    // 21 August 2003 was a Thursday, no drawing day of this game, so one of the two drawings is
    // stored.
    QTest::newRow("a drawing to keep") << header + "8/20/2003,1 2 3 4 5 6\n8/21/2003,1 2 3 4 5 6\n" << 1;
}

void HistoryExportTests::aStoreIsMadeOnlyForDrawingsToKeep() {
    QFETCH(QByteArray, file);
    QFETCH(int, stored);
    const GameDefinition& game = GameNamed("bonusball");
    QTemporaryDir dir;
    const QString path = WriteFile(QDir(dir.path()), "import.csv", file);
    QVERIFY(!path.isEmpty());
    HistoryStore store(game, QDir(dir.path()));
    ImportPlan plan = PrepareImport(game, ProfileOf(game).Files, path, store, Today);
    QCOMPARE(plan.Fatal, QString());
    const StoreResult<StoreDone> done = CarryOutImport(game, store, plan);
    QVERIFY2(done.Ok(), qPrintable(done.Error));
    QCOMPARE(QFileInfo::exists(store.FilePath()), stored >= 0);
    if (stored >= 0)
        QCOMPARE(store.ReadAll().Value->size(), stored);
}

// A main function without a GUI application, since nothing here opens a window. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(HistoryExportTests)
#include "tst_historyexport.moc"
