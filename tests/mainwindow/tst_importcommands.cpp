// The File menu's history commands in a real main window with fake prompts, and the command-line
// import and export with their output and exit codes.

#include "dialogs/historyimportdialog.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/importcommands.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/statuspanels.h"
#include "programs/app/commandline.h"
#include "store/historystore.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tests/support/seedstore.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <memory>

#include <csignal>
#include <cstdio>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace numora;
using namespace numora::testing;

namespace {
const QByteArray PowerballSample = "Draw Date,Winning Numbers,Multiplier\n"
                                   "08/20/2003,05 12 23 34 45 06,\n"
                                   "08/23/2003,01 02 03 04 54 07,2\n"
                                   "08/27/2003,10 20 30 40 50 42,3\n";

// Returns the path on success and an empty string when the file cannot be opened or takes fewer
// bytes than given. Callers can thus hand the result straight on as the file's name, or compare it
// with the path to prove the write.
QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// An unreadable file and an empty one both give an empty array, so a comparison with expected
// bytes that are not empty also proves that the file is there.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the folder through a store object of its own, so the tests see what reached the disk and
// not what a window holds in memory. A failed opening or a failed read ends as an empty list, not
// as an error.
QList<Drawing> Stored(const GameDefinition& game, const QString& dir) {
    HistoryStore store(game, QDir(dir));
    if (store.Open() == StoreOpening::Failed)
        return {};
    return store.ReadAll().Value.value_or(QList<Drawing>{});
}

// A main window on a fresh temporary folder, with the fake services that answer its prompts and
// tell it the date. A test drives it through the window's actions and reads the result with
// Stored() on the same folder.
struct ImportWindow {
    explicit ImportWindow(const QString& program) : game(GameNamed(program)) {
        // The date is set before the window is built, so the window's own start already sees it.
        // The 2003 and 2005 rows in the samples are then not in the future.
        services.clock.today = QDate(2005, 8, 31);
        window = std::make_unique<MainWindow>(ProfileOf(game), services.All(), QDir(dir.path()));
        window->show();
        // The commands object is found as a child of the window, so it lives as long as the window
        // does and is not owned here.
        commands = window->findChild<ImportCommands*>();
    }
    // Runs the import of `bytes` and, while the preview waits, does `act` with it.
    void Import(const QByteArray& bytes, std::function<void(HistoryImportDialog*)> act) {
        // The answer is queued before the action is triggered, since the import asks for its file
        // during the trigger. The fixed name is what the summaries and messages show as
        // sample.csv.
        services.prompts.openAnswers.push_back(WriteFile(QDir(dir.path()).filePath("sample.csv"), bytes));
        // The signal only schedules `act`, which then runs from the event loop while the preview
        // waits, not in the middle of the signal's emission. With the dialog as the timer's
        // context, a dialog that is gone by then drops the call.
        const auto connection =
            QObject::connect(commands, &ImportCommands::PreviewShown, [act](HistoryImportDialog* d) {
                QTimer::singleShot(0, d, [act, d]() { act(d); });
            });
        // The callers check results right after Import(), so they count on this call coming back
        // only when the preview is closed or the file was refused. A refused file shows no
        // preview, and `act` then never runs.
        window->ImportAction->trigger();
        // The callbacks hold references to a test's local variables, so the connection must not
        // outlive this one import.
        QObject::disconnect(connection);
    }
    // The order of the members matters: they are destroyed from the last to the first, so the
    // window goes before the services it was given and before the folder that holds its store.
    const GameDefinition& game;
    QTemporaryDir dir;
    FakeServices services;
    std::unique_ptr<MainWindow> window;
    ImportCommands* commands = nullptr;
};
} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills a table, and the slot of the same name without the ending then runs once for each
// row, so the two names must stay in step.
class ImportCommandsTests : public QObject {
    Q_OBJECT

private slots:
    void fileMenuEntriesComeAfterExit_data();
    void fileMenuEntriesComeAfterExit();
    void importShowsThenStores();
    void cancelledPreviewStoresNothing();
    void closingDuringAnImportLeavesItWhole();
    void pasteShowsThenStores();
    void pasteWithAnEmptyClipboardSaysSo();
    void importReportsAndReplacesTheEmptyStoreNote_data();
    void importReportsAndReplacesTheEmptyStoreNote();
    void anotherGamesFileIsRefusedUpFront();
    void exportWritesTheHistory();
    void commandLine_data();
    void commandLine();
    void commandLineExportThenImport();
    void commandLineExportCountsTheDrawings_data();
    void commandLineExportCountsTheDrawings();
    void commandLineArguments_data();
    void commandLineArguments();
    void commandLineListsEveryLineWhenAsked();
    void commandLineReadsStandardInput();
    void commandLineShowsControlCharactersEscaped();
    void commandLineNamesTheFileAsTyped();
    void commandLineRefusesSpecialExportTargets_data();
    void commandLineRefusesSpecialExportTargets();
    void commandLineExportOnAFullDisk_data();
    void commandLineExportOnAFullDisk();
};

void ImportCommandsTests::fileMenuEntriesComeAfterExit_data() {
    QTest::addColumn<QString>("program");
    // One row for each program, named after it, so a failure tells which program's menu differs.
    for (const char* program : {"bonusball", "fourdigit", "threedigit", "sixball", "fiveball", "powerball"})
        QTest::newRow(program) << program;
}

void ImportCommandsTests::fileMenuEntriesComeAfterExit() {
    QFETCH(QString, program);
    ImportWindow w(program);
    // The menu is looked up by its object name, so renaming it in the window breaks this test at
    // the next check and not with a null pointer.
    auto* file = w.window->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QCOMPARE(MenuEntries(*file), FileMenuEntries(w.game));
}

