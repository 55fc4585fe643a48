/*
 * Sends a document to the default printer or to a PDF file through one shared drawing routine.
 * Each entry point sets up its own QPrinter and hands it to Render, which either lets the document
 * paint itself or lays out its text pages on a character grid. Failures come back as false, with a
 * message if the caller gave a place for one.
 */
#include "platform/printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace numora {

bool QtPrinter::Available() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

namespace {
bool Render(QPrinter& printer, const PrintDocument& document, QString* error) {
    // A drawn document sets its own margins; the text printouts keep the printer's.
    if (document.Paint)
        printer.setPageMargins(QMarginsF(document.MarginMillimetres, document.MarginMillimetres,
                                         document.MarginMillimetres, document.MarginMillimetres),
                               QPageLayout::Millimeter);
    QPainter painter;
    // Margins are set before this point because they fix the area the painter gets.
    if (!painter.begin(&printer)) {
        if (error)
            *error = QObject::tr("The printer could not be started.");
        return false;
    }
    if (document.Paint) {
        // The painter's origin is the corner inside the margins.
        const QRectF area(0, 0, printer.width(), printer.height());
        const bool drawn = document.Paint(painter, area, [&printer] { return printer.newPage(); });
        // The painter is ended even when drawing failed, and both results must be true for
        // success.
        const bool ended = painter.end();
        if (!(drawn && ended) && error)
            *error = QObject::tr("The pages could not be drawn.");
        return drawn && ended;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    painter.setFont(font);
    // Measuring against the printer gives sizes in its own units, the ones drawText uses.
    const QFontMetrics metrics(font, &printer);
    // In a fixed-pitch font one width fits all characters, so column 10 at a width of 60 starts at
    // x = 600.
    const int charWidth = metrics.horizontalAdvance(QLatin1Char('M'));
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    bool firstPage = true;
    for (const PrintPage& page : document.Pages) {
        // The printer already stands on a first page once painting begins, so a new one is asked
        // for only between pages.
        if (!firstPage)
            printer.newPage();
        firstPage = false;
        // drawText takes the baseline, so the first line sits one ascent below the top edge.
        int y = metrics.ascent();
        for (const PrintLine& line : page) {
            // A page with too many lines runs on to another sheet. With height 1000, ascent 80 and
            // line height 100, the tenth baseline is 980 and the eleventh, 1080, moves to the next
            // sheet.
            if (y > pageHeight) {
                printer.newPage();
                y = metrics.ascent();
            }
            for (const PrintItem& item : line)
                painter.drawText(item.Column * charWidth, y, item.Text);
            y += lineHeight;
        }
    }
    return painter.end();
}
} // namespace

bool QtPrinter::Print(const PrintDocument& document, QString* error) {
    if (!Available()) {
        if (error)
            *error = QObject::tr("No printer is installed.");
        return false;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter());
    printer.setDocName(document.Title);
    return Render(printer, document, error);
}

bool QtPrinter::SavePdf(const PrintDocument& document, const QString& path, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(document.Title);
    if (!Render(printer, document, error))
        return false;
    // The file is looked for on disk too, so a missing one is reported even when the painter ended
    // well.
    if (!QFileInfo(path).exists()) {
        if (error)
            *error = QObject::tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace numora
