#include "mainwindow/mainwindow.h"

#include "core/artwork.h"

#include "core/historytexts.h"
#include "core/mnemonics.h"
#include "core/random.h"
#include "mainwindow/ballcommands.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/chartcommands.h"
#include "mainwindow/dialogcommands.h"
#include "mainwindow/digitcommands.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/helpcommands.h"
#include "mainwindow/importcommands.h"
#include "mainwindow/prizecommands.h"
#include "mainwindow/simulatorcommands.h"
#include "mainwindow/statuspanels.h"
#include "mainwindow/ticketcommands.h"
#include "mainwindow/updatecommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace numora {

MainWindow::MainWindow(const ProgramProfile& profile, Services services, QDir dataDir, QWidget* parent)
    : QMainWindow(parent), profile_(profile), game_(profile.Game), texts_(profile.Window),
      services_(services), dataDir_(std::move(dataDir)) {
    setObjectName(texts_.FormName);
    setWindowTitle(game_.MainCaption);
    setWindowIcon(QIcon(ProgramIconPath(game_)));

    // Every program's random sequences differ from run to run; nothing else seeds the generator.
    SeedRandom();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Central"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 0);
    QPushButton* exitButton = nullptr;
    if (game_.IsBallGame()) {
        ballPanel_ = new BallPanel(game_, texts_, profile_.Simulator.Limit, central);
        layout->addWidget(ballPanel_, 1);
        exitButton = ballPanel_->ExitButton;
    } else {
        digitPanel_ = new DigitPanel(profile_, central);
        layout->addWidget(digitPanel_, 1);
        if (digitPanel_->CopyrightLabel)
            layout->addWidget(digitPanel_->CopyrightLabel);
        exitButton = digitPanel_->ExitButton;
    }
    Status = new StatusPanels(central);
    layout->addWidget(Status);
    setCentralWidget(central);

    BuildMenus();
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::ExitProgram);

    // Esc clicks the window's cancel button, but only while that button is enabled.
    if (!texts_.CancelButton.isEmpty()) {
        if (auto* cancel = central->findChild<QPushButton*>(texts_.CancelButton)) {
            auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
            esc->setObjectName(QStringLiteral("CancelShortcut"));
            connect(esc, &QShortcut::activated, cancel, [cancel]() {
                if (cancel->isEnabled() && cancel->isVisible())
                    cancel->click();
            });
        }
    }

    storeWorker_ = new StoreWorker(this);
    OpenStore();

    // The commands of this window.
    new DialogCommands(this);
    new ImportCommands(this);
    updates_ = new UpdateCommands(this);
    new HelpCommands(this);
    BallCommands* ballCommands = ballPanel_ ? new BallCommands(this) : nullptr;
    DigitCommands* digitCommands = digitPanel_ ? new DigitCommands(this) : nullptr;
    auto* simulatorCommands = new SimulatorCommands(this, ballCommands, digitCommands);
    // Features beyond the original menus come after them; tickets follow the picks' news.
    new ChartCommands(this, ballCommands, digitCommands, simulatorCommands);
    new TicketCommands(this);
    new PrizeCommands(this);
    GiveMnemonics();

    const QSize designed(UnitsToPixels(texts_.WindowWidth), UnitsToPixels(texts_.WindowHeight));
    setFixedSize(designed.expandedTo(sizeHint()));
    if (texts_.CentreWindow) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    if (texts_.FocusHistoryAtLoad) {
        QPushButton* history = ballPanel_ ? ballPanel_->History : digitPanel_->History;
        history->setFocus();
    }
    if (ballPanel_)
        ballPanel_->ApplyListColumns();
}

MainWindow::~MainWindow() {
    // The store and its read connection end on the thread they were made on.
    storeWorker_->Finish([this] { store_.reset(); });
}

