#pragma once

#include "core/gamedefinition.h"
#include "core/services.h"
#include "jobs/backgroundjob.h"
#include "store/storeresult.h"
#include "tickets/ticket.h"
#include "tickets/ticketcheck.h"
#include "widgets/datefield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <atomic>

namespace numora {

// The player's tickets and what they would have won: a list kept in a CSV file (beside the drawing
// history unless the player picks another), filled by typing, pasting, loading, from a wheel or
// from a pick, and checked against every drawing of a date range on a worker thread.
class TicketsWindow : public QDialog {
    Q_OBJECT
public:
    // Opens with the tickets of the default file when there is one.
    TicketsWindow(const GameDefinition& game, Services services, QDir dataDir, QWidget* parent = nullptr);

    const QList<Ticket>& Tickets() const { return tickets_; }
    const QString& FilePath() const { return path_; }
    bool Modified() const { return modified_; }
    bool Checking() const { return job_.Running(); }

    QLineEdit* TicketEntry = nullptr;
    QPushButton* AddButton = nullptr;
    QListWidget* TicketList = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* PasteButton = nullptr;
    QPushButton* LoadButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* SaveAsButton = nullptr;
    QLabel* FileLabel = nullptr;
    QCheckBox* AllDrawings = nullptr;
    DateField* FromDate = nullptr;
    DateField* ToDate = nullptr;
    QPushButton* CheckButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QProgressBar* Progress = nullptr;
    QLabel* SummaryLabel = nullptr;
    QComboBox* PlayBox = nullptr; // digit games: how the tickets are played; null in ball games
    QTabWidget* ResultTabs = nullptr;
    QTableWidget* MatchTable = nullptr;
    QTableWidget* BestTable = nullptr;
    // After a check: each ticket's drawings, cost, winnings, net and prizes of unknown amount, and
    // the total; and every prize won with its date.
    QTableWidget* MoneyTable = nullptr;
    QTableWidget* WinTable = nullptr;

    // The first and last dates of the drawing history, once known: a range chosen opens on its last
    // twelve months rather than today's.
    void SetHistoryDates(const QDate& first, const QDate& last);

public slots:
    // Adds tickets from elsewhere (a wheel, a pick) at the end of the list.
    void AddTickets(const QList<numora::Ticket>& tickets);
    void AddTyped();
    void RemoveSelected();
    void ClearAll();
    void Paste();
    void Load();
    bool Save();
    bool SaveAs();
    void Check();
    void CancelCheck();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MakeTicketList();
    void MakeCheckControls();
    void MakeResultTabs();
    void LayOut();
    void Connect();
    // The results of a check hold for the list checked: a changed list takes them away.
    void ClearResults();
    // The list as its file holds it (empty when there is no file); changes not saved are dropped.
    void Reload();
    void ShowTickets();
    void SetChanged(bool modified);
    bool SaveTo(const QString& path);
    void Finished(StoreResult<TicketCheckReport> checked);
    void SetChecking(bool checking);
    void Tell(const QString& text, MessageIcon icon = MessageIcon::None);

    const GameDefinition& game_;
    Services services_;
    QDir dataDir_;
    QList<Ticket> tickets_;
    QString path_;
    bool modified_ = false;
    BackgroundJob job_; // last: stopped and joined before the rest goes
};

} // namespace numora
