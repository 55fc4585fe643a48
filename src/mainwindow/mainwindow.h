#pragma once

#include "core/services.h"
#include "jobs/storeworker.h"
#include "mainwindow/commandgate.h"
#include "mainwindow/programprofile.h"
#include "store/historystore.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace numora {

class BallPanel;
class DigitPanel;
class StatusPanels;
class UpdateCommands;

// The main window every program shares: menus, status bar, the panel of its game family,
// the read connection to the store, and the other windows it closes when it closes.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const ProgramProfile& profile, Services services, QDir dataDir, QWidget* parent = nullptr);
    ~MainWindow() override;

    const ProgramProfile& Profile() const { return profile_; }
    const GameDefinition& Game() const { return profile_.Game; }
    const WindowTexts& Texts() const { return texts_; }
    const Services& Platform() const { return services_; }
    const QDir& DataDir() const { return dataDir_; }
    // The window's long-lived store, for ReadAll and the export. It lives on the store worker: use
    // it only in work given to StoreWork().
    HistoryStore& Store() { return *store_; }
    // The thread this window's store work runs on.
    StoreWorker& StoreWork() { return *storeWorker_; }
    // The one gate every command of this window passes through.
    CommandGate& Gate() { return gate_; }

    BallPanel* Ball() const { return ballPanel_; }    // null in the digit games
    DigitPanel* Digit() const { return digitPanel_; } // null in the ball games
    StatusPanels* Status = nullptr;

    QAction* PrintAction = nullptr;
    QAction* ExitAction = nullptr;
    QAction* SearchByDateAction = nullptr;
    QAction* MissingDrawingsAction = nullptr; // the report of drawings the store lacks
    QAction* HelpAction = nullptr;
    QAction* AboutAction = nullptr;
    QAction* ImportAction = nullptr;
    QAction* PasteAction = nullptr;
    QAction* UpdateAction = nullptr;
    QAction* CheckOnStartAction = nullptr; // a setting, checked or not
    QAction* ExportAction = nullptr;

    // Windows opened from this one (dialogs, details windows, the splash); closing the main
    // window closes them, most recent first.
    void AdoptWindow(QWidget* window);

    // Update History; and, once the program's window is up, what the first start in a folder
    // without a store offers, or the check for new drawings on start.
    UpdateCommands* Updates() const { return updates_; }
    bool StoreCreated() const { return storeCreated_; }

    // Shows a message box with the program's title.
    void Tell(const QString& text, MessageIcon icon = MessageIcon::None);

public slots:
    // Exit: closes every window of the program.
    void ExitProgram();

signals:
    // A drawing was appended to the store; the history views rebuild on their next load.
    void DrawingAppended();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus();
    void GiveMnemonics();
    void OpenStore();

    const ProgramProfile& profile_;
    const GameDefinition& game_;
    const WindowTexts& texts_;
    Services services_;
    QDir dataDir_;
    StoreWorker* storeWorker_ = nullptr;
    std::unique_ptr<HistoryStore> store_;
    BallPanel* ballPanel_ = nullptr;
    DigitPanel* digitPanel_ = nullptr;
    QList<QPointer<QWidget>> adopted_;
    CommandGate gate_;
    bool storeMessageShown_ = false;
    bool storeCreated_ = false;
    UpdateCommands* updates_ = nullptr;
};

} // namespace numora
