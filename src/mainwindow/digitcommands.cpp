#include "mainwindow/digitcommands.h"

#include "digitgame/checknumber.h"
#include "digitgame/digithistory.h"
#include "digitgame/overdue.h"
#include "digitgame/pastyear.h"
#include "digitgame/straightdetails.h"
#include "digitgame/topstraights.h"
#include "jobs/storeworker.h"
#include "mainwindow/commandflows.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/printflow.h"
#include "mainwindow/statuspanels.h"
#include "mainwindow/viewdetails.h"
#include "store/historystore.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLayout>

namespace numora {

DigitCommands::DigitCommands(MainWindow* window)
    : QObject(window), window_(window), panel_(window->Digit()), layout_(window->Profile().Digit) {
    setObjectName(QStringLiteral("DigitCommands"));
    Q_ASSERT(panel_);
    connect(panel_->History, &QPushButton::clicked, this, &DigitCommands::LoadDigitHistory);
    connect(panel_->CheckEntry, &QPushButton::clicked, this, &DigitCommands::CheckNumber);
    if (panel_->PastYearButton)
        connect(panel_->PastYearButton, &QPushButton::clicked, this, &DigitCommands::ShowPastYear);
    if (panel_->Overdue)
        connect(panel_->Overdue, &QPushButton::clicked, this, &DigitCommands::ShowOverdue);
    connect(panel_->NumberList, &QListWidget::itemDoubleClicked, this, &DigitCommands::ShowStraightDetails);
    OnListActivation(panel_->NumberList, this, true, false, [this] { ShowStraightDetails(); });
    connect(window_->PrintAction, &QAction::triggered, this, &DigitCommands::PrintTopStraights);
    connect(window_, &MainWindow::DrawingAppended, this, &DigitCommands::OnDrawingAppended);
}

void DigitCommands::OnDrawingAppended() {
    state_.HistoryStale = true;
    if (layout_.HasPastYear)
        state_.PastYearStale = true;
    panel_->History->setEnabled(true);
}

void DigitCommands::LoadDigitHistory() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const GameDefinition& game = window_->Game();
    DigitReadOutcome outcome;
    const bool reading = !state_.HistoryLoaded || state_.HistoryStale;
    if (reading) {
        const std::optional<QList<Drawing>> drawings = ReadHistoryOrTell(window_);
        if (!drawings)
            return;
        // Read into a copy, so a history with nothing to count leaves the current figures alone.
        DigitGameState fresh = state_;
        const QDate today = window_->Platform().clock->Today();
        SortAway([&](SortFeed& feed) {
            outcome = ReadDigitHistory(fresh, game, layout_, *drawings, today, feed.Tick());
        });
        if (outcome.Counted == 0) {
            const QString skipped = SkippedDrawingsMessage(outcome.Skipped);
            window_->Tell(skipped.isEmpty() ? EmptyHistoryMessage()
                                            : skipped + QStringLiteral("\n\n") + EmptyHistoryMessage(),
                          MessageIcon::Information);
            panel_->SortProgress->hide();
            return;
        }
        state_ = std::move(fresh);
        if (!layout_.CaptionOnEveryShow) {
            panel_->Games->setText(HistoryGamesText(state_.HistoryDrawings));
            window_->setWindowTitle(ResultsCaption(game, state_.LastGameDate));
        }
        SetDigitBoxes(DigitBoxTexts(state_, layout_));
        ShowPleaseWait();
        sortProgressOn_ = true;
        sortProgressCount_ = 0;
        progressPainted_ = 0;
        SortAway([&](SortFeed& feed) { SortStraightFrequencyOrder(state_, game, feed.Tick()); });
        window_->Status->SetPanelText(1, FirstGameText(state_.FirstGameDate));
        window_->Status->SetPanelText(3, LastGameText(state_.LastGameDate));
        // The history holds drawings: a note from the store's opening (created empty, or not
        // available) no longer holds.
        window_->Status->SetPanelText(2, QString());
        window_->Status->UpdatePanelWidths();
    } else {
        SetDigitBoxes(DigitBoxTexts(state_, layout_));
    }

    panel_->SortProgress->hide();
    panel_->Headline->setText(QStringLiteral("Top Past Individual Numbers"));
    panel_->Instruction->setText(layout_.HistoryInstruction);
    if (layout_.CaptionOnEveryShow) {
        panel_->Games->setText(HistoryGamesText(state_.HistoryDrawings));
        window_->setWindowTitle(ResultsCaption(game, state_.LastGameDate));
    }
    FillHistoryList();

