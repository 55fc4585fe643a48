#include "mainwindow/ballcommands.h"

#include "ballgame/drawingdetails.h"
#include "ballgame/summaryprint.h"
#include "jobs/storeworker.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/commandflows.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/printflow.h"
#include "mainwindow/statuspanels.h"
#include "mainwindow/viewgame.h"
#include "store/historystore.h"

#include <QItemSelectionModel>
#include <QTreeWidget>

namespace numora {

BallCommands::BallCommands(MainWindow* window) : QObject(window), window_(window), panel_(window->Ball()) {
    setObjectName(QStringLiteral("BallCommands"));
    connect(panel_->History, &QPushButton::clicked, this, &BallCommands::LoadHistory);
    connect(panel_->Overdue, &QPushButton::clicked, this, &BallCommands::ShowOverdue);
    connect(window_->PrintAction, &QAction::triggered, this, &BallCommands::PrintSummary);
    connect(window_, &MainWindow::DrawingAppended, this, [this]() { state_.HistoryStale = true; });
    WatchList(panel_->NumberList);
    if (panel_->BonusList)
        WatchList(panel_->BonusList);
}

void BallCommands::WatchList(QTreeWidget* list) {
    // One remembered date for every list: a click in either one replaces it.
    connect(list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { state_.SelectedDate = item->text(2); });
    // A double-click anywhere in the list counts, also below the last row.
    const bool enterKey = list == panel_->NumberList && window_->Profile().Ball.EnterShowsDrawing;
    OnListActivation(list, this, enterKey, true, [this] { ShowDrawingOfSelectedDate(); });
}

void BallCommands::LoadHistory() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const GameDefinition& game = window_->Game();
    qint32 skipped = 0;
    if (!state_.HistoryLoaded || state_.HistoryStale) {
        // Counted on the store's worker as the rows are read; only the orders are made here.
        BallTally tally(game);
        if (!ReadEachOrTell(window_, [&tally](const Drawing& drawing) { tally.Add(drawing); }))
            return;
        BallStatistics fresh = std::move(tally).Finish(window_->Platform().clock->Today());
        // Nothing to count: no made-up top numbers and no "never" dates; the window stays as it was.
        if (fresh.HistoryDrawings == 0) {
            window_->Tell(EmptyHistoryText(game, fresh.SkippedDrawings), MessageIcon::Information);
            return;
        }
        state_.Stats = std::move(fresh);
        skipped = state_.Stats.SkippedDrawings;
        window_->Status->SetPanelText(1, FirstGameText(state_.Stats.FirstGameDate));
        window_->Status->SetPanelText(3, LastGameText(state_.Stats.LastGameDate));
        // The history holds drawings: a note from the store's opening (created empty, or not
        // available) no longer holds.
        window_->Status->SetPanelText(2, QString());
        window_->Status->UpdatePanelWidths();
    }
    const BallStatistics& stats = state_.Stats;
    panel_->Games->setText(GamesText(window_->Profile().Ball, stats.HistoryDrawings));
    const BallView view = HistoryView(game, window_->Profile().Ball, stats);
    ShowView(view);
    state_.LastDrawnTexts = LastDrawnTextsOf(view.Rows);
    state_.BonusLastDrawnTexts = LastDrawnTextsOf(view.BonusRows);

    for (QPushButton* button : {panel_->StartButton, panel_->QuickPick, panel_->Overdue, panel_->SuperPick})
        button->setEnabled(true);
    window_->PrintAction->setEnabled(true);
    window_->setWindowTitle(ResultsCaption(game, stats.LastGameDate));
    panel_->History->setText(ShowHistoryCaption());
    panel_->History->setEnabled(false);
    state_.HistoryStale = false;
    state_.HistoryLoaded = true;

    if (skipped > 0)
        window_->Tell(SkippedDrawingsText(game, skipped), MessageIcon::Warning);
}

