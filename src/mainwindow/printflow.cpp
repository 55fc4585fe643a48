/*
 * Tries the printer first and falls back to a PDF file, with one question serving both the missing
 * printer and the failed print. The text builders keep the wording apart from that flow.
 */
#include "mainwindow/printflow.h"

#include <QFileInfo>

namespace numora {

QString NoPrinterQuestion(const QString& title) {
    return QStringLiteral("No printer is installed, so the %1 cannot be printed.\n\n"
                          "Do you want to save it as a PDF file instead?")
        .arg(title);
}

QString PrintFailedQuestion(const QString& title, const QString& reason) {
    // Both values go in with one arg() call, so a "%2" inside the title is not replaced by the
    // reason.
    return QStringLiteral("The %1 could not be printed: %2\n\nDo you want to save it as a PDF file instead?")
        .arg(title, reason);
}

QString PdfFailedText(const QString& reason) {
    return QStringLiteral("The PDF file could not be saved: %1").arg(reason);
}

PrintOutcome PrintOrSavePdf(QWidget* parent, const Services& services, const PrintDocument& document,
                            const QDir& saveDir) {
    QString question;
    if (services.printer->Available()) {
        QString error;
        if (services.printer->Print(document, &error))
            return PrintOutcome::Printed;
        question = PrintFailedQuestion(document.Title, error);
    } else {
        question = NoPrinterQuestion(document.Title);
    }
    // Anything but a clear Yes ends here without a file.
    if (services.prompts->YesNo(parent, question, MessageIcon::Warning) != Answer::Yes)
        return PrintOutcome::NotPrinted;

    const QString suggested = saveDir.filePath(document.Title + QStringLiteral(".pdf"));
    const auto chosen = services.prompts->SaveFileName(parent, QStringLiteral("Save as PDF"), suggested,
                                                       QStringLiteral("PDF files (*.pdf)"));
    // A cancelled dialog and a blank name are treated alike, and neither shows a message.
    if (!chosen || chosen->trimmed().isEmpty())
        return PrintOutcome::NotPrinted;
    QString path = *chosen;
    // "history" becomes "history.pdf", while "history.txt" keeps the ending the user typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QString error;
    // A failed save is reported but not retried, and the caller gets the same outcome as for a
    // refusal.
    if (!services.printer->SavePdf(document, path, &error)) {
        services.prompts->Message(parent, PdfFailedText(error), MessageIcon::Warning);
        return PrintOutcome::NotPrinted;
    }
    return PrintOutcome::SavedPdf;
}

} // namespace numora
