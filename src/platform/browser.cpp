/*
 * Opens an address or a local file through the desktop's own handler.
 */
#include "platform/browser.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace numora {

bool DesktopBrowser::OpenInBrowser(const QString& address) {
    // Text without a scheme is taken as a file path, relative to the working directory.
    const QUrl url = QUrl::fromUserInput(address, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

} // namespace numora