// The window is closed while its import waits for a store another program holds: the import runs
// to its end on the store worker (a transaction is never cut), then the window is gone.
void ImportCommandsTests::closingDuringAnImportLeavesItWhole() {
    ImportWindow w("bonusball");
    // The file gets a row for each Wednesday and Saturday from 10/9/2002 to 8/31/2005. Both ends
    // are Wednesdays, 151 weeks apart, which gives 152 Wednesdays and 151 Saturdays, 303 rows in
    // all.
    QByteArray file = "Draw Date,Winning Numbers,Multiplier\n";
    int drawings = 0;
    for (QDate day(2002, 10, 9); day <= QDate(2005, 8, 31); day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Wednesday && day.dayOfWeek() != Qt::Saturday)
            continue;
        // `drawings` counts the rows and also moves the numbers on: k runs from 0 to 39 and starts
        // again. The five balls go from 1-5 up to 40-44 and the sixth number from 1 to 40, so no
        // row breaks a range and all of them must arrive.
        const int k = drawings++ % 40;
        file += day.toString("MM/dd/yyyy").toLatin1() + QStringLiteral(",%1 %2 %3 %4 %5 %6,2\n")
                                                            .arg(k + 1)
                                                            .arg(k + 2)
                                                            .arg(k + 3)
                                                            .arg(k + 4)
                                                            .arg(k + 5)
                                                            .arg(k + 1)
                                                            .toLatin1();
    }
    // Declared outside the callback so that the lock lasts beyond it, and after the window, so
    // that it is released before the window and its folder go.
    std::unique_ptr<numora::testing::StoreLockHolder> holder;
    // Starts as true, so the check below also fails when the timer never fired and the window was
    // never closed.
    bool visibleAfterClose = true;
    w.Import(file, [&](HistoryImportDialog* dialog) {
        // The lock is taken only once the preview is up, so it holds back the storing and not the
        // reading of the file.
        holder = std::make_unique<numora::testing::StoreLockHolder>(w.window->Store().FilePath(), 1000);
        // The timer is armed before the Import button is pressed, because the close has to come
        // while that press is still waiting for the store.
        QTimer::singleShot(300, w.window.get(), [&] {
            w.window->close();
            visibleAfterClose = w.window->isVisible();
        });
        dialog->ImportButton->click();
        dialog->CloseButton->click();
    });
    // An empty holder means that the preview never came. A holder without the lock means that the
    // import had nothing to wait for, and the checks below would then prove nothing about closing
    // in the middle.
    QVERIFY(holder && holder->Locked());
    QVERIFY(!visibleAfterClose);
    // All 303 rows must be there. A smaller number would mean that closing the window had cut the
    // import short.
    QCOMPARE(Stored(w.game, w.dir.path()).size(), drawings);
}

void ImportCommandsTests::importShowsThenStores() {
    ImportWindow w("bonusball");
    QStringList summary;
    QStringList rejected;
    QString report;
    QString title;
    // The dialog's texts are copied into local variables while it is open and compared after
    // Import() has returned, when the dialog can no longer be relied on.
    w.Import(PowerballSample, [&](HistoryImportDialog* dialog) {
        title = dialog->windowTitle();
        summary = dialog->Summary->text().split('\n');
        // Each rejected line becomes one string of its three columns: line number, text of the
        // line, and reason.
        for (int i = 0; i < dialog->RejectedList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = dialog->RejectedList->topLevelItem(i);
            rejected << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
        }
        // Nothing is stored before the player says so.
        QVERIFY(Stored(w.game, w.dir.path()).isEmpty());
        QVERIFY(dialog->ImportButton->isEnabled());
        dialog->ImportButton->click();
        // The outcome is read straight after the click, so the click must not return before the
        // import is done, even though the storing runs on a worker.
        report = dialog->Outcome->text();
        // With the button hidden, the same preview cannot be imported a second time.
        QVERIFY(dialog->ImportButton->isHidden());
        dialog->CloseButton->click();
    });
    // The numbers add up: 3 found are 2 new and 1 rejected, so a rejected row still counts as
    // found. The lines for the other cases stay in the summary with a 0.
    QCOMPARE(summary,
             (QStringList{"File: sample.csv", "Format: public open-data CSV (Winning Numbers)",
                          "Drawings found: 3, from 8/20/2003 to 8/27/2003", "Already in the store: 0",
                          "Repeated in the file: 0", "New drawings to import: 2", "Of other periods: 0",
                          "In conflict: 0", "Rejected: 1"}));
    QCOMPARE(rejected, QStringList{"3|08/23/2003,01 02 03 04 54 07,2|Ball 5: 54 is not within 1 - 53"});
    QCOMPARE(report, QString("Imported 2 drawings."));
    QCOMPARE(title, QString("Import History"));
    // The status bar says what comes next, not that the store was created empty.
    QCOMPARE(w.window->Status->PanelText(2), QString("2 new drawings imported: Load History shows them."));
    // Only the rows of 8/20 and 8/27 are stored; the rejected row between them does not stop the
    // one after it.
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
    // The label's text ends with the number of drawings loaded, here the 2 just imported, so the
    // window took them up without a restart.
    QVERIFY2(w.window->Ball()->Games->text().endsWith(" 2"), qPrintable(w.window->Ball()->Games->text()));
    // Loading does what the note asked for, so the note must be gone.
    QCOMPARE(w.window->Status->PanelText(2), QString());
    // The gate must be free again once the import and the load are over; the other window tests
    // end with the same check.
    QVERIFY(!w.window->Gate().Busy());
}