void BallCommands::ShowOverdue() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass || !state_.HistoryLoaded)
        return;
    ShowView(OverdueView(window_->Game(), window_->Profile().Ball, state_.Stats));
    panel_->History->setEnabled(true);
    if (window_->Profile().Ball.OverdueDisablesItself)
        panel_->Overdue->setEnabled(false);
}

void BallCommands::ShowView(const BallView& view) {
    panel_->Headline->setText(view.Headline);
    panel_->Instruction->setText(view.Instruction);
    for (int k = 0; k < panel_->Balls.size() && k < view.TopLabels.size(); ++k)
        panel_->Balls[k]->SetNumber(view.TopLabels[k]);
    // A pick hides the balls while it reveals them; every view shows them all again.
    for (BallLabel* ball : panel_->Balls)
        ball->setVisible(true);
    if (panel_->BonusCaption)
        panel_->BonusCaption->setVisible(true);
    FillList(panel_->NumberList, view.Rows);
    if (panel_->BonusList)
        FillList(panel_->BonusList, view.BonusRows);
}

void BallCommands::SetLastDrawnTexts(const QStringList& texts, const QStringList& bonusTexts) {
    state_.LastDrawnTexts = texts;
    state_.BonusLastDrawnTexts = bonusTexts;
}

void BallCommands::FillList(QTreeWidget* list, const QList<ListRow>& rows) {
    // The same rows as before (a press after new drawings): only the cells that changed are set,
    // so the list keeps its items and repaints just those cells.
    if (list->topLevelItemCount() == rows.size()) {
        for (int r = 0; r < rows.size(); ++r) {
            QTreeWidgetItem* item = list->topLevelItem(r);
            const ListRow& row = rows[r];
            for (const auto& [column, text] :
                 {std::pair{0, &row.Number}, {1, &row.Won}, {2, &row.LastDate}}) {
                if (item->text(column) != *text)
                    item->setText(column, *text);
            }
        }
        // As a refilled list would be: nothing chosen, the first rows in view.
        list->selectionModel()->clearCurrentIndex();
        list->clearSelection();
        list->scrollToTop();
        return;
    }
    list->setUpdatesEnabled(false);
    list->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    const QTreeWidgetItem* header = list->headerItem();
    for (const ListRow& row : rows) {
        auto* item = new QTreeWidgetItem(QStringList{row.Number, row.Won, row.LastDate});
        // Cells line up under their headings: a centred column is centred in every row.
        for (int c = 0; c < 3; ++c)
            item->setTextAlignment(c, Qt::Alignment(header->textAlignment(c)));
        items << item;
    }
    list->addTopLevelItems(items);
    list->setUpdatesEnabled(true);
}

void BallCommands::ShowDrawingOfSelectedDate() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const GameDefinition& game = window_->Game();
    const std::optional<QDate> date = SelectedGameDate(state_.SelectedDate);
    if (!date) {
        window_->Tell(GameDateNotFoundText());
        return;
    }
    const StoreResult<std::optional<Drawing>> found =
        WhileTheStoreWorks(window_, [&] { return HistoryStore(game, window_->DataDir()).FindByDate(*date); });
    if (!found.Ok()) {
        window_->Tell(found.Error, MessageIcon::Warning);
        return;
    }
    if (!found.Value->has_value()) {
        window_->Tell(GameDateNotFoundText());
        return;
    }
    const Drawing& drawing = **found.Value;
    ShowDetailsWindow(
        window_, viewGame_, [&] { return new ViewGame(game, window_->Profile().Ball, window_); },
        [&](ViewGame* view) { view->ShowDetails(DetailsOf(game, drawing, state_.SelectedDate)); }, {});
}

void BallCommands::PrintSummary() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass || !state_.HistoryLoaded)
        return;
    AskThenPrint(window_, PrintSummaryQuestion(), MessageIcon::Question, [this] {
        return WinningNumberSummary(window_->Game(), window_->Profile().Ball, state_.Stats);
    });
}

} // namespace numora
