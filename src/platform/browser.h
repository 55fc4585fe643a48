/*
 * Declares the Browser service that works through the desktop's handler.
 */
#pragma once

#include "core/services.h"

namespace numora {

class DesktopBrowser : public Browser {
public:
    bool OpenInBrowser(const QString& address) override;
};

} // namespace numora