void ImportCommandsTests::cancelledPreviewStoresNothing() {
    ImportWindow w("fiveball");
    bool shown = false;
    // This sample has year-first dates and no multiplier column, unlike the one at the top. Its
    // row is valid, so only the cancelling can keep it out of the store.
    w.Import("Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n", [&](HistoryImportDialog* dialog) {
        shown = true;
        dialog->CloseButton->click();
    });
    // Without this check the test would also pass when the file was refused before the preview,
    // since that stores nothing either.
    QVERIFY(shown);
    QVERIFY(Stored(w.game, w.dir.path()).isEmpty());
    QVERIFY(!w.window->Gate().Busy());
}

void ImportCommandsTests::pasteShowsThenStores() {
    ImportWindow w("sixball");
    // The rows below are from 2020, which the fixture's date of 8/31/2005 would put in the future.
    // The fake clock can be moved after the window was built, as long as that happens before the
    // paste.
    w.services.clock.today = QDate(2025, 6, 30);
    // Rows as a browser copies them from the results page: tab-separated cells, newest first.
    QGuiApplication::clipboard()->setText("Draw Date\tWinning Numbers\tJackpot\n"
                                          "6/9/2020\t1 - 2 - 3 - 4 - 5 - 45\t$1 Million\n"
                                          "6/5/2020\t3 - 4 - 15 - 24 - 29 - 33\t$2 Million\n"
                                          "6/2/2020\t2 - 9 - 13 - 24 - 31 - 34\t$1 Million\n");
    QStringList summary;
    QString report;
    QString title;
    QString rejectedText;
    // Import() cannot be used here because it answers a file prompt and triggers the other action.
    // The timer serves the same end as there: the steps run while the preview waits.
    const auto connection =
        QObject::connect(w.commands, &ImportCommands::PreviewShown, [&](HistoryImportDialog* d) {
            QTimer::singleShot(0, d, [&, d]() {
                title = d->windowTitle();
                // The row is read only if there is one; an empty list would give a null item. A
                // missing rejection then shows up in the comparisons below and not as a crash.
                if (d->RejectedList->topLevelItemCount() > 0)
                    rejectedText = d->RejectedList->topLevelItem(0)->text(1);
                summary = d->Summary->text().split('\n');
                d->ImportButton->click();
                report = d->Outcome->text();
                d->CloseButton->click();
            });
        });
    w.window->PasteAction->trigger();
    QObject::disconnect(connection);
    // Pasted text has no file name, so the first line names it in words. The cells with tabs and
    // dashes are recognized as the same format as the CSV. The range ends at 6/9/2020, the date of
    // the rejected row, so rejected rows count for the range too.
    QCOMPARE(summary.mid(0, 3),
             (QStringList{"File: pasted drawings", "Format: public open-data CSV (Winning Numbers)",
                          "Drawings found: 3, from 6/2/2020 to 6/9/2020"}));
    // The rejected row is the one that ends in 45. A 44 is accepted for the same game in
    // commandLineExportThenImport.
    QVERIFY2(summary.contains("Rejected: 1"), qPrintable(summary.join('\n')));
    QCOMPARE(report, QString("Imported 2 drawings."));
    QCOMPARE(title, QString("Paste Drawings"));
    // The cells' tabs read as arrows, not as escapes.
    QCOMPARE(rejectedText, QString("6/9/2020 → 1 - 2 - 3 - 4 - 5 - 45 → $1 Million"));
    // The rows were pasted newest first and come back oldest first, so the order of the list is
    // that of the dates and not that of the paste.
    QCOMPARE(Stored(w.game, w.dir.path()),
             (QList<Drawing>{BallDrawing(QDate(2020, 6, 2), {2, 9, 13, 24, 31, 34}),
                             BallDrawing(QDate(2020, 6, 5), {3, 4, 15, 24, 29, 33})}));
    QVERIFY(!w.window->Gate().Busy());
}

void ImportCommandsTests::pasteWithAnEmptyClipboardSaysSo() {
    ImportWindow w("fiveball");
    QGuiApplication::clipboard()->clear();
    bool shown = false;
    // This callback only notes that a preview came up. With no text to read, the command must end
    // with a message before it gets that far.
    const auto connection = QObject::connect(w.commands, &ImportCommands::PreviewShown,
                                             [&](HistoryImportDialog*) { shown = true; });
    w.window->PasteAction->trigger();
    QObject::disconnect(connection);
    QVERIFY(!shown);
    QVERIFY2(w.services.prompts.LastText().startsWith("Nothing was imported: the clipboard holds no text."),
             qPrintable(w.services.prompts.LastText()));
    QVERIFY(!w.window->Gate().Busy());
}

void ImportCommandsTests::importReportsAndReplacesTheEmptyStoreNote_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<bool>("import"); // Import pressed; otherwise the preview is cancelled
    QTest::addColumn<QString>("report");
    // The number of drawings in the store afterwards. It also decides which note is expected: with
    // 0 the old note must stay and the `next` column is not used.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("next"); // panel 2 once drawings were stored

    const QByteArray cash = "Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n";
    QTest::newRow("one drawing") << "fiveball" << cash << true << "Imported 1 drawing." << 1
                                 << "1 new drawing imported: Load History shows it.";
    QTest::newRow("two drawings") << "bonusball" << PowerballSample << true << "Imported 2 drawings." << 2
                                  << "2 new drawings imported: Load History shows them.";
    // One row of this file holds a midday and an evening number, so the counts are of drawings and
    // not of lines. The values 55 and 7 are accepted with fewer than three digits. The note here
    // says History and not Load History, so its wording depends on the program.
    QTest::newRow("one daily row gives two drawings")
        << "threedigit" << QByteArray("Draw Date,Midday Daily #,Evening Daily #\n08/29/2005,55,7\n") << true
        << "Imported 2 drawings." << 2 << "2 new drawings imported: History shows them.";
    // The same valid file as in the first row, but the import is not confirmed: no outcome is
    // read, nothing is stored and the note stays as it was.
    QTest::newRow("preview cancelled") << "fiveball" << cash << false << QString() << 0 << QString();
}

