#include "mainwindow/importcommands.h"

#include "core/mnemonics.h"
#include "dialogs/historyimportdialog.h"
#include "jobs/storeworker.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/statuspanels.h"
#include "store/historyio/counttext.h"
#include "store/historyio/historyexport.h"
#include "store/historyio/importplan.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace numora {

ImportCommands::ImportCommands(MainWindow* window) : QObject(window), window_(window) {
    connect(window_->ImportAction, &QAction::triggered, this, &ImportCommands::Import);
    connect(window_->PasteAction, &QAction::triggered, this, &ImportCommands::Paste);
    connect(window_->ExportAction, &QAction::triggered, this, &ImportCommands::Export);
}

void ImportCommands::Import() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const GameDefinition& game = window_->Game();
    const std::optional<QString> path = window_->Platform().prompts->OpenFileName(
        window_, QStringLiteral("Import History"),
        QStringLiteral("History files (*.csv *.txt *.htm *.html);;All files (*)"));
    if (!path)
        return;
    ImportPlan plan = WhileTheStoreWorks(window_, [&] {
        HistoryStore store(game, window_->DataDir());
        return PrepareImport(game, window_->Profile().Files, *path, store,
                             window_->Platform().clock->Today());
    });
    Preview(plan, QStringLiteral("Import History"));
}

void ImportCommands::Paste() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const GameDefinition& game = window_->Game();
    QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    if (text.trimmed().isEmpty()) {
        window_->Tell(
            QStringLiteral("Nothing was imported: the clipboard holds no text. Copy the rows of a results "
                           "page or a spreadsheet first."),
            MessageIcon::Information);
        return;
    }
    QBuffer pasted(&text);
    pasted.open(QIODevice::ReadOnly);
    ImportPlan plan = WhileTheStoreWorks(window_, [&] {
        HistoryStore store(game, window_->DataDir());
        return PrepareImport(game, window_->Profile().Files, pasted, QStringLiteral("pasted drawings"), store,
                             window_->Platform().clock->Today());
    });
    Preview(plan, QStringLiteral("Paste Drawings"));
}

void ImportCommands::Preview(ImportPlan& plan, const QString& title) {
    const GameDefinition& game = window_->Game();
    if (!plan.Fatal.isEmpty()) {
        window_->Tell(QStringLiteral("Nothing was imported: ") + plan.Fatal, MessageIcon::Warning);
        return;
    }

    HistoryImportDialog dialog(game, plan, window_, title);
    bool imported = false;
    connect(&dialog, &HistoryImportDialog::ImportWanted, this, [&]() {
        const StoreResult<StoreDone> stored = WhileTheStoreWorks(window_, [&] {
            HistoryStore store(game, window_->DataDir());
            return CarryOutImport(game, store, plan);
        });
        if (!stored.Ok()) {
            dialog.ShowReport(QStringLiteral("Nothing was imported: ") + stored.Error);
            return;
        }
        // The plan was made again inside the write lock; the figures shown are the ones that held.
        dialog.ShowReport(ImportedText(plan), ImportSummary(plan, game));
        imported = !plan.New.isEmpty();
    });
    emit PreviewShown(&dialog);
    // Modal while the pass is held: no other command runs until the player closes it.
    dialog.exec();
    if (imported) {
        // The next History press reads the store again, in every program.
        emit window_->DrawingAppended();
        QPushButton* history = window_->Ball() ? window_->Ball()->History : window_->Digit()->History;
        history->setEnabled(true);
        // The store holds drawings now: the note that it was created empty no longer holds; the
        // panel says what to do next instead.
        window_->Status->SetPanelText(
            2, QStringLiteral("%1 imported: %2 shows %3.")
                   .arg(CountText(plan.New.size(), QStringLiteral("new drawing"),
                                  QStringLiteral("new drawings")),
                        WithoutMnemonic(history->text()),
                        plan.New.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    }
}

void ImportCommands::Export() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const GameDefinition& game = window_->Game();
    const QString suggested =
        window_->DataDir().filePath(game.ExecutableName + QStringLiteral("-history.csv"));
    const std::optional<QString> path = window_->Platform().prompts->SaveFileName(
        window_, QStringLiteral("Export History"), suggested, QStringLiteral("CSV files (*.csv)"));
    if (!path)
        return;
    const StoreResult<qsizetype> written = WhileTheStoreWorks(
        window_, [&] { return ExportHistory(game, window_->Store(), *path, QFileInfo(*path).fileName()); });
    if (!written.Ok()) {
        window_->Tell(QStringLiteral("Nothing was exported: ") + written.Error, MessageIcon::Warning);
        return;
    }
    window_->Tell(ExportedText(*written.Value, QFileInfo(*path).fileName()), MessageIcon::Information);
}

} // namespace numora