void MainWindow::BuildMenus() {
    auto addEntry = [this](QMenu* menu, const QString& name, const QString& text, const QKeySequence& keys) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(keys);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    PrintAction = addEntry(file, QStringLiteral("mnuFPrint"), texts_.PrintMenuEntry,
                           QKeySequence(Qt::CTRL | Qt::Key_P));
    PrintAction->setEnabled(false);
    ExitAction = addEntry(file, QStringLiteral("mnuFExit"), QStringLiteral("Exit"),
                          QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(ExitAction, &QAction::triggered, this, &MainWindow::ExitProgram);
    // The history file commands come after the entries every program has always had.
    file->addSeparator();
    ImportAction = addEntry(file, QStringLiteral("mnuFImport"), ImportHistoryMenuEntry(), {});
    PasteAction = addEntry(file, QStringLiteral("mnuFPaste"), QStringLiteral("Paste Drawings"), {});
    UpdateAction = addEntry(file, QStringLiteral("mnuFUpdate"), QStringLiteral("Update History"), {});
    CheckOnStartAction = addEntry(file, QStringLiteral("mnuFCheckOnStart"),
                                  QStringLiteral("Check for New Drawings on Start"), {});
    ExportAction = addEntry(file, QStringLiteral("mnuFExport"), QStringLiteral("Export History..."), {});

    QMenu* search = menuBar()->addMenu(texts_.SearchMenu);
    search->setObjectName(QStringLiteral("mnuSearch"));
    SearchByDateAction = addEntry(search, QStringLiteral("mnuByDate"), texts_.SearchMenuEntry,
                                  QKeySequence(Qt::CTRL | Qt::Key_S));
    MissingDrawingsAction = addEntry(search, QStringLiteral("mnuSMissing"),
                                     QStringLiteral("Missing Drawings..."), QKeySequence());

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    HelpAction = addEntry(help, QStringLiteral("mnuHPB"), QStringLiteral("CT Lottery Numora Help"),
                          QKeySequence(Qt::Key_F1));
    AboutAction = addEntry(help, QStringLiteral("mnuHAbout"), QStringLiteral("About the CT Lottery Numora"),
                           QKeySequence(Qt::CTRL | Qt::Key_A));
}

// Every menu and entry answers to Alt and a letter. The menus avoid the letters of the window's
// buttons, so Alt+F opens File rather than pressing a button; entries need only differ within
// their menu.
void MainWindow::GiveMnemonics() {
    QString buttonLetters;
    for (const QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const QChar letter = MnemonicOf(button->text());
        if (!letter.isNull())
            buttonLetters += letter;
    }
    const QList<QAction*> menus = menuBar()->actions();
    QStringList titles;
    for (const QAction* menu : menus)
        titles << menu->text();
    const QStringList marked = WithMnemonics(titles, buttonLetters);
    for (qsizetype i = 0; i < menus.size(); ++i) {
        menus[i]->setText(marked[i]);
        QMenu* menu = menus[i]->menu();
        if (!menu)
            continue;
        menu->setTitle(marked[i]);
        QList<QAction*> entries;
        QStringList texts;
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            entries << entry;
            texts << entry->text();
        }
        const QStringList entryTexts = WithMnemonics(texts);
        for (qsizetype e = 0; e < entries.size(); ++e)
            entries[e]->setText(entryTexts[e]);
    }
}

void MainWindow::OpenStore() {
    StoreOpening opening = StoreOpening::Failed;
    QString message;
    // Before the window is shown: nothing to keep repainting while the store is found.
    storeWorker_->Finish([this, &opening, &message] {
        store_ = std::make_unique<HistoryStore>(game_, dataDir_);
        opening = store_->Open();
        message = store_->OpenMessage();
    });
    storeCreated_ = opening == StoreOpening::Created;
    if (opening == StoreOpening::Created) {
        Status->SetPanelText(2, message);
    } else if (opening == StoreOpening::Failed) {
        Status->SetPanelText(2, tr("History file not available"));
        storeMessageShown_ = false;
        // Shown once the window is up, so the user sees which window it belongs to.
        QTimer::singleShot(0, this, [this, message]() {
            if (!storeMessageShown_) {
                storeMessageShown_ = true;
                Tell(message, MessageIcon::Warning);
            }
        });
    }
}

void MainWindow::AdoptWindow(QWidget* window) {
    adopted_.removeAll(nullptr);
    if (window && !adopted_.contains(window))
        adopted_.append(window);
}

void MainWindow::Tell(const QString& text, MessageIcon icon) {
    if (services_.prompts)
        services_.prompts->Message(this, text, icon);
}

void MainWindow::ExitProgram() {
    close();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Every other window of the program goes with the main window, the most recent first.
    for (auto it = adopted_.rbegin(); it != adopted_.rend(); ++it) {
        // Windows meant to be discarded set Qt::WA_DeleteOnClose themselves.
        if (QWidget* window = *it)
            window->close();
    }
    adopted_.clear();
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    // The style polishes fonts and margins only when the window is first shown; a size fixed before
    // that can be a few pixels short, which cut off the status bar's bottom edge.
    const QSize designed(UnitsToPixels(texts_.WindowWidth), UnitsToPixels(texts_.WindowHeight));
    if (const QSize needed = designed.expandedTo(sizeHint()); needed != size())
        setFixedSize(needed);
    QMainWindow::showEvent(event);
    Status->UpdatePanelWidths();
}

} // namespace numora