void ImportCommandsTests::importReportsAndReplacesTheEmptyStoreNote() {
    QFETCH(QString, program);
    QFETCH(QByteArray, sample);
    QFETCH(bool, import);
    QFETCH(QString, report);
    QFETCH(int, stored);
    QFETCH(QString, next);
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
    // After a cancelled preview `shown` was never set and equals the empty report of that row.
    QCOMPARE(shown, report);
    QCOMPARE(Stored(w.game, w.dir.path()).size(), stored);
    // A store that holds drawings no longer shows the note of its making but what to do next; an
    // empty one keeps its note.
    QCOMPARE(w.window->Status->PanelText(2), stored > 0 ? next : note);
    // The tooltip must change together with the text, or the panel would go on telling of the
    // empty store when the mouse rests on it.
    QCOMPARE(w.window->Status->Panel(2)->toolTip(), stored > 0 ? next : note);
    QVERIFY(!w.window->Gate().Busy());
}

void ImportCommandsTests::anotherGamesFileIsRefusedUpFront() {
    ImportWindow w("fiveball");
    bool shown = false;
    // The callback is not expected to run. If the preview did come up, it would close the dialog,
    // so that the test fails at the check below and does not wait for ever.
    w.Import(PowerballSample, [&](HistoryImportDialog* dialog) {
        shown = true;
        dialog->reject();
    });
    QVERIFY(!shown);
    // The refusal is a warning message, and it names both the file and the game that the window is
    // for.
    QCOMPARE(w.services.prompts.shown.last().Kind, QString("message"));
    QCOMPARE(w.services.prompts.shown.last().Icon, MessageIcon::Warning);
    QVERIFY2(w.services.prompts.LastText().startsWith(
                 "Nothing was imported: \"sample.csv\": this is not a history of Cash 5"),
             qPrintable(w.services.prompts.LastText()));
    QVERIFY(Stored(w.game, w.dir.path()).isEmpty());
}

void ImportCommandsTests::exportWritesTheHistory() {
    ImportWindow w("fourdigit");
    // The store is filled after the window has opened, so the export has to read the store and not
    // a list loaded earlier. The helper's empty result means that the seeding worked.
    QCOMPARE(SeedStore(w.game, QDir(w.dir.path()),
                       {DigitDrawing(QDate(2005, 8, 29), "0073", "MidDay"),
                        DigitDrawing(QDate(2005, 8, 29), "9100", "Evening")}),
             QString());
    const QString path = QDir(w.dir.path()).filePath("out.csv");
    w.services.prompts.saveAnswers.push_back(path);
    w.window->ExportAction->trigger();
    // Both drawings are of one day and differ by their Instance, midday first. The number 0073
    // keeps its leading zeros in StrNum and is also split into the digits 0, 0, 7 and 3.
    QCOMPARE(ReadFile(path), QByteArray("Game,GameDate,Instance,StrNum,Ball1,Ball2,Ball3,Ball4\n"
                                        "Play 4 / Mid-Day 4,2005-08-29,MidDay,0073,0,0,7,3\n"
                                        "Play 4 / Mid-Day 4,2005-08-29,Evening,9100,9,1,0,0\n"));
    QCOMPARE(w.services.prompts.LastText(), QString("Exported 2 drawings to \"out.csv\"."));
}

namespace {
// Runs the command line with its output and its messages on one stream.
int RunOnOneStream(const ProgramProfile& profile, const QStringList& arguments, const QDir& dir,
                   const QDate& today, QTextStream& out) {
    // The arguments go in as encoded bytes, the form in which a program gets them from the system,
    // so names that are not valid text can be tested by the same route.
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << QFile::encodeName(argument);
    // The null stands for the standard input, which none of the tests using this helper needs.
    return RunCommandLine(profile, bytes, dir, today, CommandStreams{out, out, nullptr});
}
} // namespace

