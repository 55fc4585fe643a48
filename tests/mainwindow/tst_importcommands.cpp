// The File menu's history commands in a real main window with fake prompts, and the command-line
// import and export with their output and exit codes.

#include "dialogs/historyimportdialog.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/importcommands.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/statuspanels.h"
#include "programs/app/historycommandline.h"
#include "store/historystore.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tests/support/seedstore.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

using namespace numora;
using namespace numora::testing;

namespace {
const QByteArray PowerballSample = "Draw Date,Winning Numbers,Multiplier\n"
                                   "08/20/2003,05 12 23 34 45 06,\n"
                                   "08/23/2003,01 02 03 04 54 07,2\n"
                                   "08/27/2003,10 20 30 40 50 42,3\n";

QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<Drawing> Stored(const GameDefinition& game, const QString& dir) {
    HistoryStore store(game, QDir(dir));
    if (store.Open() == StoreOpening::Failed)
        return {};
    return store.ReadAll().Value.value_or(QList<Drawing>{});
}

struct ImportWindow {
    explicit ImportWindow(const QString& program) : game(GameNamed(program)) {
        services.clock.today = QDate(2005, 8, 31);
        window = std::make_unique<MainWindow>(ProfileOf(game), services.All(), QDir(dir.path()));
        window->show();
        commands = window->findChild<ImportCommands*>();
    }
    // Runs the import of `bytes` and, while the preview waits, does `act` with it.
    void Import(const QByteArray& bytes, std::function<void(HistoryImportDialog*)> act) {
        services.prompts.openAnswers.push_back(WriteFile(QDir(dir.path()).filePath("sample.csv"), bytes));
        const auto connection =
            QObject::connect(commands, &ImportCommands::PreviewShown, [act](HistoryImportDialog* d) {
                QTimer::singleShot(0, d, [act, d]() { act(d); });
            });
        window->ImportAction->trigger();
        QObject::disconnect(connection);
    }
    const GameDefinition& game;
    QTemporaryDir dir;
    FakeServices services;
    std::unique_ptr<MainWindow> window;
    ImportCommands* commands = nullptr;
};
} // namespace

class ImportCommandsTests : public QObject {
    Q_OBJECT

private slots:
    void fileMenuEntriesComeAfterExit_data();
    void fileMenuEntriesComeAfterExit();
    void importShowsThenStores();
    void cancelledPreviewStoresNothing();
    void importReportsAndReplacesTheEmptyStoreNote_data();
    void importReportsAndReplacesTheEmptyStoreNote();
    void anotherGamesFileIsRefusedUpFront();
    void exportWritesTheHistory();
    void commandLine_data();
    void commandLine();
    void commandLineExportThenImport();
    void commandLineExportCountsTheDrawings_data();
    void commandLineExportCountsTheDrawings();
};

void ImportCommandsTests::fileMenuEntriesComeAfterExit_data() {
    QTest::addColumn<QString>("program");
    for (const char* program : {"bonusball", "fourdigit", "threedigit", "sixball", "fiveball"})
        QTest::newRow(program) << program;
}

void ImportCommandsTests::fileMenuEntriesComeAfterExit() {
    QFETCH(QString, program);
    ImportWindow w(program);
    auto* file = w.window->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QStringList entries;
    for (const QAction* action : file->actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                                          : action->objectName() + "=" + action->text());
    QCOMPARE(entries, (QStringList{"mnuFPrint=" + WindowTextsOf(w.game).PrintMenuEntry, "mnuFExit=Exit", "-",
                                   "mnuFImport=Import History...", "mnuFExport=Export History..."}));
}

