#include "platform/printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace numora {

bool QtPrinter::Available() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

namespace {
bool Render(QPrinter& printer, const PrintDocument& document, QString* error) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QObject::tr("The printer could not be started.");
        return false;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int charWidth = metrics.horizontalAdvance(QLatin1Char('M'));
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    bool firstPage = true;
    for (const PrintPage& page : document.Pages) {
        if (!firstPage)
            printer.newPage();
        firstPage = false;
        int y = metrics.ascent();
        for (const PrintLine& line : page) {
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
    if (!QFileInfo(path).exists()) {
        if (error)
            *error = QObject::tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace numora
