#include "mainwindow/updatecommands.h"

#include "jobs/storeworker.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/statuspanels.h"
#include "update/starterhistory.h"
#include "update/updatestore.h"

#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace numora {

namespace {

const QString CheckKey = QStringLiteral("update/checkOnStart");
const QString LastCheckKey = QStringLiteral("update/lastCheck");
// A report in a message box shows its first lines; the command line lists them all.
constexpr qsizetype ShownLines = 40;

QSettings Settings(const QString& executableName) {
    return QSettings(QStringLiteral("numora"), executableName);
}

QString ReportText(const UpdateReport& report) {
    QStringList lines = report.Lines.mid(0, ShownLines);
    if (report.Lines.size() > ShownLines)
        lines << QStringLiteral("... and %1 more lines (run --update in a terminal to see them all)")
                     .arg(report.Lines.size() - ShownLines);
    return lines.join(QLatin1Char('\n'));
}

StoreResult<QList<Drawing>> StoredDrawings(const GameDefinition& game, const QDir& dir) {
    HistoryStore store(game, dir);
    if (store.Open() == StoreOpening::Failed)
        return StoreResult<QList<Drawing>>::Failure(store.OpenMessage());
    return store.ReadAll();
}

} // namespace

bool UpdateCommands::CheckOnStartWanted(const QString& executableName) {
    return Settings(executableName).value(CheckKey, false).toBool();
}

void UpdateCommands::SetCheckOnStartWanted(const QString& executableName, bool wanted) {
    QSettings settings = Settings(executableName);
    settings.setValue(CheckKey, wanted);
}

UpdateCommands::UpdateCommands(MainWindow* window) : QObject(window), window_(window) {
    connect(window_->UpdateAction, &QAction::triggered, this, &UpdateCommands::Update);
    checkAction_ = window_->CheckOnStartAction;
    checkAction_->setCheckable(true);
    checkAction_->setChecked(CheckOnStartWanted(window_->Game().ExecutableName));
    connect(checkAction_, &QAction::toggled, this,
            [this](bool on) { SetCheckOnStartWanted(window_->Game().ExecutableName, on); });
}

QList<FeedSource> UpdateCommands::Sources() {
    QStringList problems;
    QList<FeedSource> sources = SourcesFor(window_->Game(), window_->DataDir(), problems);
    if (!problems.isEmpty())
        window_->Tell(QStringLiteral("%1 has lines this program cannot read; they are left out:\n%2")
                          .arg(SourcesFileName(window_->Game()), problems.join(QLatin1Char('\n'))),
                      MessageIcon::Warning);
    return sources;
}

void UpdateCommands::Update() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const GameDefinition& game = window_->Game();
    const QList<FeedSource> sources = Sources();
    if (sources.isEmpty()) {
        window_->Tell(
            QStringLiteral("There is no source of new drawings for %1 (see Help > Keeping the history up "
                           "to date).")
                .arg(game.GameName),
            MessageIcon::Information);
        return;
    }
    const QDate today = window_->Platform().clock->Today();
    const StoreResult<QList<Drawing>> stored =
        WhileTheStoreWorks(window_, [&] { return StoredDrawings(game, window_->DataDir()); });
    if (!stored.Ok()) {
        window_->Tell(QStringLiteral("Nothing was stored: ") + stored.Error, MessageIcon::Warning);
        return;
    }
    const UpdateSpan span = SpanToAsk(game, stored.Value.value_or(QList<Drawing>{}), today);

    FeedUpdate update(game, sources, span.From, span.To, FetchLimits{});
    QProgressDialog progress(QStringLiteral("Asking for new drawings..."), QStringLiteral("Cancel"), 0, 0,
                             window_);
    progress.setObjectName(QStringLiteral("UpdateProgress"));
    progress.setWindowTitle(QStringLiteral("Update History"));
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    FeedOutcome outcome;
    bool finished = false;
    connect(&update, &FeedUpdate::Progress, &progress, &QProgressDialog::setLabelText);
    connect(&update, &FeedUpdate::Finished, &progress, [&](const FeedOutcome& done) {
        outcome = done;
        finished = true;
        progress.accept();
    });
    connect(&progress, &QProgressDialog::canceled, &update, &FeedUpdate::Cancel);
    update.Start();
    if (!finished) {
        emit ProgressShown(&progress);
        // Modal while the pass is held: no other command runs meanwhile; the fetch is asynchronous.
        if (!finished)
            progress.exec();
    }
    if (!finished)
        update.Cancel();

    const UpdateReport report = StoreAndShow([&](HistoryStore& store) {
        return StoreUpdate(game, window_->Profile().Files, outcome, store, today);
    });
    window_->Tell(ReportText(report), report.ExitCode == 2 ? MessageIcon::Warning : MessageIcon::Information);
}