void ImportCommandsTests::importShowsThenStores() {
    ImportWindow w("bonusball");
    QStringList summary;
    QStringList rejected;
    QString report;
    w.Import(PowerballSample, [&](HistoryImportDialog* dialog) {
        summary = dialog->Summary->text().split('\n');
        for (int i = 0; i < dialog->RejectedList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = dialog->RejectedList->topLevelItem(i);
            rejected << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
        }
        // Nothing is stored before the player says so.
        QVERIFY(Stored(w.game, w.dir.path()).isEmpty());
        QVERIFY(dialog->ImportButton->isEnabled());
        dialog->ImportButton->click();
        report = dialog->Outcome->text();
        QVERIFY(dialog->ImportButton->isHidden());
        dialog->CloseButton->click();
    });
    QCOMPARE(summary, (QStringList{"File: sample.csv", "Format: public open-data CSV (Winning Numbers)",
                                   "Drawings found: 2, from 8/20/2003 to 8/27/2003",
                                   "Already in the store: 0", "Rejected: 1", "New drawings to import: 2"}));
    QCOMPARE(rejected, QStringList{"3|08/23/2003,01 02 03 04 54 07,2|Ball 5: 54 is not within 1 - 53"});
    QCOMPARE(report, QString("Imported 2 drawings."));
    const QList<Drawing> stored = Stored(w.game, w.dir.path());
    QCOMPARE(stored, (QList<Drawing>{BallDrawing(QDate(2003, 8, 20), {5, 12, 23, 34, 45}, 6),
                                     BallDrawing(QDate(2003, 8, 27), {10, 20, 30, 40, 50}, 42)}));
    // The backup was made once, of the store as it was: empty.
    QCOMPARE(RawRows(QDir(w.dir.path()).filePath("Powerball.bak"), "SELECT count(*) FROM GameData")
                 .value(0)
                 .value(0)
                 .toInt(),
             0);
    // The next History press shows the imported drawings.
    QVERIFY(w.window->Ball()->History->isEnabled());
    w.window->Ball()->History->click();
    QVERIFY2(w.window->Ball()->Games->text().endsWith(" 2"), qPrintable(w.window->Ball()->Games->text()));
    QVERIFY(!w.window->Gate().Busy());
}

void ImportCommandsTests::cancelledPreviewStoresNothing() {
    ImportWindow w("fiveball");
    bool shown = false;
    w.Import("Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n", [&](HistoryImportDialog* dialog) {
        shown = true;
        dialog->CloseButton->click();
    });
    QVERIFY(shown);
    QVERIFY(Stored(w.game, w.dir.path()).isEmpty());
    QVERIFY(!w.window->Gate().Busy());
}

void ImportCommandsTests::importReportsAndReplacesTheEmptyStoreNote_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<bool>("import"); // Import pressed; otherwise the preview is cancelled
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("stored");

    const QByteArray cash = "Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n";
    QTest::newRow("one drawing") << "fiveball" << cash << true << "Imported 1 drawing." << 1;
    QTest::newRow("two drawings") << "bonusball" << PowerballSample << true << "Imported 2 drawings." << 2;
    QTest::newRow("one daily row gives two drawings")
        << "threedigit" << QByteArray("Draw Date,Midday Daily #,Evening Daily #\n08/29/2005,55,7\n") << true
        << "Imported 2 drawings." << 2;
    QTest::newRow("preview cancelled") << "fiveball" << cash << false << QString() << 0;
}

void ImportCommandsTests::importReportsAndReplacesTheEmptyStoreNote() {
    QFETCH(QString, program);
    QFETCH(QByteArray, sample);
    QFETCH(bool, import);
    QFETCH(QString, report);
    QFETCH(int, stored);
    ImportWindow w(program);
    // The window opened on a folder without a history, so it tells that an empty store was made.
    const QString note = w.window->Status->PanelText(2);
    QVERIFY2(note.startsWith("No drawing history was found in "), qPrintable(note));
    QString shown;
    w.Import(sample, [&](HistoryImportDialog* dialog) {
        if (import) {
            dialog->ImportButton->click();
            shown = dialog->Outcome->text();
        }
        dialog->CloseButton->click();
    });
    QCOMPARE(shown, report);
    QCOMPARE(Stored(w.game, w.dir.path()).size(), stored);
    // A store that holds drawings shows no note, as at start-up; an empty one keeps its note.
    QCOMPARE(w.window->Status->PanelText(2), stored > 0 ? QString() : note);
    QCOMPARE(w.window->Status->Panel(2)->toolTip(), stored > 0 ? QString() : note);
    QVERIFY(!w.window->Gate().Busy());
}

