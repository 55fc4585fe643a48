/*
 * Runs PrintOrSavePdf against fake services and checks its outcome, the PDF paths written and the
 * prompts raised. Each test takes a fresh FakeServices, sets the printer's state and queues the
 * prompt answers before the call, then reads what the fakes recorded. The printer comes first;
 * when it is absent or fails, a yes/no question leads to a save box and from there to the PDF, and
 * the data rows end that chain at its different points.
 */
#include "mainwindow/printflow.h"
#include "tests/support/fakeservices.h"

#include <QTest>

using namespace numora;
using numora::testing::FakeServices;

namespace {
// The title is also the one the expected questions below are built from, so the two must change
// together.
PrintDocument Sample() {
    PrintDocument doc;
    doc.Title = QStringLiteral("Winning Number Summary");
    doc.Pages = {PrintPage{PrintLine{{0, QStringLiteral("Title")}}}};
    return doc;
}

// An installed printer that fails to print but can still write a PDF file.
struct BrokenPrinter : numora::testing::FakePrinter {
    // Only Print is overridden, so writing a PDF and recording it in pdfPaths stay with the base
    // fake; that is how a failed print can still end in a saved file.
    bool Print(const PrintDocument&, QString* error) override {
        *error = QStringLiteral("The fake printer failed.");
        return false;
    }
};
} // namespace

class PrintFlowTests : public QObject {
    Q_OBJECT

private slots:
    void printsWhenAPrinterIsThere() {
        FakeServices fakes;
        QCOMPARE(PrintOrSavePdf(nullptr, fakes.All(), Sample(), QDir("/data")), PrintOutcome::Printed);
        QCOMPARE(fakes.printer.printed.size(), 1);
        QCOMPARE(fakes.printer.printed[0].Pages, Sample().Pages);
        QVERIFY(fakes.prompts.shown.isEmpty());
    }

    // No printer, or a printer that fails: the user is asked about a PDF and may decline or cancel.
    void fallsBackToPdf_data() {
        QTest::addColumn<bool>("available");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("chosenPath"); // empty: the save box is cancelled
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("savedPath"); // empty: nothing saved
        const QString noPrinter = NoPrinterQuestion("Winning Number Summary");
        const QString failed = PrintFailedQuestion("Winning Number Summary", "The fake printer failed.");
        QTest::newRow("no printer, declined") << false << Answer::No << "/tmp/a.pdf" << noPrinter << "";
        QTest::newRow("no printer, cancelled") << false << Answer::Yes << "" << noPrinter << "";
        QTest::newRow("no printer, saved")
            << false << Answer::Yes << "/tmp/a.pdf" << noPrinter << "/tmp/a.pdf";
        // The chosen name has no suffix, so /tmp/summary must reach the printer as
        // /tmp/summary.pdf.
        QTest::newRow("suffix added")
            << false << Answer::Yes << "/tmp/summary" << noPrinter << "/tmp/summary.pdf";
        QTest::newRow("printer failed, saved")
            << true << Answer::Yes << "/tmp/b.pdf" << failed << "/tmp/b.pdf";
    }
    void fallsBackToPdf() {
        QFETCH(bool, available);
        QFETCH(Answer, answer);
        QFETCH(QString, chosenPath);
        QFETCH(QString, question);
        QFETCH(QString, savedPath);
        FakeServices fakes;
        BrokenPrinter broken;
        // Switched off in each row, so a row with a printer can only be served by the broken one
        // put in its place below.
        fakes.printer.available = false;
        Services services = fakes.All();
        if (available)
            services.printer = &broken;
        fakes.prompts.yesNoAnswers = {answer};
        // An empty path in the row becomes nullopt, the fake's form of a cancelled save box.
        fakes.prompts.saveAnswers = {chosenPath.isEmpty() ? std::nullopt
                                                          : std::optional<QString>(chosenPath)};
        const PrintOutcome outcome = PrintOrSavePdf(nullptr, services, Sample(), QDir("/data"));
        // The PDF is written by whichever printer the services pointed to, so the paths are read
        // from that one.
        const auto* used = available ? static_cast<numora::testing::FakePrinter*>(&broken) : &fakes.printer;
        QCOMPARE(fakes.prompts.shown.first().Kind, "yesno");
        QCOMPARE(fakes.prompts.shown.first().Text, question);
        QCOMPARE(outcome, savedPath.isEmpty() ? PrintOutcome::NotPrinted : PrintOutcome::SavedPdf);
        QCOMPARE(used->pdfPaths, savedPath.isEmpty() ? QStringList() : QStringList{savedPath});
        if (answer == Answer::Yes)
            QCOMPARE(fakes.prompts.shown.at(1).Kind, "save");
        else
            QCOMPARE(fakes.prompts.shown.size(), 1);
    }

    void pdfFailureIsReported() {
        FakeServices fakes;
        fakes.printer.available = false;
        // With Yes and a path both given, the flow gets as far as writing the file, and that step
        // is the one that fails.
        fakes.printer.fail = true;
        fakes.prompts.yesNoAnswers = {Answer::Yes};
        fakes.prompts.saveAnswers = {QStringLiteral("/nowhere/x.pdf")};
        QCOMPARE(PrintOrSavePdf(nullptr, fakes.All(), Sample(), QDir("/data")), PrintOutcome::NotPrinted);
        QCOMPARE(fakes.prompts.LastText(), PdfFailedText("The fake printer failed."));
        QCOMPARE(fakes.prompts.shown.last().Icon, MessageIcon::Warning);
    }
};

QTEST_MAIN(PrintFlowTests)
#include "tst_printflow.moc"
