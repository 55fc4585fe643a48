// Several processes on one store: a program killed at random moments during its appends, two
// programs appending at once, and a program that holds the store's lock for a while. The test
// binary is its own child: started with --append-child it appends drawings and reports each one
// that went in; started with --hold-child it holds the write lock for a given time.
#include "programs/definitions.h"
#include "store/historyio/importplan.h"
#include "store/historystore.h"
#include "tests/store/storefixture.h"
#include "tests/support/drawings.h"
#include "tests/support/seedstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <random>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace numora;
using namespace numora::testing;

namespace {
const GameDefinition& Game() {
    return BonusballDefinition(); // keeps a backup: the most an append does
}

QDate DateOf(int k) {
    return QDate(1990, 1, 1).addDays(k);
}

// Drawing number k; its date tells it apart from every other.
Drawing DrawingOf(int k) {
    return Consecutive(Game(), DateOf(k), 1 + k % 30, 1 + k % 20);
}

// The child: appends drawings first, first + 1, ... one at a time (count 0: until it is killed)
// and prints "added k" once each append has returned.
int RunAppendChild(const QStringList& arguments) {
    if (arguments.size() < 5)
        return 2;
    HistoryStore store(Game(), QDir(arguments[2]));
    const int first = arguments[3].toInt();
    const int count = arguments[4].toInt();
    std::printf("ready\n");
    std::fflush(stdout);
    for (int k = first; count == 0 || k < first + count; ++k) {
        const auto appended = store.Append(DrawingOf(k));
        if (!appended.Ok()) {
            std::fprintf(stderr, "drawing %d: %s\n", k, qPrintable(appended.Error));
            return 1;
        }
        std::printf("added %d\n", k);
        std::fflush(stdout);
    }
    return 0;
}

// The child that keeps the store: takes the exclusive lock (having written a row it takes back
// when `written` is given, so that a journal lies beside the store meanwhile), says "locked",
// holds it for the given milliseconds, then lets go.
int RunHoldChild(const QStringList& arguments) {
    if (arguments.size() < 5)
        return 2;
    RawConnection holder(arguments[2]);
    if (!holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")).isEmpty())
        return 1;
    const bool written = arguments[4] == QLatin1String("written");
    if (written &&
        !holder.Exec(QStringLiteral("INSERT INTO GameData (GameDate) VALUES ('1900-01-01')")).isEmpty())
        return 1;
    std::printf("locked\n");
    std::fflush(stdout);
    QThread::msleep(arguments[3].toULong());
    if (!holder.Exec(written ? QStringLiteral("ROLLBACK") : QStringLiteral("COMMIT")).isEmpty())
        return 1;
    return 0;
}

// The import child: reads and plans the file, says "ready", waits for a line on its input and
// then stores, as the command line does; prints the report's figures and its exit code.
int RunImportChild(const QStringList& arguments) {
    if (arguments.size() < 4)
        return 2;
    if (arguments.size() > 4) {
        // Another user, importing into a folder the administrator shares.
        const gid_t gid = gid_t(arguments[4].toUInt());
        const uid_t uid = uid_t(arguments[4].toUInt());
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            return 3;
    }
    HistoryStore store(Game(), QDir(arguments[2]));
    ImportPlan plan = PrepareImport(Game(), {}, arguments[3], store, QDate(2025, 6, 30));
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    const StoreResult<StoreDone> done = CarryOutImport(Game(), store, plan);
    std::printf("new %lld stored %lld conflicts %lld\n%s\ncode %d\n", qint64(plan.New.size()),
                plan.AlreadyStored, plan.Conflicts(), qPrintable(done.Ok() ? ImportedText(plan) : done.Error),
                ImportExitCode(plan, !done.Ok()));
    return 0;
}

// What an import child said: "new", "stored", "conflicts", "code".
QHash<QString, qint64> Figures(const QByteArray& output) {
    QHash<QString, qint64> figures;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        for (qsizetype i = 0; i + 1 < words.size(); i += 2)
            if (words.at(i) == "new" || words.at(i) == "stored" || words.at(i) == "conflicts" ||
                words.at(i) == "code")
                figures[QString::fromLatin1(words.at(i))] = words.at(i + 1).toLongLong();
    }
    return figures;
}

// Every drawing day of bonusball's period, as an open-data file; `shift` changes the numbers.
QByteArray PeriodFile(int shift) {
    QByteArray file = "Draw Date,Winning Numbers,Multiplier\n";
    int k = 0;
    for (QDate day(1997, 11, 1); day <= QDate(2005, 8, 31); day = day.addDays(1)) {
        if (!Game().IsDrawingDay(day))
            continue;
        const int first = 1 + (k++ + shift) % 40;
        file += day.toString("MM/dd/yyyy").toLatin1() + ',';
        for (int i = 0; i < 5; ++i)
            file += QByteArray::number(first + i) + ' ';
        file += QByteArray::number(1 + k % 42) + ",\n";
    }
    return file;
}

QString Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

QSet<int> Reported(const QByteArray& output) {
    QSet<int> added;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("added "))
            added.insert(line.mid(6).toInt());
    }
    return added;
}