void ImportCommandsTests::commandLine_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // FILE stands for the sample's path
    QTest::addColumn<QByteArray>("sample");
    // The exit codes in these rows: 0 when all went in, 1 when lines were rejected and the rest
    // was stored, 2 when nothing was done.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("output"); // pieces the output holds, in order
    QTest::addColumn<int>("stored");

    QTest::newRow("all imported")
        << "fiveball" << QStringList{"--import", "FILE"}
        << QByteArray("Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n2005-08-31,6 7 8 9 10\n") << 0
        << QStringList{"Drawings found: 2", "Rejected: 0", "Imported 2 drawings from \"", "sample.csv\"."}
        << 2;
    QTest::newRow("one drawing") << "fiveball" << QStringList{"--import", "FILE"}
                                 << QByteArray("Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n") << 0
                                 << QStringList{"Imported 1 drawing from \"", "sample.csv\"."} << 1;
    QByteArray manyBad = "Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n";
    // The loop runs one time more than the limit, because of the <=. The list of rejected lines is
    // then full with exactly one left over, which tests the singular in "1 more rejected line" and
    // the file with the full list.
    for (int i = 0; i <= HistoryFile::ListedRejections; ++i)
        manyBad += "2005-08-29,1 2 3 4 x\n";
    QTest::newRow("one rejected line more than listed")
        << "fiveball" << QStringList{"--import", "FILE"} << manyBad << 1
        << QStringList{QStringLiteral("Rejected: %1").arg(HistoryFile::ListedRejections + 1),
                       "... and 1 more rejected line\n", "Every line that was not imported is listed in \"",
                       "sample.csv.rejected.txt\".", "Imported 1 drawing from \""}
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
    // A file of another game is refused as a whole, with code 2, and not row by row with code 1.
    QTest::newRow("another game's file")
        << "sixball" << QStringList{"--import", "FILE"} << PowerballSample << 2
        << QStringList{"Nothing was imported: \"", "sample.csv\": this is not a history of Lotto Classic"}
        << 0;
    QTest::newRow("missing file")
        << "fiveball" << QStringList{"--import", "missing.csv"} << QByteArray() << 2
        << QStringList{"Nothing was imported: \"missing.csv\" cannot be read: there is no such file"} << 0;
    // The option stands without a name behind it, so the message is followed by the usage text.
    QTest::newRow("no file named")
        << "fiveball" << QStringList{"--import"} << QByteArray() << 2
        << QStringList{"fiveball: --import needs a file name",
                       "Usage: fiveball --import FILE [--verbose]\n       fiveball --export FILE\n"}
        << 0;
    // The folder has no store, and the export must say so by the store's file name and not write a
    // file with only a header.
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
    // The real path is known only now, since the temporary folder is new for each row of the
    // table.
    arguments.replaceInStrings(QStringLiteral("FILE"), path);
    QString text;
    QTextStream out(&text);
    QCOMPARE(RunOnOneStream(ProfileNamed(program), arguments, QDir(dir.path()), QDate(2005, 8, 31), out),
             code);
    // The text is read through the string and not through the stream, so what the stream still
    // holds must be written out first.
    out.flush();
    // Each piece is searched from the end of the one before, which checks the order and allows
    // gaps. The pieces ending in `from "` and beginning with `sample.csv` thus leave room for the
    // temporary folder's path between them.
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
    // The second folder has no store at first, so the import has to make one, and what is in it
    // can only have come from the exported file.
    QTemporaryDir to;
    const QList<Drawing> drawings{BallDrawing(QDate(2005, 8, 26), {1, 2, 3, 4, 5, 44}),
                                  BallDrawing(QDate(2005, 8, 30), {7, 8, 9, 10, 11, 12})};
    QCOMPARE(SeedStore(game, QDir(from.path()), drawings), QString());
    const QString path = QDir(to.path()).filePath("lotto.csv");
    QString text;
    QTextStream out(&text);
    QCOMPARE(RunOnOneStream(ProfileOf(game), {"--export", path}, QDir(from.path()), QDate(2005, 8, 31), out),
             0);
    QCOMPARE(RunOnOneStream(ProfileOf(game), {"--import", path}, QDir(to.path()), QDate(2005, 8, 31), out),
             0);
    // Reading both stores and comparing them shows that nothing is lost or changed on the way
    // through the CSV file.
    QCOMPARE(Stored(game, to.path()), Stored(game, from.path()));
    // Again: every line is stored already, which is no failure.
    QCOMPARE(RunOnOneStream(ProfileOf(game), {"--import", path}, QDir(to.path()), QDate(2005, 8, 31), out),
             0);
    out.flush();
    // The text holds the output of all three runs, but only the last one can report 2 known
    // drawings, since the first import went into an empty folder.
    QVERIFY2(text.contains("Already in the store: 2"), qPrintable(text));
    QCOMPARE(Stored(game, to.path()).size(), 2);
}

void ImportCommandsTests::commandLineExportCountsTheDrawings_data() {
    // One and two drawings are the cases where the wording changes from singular to plural.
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
    QCOMPARE(
        RunOnOneStream(ProfileOf(game), {"--export", "out.csv"}, QDir(dir.path()), QDate(2005, 8, 31), out),
        0);
    out.flush();
    // The whole output is compared and not only a part, so the export may print nothing else on
    // either stream. The name appears as it was given, without the folder.
    QCOMPARE(text, output);
}

namespace {
// The command line with the arguments as bytes and its report and usage apart.
struct CommandRun {
    QString out;
    QString err;
    // Starts with a value that no test expects, so that a code of 0 can only come from the command
    // itself.
    int code = -1;

