#pragma once

#include "core/services.h"

namespace numora {

// Draws each page's items at character columns in a fixed-pitch font.
class QtPrinter : public Printer {
public:
    bool Available() const override;
    bool Print(const PrintDocument& document, QString* error) override;
    bool SavePdf(const PrintDocument& document, const QString& path, QString* error) override;
};

} // namespace numora
