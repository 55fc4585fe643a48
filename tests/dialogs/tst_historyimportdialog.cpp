// The import preview and report: what it says about a file before anything is stored, which lines
// it lists as rejected, and what is left to press once the import ran.

#include "dialogs/historyimportdialog.h"
#include "programs/definitions.h"
#include "store/historyio/importplan.h"
#include "tests/support/drawings.h"

#include <QApplication>
#include <QBuffer>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

using namespace numora;
using namespace numora::testing;

namespace {
// Runs the file bytes through the same two steps for each test: ReadHistoryFile parses them, then
// PlanImport weighs the result against the stored drawings. The bytes are taken by value because
// QBuffer needs a modifiable array that outlives the reading. Today is fixed at 8/31/2005, so a
// line dated 2005-09-01 is rejected whatever day the tests run. The name is set by hand since a
// buffer has none, and it comes back in the summary as "File: history.csv".
ImportPlan PlanOf(const GameDefinition& game, QByteArray file, const QList<Drawing>& stored) {
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    ImportPlan plan = PlanImport(game, ReadHistoryFile(game, {}, buffer, QDate(2005, 8, 31)), stored);
    plan.FileName = QStringLiteral("history.csv");
    return plan;
}
} // namespace

class HistoryImportDialogTests : public QObject {
    Q_OBJECT

private slots:
    void previewTellsWhatTheFileHolds_data();
    void previewTellsWhatTheFileHolds();
    void importAsksAndReportShowsOnlyClose();
    void longReportListsTheFirstLinesAndCountsTheRest_data();
    void longReportListsTheFirstLinesAndCountsTheRest();
    void aLongReasonIsReadWhole();
};

// Each row pairs a file with what the store already holds and gives the whole text expected in the
// dialog. The files list the newest drawing first, while the summary's range must still run from
// the earliest date to the latest.
void HistoryImportDialogTests::previewTellsWhatTheFileHolds_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Drawing>>("stored");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("rejected"); // line|text|reason
    QTest::addColumn<bool>("canImport");
    QTest::addColumn<QString>("question");

    const QByteArray header = "Draw Date,Winning Numbers\n";
    QTest::newRow("all new") << header + "2005-08-30,1 2 3 4 5\n2005-08-29,1 2 3 4 6\n"
                             << QList<Drawing>{}
                             << "File: history.csv\nFormat: public open-data CSV (Winning Numbers)\n"
                                "Drawings found: 2, from 8/29/2005 to 8/30/2005\nAlready in the store: 0\n"
                                "Repeated in the file: 0\nNew drawings to import: 2\nOf other periods: 0\n"
                                "In conflict: 0\nRejected: 0"
                             << QStringList{} << true << "Import 2 new drawings into the history?";
    // The stored drawing has the date and the numbers of the second line, so that line counts as
    // already stored and not as a conflict. One of two drawings is left, which also checks the
    // singular "drawing" in the question.
    QTest::newRow("one new") << header + "2005-08-30,1 2 3 4 5\n2005-08-29,1 2 3 4 6\n"
                             << QList<Drawing>{BallDrawing(QDate(2005, 8, 29), {1, 2, 3, 4, 6})}
                             << "File: history.csv\nFormat: public open-data CSV (Winning Numbers)\n"
                                "Drawings found: 2, from 8/29/2005 to 8/30/2005\nAlready in the store: 1\n"
                                "Repeated in the file: 0\nNew drawings to import: 1\nOf other periods: 0\n"
                                "In conflict: 0\nRejected: 0"
                             << QStringList{} << true << "Import 1 new drawing into the history?";
    QTest::newRow("stored, conflicting and bad lines")
        << header + "2005-08-30,1 2 3 4 5\n2005-08-29,1 2 3 4 9\n2005-09-01,1 2 3 4 5\n"
        << QList<Drawing>{BallDrawing(QDate(2005, 8, 30), {1, 2, 3, 4, 5}),
                          BallDrawing(QDate(2005, 8, 29), {1, 2, 3, 4, 6})}
        << "File: history.csv\nFormat: public open-data CSV (Winning Numbers)\n"
           "Drawings found: 3, from 8/29/2005 to 9/1/2005\nAlready in the store: 1\nRepeated in the file: 0\n"
           "New drawings to import: 0\nOf other periods: 0\nIn conflict: 1\nRejected: 1"
        << QStringList{"3|2005-08-29,1 2 3 4 9|in conflict: the store holds the drawing of 8/29/2005 "
                       "(1-2-3-4-6)",
                       "4|2005-09-01,1 2 3 4 5|the date is later than today"}
        << false << "There is nothing new to import.";
}

void HistoryImportDialogTests::previewTellsWhatTheFileHolds() {
    QFETCH(QByteArray, file);
    QFETCH(QList<Drawing>, stored);
    QFETCH(QString, summary);
    QFETCH(QStringList, rejected);
    QFETCH(bool, canImport);
    QFETCH(QString, question);
    HistoryImportDialog dialog(FiveballDefinition(), PlanOf(FiveballDefinition(), file, stored));
    // The dialog must be shown first, because isVisible() is false for any child of a hidden
    // window and the check on the list would then prove nothing.
    dialog.show();
    QCOMPARE(dialog.Summary->text(), summary);
    QStringList rows;
    // Joins the three columns of each row with "|", the form used in the "rejected" column, so one
    // comparison covers the texts, their order and their number.
    for (int i = 0; i < dialog.RejectedList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = dialog.RejectedList->topLevelItem(i);
        rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
    }
    QCOMPARE(rows, rejected);
    QCOMPARE(dialog.RejectedList->isVisible(), !rejected.isEmpty());
    QCOMPARE(dialog.ImportButton->isEnabled(), canImport);
    QCOMPARE(dialog.Outcome->text(), question);
    QCOMPARE(dialog.CloseButton->text(), QString("Cancel"));
}