UpdateReport UpdateCommands::StoreAndShow(const std::function<UpdateReport(HistoryStore&)>& store) {
    const UpdateReport report = WhileTheStoreWorks(window_, [&] {
        HistoryStore opened(window_->Game(), window_->DataDir());
        return store(opened);
    });
    if (report.Stored > 0) {
        emit window_->DrawingAppended();
        QPushButton* history = window_->Ball() ? window_->Ball()->History : window_->Digit()->History;
        history->setEnabled(true);
        window_->Status->SetPanelText(2, QString());
    }
    return report;
}

void UpdateCommands::AfterStart(bool storeCreated) {
    if (storeCreated) {
        QTimer::singleShot(0, this, &UpdateCommands::OfferStart);
        return;
    }
    QSettings settings = Settings(window_->Game().ExecutableName);
    const QDate today = window_->Platform().clock->Today();
    if (settings.value(CheckKey, false).toBool() && settings.value(LastCheckKey).toDate() != today)
        QTimer::singleShot(0, this, &UpdateCommands::CheckOnStart);
}

void UpdateCommands::OfferStart() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const GameDefinition& game = window_->Game();
    const QDate today = window_->Platform().clock->Today();
    Prompts& prompts = *window_->Platform().prompts;
    if (const std::optional<StarterOffer> offer =
            OfferStarterHistory(game, window_->Profile().Files, today)) {
        if (prompts.YesNo(window_, offer->Question) != Answer::Yes)
            return;
        const UpdateReport report = StoreAndShow([&](HistoryStore& store) {
            return StoreStarterHistory(game, window_->Profile().Files, store, today);
        });
        window_->Status->SetPanelText(2, report.ExitCode == 2 ? report.Lines.join(QLatin1Char(' '))
                                                              : StatusLine(report));
        return;
    }
    QStringList problems;
    if (SourcesFor(game, window_->DataDir(), problems).isEmpty())
        return;
    if (prompts.YesNo(window_, QStringLiteral("The history is empty. Fetch the drawings of the past from the "
                                              "lottery's results service now (Update History)?")) !=
        Answer::Yes)
        return;
    pass.End();
    Update();
}

void UpdateCommands::CheckOnStart() {
    const GameDefinition& game = window_->Game();
    QStringList problems;
    const QList<FeedSource> sources = SourcesFor(game, window_->DataDir(), problems);
    if (sources.isEmpty())
        return;
    const QDate today = window_->Platform().clock->Today();
    QSettings settings = Settings(game.ExecutableName);
    settings.setValue(LastCheckKey, today);
    const StoreResult<QList<Drawing>> stored =
        WhileTheStoreWorks(window_, [&] { return StoredDrawings(game, window_->DataDir()); });
    const UpdateSpan span = SpanToAsk(game, stored.Value.value_or(QList<Drawing>{}), today);
    background_ = new FeedUpdate(game, sources, span.From, span.To, FetchLimits{}, this);
    connect(background_, &FeedUpdate::Finished, this, &UpdateCommands::StoreCheck);
    background_->Start();
}

void UpdateCommands::StoreCheck(const FeedOutcome& outcome) {
    if (background_)
        background_->deleteLater();
    // Stored between the player's commands, never half-way through one.
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass) {
        QTimer::singleShot(1000, this, [this, outcome]() { StoreCheck(outcome); });
        return;
    }
    const GameDefinition& game = window_->Game();
    const QDate today = window_->Platform().clock->Today();
    const UpdateReport report = StoreAndShow([&](HistoryStore& store) {
        return StoreUpdate(game, window_->Profile().Files, outcome, store, today);
    });
    const QString line = StatusLine(report);
    window_->Status->SetPanelText(2, line);
    emit CheckedOnStart(line);
}

} // namespace numora