    // The run happens in the constructor, and the two streams end with it, so both strings are
    // complete once the object exists. Without `in` the command has no standard input to read.
    CommandRun(const QString& program, const QList<QByteArray>& arguments, const QString& dir,
               QIODevice* in = nullptr) {
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        code = RunCommandLine(ProfileNamed(program), arguments, QDir(dir), QDate(2005, 8, 31),
                              CommandStreams{outStream, errStream, in});
    }
};

const QByteArray CashSample = "Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n";

// The names in a folder, the temporary copies of a writer included.
QStringList Entries(const QString& dir) {
    // The filter takes in hidden and system entries, which a plain listing leaves out, so that a
    // forgotten temporary copy is seen whatever its name. Sorting by name makes two listings
    // comparable.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}
} // namespace

void ImportCommandsTests::commandLineArguments_data() {
    QTest::addColumn<QList<QByteArray>>("arguments"); // SAMPLE stands for a Cash 5 sample beside the store
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // the start of the standard output; empty: nothing at all
    QTest::addColumn<QString>("err"); // the start of the messages
    QTest::addColumn<int>("stored");
    // Taken from the program's own function, so a new option in the usage text does not break
    // these rows.
    const QString usage = UsageText(GameNamed("fiveball"));
    QTest::newRow("--help") << QList<QByteArray>{"--help"} << 0 << usage << QString() << 0;
    QTest::newRow("-h") << QList<QByteArray>{"-h"} << 0 << usage << QString() << 0;
    // The file named here is valid, yet 0 drawings are expected in the store: asking for help
    // stops the import from running.
    QTest::newRow("--help wins over the rest")
        << QList<QByteArray>{"--import", "SAMPLE", "--help"} << 0 << usage << QString() << 0;
    QTest::newRow("--version")
        << QList<QByteArray>{"--version"} << 0
        << QStringLiteral("fiveball %1.%2\n").arg(SuiteVersionMajor).arg(SuiteVersionMinor) << QString() << 0;
    // The report of an import goes to the messages even when it succeeds, and the standard output
    // stays empty. The name may follow an equals sign or stand as the next argument.
    QTest::newRow("--import=SAMPLE") << QList<QByteArray>{"--import=SAMPLE"} << 0 << QString()
                                     << "File: SAMPLE" << 1;
    QTest::newRow("--verbose before --import")
        << QList<QByteArray>{"--verbose", "--import", "SAMPLE"} << 0 << QString() << "File: SAMPLE" << 1;
    QTest::newRow("-v") << QList<QByteArray>{"--import", "SAMPLE", "-v"} << 0 << QString() << "File: SAMPLE"
                        << 1;
    // For wrong arguments the message comes first and the usage after it, both among the messages.
    // Only usage that was asked for goes to the standard output.
    QTest::newRow("--foo") << QList<QByteArray>{"--foo"} << 2 << QString()
                           << "fiveball: unknown option \"--foo\"\n" + usage << 0;
    QTest::newRow("-import x") << QList<QByteArray>{"-import", "SAMPLE"} << 2 << QString()
                               << "fiveball: unknown option \"-import\"\n" + usage << 0;
    // A name without an option is not taken as a file to import; the message shows how to write
    // it.
    QTest::newRow("a bare file name")
        << QList<QByteArray>{"SAMPLE"} << 2 << QString()
        << "fiveball: \"SAMPLE\" is not an option; to import a file, write --import SAMPLE\n" + usage << 0;
    QTest::newRow("--import and --export")
        << QList<QByteArray>{"--import", "SAMPLE", "--export", "out.csv"} << 2 << QString()
        << "fiveball: give one of --import, --export, --wheel, --check-wheel, --check-tickets, --update, "
           "--odds and --jackpot, once\n" +
               usage
        << 0;
    // The two ways of writing the option count as the same one, so this is a repetition and is
    // refused, although both name the same file.
    QTest::newRow("--import twice") << QList<QByteArray>{"--import", "SAMPLE", "--import=SAMPLE"} << 2
                                    << QString()
                                    << "fiveball: give one of --import, --export, --wheel, --check-wheel, "
                                       "--check-tickets, --update, --odds and --jackpot, once\n"
                                    << 0;
    QTest::newRow("--verbose alone") << QList<QByteArray>{"--verbose"} << 2 << QString()
                                     << "fiveball: --verbose goes with --import FILE\n"
                                     << 0;
    QTest::newRow("--verbose with --export") << QList<QByteArray>{"--export", "out.csv", "--verbose"} << 2
                                             << QString() << "fiveball: --verbose goes with --import FILE\n"
                                             << 0;
    // An argument that is there but empty gets a message of its own, different from the one for a
    // missing argument. The form with nothing after the equals sign below is treated alike.
    QTest::newRow("an empty file name") << QList<QByteArray>{"--import", ""} << 2 << QString()
                                        << "fiveball: --import needs a file name; it is empty\n"
                                        << 0;
    QTest::newRow("--import=") << QList<QByteArray>{"--import="} << 2 << QString()
                               << "fiveball: --import needs a file name; it is empty\n"
                               << 0;
    QTest::newRow("a missing file, nothing on the standard output")
        << QList<QByteArray>{"--import", "missing.csv"} << 2 << QString()
        << "Nothing was imported: \"missing.csv\" cannot be read" << 0;
    QTest::newRow("an export without a store, nothing on the standard output")
        << QList<QByteArray>{"--export", "out.csv"} << 2 << QString() << "Nothing was exported to \"out.csv\""
        << 0;
}

void ImportCommandsTests::commandLineArguments() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, stored);
    QTemporaryDir dir;
    const QString path = WriteFile(QDir(dir.path()).filePath("sample.csv"), CashSample);
    // The loop takes references because it changes the fetched list in place. The expected texts
    // get the same replacement below, since the report repeats the path.
    for (QByteArray& argument : arguments)
        argument.replace("SAMPLE", QFile::encodeName(path));
    out.replace("SAMPLE", path);
    err.replace("SAMPLE", path);
    const CommandRun command("fiveball", arguments, dir.path());
    QCOMPARE(command.code, code);
    // Any text starts with an empty string, so the check below cannot prove silence, and this one
    // has to.
    if (out.isEmpty())
        QCOMPARE(command.out, QString());
    QVERIFY2(command.out.startsWith(out), qPrintable(command.out));
    QVERIFY2(command.err.startsWith(err), qPrintable(command.err));
    QCOMPARE(Stored(GameNamed("fiveball"), dir.path()).size(), stored);
    // Only no arguments at all opens the window.
    QVERIFY(OpensWindow({}));
    // An argument, even an unknown or wrong one, keeps the program on the command line, where its
    // mistake is reported.
    QVERIFY(!OpensWindow(arguments));
}

