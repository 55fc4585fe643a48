#include "mainwindow/helpcommands.h"

#include "core/helppage.h"
#include "core/suite.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "widgets/clickableimage.h"

#include <QCoreApplication>
#include <QUrl>

namespace numora {

HelpCommands::HelpCommands(MainWindow* window)
    : QObject(window), window_(window),
      helpFolders_(HelpPageFolders(QCoreApplication::applicationDirPath())) {
    connect(window_->HelpAction, &QAction::triggered, this, &HelpCommands::ShowHelp);
    connect(window_->AboutAction, &QAction::triggered, this, &HelpCommands::ShowAbout);
    QList<ClickableImage*> links;
    if (window_->Ball())
        links << window_->Ball()->Logo;
    if (window_->Digit())
        links << window_->Digit()->Logo << window_->Digit()->ProgramIcon;
    for (ClickableImage* link : links)
        connect(link, &ClickableImage::clicked, this, &HelpCommands::OpenHomePage);
}

void HelpCommands::ShowHelp() {
    // Not through the command gate: the help must open while a pick is being revealed or a run goes
    // on, and the message a missing page or browser gives is modal, so no command starts inside it.
    const QString name = window_->Texts().HelpPageName;
    const QString page = FindHelpPage(helpFolders_, name);
    if (page.isEmpty()) {
        window_->Tell(MissingHelpPageMessage(name, helpFolders_), MessageIcon::Warning);
        return;
    }
    OpenOrTell(window_->Platform(), window_, QUrl::fromLocalFile(page).toString());
}

void HelpCommands::ShowAbout() {
    if (!about_) {
        about_ = new AboutWindow(window_->Game().AppTitle,
                                 AboutVersionText(window_->Game().VersionMajor, window_->Game().VersionMinor),
                                 window_);
        window_->AdoptWindow(about_);
    }
    about_->SetProgramIcon(window_->windowIcon());
    // The one place that always names the file, also after the first start's note is gone.
    about_->SetHistoryFile(window_->Store().FilePath());
    about_->Present();
}

void HelpCommands::OpenHomePage() {
    OpenOrTell(window_->Platform(), window_, LotteryHomePage);
}

} // namespace numora