    state_.HistoryLoaded = true;
    if (state_.HistoryStale) {
        if (layout_.HasOverdue)
            state_.OverdueStale = true;
        if (layout_.HasPastYear)
            state_.PastYearStale = true;
    }
    state_.HistoryStale = false;

    if (!layout_.StartWaitsForSimulator || !simulatorRunning_)
        panel_->StartButton->setEnabled(true);
    panel_->QuickPick->setEnabled(true);
    panel_->CheckEntry->setEnabled(true);
    panel_->History->setEnabled(false);
    if (panel_->PastYearButton)
        panel_->PastYearButton->setEnabled(true);
    if (panel_->Overdue)
        panel_->Overdue->setEnabled(true);
    if (layout_.PrintWithHistory)
        window_->PrintAction->setEnabled(true);

    if (outcome.Skipped > 0)
        window_->Tell(SkippedDrawingsMessage(outcome.Skipped), MessageIcon::Warning);
}

void DigitCommands::FillHistoryList() {
    ShowLines(HistoryListLines(state_, layout_));
}

void DigitCommands::ShowStraightDetails() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    const QListWidgetItem* item = panel_->NumberList->currentItem();
    const QString line = item && item->isSelected() ? item->text() : QString();
    const DetailsRequest request = StraightDetailsRequest(layout_, line);
    if (request.Action == DetailsAction::NeverWon) {
        window_->Tell(layout_.NeverWonMessage, MessageIcon::Information);
        return;
    }
    if (request.Action != DetailsAction::Lookup)
        return;

    const StoreResult<QList<Drawing>> found = WhileTheStoreWorks(window_, [&] {
        return HistoryStore(window_->Game(), window_->DataDir()).FindByStrNum(request.SelectedStraight);
    });
    if (!found.Ok()) {
        window_->Tell(found.Error, MessageIcon::Warning);
        return;
    }
    const QList<Drawing>& drawings = *found.Value;
    ShowDetailsWindow(
        window_, details_, [this] { return new ViewDetails(window_); },
        [&](ViewDetails* details) {
            details->SetDetails(DetailsTitle(request.SelectedStraight), DetailsRows(drawings));
        },
        {.CentreOnOwnerWhenOpened = true, .Activate = false});
}

void DigitCommands::CheckNumber() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    Prompts* prompts = window_->Platform().prompts;
    for (;;) {
        const std::optional<QString> answer =
            prompts->Input(window_, layout_.CheckPrompt, QString(), layout_.CheckTitle);
        const CheckAnswer judged = JudgeCheckAnswer(layout_, answer);
        switch (judged.Verdict) {
        case CheckVerdict::Cancelled:
            panel_->History->setEnabled(true);
            return;
        case CheckVerdict::NotANumber:
            window_->Tell(NotANumberMessage());
            continue;
        case CheckVerdict::OutOfRange:
            window_->Tell(layout_.CheckRangeMessage);
            continue;
        case CheckVerdict::Accepted: {
            const CheckResult result =
                CheckNumberResult(state_, window_->Game(), layout_, *answer, judged.Value);
            SetDigitBoxes(result.Boxes);
            panel_->Headline->setText(result.Headline);
            panel_->Instruction->setText(result.Instruction);
            ShowLines(result.Lines);
            panel_->History->setEnabled(true);
            return;
        }
        }
    }
}

void DigitCommands::ShowPastYear() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    if (!state_.PastYearBuilt || state_.PastYearStale) {
        panel_->History->setEnabled(true);
        SetProgress(0);
        ShowPleaseWait();
        panel_->SortProgress->show();
        progressPainted_ = 0;
        SortAway([this](SortFeed& feed) { SortPastYear(state_.PastYearDrawings, feed.Set()); });
        panel_->SortProgress->hide();
    }
    panel_->Headline->setText(QStringLiteral("See Past Year Info Below"));
    panel_->Instruction->setText(QStringLiteral("Winning Numbers for Past Year"));
    ClearDigitBoxes();
    ShowLines(PastYearLines(state_.PastYearDrawings));
    state_.PastYearBuilt = true;
    state_.PastYearStale = false;
    panel_->Games->setText(PastYearGamesText(state_.PastYearCount));
    panel_->History->setEnabled(true);
}