void ImportCommandsTests::commandLineListsEveryLineWhenAsked() {
    // Five more than the report lists by itself, so the short form must end with "5 more" and the
    // long form must show them all.
    const int bad = HistoryFile::ListedRejections + 5;
    QByteArray sample = CashSample;
    for (int i = 0; i < bad; ++i)
        sample += "2005-08-29,1 2 3 4 x\n";
    // Counts the lines that begin with "line", a number and a colon. The match is tied to the
    // start of a line, so the same words inside a message are not counted.
    const auto listed = [](const QString& text) {
        return text.count(QRegularExpression("(^|\n)line \\d+: "));
    };
    {
        QTemporaryDir dir;
        const QString path = WriteFile(QDir(dir.path()).filePath("sample.csv"), sample);
        // With --verbose all the rejected lines stand in the messages, so no separate list is
        // written beside the file, as the last check of this block shows.
        const CommandRun verbose("fiveball", {"--import", "sample.csv", "--verbose"}, dir.path());
        QCOMPARE(verbose.code, 1);
        QCOMPARE(listed(verbose.err), bad);
        // The bad lines follow the header and one good row, so the last of them has the number bad
        // + 2.
        QVERIFY(verbose.err.contains(QStringLiteral("line %1: 2005-08-29,1 2 3 4 x").arg(bad + 2)));
        QVERIFY(!QFile::exists(path + ".rejected.txt"));
    }
    // A new folder, so that neither the store nor any file of the first run can influence the
    // second.
    QTemporaryDir dir;
    const QString path = WriteFile(QDir(dir.path()).filePath("sample.csv"), sample);
    const CommandRun plain("fiveball", {"--import", "sample.csv"}, dir.path());
    QCOMPARE(plain.code, 1);
    // The report stops at the limit and gives the number of the rest, while the file read below
    // holds all the lines, those already shown included.
    QCOMPARE(listed(plain.err), HistoryFile::ListedRejections);
    QVERIFY2(
        plain.err.contains("... and 5 more rejected lines\n"
                           "Every line that was not imported is listed in \"sample.csv.rejected.txt\".\n"),
        qPrintable(plain.err.right(300)));
    const QString all = QString::fromUtf8(ReadFile(path + ".rejected.txt"));
    QCOMPARE(listed(all), bad);
    QVERIFY(all.endsWith(
        QStringLiteral("line %1: 2005-08-29,1 2 3 4 x - Winning Numbers: \"x\" is not a number\n")
            .arg(bad + 2)));
}

void ImportCommandsTests::commandLineReadsStandardInput() {
    QTemporaryDir dir;
    // Tab-separated rows with dashes between the numbers and no header line: the input is
    // recognized without one.
    QByteArray bytes = "6/5/2005\t1 - 2 - 3 - 4 - 5\n6/6/2005\t1 - 2 - 3 - 4 - 6\n";
    QBuffer input(&bytes);
    QVERIFY(input.open(QIODevice::ReadOnly));
    const CommandRun command("fiveball", {"--import", "-"}, dir.path(), &input);
    QCOMPARE(command.code, 0);
    // The input has no name, so the report and the last line call it "standard input".
    QVERIFY2(command.err.startsWith("File: standard input\n"), qPrintable(command.err));
    QVERIFY2(command.err.endsWith("Imported 2 drawings from \"standard input\".\n"), qPrintable(command.err));
    QCOMPARE(Stored(GameNamed("fiveball"), dir.path()).size(), 2);
    // The same arguments without a stream to read from must end as a failure.
    const CommandRun none("fiveball", {"--import", "-"}, dir.path());
    QCOMPARE(none.code, 2);
}

void ImportCommandsTests::commandLineShowsControlCharactersEscaped() {
    QTemporaryDir dir;
    // The second part is given with its length because it begins with a null byte, at which a
    // plain string would end. The bad row holds the bytes 1b, 07 and 00, which the message must
    // show as \x1b, \x07 and \x00.
    WriteFile(QDir(dir.path()).filePath("sample.csv"),
              CashSample + QByteArray("2005-08-29,1 2 3 4 \x1b[2J\x07") + QByteArray("\0x\n", 3));
    const CommandRun command("fiveball", {"--import", "sample.csv"}, dir.path());
    QCOMPARE(command.code, 1);
    QVERIFY2(command.err.contains("line 3: 2005-08-29,1 2 3 4 \\x1b[2J\\x07\\x00x - "),
             qPrintable(command.err));
    // Beyond the bytes put in above, this goes through all the messages: apart from line ends,
    // nothing below 0x20 may reach the terminal, where it could act as a command.
    for (const QChar c : command.err)
        QVERIFY2(c == '\n' || c.unicode() >= 0x20, qPrintable(QString::number(c.unicode())));
}

void ImportCommandsTests::commandLineNamesTheFileAsTyped() {
    QTemporaryDir dir;
    // The subfolder serves twice: as part of a relative name and, further down, as a folder given
    // in place of a file.
    QVERIFY(QDir(dir.path()).mkdir("data"));
    // The name is relative to the folder passed to the command, and the message repeats it as
    // typed and not as a full path.
    const CommandRun missing("fiveball", {"--import", "data/missing.csv"}, dir.path());
    QCOMPARE(missing.code, 2);
    QCOMPARE(missing.err,
             QString("Nothing was imported: \"data/missing.csv\" cannot be read: there is no such file\n"));
    const CommandRun folder("fiveball", {"--import", "data"}, dir.path());
    QCOMPARE(folder.err,
             QString("Nothing was imported: \"data\" cannot be read: it is a folder, not a file\n"));
    // A name that is not valid UTF-8 still opens the file it names.
    const QByteArray name = "data/h\xff\xfe.csv";
    {
        QFile file;
        // The path is put together as bytes, and the file is made with fopen, because a QString
        // cannot carry the two invalid bytes through unchanged.
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
        FILE* raw = std::fopen(path.constData(), "wb");
        QVERIFY(raw);
        std::fwrite(CashSample.constData(), 1, size_t(CashSample.size()), raw);
        std::fclose(raw);
    }
    const CommandRun bytes("fiveball", {"--import", name}, dir.path());
    QCOMPARE(bytes.code, 0);
    // Only the part before the invalid bytes is compared, so the test does not fix how they are
    // shown.
    QVERIFY2(bytes.err.contains("Imported 1 drawing from \"data/h"), qPrintable(bytes.err));
    QCOMPARE(Stored(GameNamed("fiveball"), dir.path()).size(), 1);
}

