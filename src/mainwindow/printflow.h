#pragma once

#include "core/services.h"

#include <QDir>
#include <QString>

class QWidget;

namespace numora {

enum class PrintOutcome { Printed, SavedPdf, NotPrinted };

// Prints the document on the default printer. When there is no printer, or printing fails, the user
// is told why and may save the same pages as a PDF file instead (suggested in `saveDir`, named after
// the document's title). Every message goes through the prompts, so the window stays usable.
PrintOutcome PrintOrSavePdf(QWidget* parent, const Services& services, const PrintDocument& document,
                            const QDir& saveDir);

// The texts of that path, for the callers' tests.
QString NoPrinterQuestion(const QString& title);
QString PrintFailedQuestion(const QString& title, const QString& reason);
QString PdfFailedText(const QString& reason);

} // namespace numora