// Pressing Import only emits ImportWanted; the dialog stays open until its caller passes the
// outcome to ShowReport. After that the import can't be started a second time, as the button is
// gone and the other one has turned from "Cancel" into "Close".
void HistoryImportDialogTests::importAsksAndReportShowsOnlyClose() {
    HistoryImportDialog dialog(
        FiveballDefinition(),
        PlanOf(FiveballDefinition(), "Draw Date,Winning Numbers\n2005-08-30,1 2 3 4 5\n", {}));
    dialog.show();
    QSignalSpy wanted(&dialog, &HistoryImportDialog::ImportWanted);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(dialog.ImportButton, Qt::LeftButton);
    QCOMPARE(wanted.count(), 1);
    QCOMPARE(finished.count(), 0); // the dialog waits for the command's report
    dialog.ShowReport(QStringLiteral("Imported 1 drawing."));
    QCOMPARE(dialog.Outcome->text(), QString("Imported 1 drawing."));
    QVERIFY(!dialog.ImportButton->isVisible());
    QCOMPARE(dialog.CloseButton->text(), QString("Close"));
    QTest::mouseClick(dialog.CloseButton, Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    // Closing after a successful import still ends as Rejected, so a caller can't tell from the
    // result whether anything was imported.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void HistoryImportDialogTests::longReportListsTheFirstLinesAndCountsTheRest_data() {
    QTest::addColumn<int>("unlisted"); // bad lines beyond the ones listed
    QTest::addColumn<QString>("more");
    QTest::newRow("five more") << 5 << "... and 5 more rejected lines";
    QTest::newRow("one more") << 1 << "... and 1 more rejected line";
}

// The list stops at ListedRejections rows and a label below it counts the others, while the
// summary keeps the full total. The file size is derived from that constant, so the test still
// fits if the limit changes.
void HistoryImportDialogTests::longReportListsTheFirstLinesAndCountsTheRest() {
    QFETCH(int, unlisted);
    QFETCH(QString, more);
    QByteArray file = "Draw Date,Winning Numbers\n";
    const int bad = HistoryFile::ListedRejections + unlisted;
    // The "x" makes every line unreadable. Though all are identical, each one counts as rejected
    // and none as a repeat.
    for (int i = 0; i < bad; ++i)
        file += "2005-08-30,1 2 3 4 x\n";
    HistoryImportDialog dialog(FiveballDefinition(), PlanOf(FiveballDefinition(), file, {}));
    QCOMPARE(dialog.RejectedList->topLevelItemCount(), HistoryFile::ListedRejections);
    auto* moreLabel = dialog.findChild<QLabel*>(QStringLiteral("ImportMoreRejected"));
    QVERIFY(moreLabel);
    QCOMPARE(moreLabel->text(), more);
    QVERIFY(dialog.Summary->text().contains(QStringLiteral("Rejected: %1").arg(bad)));
}

// The class is declared in this .cpp, so its moc output has to be included here too. The slot
// defined below it is still run, since moc works from the declaration in the class.
QTEST_MAIN(HistoryImportDialogTests)
#include "tst_historyimportdialog.moc"

// A reason longer than its column wraps onto more lines, every one of them inside its row, and
// stays whole when the window is narrowed after it was shown.
void HistoryImportDialogTests::aLongReasonIsReadWhole() {
    // Same date as the stored drawing but 9 in place of 6: a conflict, whose reason quotes the
    // stored numbers and so is long enough to need wrapping.
    const QByteArray file = "Draw Date,Winning Numbers\n2005-08-29,1 2 3 4 9\n";
    HistoryImportDialog dialog(
        FiveballDefinition(),
        PlanOf(FiveballDefinition(), file, {BallDrawing(QDate(2005, 8, 29), {1, 2, 3, 4, 6})}));
    dialog.resize(640, 400);
    dialog.show();
    // Row heights are measured below, so the window has to be on screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.RejectedList;
    const QString reason = list->topLevelItem(0)->text(2);
    QVERIFY(reason.startsWith(QStringLiteral("in conflict: the store holds")));
    QCOMPARE(list->topLevelItem(0)->toolTip(2), reason);
    // The first width is the one the dialog was shown with; the second narrows it, so the row has
    // to grow after it was first laid out.
    for (const int width : {640, 420}) {
        dialog.resize(width, 400);
        // Lets the resize and the layout it triggers finish; otherwise the old row height would be
        // measured.
        QApplication::processEvents();
        const QModelIndex cell = list->model()->index(0, 2);
        const QRect shown = list->visualRect(cell);
        // Item views inset their text by this margin on either side, so the text has twice the
        // margin less width than the cell.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        // Wraps the reason at the width the cell leaves for text. The height of 10000 is merely
        // ample room, so that the width alone decides how many lines are needed.
        const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, shown.width() - 2 * margin, 10000),
                                                              Qt::TextWordWrap, reason);
        QVERIFY2(
            needed.height() <= shown.height(),
            qPrintable(
                QStringLiteral("%1 px wide: %2 > %3").arg(width).arg(needed.height()).arg(shown.height())));
    }
}
