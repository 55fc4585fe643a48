#pragma once

#include "core/gamedefinition.h"
#include "core/services.h"
#include "jobs/backgroundjob.h"
#include "tickets/ticket.h"
#include "wheels/wheel.h"
#include "wheels/wheelfilecheck.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <functional>
#include <optional>
#include <variant>

namespace numora {

// The wheel window of a ball game: the player chooses their numbers on a grid of the pool (or
// types them), a guarantee and a time budget; Make searches on a worker thread with a progress bar
// and Cancel, and shows the wheel only once the exhaustive check has proven it. "Check a wheel"
// checks the tickets of a file against the chosen numbers and guarantee on the same thread: the
// proof, or the draws no ticket covers, which Repair closes with added tickets.
class WheelWindow : public QDialog {
    Q_OBJECT
public:
    WheelWindow(const GameDefinition& game, Services services, QWidget* parent = nullptr);

    QList<QPushButton*> NumberButtons; // 1..NumberMax of the game, in order
    QLineEdit* NumbersBox = nullptr;
    QLabel* ChosenLabel = nullptr;
    QComboBox* GuaranteeChoice = nullptr;
    QLineEdit* BonusBox = nullptr; // only in games with a bonus ball
    QSpinBox* SecondsBox = nullptr;
    QPushButton* MakeButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* CheckButton = nullptr;
    QPushButton* RepairButton = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QProgressBar* Progress = nullptr;
    QLabel* StatusLabel = nullptr;
    QLabel* ResultLabel = nullptr;
    QListWidget* TicketList = nullptr; // the wheel's tickets, or the draws a checked wheel misses

    // The wheel shown, if any.
    const std::optional<Wheel>& Shown() const { return shown_; }
    // Whether a search, check or repair runs.
    bool Searching() const { return job_.Running(); }

public slots:
    void Make();
    void CancelSearch();
    // Asks for a wheel file and checks its tickets; the numbers are the chosen ones, or the file's
    // own when none are chosen.
    void CheckFile();
    // Adds tickets to close the holes of the last check, then proves the whole wheel.
    void Repair();

signals:
    // "Add to tickets": the wheel's tickets for the tickets window.
    void TicketsWanted(const QList<numora::Ticket>& tickets);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc during a search stops it and keeps the best wheel proven so far; otherwise it closes.
    void reject() override;

private:
    void MakeNumberGrid();
    void MakeChoices();
    void MakeButtons();
    void MakeResults();
    void LayOut();
    void Connect();
    // A wheel holds for the numbers and guarantee it was made for: a change takes it away.
    void ClearWheel();
    void NumberClicked();
    void NumbersTyped();
    void ShowChosenCount();
    void ShowProgress(const JobProgress& progress);
    void Finished(WheelOutcome outcome);
    void SetSearching(bool searching);
    void StartCheck(std::function<std::variant<WheelFileCheck, QString>(const HoleWork&)> check);
    void CheckFinished(std::variant<WheelFileCheck, QString> result);
    void ShowWheel(Wheel wheel);
    bool CanRepair() const;

    // What the job runs: the answers differ and so does what a Cancel leaves.
    enum class Task { Search, Check, Repair };

    const GameDefinition& game_;
    Services services_;
    std::optional<Wheel> shown_;
    std::optional<WheelFileCheck> checked_; // a check with holes, for Repair
    Task task_ = Task::Search;
    bool cancelled_ = false; // of the running check or repair: its answer is not shown
    QWidget* numberGrid_ = nullptr;
    QLayout* choices_ = nullptr;
    QLayout* buttons_ = nullptr;
    std::uint64_t lowerBound_ = 0; // of the shape being searched
    BackgroundJob job_;            // last: stopped and joined before the rest goes
};

} // namespace numora
