// The real printer's handling of a drawn document, through its PDF path (no printer is needed): the
// pages get the document's margins and every page it asks for.

#include "platform/printer.h"

#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace numora;

// Both tests hand SavePdf a document whose Paint callback does the drawing. The first looks at the
// page from inside that callback and then at the finished file, the second makes the callback
// fail.
class PrinterTests : public QObject {
    Q_OBJECT

private slots:
    void drawnDocumentKeepsItsMargins_data() {
        QTest::addColumn<double>("margin");
        QTest::addColumn<int>("pages");
        QTest::newRow("one page, 18 mm") << 18.0 << 1;
        QTest::newRow("three pages, 15 mm") << 15.0 << 3;
    }
    void drawnDocumentKeepsItsMargins() {
        QFETCH(double, margin);
        QFETCH(int, pages);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.pdf"));
        QList<QSizeF> marginsSeen; // left and top, in millimetres
        int drawnPages = 0;
        PrintDocument document;
        document.Title = QStringLiteral("Chart");
        document.MarginMillimetres = margin;
        // The callback captures the locals by reference, which holds because SavePdf is called
        // while they still exist. It returns false as soon as a new page is refused.
        document.Paint = [&](QPainter& painter, const QRectF& area, const std::function<bool()>& newPage) {
            // The cast relies on the PDF path painting on a paged device, the only kind that can
            // give its page layout.
            auto* device = static_cast<QPagedPaintDevice*>(painter.device());
            const QPageLayout layout = device->pageLayout();
            // An inch is 25.4 mm, so this is dots per millimetre: at 1200 dpi about 47.2.
            const double perMm = device->logicalDpiX() / 25.4;
            // The whole page at the same resolution as the area. Half the difference between the
            // two is the margin on one side, provided opposite margins are equal.
            const QRectF full = layout.fullRectPixels(device->logicalDpiX());
            // The area is what lies inside the margins, measured from the page's edges.
            marginsSeen << QSizeF((full.width() - area.width()) / 2 / perMm,
                                  (full.height() - area.height()) / 2 / perMm);
            // newPage is called only between pages. For three pages the body runs at 1 and 2 and
            // the counter ends at 3; for one page it never runs and the counter stays at 1.
            for (drawnPages = 1; drawnPages < pages; ++drawnPages) {
                painter.drawText(area, QStringLiteral("page"));
                if (!newPage())
                    return false;
            }
            painter.drawText(area, QStringLiteral("last page"));
            return true;
        };
        QtPrinter printer;
        QString error;
        QVERIFY2(printer.SavePdf(document, path, &error), qPrintable(error));
        QCOMPARE(drawnPages, pages);
        // One entry means Paint ran exactly once for the whole document, not once per page.
        QCOMPARE(marginsSeen.size(), 1);
        // Half a millimetre leaves room for rounding to whole dots.
        QVERIFY2(qAbs(marginsSeen.first().width() - margin) < 0.5,
                 qPrintable(QString::number(marginsSeen.first().width())));
        QVERIFY2(qAbs(marginsSeen.first().height() - margin) < 0.5,
                 qPrintable(QString::number(marginsSeen.first().height())));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // Counts page objects in the raw file. The lookahead leaves out "/Type /Pages", the node
        // that groups the pages, which would otherwise add to the count.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        QCOMPARE(QString::fromLatin1(bytes).count(page), pages);
    }

    // A drawing that fails is a failed print, said so.
    void aFailedDrawingIsReported() {
        QTemporaryDir dir;
        PrintDocument document;
        document.Title = QStringLiteral("Chart");
        document.MarginMillimetres = 18;
        document.Paint = [](QPainter&, const QRectF&, const std::function<bool()>&) { return false; };
        QString error;
        // The callback's false must come back as SavePdf's own result, along with a message in
        // `error`.
        QVERIFY(!QtPrinter().SavePdf(document, dir.filePath(QStringLiteral("chart.pdf")), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(PrinterTests)
#include "tst_printer.moc"
