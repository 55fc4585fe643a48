#include "core/suite.h"

namespace numora {

QString AboutVersionText(int major, int minor) {
    return QStringLiteral("Version %1.%2e").arg(major).arg(minor);
}

QString NoBrowserMessage(const QString& address) {
    return QStringLiteral("No web browser could be started to show this page:\n\n%1\n\n"
                          "Please open it in your web browser yourself, or choose a default web "
                          "browser in your desktop's settings.")
        .arg(address);
}

bool OpenOrTell(const Services& services, QWidget* parent, const QString& address) {
    if (services.browser && services.browser->OpenInBrowser(address))
        return true;
    if (services.prompts)
        services.prompts->Message(parent, NoBrowserMessage(address), MessageIcon::Warning);
    return false;
}

} // namespace numora