void DigitCommands::BuildOverdue() {
    BuildOverdueTable(state_, window_->Game(), layout_);
    SortAway([this](SortFeed& feed) { SortOverdueTable(state_.OverdueTable, feed.Set()); });
    state_.OverdueBuilt = true;
    state_.OverdueStale = false;
}

void DigitCommands::ShowOverdue() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    if (!state_.OverdueBuilt || state_.OverdueStale) {
        panel_->History->setEnabled(true);
        SetProgress(0);
        ShowPleaseWait();
        panel_->SortProgress->show();
        progressPainted_ = 0;
        BuildOverdue();
        panel_->SortProgress->hide();
    }
    panel_->Instruction->setText(QStringLiteral("Most Overdue Straight Picks"));
    ShowLines(OverdueLines(state_, layout_));
    panel_->Headline->setText(QStringLiteral("See Overdue Numbers below"));
    ClearDigitBoxes();
    state_.OverdueBuilt = true;
    state_.OverdueStale = false;
    panel_->History->setEnabled(true);
    window_->PrintAction->setEnabled(true);
}

void DigitCommands::PrintTopStraights() {
    CommandGate::Pass pass = window_->Gate().Enter();
    if (!pass)
        return;
    AskThenPrint(window_, PrintSummaryQuestion(), MessageIcon::None, [this] {
        // The second page must come from the same history as the first.
        if (layout_.PrintsNeverWonPage && (!state_.OverdueBuilt || state_.OverdueStale))
            BuildOverdue();
        return TopStraightsDocument(state_, window_->Game(), layout_);
    });
}

void DigitCommands::RunWithProgress(const std::function<void(const numora::SortProgressTick&)>& sort) {
    sortProgressOn_ = true;
    sortProgressCount_ = 0;
    progressPainted_ = 0;
    SortAway([&sort](SortFeed& feed) { sort(feed.Tick()); });
    panel_->SortProgress->hide();
}

void DigitCommands::SortAway(const std::function<void(SortFeed&)>& sort) {
    ProgressRelay relay;
    SortFeed feed(relay);
    qint64 stepsShown = 0;
    connect(&relay, &ProgressRelay::Progress, this, [this, &stepsShown](const JobProgress& progress) {
        if (progress.Total == SortFeed::BarValue) {
            SetProgress(int(progress.Done));
        } else if (progress.Done > stepsShown) {
            SortProgressTick(int(progress.Done - stepsShown));
            stepsShown = progress.Done;
        }
    });
    window_->StoreWork().Run([&sort, &feed] { sort(feed); });
    relay.Flush();
}

void DigitCommands::SetDigitBoxes(const QStringList& texts) {
    const QList<BallLabel*>& boxes = panel_->DigitBoxes;
    // A pick hides the boxes while it reveals them; every view shows them again.
    for (int k = 0; k < boxes.size(); ++k) {
        boxes[k]->SetNumber(texts.value(k));
        boxes[k]->setVisible(true);
    }
}

void DigitCommands::ClearDigitBoxes() {
    SetDigitBoxes({});
}

void DigitCommands::ShowLines(const QStringList& lines) {
    panel_->NumberList->clear();
    panel_->NumberList->addItems(lines);
}

void DigitCommands::ShowPleaseWait() {
    ShowLines(PleaseWaitLines());
    // Paint only: processing events here could start another command inside this one.
    window_->repaint();
}

void DigitCommands::SortProgressTick(int steps) {
    if (!sortProgressOn_)
        return;
    QProgressBar* bar = panel_->SortProgress;
    if (!bar->isVisible()) {
        bar->show();
        if (QLayout* layout = panel_->layout())
            layout->activate();
    }
    sortProgressCount_ = std::min(sortProgressCount_ + steps, bar->maximum());
    SetProgress(sortProgressCount_);
}

void DigitCommands::SetProgress(int value) {
    QProgressBar* bar = panel_->SortProgress;
    bar->setValue(std::min(value, bar->maximum()));
    // A repaint costs tens of microseconds; one per hundredth of the bar keeps sorts fast.
    if (bar->isVisible() && (value == 0 || value - progressPainted_ >= std::max(1, bar->maximum() / 100))) {
        progressPainted_ = value;
        bar->repaint();
    }
}

} // namespace numora