void ImportCommandsTests::anotherGamesFileIsRefusedUpFront() {
    ImportWindow w("fiveball");
    bool shown = false;
    w.Import(PowerballSample, [&](HistoryImportDialog* dialog) {
        shown = true;
        dialog->reject();
    });
    QVERIFY(!shown);
    QCOMPARE(w.services.prompts.shown.last().Kind, QString("message"));
    QCOMPARE(w.services.prompts.shown.last().Icon, MessageIcon::Warning);
    QVERIFY2(w.services.prompts.LastText().startsWith(
                 "Nothing was imported: \"sample.csv\": this is not a history of Cash 5"),
             qPrintable(w.services.prompts.LastText()));
    QVERIFY(Stored(w.game, w.dir.path()).isEmpty());
}

void ImportCommandsTests::exportWritesTheHistory() {
    ImportWindow w("fourdigit");
    QCOMPARE(SeedStore(w.game, QDir(w.dir.path()),
                       {DigitDrawing(QDate(2005, 8, 29), "0073", "MidDay"),
                        DigitDrawing(QDate(2005, 8, 29), "9100", "Evening")}),
             QString());
    const QString path = QDir(w.dir.path()).filePath("out.csv");
    w.services.prompts.saveAnswers.push_back(path);
    w.window->ExportAction->trigger();
    QCOMPARE(ReadFile(path), QByteArray("Game,GameDate,Instance,StrNum,Ball1,Ball2,Ball3,Ball4\n"
                                        "Play 4 / Mid-Day 4,2005-08-29,MidDay,0073,0,0,7,3\n"
                                        "Play 4 / Mid-Day 4,2005-08-29,Evening,9100,9,1,0,0\n"));
    QCOMPARE(w.services.prompts.LastText(), QString("Exported 2 drawings to \"out.csv\"."));
}

void ImportCommandsTests::commandLine_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // FILE stands for the sample's path
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("output"); // pieces the output holds, in order
    QTest::addColumn<int>("stored");

    QTest::newRow("all imported")
        << "fiveball" << QStringList{"--import", "FILE"}
        << QByteArray("Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n2005-08-31,6 7 8 9 10\n") << 0
        << QStringList{"Drawings found: 2", "Rejected: 0", "Imported 2 drawings from \"sample.csv\"."} << 2;
    QTest::newRow("one drawing") << "fiveball" << QStringList{"--import", "FILE"}
                                 << QByteArray("Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n") << 0
                                 << QStringList{"Imported 1 drawing from \"sample.csv\"."} << 1;
    QByteArray manyBad = "Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n";
    for (int i = 0; i <= HistoryFile::ListedRejections; ++i)
        manyBad += "2005-08-29,1 2 3 4 99\n";
    QTest::newRow("one rejected line more than listed")
        << "fiveball" << QStringList{"--import", "FILE"} << manyBad << 1
        << QStringList{QStringLiteral("Rejected: %1").arg(HistoryFile::ListedRejections + 1),
                       "... and 1 more rejected line\n", "Imported 1 drawing from \"sample.csv\"."}
        << 1;
    QTest::newRow("some rejected") << "bonusball" << QStringList{"--import", "FILE"} << PowerballSample << 1
                                   << QStringList{"Rejected: 1",
                                                  "line 3: 08/23/2003,01 02 03 04 54 07,2 - Ball 5: 54",
                                                  "Imported 2 drawings"}
                                   << 2;
    QTest::newRow("daily numbers into threedigit")
        << "threedigit" << QStringList{"--import", "FILE"}
        << QByteArray("Draw Date,Midday Daily #,Evening Daily #\n08/29/2005,55,7\n") << 0
        << QStringList{"Imported 2 drawings"} << 2;
    QTest::newRow("another game's file")
        << "sixball" << QStringList{"--import", "FILE"} << PowerballSample << 2
        << QStringList{"Nothing was imported: \"sample.csv\": this is not a history of Lotto Classic"} << 0;
    QTest::newRow("missing file")
        << "fiveball" << QStringList{"--import", "missing.csv"} << QByteArray() << 2
        << QStringList{"Nothing was imported: \"missing.csv\" cannot be read: there is no such file"} << 0;
    QTest::newRow("no file named") << "fiveball" << QStringList{"--import"} << QByteArray() << 2
                                   << QStringList{"Usage: fiveball --import FILE | --export FILE"} << 0;
    QTest::newRow("export without a store")
        << "fiveball" << QStringList{"--export", "out.csv"} << QByteArray() << 2
        << QStringList{"Nothing was exported to \"out.csv\": there is no drawing history "
                       "(\"CTcash5.sqlite\")"}
        << 0;
}