QString IntegrityOf(const QString& path) {
    return RawRows(path, QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString();
}

// Every date in the store with how often it is there.
QHash<QDate, int> StoredDates(const QString& path) {
    QHash<QDate, int> dates;
    for (const QVariantList& row : RawRows(path, QStringLiteral("SELECT GameDate FROM GameData")))
        ++dates[QDate::fromString(row.value(0).toString(), Qt::ISODate)];
    return dates;
}

// Copies of the store the appends left beside the backup (the temporary copy, and its journal).
QStringList LeftoverCopies(const QDir& dir) {
    return dir.entryList({Game().BackupFileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

void StartChild(QProcess& child, const QString& dir, int first, int count) {
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(
        {QStringLiteral("--append-child"), dir, QString::number(first), QString::number(count)});
    child.start();
}
} // namespace

class StoreProcessTests : public QObject {
    Q_OBJECT

private slots:
    void killedDuringAppendsLosesNothing();
    void twoProgramsAppendingAtOnceBothLand();
    void lockHeldByAnotherProgram_data();
    void lockHeldByAnotherProgram();
    void twoImportsAtOnceStoreEachDrawingOnce_data();
    void twoImportsAtOnceStoreEachDrawingOnce();
    void aBackupThatCannotBeReplacedIsReported();
};

void StoreProcessTests::killedDuringAppendsLosesNothing() {
    constexpr int Trials = 30;
    constexpr int Seeded = 3000; // enough pages that copying the store for the backup takes a while
    QTemporaryDir dir;
    QCOMPARE(SeedStore(Game(), QDir(dir.path()),
                       [] {
                           QList<Drawing> drawings;
                           for (int k = 0; k < Seeded; ++k)
                               drawings << DrawingOf(k);
                           return drawings;
                       }()),
             QString());
    HistoryStore store(Game(), QDir(dir.path()));
    const QString storePath = store.FilePath();
    const QString backupPath = store.BackupPath();

    // Seeded, so that a failure can be run again as it happened.
    std::mt19937 random(20240917u);
    std::uniform_int_distribution<int> pause(0, 60);
    QSet<int> everReported;
    int killedWithCopyLeft = 0;
    int unreportedCommits = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int trial = 0; trial < Trials; ++trial) {
        const int first = 10000 + trial * 1000;
        QProcess child;
        StartChild(child, dir.path(), first, 0);
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        QVERIFY(child.waitForReadyRead(60000));
        QThread::msleep(ulong(pause(random)));
        child.kill(); // SIGKILL: no chance to tidy up
        QVERIFY(child.waitForFinished(60000));
        const QSet<int> reported = Reported(child.readAllStandardOutput());
        everReported += reported;

        const QStringList leftovers = LeftoverCopies(QDir(dir.path()));
        QVERIFY2(leftovers.size() <= 1, qPrintable(leftovers.join(", ")));
        killedWithCopyLeft += int(!leftovers.isEmpty());
        // Opening the store for the check also rolls back what the killed append left undone.
        QCOMPARE(IntegrityOf(storePath), QString("ok"));
        if (QFile::exists(backupPath))
            QCOMPARE(IntegrityOf(backupPath), QString("ok"));
        const QHash<QDate, int> dates = StoredDates(storePath);
        for (int k : everReported)
            QVERIFY2(dates.value(DateOf(k)) == 1,
                     qPrintable(QStringLiteral("drawing %1 of trial %2").arg(k).arg(trial)));
        // At most the one drawing whose commit went through just before the kill was not reported.
        int ofThisTrial = 0;
        for (int k = first; k < first + 1000; ++k)
            ofThisTrial += dates.value(DateOf(k));
        QVERIFY2(ofThisTrial == reported.size() || ofThisTrial == reported.size() + 1,
                 qPrintable(QStringLiteral("trial %1: %2 stored, %3 reported")
                                .arg(trial)
                                .arg(ofThisTrial)
                                .arg(reported.size())));
        unreportedCommits += ofThisTrial - int(reported.size());
    }
    // The next append clears away whatever copy a killed one left.
    QVERIFY(store.Append(DrawingOf(5000)).Ok());
    QCOMPARE(LeftoverCopies(QDir(dir.path())), QStringList());
    qInfo(
        "%d kills in %lld ms: %lld drawings reported added, %d added unreported, %d kills left a copy behind",
        Trials, elapsed.elapsed(), qsizetype(everReported.size()), unreportedCommits, killedWithCopyLeft);
}

void StoreProcessTests::twoProgramsAppendingAtOnceBothLand() {
    constexpr int Each = 200;
    QTemporaryDir dir;
    QList<Drawing> seed;
    for (int k = 0; k < 3000; ++k)
        seed << DrawingOf(k);
    QCOMPARE(SeedStore(Game(), QDir(dir.path()), seed), QString());

    QElapsedTimer elapsed;
    elapsed.start();
    QProcess one, two;
    StartChild(one, dir.path(), 20000, Each);
    StartChild(two, dir.path(), 30000, Each);
    for (QProcess* child : {&one, &two}) {
        QVERIFY2(child->waitForStarted(), qPrintable(child->errorString()));
        QVERIFY(child->waitForFinished(600000));
        QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0,
                 child->readAllStandardError().constData());
    }
    QCOMPARE(Reported(one.readAllStandardOutput()).size(), Each);
    QCOMPARE(Reported(two.readAllStandardOutput()).size(), Each);

    const QString storePath = HistoryStore(Game(), QDir(dir.path())).FilePath();
    QCOMPARE(IntegrityOf(storePath), QString("ok"));
    const QHash<QDate, int> dates = StoredDates(storePath);
    QCOMPARE(dates.size(), 3000 + 2 * Each);
    for (int k : {20000, 30000}) {
        for (int n = 0; n < Each; ++n)
            QVERIFY2(dates.value(DateOf(k + n)) == 1, qPrintable(QStringLiteral("drawing %1").arg(k + n)));
    }
    qInfo("%d appends by two programs at once in %lld ms", 2 * Each, elapsed.elapsed());
}

void StoreProcessTests::lockHeldByAnotherProgram_data() {
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("waitedFor");
    // The store waits 2 s in all; a lock let go before that is waited for, however long it was held.
    QTest::newRow("held 0.3 s") << 300 << "plain" << true;
    QTest::newRow("held 1.5 s") << 1500 << "plain" << true;
    QTest::newRow("held 1.5 s while writing") << 1500 << "written" << true;
    // Held past the limit, but not past twice it: an operation that waited twice would get in.
    QTest::newRow("held past the limit") << 3000 << "plain" << false;
}

void StoreProcessTests::lockHeldByAnotherProgram() {
    QFETCH(int, holdMs);
    QFETCH(QString, how);
    QFETCH(bool, waitedFor);
    QTemporaryDir dir;
    QCOMPARE(SeedStore(Game(), QDir(dir.path()), {DrawingOf(1), DrawingOf(2)}), QString());
    HistoryStore store(Game(), QDir(dir.path()));
    QCOMPARE(store.Open(), StoreOpening::Opened);
    // The window's read connection has read before, so it has the schema and pages cached.
    QCOMPARE(store.ReadAll().Value->size(), 2);

    // Each operation in turn, against a fresh hold.
    for (const char* operation : {"read", "append"}) {
        QProcess holder;
        holder.setProgram(QCoreApplication::applicationFilePath());
        holder.setArguments({QStringLiteral("--hold-child"), store.FilePath(), QString::number(holdMs), how});
        holder.start();
        QVERIFY2(holder.waitForStarted(), qPrintable(holder.errorString()));
        QVERIFY(holder.waitForReadyRead(60000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
        QString error;
        if (qstrcmp(operation, "read") == 0) {
            const auto read = store.ReadAll();
            error = read.Error;
            if (read.Ok())
                QCOMPARE(read.Value->size(), 2);
        } else {
            error = store.Append(DrawingOf(3)).Error;
        }
        QVERIFY(holder.waitForFinished(60000));
        QCOMPARE(holder.exitCode(), 0);
        if (waitedFor) {
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(operation, error)));
        } else {
            QVERIFY2(error.contains(QStringLiteral("another program is using the drawing history"),
                                    Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("%1: %2").arg(operation, error)));
        }
    }
    // The append went in once when it was waited for, and not at all when it gave up.
    const auto after = store.ReadAll();
    QVERIFY2(after.Ok(), qPrintable(after.Error));
    QCOMPARE(after.Value->size(), waitedFor ? 3 : 2);
}

void StoreProcessTests::twoImportsAtOnceStoreEachDrawingOnce_data() {
    QTest::addColumn<bool>("conflicting"); // the second file gives other numbers for the same dates
    QTest::newRow("the same file twice") << false;
    QTest::newRow("two files with other numbers for the same dates") << true;
}

void StoreProcessTests::twoImportsAtOnceStoreEachDrawingOnce() {
    QFETCH(bool, conflicting);
    constexpr int Trials = 5;
    for (int trial = 0; trial < Trials; ++trial) {
        QTemporaryDir dir;
        HistoryStore store(Game(), QDir(dir.path()));
        QCOMPARE(store.Open(), StoreOpening::Created);
        const QString first = Write(QDir(dir.path()).filePath("one.csv"), PeriodFile(0));
        const QString second = Write(QDir(dir.path()).filePath("two.csv"), PeriodFile(conflicting ? 7 : 0));
        const qint64 drawings = PeriodFile(0).count('\n') - 1;
        QProcess one, two;
        for (auto [child, file] : {std::pair{&one, first}, std::pair{&two, second}}) {
            child->setProgram(QCoreApplication::applicationFilePath());
            child->setArguments({QStringLiteral("--import-child"), dir.path(), file});
            child->start();
            QVERIFY2(child->waitForStarted(), qPrintable(child->errorString()));
        }
        // Both have read and planned against the empty store before either stores anything.
        for (QProcess* child : {&one, &two})
            while (!child->canReadLine())
                QVERIFY(child->waitForReadyRead(60000));
        for (QProcess* child : {&one, &two})
            child->write("go\n");
        QHash<QString, qint64> said[2];
        int i = 0;
        for (QProcess* child : {&one, &two}) {
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitCode(), 0);
            said[i++] = Figures(child->readAllStandardOutput());
        }
        const QHash<QDate, int> dates = StoredDates(store.FilePath());
        QCOMPARE(qint64(dates.size()), drawings);
        for (auto it = dates.cbegin(); it != dates.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key().toString(Qt::ISODate)));
        // One of them stored every drawing; the other found them stored already, or in conflict.
        QCOMPARE(said[0]["new"] + said[1]["new"], drawings);
        const int winner = said[0]["new"] == drawings ? 0 : 1;
        const QHash<QString, qint64>& other = said[1 - winner];
        QCOMPARE(said[winner]["code"], 0);
        QCOMPARE(other["new"], 0);
        if (conflicting) {
            QCOMPARE(other["conflicts"], drawings);
            QCOMPARE(other["code"], 1);
        } else {
            QCOMPARE(other["stored"], drawings);
            QCOMPARE(other["code"], 0);
        }
    }
}

