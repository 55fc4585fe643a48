#include "mainwindow/dialogcommands.h"

#include "dialogs/enterresultsdialog.h"
#include "dialogs/searchresultsdialog.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/commandflows.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"

namespace numora {

DialogCommands::DialogCommands(MainWindow* window) : QObject(window), window_(window) {
    QPushButton* entry = window_->Ball() ? window_->Ball()->EnterResults : window_->Digit()->EnterResults;
    connect(entry, &QPushButton::clicked, this, &DialogCommands::ShowEnterResults);
    connect(window_->SearchByDateAction, &QAction::triggered, this, &DialogCommands::ShowSearch);
    connect(window_->MissingDrawingsAction, &QAction::triggered, this, &DialogCommands::ShowMissingDrawings);
}

void DialogCommands::ShowEnterResults() {
    if (!enterResults_) {
        enterResults_ = new EnterResultsDialog(window_->Game(), window_->Profile().Entry, window_->Platform(),
                                               window_->DataDir(), window_);
        connect(enterResults_, &EnterResultsDialog::DrawingAppended, this,
                &DialogCommands::OnDrawingAppended);
        window_->AdoptWindow(enterResults_);
    }
    BringToFront(enterResults_);
}

void DialogCommands::ShowSearch() {
    if (!search_) {
        search_ =
            new SearchResultsDialog(window_->Game(), window_->Profile().Search, window_->Profile().Entry,
                                    window_->Platform(), window_->DataDir(), window_);
        // A corrected or deleted drawing makes the loaded history stale, as a new one does.
        connect(search_, &SearchResultsDialog::HistoryChanged, this, &DialogCommands::OnDrawingAppended);
        window_->AdoptWindow(search_);
    }
    BringToFront(search_);
}

void DialogCommands::ShowMissingDrawings() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const std::optional<QList<Drawing>> drawings = ReadHistoryOrTell(window_);
    if (!drawings)
        return;
    if (!missing_) {
        missing_ = new MissingDrawingsDialog(window_);
        window_->AdoptWindow(missing_);
    }
    missing_->ShowReport(window_->Game(), *drawings,
                         window_->Profile().Digit.FirstDrawingOnWeekdaysOnly ? FirstDrawing::WeekdaysOnly
                                                                             : FirstDrawing::EveryDrawingDay);
    BringToFront(missing_);
}

void DialogCommands::OnDrawingAppended() {
    emit window_->DrawingAppended();
    if (window_->Profile().Entry.EnablesHistory) {
        QPushButton* history = window_->Ball() ? window_->Ball()->History : window_->Digit()->History;
        history->setEnabled(true);
    }
}

} // namespace numora