void ImportCommandsTests::commandLine() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, sample);
    QFETCH(int, code);
    QFETCH(QStringList, output);
    QFETCH(int, stored);
    QTemporaryDir dir;
    const QString path = WriteFile(QDir(dir.path()).filePath("sample.csv"), sample);
    arguments.replaceInStrings(QStringLiteral("FILE"), path);
    QString text;
    QTextStream out(&text);
    QCOMPARE(RunHistoryCommand(ProfileNamed(program), arguments, QDir(dir.path()), QDate(2005, 8, 31), out),
             code);
    out.flush();
    qsizetype at = 0;
    for (const QString& piece : output) {
        const qsizetype found = text.indexOf(piece, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("\"%1\" not in:\n%2").arg(piece, text)));
        at = found + piece.size();
    }
    QCOMPARE(Stored(GameNamed(program), dir.path()).size(), stored);
}

void ImportCommandsTests::commandLineExportThenImport() {
    const GameDefinition& game = GameNamed("sixball");
    QTemporaryDir from;
    QTemporaryDir to;
    const QList<Drawing> drawings{BallDrawing(QDate(2005, 8, 26), {1, 2, 3, 4, 5, 44}),
                                  BallDrawing(QDate(2005, 8, 30), {7, 8, 9, 10, 11, 12})};
    QCOMPARE(SeedStore(game, QDir(from.path()), drawings), QString());
    const QString path = QDir(to.path()).filePath("lotto.csv");
    QString text;
    QTextStream out(&text);
    QCOMPARE(
        RunHistoryCommand(ProfileOf(game), {"--export", path}, QDir(from.path()), QDate(2005, 8, 31), out),
        0);
    QCOMPARE(RunHistoryCommand(ProfileOf(game), {"--import", path}, QDir(to.path()), QDate(2005, 8, 31), out),
             0);
    QCOMPARE(Stored(game, to.path()), Stored(game, from.path()));
    // Again: every line is stored already, which is no failure.
    QCOMPARE(RunHistoryCommand(ProfileOf(game), {"--import", path}, QDir(to.path()), QDate(2005, 8, 31), out),
             0);
    out.flush();
    QVERIFY2(text.contains("Already in the store: 2"), qPrintable(text));
    QCOMPARE(Stored(game, to.path()).size(), 2);
}

void ImportCommandsTests::commandLineExportCountsTheDrawings_data() {
    QTest::addColumn<QList<Drawing>>("drawings");
    QTest::addColumn<QString>("output");
    QTest::newRow("one") << QList<Drawing>{BallDrawing(QDate(2005, 8, 30), {1, 2, 3, 4, 5})}
                         << "Exported 1 drawing to \"out.csv\".\n";
    QTest::newRow("two") << QList<Drawing>{BallDrawing(QDate(2005, 8, 29), {6, 7, 8, 9, 10}),
                                           BallDrawing(QDate(2005, 8, 30), {1, 2, 3, 4, 5})}
                         << "Exported 2 drawings to \"out.csv\".\n";
}

void ImportCommandsTests::commandLineExportCountsTheDrawings() {
    QFETCH(QList<Drawing>, drawings);
    QFETCH(QString, output);
    const GameDefinition& game = GameNamed("fiveball");
    QTemporaryDir dir;
    QCOMPARE(SeedStore(game, QDir(dir.path()), drawings), QString());
    QString text;
    QTextStream out(&text);
    QCOMPARE(RunHistoryCommand(ProfileOf(game), {"--export", "out.csv"}, QDir(dir.path()), QDate(2005, 8, 31),
                               out),
             0);
    out.flush();
    QCOMPARE(text, output);
}

QTEST_MAIN(ImportCommandsTests)
#include "tst_importcommands.moc"
