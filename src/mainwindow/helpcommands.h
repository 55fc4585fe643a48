#pragma once

#include "dialogs/aboutwindow.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace numora {

class MainWindow;

// The Help menu and the logos of the main window: the local help page and the lottery's home page
// in the web browser, and one about window at a time.
class HelpCommands : public QObject {
    Q_OBJECT
public:
    explicit HelpCommands(MainWindow* window);

    AboutWindow* About() const { return about_; }
    // The folders the help page is looked for in, first match wins.
    const QStringList& HelpFolders() const { return helpFolders_; }
    void SetHelpFolders(const QStringList& folders) { helpFolders_ = folders; }

public slots:
    void ShowHelp();
    void ShowAbout();
    void OpenHomePage();

private:
    MainWindow* window_;
    QPointer<AboutWindow> about_;
    QStringList helpFolders_;
};

} // namespace numora