void StoreProcessTests::aBackupThatCannotBeReplacedIsReported() {
    if (::geteuid() != 0)
        QSKIP("only the administrator can give the backup to another user");
    // A folder all may write to but each may only replace their own files, as /tmp is: the backup
    // belongs to the administrator, the import is run by another user.
    QTemporaryDir shared;
    QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    HistoryStore store(Game(), QDir(shared.path()));
    QCOMPARE(SeedStore(Game(), QDir(shared.path()), {}), QString());
    QCOMPARE(::chmod(QFile::encodeName(store.FilePath()).constData(), 0666), 0);
    QVERIFY(QFile::copy(store.FilePath(), store.BackupPath()));
    const QByteArray backupBefore = FileBytes(store.BackupPath());
    const QString file = Write(QDir(shared.path()).filePath("history.csv"), PeriodFile(0));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--import-child"), shared.path(), file, QStringLiteral("65534")});
    child.start();
    QVERIFY(child.waitForStarted());
    child.write("go\n");
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAllStandardOutput();
    QCOMPARE(child.exitCode(), 0);
    const QHash<QString, qint64> said = Figures(output);
    QVERIFY2(said["new"] > 800, output.constData());
    // Stored, and the report says the backup is old; the exit code says something is wrong.
    QVERIFY2(output.contains("The drawings were stored, but the backup copy \"Powerball.bak\" could not be "
                             "replaced (") &&
                 output.contains("): it is older than the drawing history."),
             output.constData());
    QCOMPARE(said["code"], 1);
    QCOMPARE(qint64(StoredDates(store.FilePath()).size()), said["new"]);
    QCOMPARE(FileBytes(store.BackupPath()), backupBefore);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--append-child") == 0)
        return RunAppendChild(app.arguments());
    if (argc > 1 && qstrcmp(argv[1], "--hold-child") == 0)
        return RunHoldChild(app.arguments());
    if (argc > 1 && qstrcmp(argv[1], "--import-child") == 0)
        return RunImportChild(app.arguments());
    StoreProcessTests tests;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_storeprocesses.moc"