void ImportCommandsTests::commandLineRefusesSpecialExportTargets_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a pipe") << "fifo"
                            << "it is not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "it is a folder, not a file";
    QTest::newRow("a link to nothing") << "dangling"
                                       << "it is a link to a file that does not exist";
    QTest::newRow("a device") << "device"
                              << "it is not a regular file";
}

void ImportCommandsTests::commandLineRefusesSpecialExportTargets() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const GameDefinition& game = GameNamed("fiveball");
    // There is a drawing to export, so a refusal can only be due to the target.
    QCOMPARE(SeedStore(game, QDir(dir.path()), {BallDrawing(QDate(2005, 8, 30), {1, 2, 3, 4, 5})}),
             QString());
    const QString target = QDir(dir.path()).filePath("out.csv");
    const QByteArray bytes = QFile::encodeName(target);
    // Each branch puts a different kind of object at the target's name. Making a device node needs
    // special rights; without them only that row is skipped and the others still run.
    if (kind == "fifo")
        QCOMPARE(::mkfifo(bytes.constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("out.csv"));
    else if (kind == "dangling")
        QVERIFY(QFile::link(QDir(dir.path()).filePath("nowhere"), target));
    else if (::mknod(bytes.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("only the administrator may make a device node");
    // lstat looks at the link itself and not at what it points to; a plain stat would fail for the
    // link to nothing.
    struct stat before {};
    QCOMPARE(::lstat(bytes.constData(), &before), 0);
    const CommandRun command("fiveball", {"--export", "out.csv"}, dir.path());
    QCOMPARE(command.code, 2);
    QCOMPARE(command.err,
             QStringLiteral("Nothing was exported: \"out.csv\" cannot be written: %1\n").arg(reason));
    struct stat after {};
    QCOMPARE(::lstat(bytes.constData(), &after), 0);
    // The mode includes the kind of object, and the inode number shows that it is the very same
    // one. An export that wrote a new file and renamed it over the target would change both.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
}

void ImportCommandsTests::commandLineExportOnAFullDisk_data() {
    QTest::addColumn<QString>("limit");
    // Each limit is tested with and without an earlier export, since a failed one must leave the
    // name as it found it in both cases.
    QTest::addColumn<bool>("oldFile"); // an earlier export stands at the name
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file-size limit")
        << "rlimit" << false << "the file would be larger than this system allows";
    QTest::newRow("a file-size limit, an old export kept")
        << "rlimit" << true << "the file would be larger than this system allows";
    QTest::newRow("a full file system") << "tmpfs" << false << "the disk is full";
    QTest::newRow("a full file system, an old export kept") << "tmpfs" << true << "the disk is full";
}

void ImportCommandsTests::commandLineExportOnAFullDisk() {
    QFETCH(QString, limit);
    QFETCH(bool, oldFile);
    QFETCH(QString, reason);
    const GameDefinition& game = GameNamed("fiveball");
    QTemporaryDir dir;
    QList<Drawing> drawings;
    // 4000 drawings on successive days from 1/1/1995, with a first number that runs from 1 to 30
    // and starts again. The amount only has to make the export larger than both limits.
    for (int k = 0; k < 4000; ++k)
        drawings << Consecutive(game, QDate(1995, 1, 1).addDays(k), 1 + k % 30);
    QCOMPARE(SeedStore(game, QDir(dir.path()), drawings), QString());
    // The target has a folder apart from the store's, so that the small file system lies over the
    // target only and the store can still be read.
    QTemporaryDir small;
    QString folder = small.path();
    if (limit == "tmpfs") {
        // A file system of 64 KiB: the export of 4000 drawings needs about twice that.
        const QByteArray mountPoint = QFile::encodeName(folder);
        if (::mount("numora-test", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("a small file system needs the administrator's rights to mount");
    }
    // A failed check returns from the function at once, so the unmounting hangs on the scope and
    // not on reaching the end. The guard is declared after the folder and therefore runs before
    // the folder is removed. MNT_DETACH takes the mount away even if something still uses it.
    const auto unmount = qScopeGuard([&] {
        if (limit == "tmpfs")
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    });
    const QString target = QDir(folder).filePath("out.csv");
    const QByteArray old = "Game,GameDate,Ball1,Ball2,Ball3,Ball4,Ball5\nCash 5,2005-08-30,1,2,3,4,5\n";
    if (oldFile)
        QCOMPARE(WriteFile(target, old), target);
    // Taken after the old export was written, so it holds one name or none, and the listing after
    // the failed run must be the same.
    const QStringList before = Entries(folder);

    rlimit saved{};
    const bool limited = limit == "rlimit";
    if (limited) {
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Writing past the limit is refused (EFBIG) instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the saved values so that only the soft limit changes. A process may raise
        // that again up to the hard limit without special rights, which the restoring relies on.
        // With 16 KiB for 4000 rows of well over 4 bytes, the export cannot fit.
        rlimit lowered = saved;
        lowered.rlim_cur = 16 * 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    const CommandRun command("fiveball", {"--export", QFile::encodeName(target)}, dir.path());
    // The limit applies to the whole process, so it is put back before the first check: a failed
    // check returns at once and would leave the low limit to the tests that follow.
    if (limited)
        ::setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(command.code, 2);
    QCOMPARE(command.err,
             QStringLiteral("Nothing was exported: \"%1\" cannot be written: %2\n").arg(target, reason));
    // No part of the export anywhere: the old file as it was, or none, and no temporary copy.
    QCOMPARE(Entries(folder), before);
    // The listing compares names only; this shows that the old export's content is also untouched.
    if (oldFile)
        QCOMPARE(ReadFile(target), old);
}

// The macro supplies the main function with an application object, which the windows need. The
// class is declared in a source file and not in a header, so its generated code has to be included
// here, after the declaration.
QTEST_MAIN(ImportCommandsTests)
#include "tst_importcommands.moc"
