/*
 * Lets the player keep a list of tickets and check it against the drawing history. tickets_ holds
 * the list itself: an edit changes it first, then ShowTickets rebuilds the visible rows from it
 * and SetChanged renews the file line. Check validates the date range, has the history read on the
 * store worker and starts job_ to compare on its own copies of the data. Either step ends in
 * Finished, which frees the controls and, if the check ran to its end, fills the result tables.
 * The check controls and tables must exist before the first ShowTickets, since that also clears
 * old results.
 */
#include "tickets/ui/ticketswindow.h"

#include "core/dates.h"
#include "jobs/storeworker.h"
#include "tickets/historycheck.h"
#include "tickets/ticketfile.h"
#include "tickets/ticketmoney.h"

#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QVBoxLayout>

namespace numora {

namespace {
const QString FileFilter = QStringLiteral("Tickets (*.csv *.txt);;All files (*)");

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// Fills a table from rows of cells, the first row as the header; numbers stand right-aligned, the
// columns of words (`leftColumns`) left-aligned.
void FillTable(QTableWidget* table, const QList<QStringList>& rows, const QList<int>& leftColumns = {0}) {
    // clear() drops the cells and headings but keeps the table's size, so the empty case must also
    // set both counts to zero.
    table->clear();
    if (rows.isEmpty()) {
        table->setRowCount(0);
        table->setColumnCount(0);
        return;
    }
    // The heading row alone decides the number of columns, so no later row should be wider than
    // it.
    table->setColumnCount(int(rows.first().size()));
    table->setHorizontalHeaderLabels(rows.first());
    // The heading takes one of the rows: four rows of text give three table rows, and rows[r]
    // lands in table row r - 1.
    table->setRowCount(int(rows.size() - 1));
    for (int r = 1; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            if (!leftColumns.contains(c))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item, and the next clear() deletes it.
            table->setItem(r - 1, c, item);
        }
    table->resizeColumnsToContents();
}

QTableWidget* MakeTable(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    // The row height follows the font: text 16 pixels high gives rows of 22.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}
} // namespace

// The order of the calls matters: LayOut and Connect use the widgets that the two Make methods
// create, and Reload writes to the list, labels and tables. path_ is built from the member
// dataDir_, which is declared before it and so is ready, while the parameter has been moved from.
// game_ is only a reference, so the definition must outlive the window.
TicketsWindow::TicketsWindow(const GameDefinition& game, Services services, QDir dataDir, QWidget* parent)
    : QDialog(parent), game_(game), services_(services), dataDir_(std::move(dataDir)),
      path_(DefaultTicketsPath(game, dataDir_)) {
    setObjectName(QStringLiteral("frmTickets"));
    setWindowTitle(QStringLiteral("Tickets"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    MakeTicketList();
    MakeCheckControls();
    LayOut();
    Connect();
    Reload();
}

void TicketsWindow::MakeTicketList() {
    TicketEntry = new QLineEdit(this);
    TicketEntry->setObjectName(QStringLiteral("TicketEntry"));
    TicketEntry->setAccessibleName(QStringLiteral("Ticket to add"));
    TicketEntry->setToolTip(
        game_.IsDigitGame()
            ? QStringLiteral("The digits as one number, such as %1").arg(DigitTicketExample(game_.BallCount))
        : game_.HasBonusBall()
            ? QStringLiteral("The numbers separated by spaces or commas, the bonus number last (after a + if "
                             "you like)")
            : QStringLiteral("The numbers separated by spaces or commas"));
    AddButton = MakeButton(this, QStringLiteral("AddButton"), QStringLiteral("&Add"));
    // Enter in the ticket box adds the ticket, once: through this button alone.
    AddButton->setDefault(true);
    TicketList = new QListWidget(this);
    TicketList->setObjectName(QStringLiteral("TicketList"));
    TicketList->setAccessibleName(QStringLiteral("Tickets"));
    TicketList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows of one size let the view measure a single item instead of the whole list.
    TicketList->setUniformItemSizes(true);
    RemoveButton = MakeButton(this, QStringLiteral("RemoveButton"), QStringLiteral("&Remove"));
    RemoveButton->setToolTip(QStringLiteral("Remove the selected tickets (Delete)"));
    ClearButton = MakeButton(this, QStringLiteral("ClearButton"), QStringLiteral("Cl&ear"));
    PasteButton = MakeButton(this, QStringLiteral("PasteButton"), QStringLiteral("&Paste"));
    LoadButton = MakeButton(this, QStringLiteral("LoadButton"), QStringLiteral("&Load..."));
    SaveButton = MakeButton(this, QStringLiteral("SaveButton"), QStringLiteral("&Save"));
    SaveAsButton = MakeButton(this, QStringLiteral("SaveAsButton"), QStringLiteral("Sa&ve As..."));
    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    FileLabel->setWordWrap(true);
}

void TicketsWindow::MakeCheckControls() {
    AllDrawings = new QCheckBox(QStringLiteral("All &drawings"), this);
    AllDrawings->setObjectName(QStringLiteral("AllDrawings"));
    AllDrawings->setChecked(true);
    // Until the history's dates are known, the year up to today.
    const QDate today = services_.clock ? services_.clock->Today() : QDate::currentDate();
    FromDate = new DateField(this);
    FromDate->setObjectName(QStringLiteral("FromDate"));
    FromDate->setAccessibleName(QStringLiteral("From"));
    // The extra day makes the range exactly one year with both ends counted: a last day of 10
    // March gives a first day of 11 March the year before.
    FromDate->setDate(today.addYears(-1).addDays(1));
    ToDate = new DateField(this);
    ToDate->setObjectName(QStringLiteral("ToDate"));
    ToDate->setAccessibleName(QStringLiteral("To"));
    ToDate->setDate(today);
    // AllDrawings was checked before Connect ran, so its toggled handler never saw that change and
    // the fields must be disabled here by hand.
    for (DateField* field : {FromDate, ToDate})
        field->setEnabled(false);
    CheckButton = MakeButton(this, QStringLiteral("CheckButton"), QStringLiteral("&Check"));
    CancelButton = MakeButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
    CancelButton->setEnabled(false);
    CloseButton = MakeButton(this, QStringLiteral("CloseButton"), QStringLiteral("Close"));
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setAccessibleName(QStringLiteral("Check progress"));
    Progress->setTextVisible(false);
    SummaryLabel = new QLabel(this);
    SummaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    SummaryLabel->setWordWrap(true);
    // Ball games leave PlayBox null, so code that touches it has to test the pointer first.
    if (game_.IsDigitGame()) {
        PlayBox = new QComboBox(this);
        PlayBox->setObjectName(QStringLiteral("PlayBox"));
        PlayBox->setAccessibleName(QStringLiteral("Play"));
        PlayBox->setToolTip(
            QStringLiteral("How the tickets are played, for the prizes they win: a $1 play each"));
        // Each entry carries its DigitPlay value as data. Check reads that back, not the text or
        // the position, so entries can be reworded or reordered freely.
        PlayBox->addItem(QStringLiteral("Straight"), int(DigitPlay::Straight));
        PlayBox->addItem(QStringLiteral("Box"), int(DigitPlay::Box));
        PlayBox->addItem(QStringLiteral("Straight/Box"), int(DigitPlay::StraightBox));
    }
    MakeResultTabs();
}

void TicketsWindow::MakeResultTabs() {
    ResultTabs = new QTabWidget(this);
    ResultTabs->setObjectName(QStringLiteral("ResultTabs"));
    auto* matches = new QWidget(ResultTabs);
    MatchTable = MakeTable(matches, QStringLiteral("MatchTable"), QStringLiteral("Drawings by match"));
    BestTable = MakeTable(matches, QStringLiteral("BestTable"), QStringLiteral("Best match of each ticket"));
    auto* matchLayout = new QHBoxLayout(matches);
    matchLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch factors share the width two to three, so 500 pixels split into about 200 and
    // 300.
    matchLayout->addWidget(MatchTable, 2);
    matchLayout->addWidget(BestTable, 3);
    ResultTabs->addTab(matches, QStringLiteral("&Matches"));
    MoneyTable = MakeTable(ResultTabs, QStringLiteral("MoneyTable"), QStringLiteral("Cost and winnings"));
    // Its last column is a count: stretched, it would stand far from its heading.
    MoneyTable->horizontalHeader()->setStretchLastSection(false);
    ResultTabs->addTab(MoneyTable, QStringLiteral("Mo&ney"));
    // This must stay the third tab: ClearResults and Finished change its title by the index 2.
    WinTable = MakeTable(ResultTabs, QStringLiteral("WinTable"), QStringLiteral("Prizes won"));
    ResultTabs->addTab(WinTable, QStringLiteral("Pri&zes won"));
}

void TicketsWindow::LayOut() {
    auto* entry = new QHBoxLayout;
    auto* entryLabel = new QLabel(QStringLiteral("&Ticket:"), this);
    // A label's & shortcut works only through its buddy: it moves the focus to the ticket box.
    entryLabel->setBuddy(TicketEntry);
    entry->addWidget(entryLabel);
    entry->addWidget(TicketEntry, 1);
    entry->addWidget(AddButton);
    auto* listButtons = new QVBoxLayout;
    for (QPushButton* button : {RemoveButton, ClearButton, PasteButton, LoadButton, SaveButton, SaveAsButton})
        listButtons->addWidget(button);
    listButtons->addStretch();
    auto* list = new QHBoxLayout;
    list->addWidget(TicketList, 1);
    list->addLayout(listButtons);
    auto* range = new QHBoxLayout;
    range->addWidget(AllDrawings);
    auto* fromLabel = new QLabel(QStringLiteral("&From"), this);
    fromLabel->setBuddy(FromDate);
    auto* toLabel = new QLabel(QStringLiteral("&Up to"), this);
    toLabel->setBuddy(ToDate);
    range->addWidget(fromLabel);
    range->addWidget(FromDate);
    range->addWidget(toLabel);
    range->addWidget(ToDate);
    range->addStretch();
    if (PlayBox) {
        auto* playLabel = new QLabel(QStringLiteral("Pla&y:"), this);
        playLabel->setBuddy(PlayBox);
        range->addWidget(playLabel);
        range->addWidget(PlayBox);
    }
    auto* checkButtons = new QHBoxLayout;
    checkButtons->addWidget(CheckButton);
    checkButtons->addWidget(CancelButton);
    checkButtons->addWidget(Progress, 1);
    checkButtons->addWidget(CloseButton);

    // Built on the window itself, this becomes the dialog's layout and takes over the row layouts
    // added to it. Spare height goes to the ticket list and the result tabs, two parts to three.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(list, 2);
    layout->addWidget(FileLabel);
    layout->addLayout(range);
    layout->addLayout(checkButtons);
    layout->addWidget(SummaryLabel);
    layout->addWidget(ResultTabs, 3);
    resize(720, 640);
}

void TicketsWindow::Connect() {
    // Done counts tickets, which fits the range that Check gives the bar before it starts the job.
    connect(&job_, &BackgroundJob::Progress, this,
            [this](const JobProgress& progress) { Progress->setValue(int(progress.Done)); });
    connect(AddButton, &QPushButton::clicked, this, &TicketsWindow::AddTyped);
    connect(RemoveButton, &QPushButton::clicked, this, &TicketsWindow::RemoveSelected);
    // WidgetShortcut limits the key to when the list itself has the focus, so Delete in the ticket
    // box still erases a character there.
    auto* remove = new QShortcut(QKeySequence::Delete, TicketList, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &TicketsWindow::RemoveSelected);
    connect(ClearButton, &QPushButton::clicked, this, &TicketsWindow::ClearAll);
    connect(PasteButton, &QPushButton::clicked, this, &TicketsWindow::Paste);
    connect(LoadButton, &QPushButton::clicked, this, &TicketsWindow::Load);
    connect(SaveButton, &QPushButton::clicked, this, &TicketsWindow::Save);
    connect(SaveAsButton, &QPushButton::clicked, this, &TicketsWindow::SaveAs);
    connect(CheckButton, &QPushButton::clicked, this, &TicketsWindow::Check);
    connect(CancelButton, &QPushButton::clicked, this, &TicketsWindow::CancelCheck);
    // Going through close() brings the button to closeEvent and its question about unsaved
    // tickets.
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(AllDrawings, &QCheckBox::toggled, this, [this](bool all) {
        FromDate->setEnabled(!all);
        ToDate->setEnabled(!all);
    });
    // A date field reports a refused entry through a signal; the reason appears in the summary
    // line without a message box. Check tests the fields again before it uses their dates.
    for (DateField* field : {FromDate, ToDate})
        connect(field, &DateField::refused, this, [this](const QString& why) { SummaryLabel->setText(why); });
    // The prizes of the last check were those of its play.
    if (PlayBox)
        connect(PlayBox, &QComboBox::currentIndexChanged, this, &TicketsWindow::ClearResults);
}

// Sets the range to the last year of the history, or to all of it if it is shorter. With a last
// drawing on 30 June the range opens on 1 July of the year before, but a history that began on 1
// September in between opens on that day. An invalid first date counts as unknown and gives the
// full year; an invalid last date leaves both fields as they are.
void TicketsWindow::SetHistoryDates(const QDate& first, const QDate& last) {
    if (!last.isValid())
        return;
    const QDate yearBefore = last.addYears(-1).addDays(1);
    FromDate->setDate(first.isValid() && first > yearBefore ? first : yearBefore);
    ToDate->setDate(last);
}

void TicketsWindow::ClearResults() {
    // While a check runs, the progress bar and the summary line belong to it and must not be
    // wiped.
    if (job_.Running())
        return;
    SummaryLabel->clear();
    Progress->setValue(0);
    // An empty row list makes FillTable remove the headings as well as the cells.
    for (QTableWidget* table : {MatchTable, BestTable, MoneyTable, WinTable})
        FillTable(table, {});
    MatchTable->setAccessibleDescription(QString());
    ResultTabs->setTabText(2, QStringLiteral("Pri&zes won"));
}

// Also serves closeEvent, when the player chooses not to save. Problems with the file go to the
// summary line and not to a message box, so the constructor can call this without stopping for an
// answer. A read error takes precedence over a report of rejected or cut-off lines.
void TicketsWindow::Reload() {
    tickets_.clear();
    QString report;
    if (QFileInfo::exists(path_)) {
        QString error;
        const TicketFile file = ReadTicketsFile(game_, path_, &error);
        tickets_ = file.Tickets;
        if (!error.isEmpty())
            report = error;
        else if (!file.Rejected.isEmpty() || file.Truncated)
            report = TicketReadReport(file, QFileInfo(path_).fileName());
    }
    ShowTickets();
    SetChanged(false);
    // This has to come after ShowTickets, whose ClearResults empties the same label.
    if (!report.isEmpty())
        SummaryLabel->setText(report);
}

// Without a prompts service the text is dropped silently.
void TicketsWindow::Tell(const QString& text, MessageIcon icon) {
    if (services_.prompts)
        services_.prompts->Message(this, text, icon);
}

// Rebuilds the visible list from tickets_ in the same order, so a row number is also an index into
// tickets_; RemoveSelected depends on that. The selection is lost, and the results of the last
// check are cleared with it.
void TicketsWindow::ShowTickets() {
    QStringList lines;
    lines.reserve(tickets_.size());
    for (const Ticket& ticket : tickets_)
        lines << TicketDisplayText(game_, ticket);
    TicketList->clear();
    TicketList->addItems(lines);
    ClearResults();
    TicketList->setAccessibleDescription(tickets_.size() == 1
                                             ? QStringLiteral("1 ticket")
                                             : QStringLiteral("%1 tickets").arg(tickets_.size()));
}

// The line shows the count and the path as well as the unsaved mark, so call this after tickets_
// and path_ have their new values, even if the flag itself stays the same.
void TicketsWindow::SetChanged(bool modified) {
    modified_ = modified;
    FileLabel->setText(QStringLiteral("%1 %2 in %3%4")
                           .arg(tickets_.size())
                           .arg(tickets_.size() == 1 ? QStringLiteral("ticket") : QStringLiteral("tickets"))
                           .arg(QDir::toNativeSeparators(path_))
                           .arg(modified ? QStringLiteral(" (not saved)") : QString()));
}

// Fills the list up to MaxTickets and drops the rest from the end: with room for two and five
// tickets given, the first two are added and the warning follows.
void TicketsWindow::AddTickets(const QList<Ticket>& tickets) {
    const qsizetype room = MaxTickets - tickets_.size();
    // The lower bound of zero matters because mid() takes a length of -1 as everything that
    // remains.
    tickets_ += tickets.mid(0, std::max<qsizetype>(0, room));
    ShowTickets();
    SetChanged(true);
    TicketList->scrollToBottom();
    if (tickets.size() > room)
        Tell(QStringLiteral("A list holds at most %1 tickets.").arg(MaxTickets), MessageIcon::Warning);
}

void TicketsWindow::AddTyped() {
    if (TicketEntry->text().trimmed().isEmpty())
        return;
    // The parser returns either a ticket or the problem as text, so exactly one of the two
    // branches applies.
    std::variant<Ticket, QString> parsed = ParseTicketLine(game_, TicketEntry->text());
    if (const QString* problem = std::get_if<QString>(&parsed)) {
        QString reason = *problem;
        // The problem is a phrase without capital or full stop, and is made a sentence here: "too
        // few numbers" becomes "Too few numbers." It must not be empty, since its first character
        // is accessed directly.
        reason[0] = reason[0].toUpper();
        Tell(reason + QLatin1Char('.'), MessageIcon::Warning);
        // The refused text stays in the box, selected, so the player can correct it or type over
        // it.
        TicketEntry->setFocus();
        TicketEntry->selectAll();
        return;
    }
    const Ticket& ticket = std::get<Ticket>(parsed);
    // A ticket may be played twice, but a repeat is more often a slip: ask.
    if (tickets_.contains(ticket) &&
        services_.prompts->YesNo(this, QStringLiteral("The list holds the ticket %1 already. Add it again?")
                                           .arg(TicketDisplayText(game_, ticket))) != Answer::Yes) {
        TicketEntry->setFocus();
        TicketEntry->selectAll();
        return;
    }
    AddTickets({ticket});
    TicketEntry->clear();
    TicketEntry->setFocus();
}

void TicketsWindow::RemoveSelected() {
    QList<int> rows;
    for (const QListWidgetItem* item : TicketList->selectedItems())
        rows << TicketList->row(item);
    if (rows.isEmpty())
        return;
    // Rows are removed from the highest down, so that those still to go keep their numbers. With
    // rows 1 and 3 selected, removing 1 first would move the old row 4 into place 3 and the wrong
    // ticket would go.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int row : rows)
        tickets_.removeAt(row);
    ShowTickets();
    SetChanged(true);
}

void TicketsWindow::ClearAll() {
    // An empty list needs no question, and returning here also avoids marking it as changed.
    if (tickets_.isEmpty())
        return;
    if (services_.prompts->YesNo(
            this, QStringLiteral("Remove all %1 tickets from the list?").arg(tickets_.size())) != Answer::Yes)
        return;
    tickets_.clear();
    ShowTickets();
    SetChanged(true);
}

void TicketsWindow::Paste() {
    QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    // The buffer lets ReadTickets read the clipboard like a file. It refers to text without
    // copying it, so text must outlive it.
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    const TicketFile pasted = ReadTickets(game_, buffer);
    // Readable lines are added even if others are rejected; the report then names the clipboard as
    // the source. It is a warning only if no ticket could be read, otherwise plain information.
    if (!pasted.Tickets.isEmpty())
        AddTickets(pasted.Tickets);
    if (pasted.Tickets.isEmpty() || !pasted.Rejected.isEmpty())
        Tell(TicketReadReport(pasted, QStringLiteral("the clipboard")),
             pasted.Tickets.isEmpty() ? MessageIcon::Warning : MessageIcon::Information);
}

void TicketsWindow::Load() {
    const std::optional<QString> path =
        services_.prompts->OpenFileName(this, QStringLiteral("Load Tickets"), FileFilter);
    if (!path)
        return;
    // The question comes only if something would be lost: an unsaved list that has been emptied is
    // replaced without asking.
    if (modified_ && !tickets_.isEmpty() &&
        services_.prompts->YesNo(this, QStringLiteral("The list has changes that are not saved. Replace it "
                                                      "with the tickets of \"%1\"?")
                                           .arg(QFileInfo(*path).fileName())) != Answer::Yes)
        return;
    QString error;
    // The file is read into a local first, so that a failure leaves the current list, path and
    // unsaved mark untouched.
    const TicketFile file = ReadTicketsFile(game_, *path, &error);
    if (!error.isEmpty()) {
        Tell(error, MessageIcon::Warning);
        return;
    }
    tickets_ = file.Tickets;
    path_ = *path;
    ShowTickets();
    SetChanged(false);
    if (!file.Rejected.isEmpty() || file.Truncated)
        Tell(TicketReadReport(file, QStringLiteral("\"%1\"").arg(QFileInfo(*path).fileName())),
             MessageIcon::Information);
}

// Takes over the new path only once the file is written. After a failure the window still points
// to the old file and the list still counts as unsaved, and the false result tells closeEvent to
// stay open.
bool TicketsWindow::SaveTo(const QString& path) {
    QString error;
    if (!WriteTicketsFile(game_, tickets_, path, &error)) {
        Tell(error, MessageIcon::Warning);
        return false;
    }
    path_ = path;
    SetChanged(false);
    return true;
}

bool TicketsWindow::Save() {
    return SaveTo(path_);
}

bool TicketsWindow::SaveAs() {
    const std::optional<QString> path =
        services_.prompts->SaveFileName(this, QStringLiteral("Save Tickets"), path_, FileFilter);
    // A dismissed file dialog counts as not saved and gives false.
    return path && SaveTo(*path);
}

// Starts a check of the whole list. All refusals come before SetChecking(true), so they can simply
// return; after it, each way out must reach Finished, or the controls would stay disabled.
void TicketsWindow::Check() {
    if (job_.Running())
        return;
    if (tickets_.isEmpty()) {
        Tell(QStringLiteral("Add a ticket to check first."), MessageIcon::Information);
        return;
    }
    TicketCheckOptions options;
    // With all drawings chosen, the range keeps its default and the date fields are not looked at,
    // so a refused date in them does no harm.
    if (!AllDrawings->isChecked()) {
        for (const DateField* field : {FromDate, ToDate}) {
            if (field->IsRefused()) {
                Tell(field->RefusalText(), MessageIcon::Warning);
                return;
            }
        }
        // Equal dates pass and check a single day.
        if (FromDate->date() > ToDate->date()) {
            Tell(QStringLiteral("The range ends before it begins."), MessageIcon::Warning);
            return;
        }
        options.Range = {FromDate->date(), ToDate->date()};
    }
    if (PlayBox)
        options.Play = DigitPlay(PlayBox->currentData().toInt());
    // One step per ticket, matching the count that the job reports.
    Progress->setRange(0, int(tickets_.size()));
    Progress->setValue(0);
    SummaryLabel->setText(QStringLiteral("Checking..."));
    SetChecking(true);
    // The store is read on the window's store worker, like all its store work; the comparing,
    // which may take a while, on a job of its own.
    StoreResult<QList<Drawing>> drawings =
        WhileTheStoreWorks(this, [game = game_, dir = dataDir_] { return ReadHistoryToCheck(game, dir); });
    if (!drawings.Ok()) {
        Finished(StoreResult<TicketCheckReport>::Failure(drawings.Error));
        return;
    }
    // The job owns copies of the tickets and game and takes over the drawings, so it reads no
    // member of the window while it runs. The cancel flag and progress callback are set inside it
    // because control exists only there; both refer to control, so options must not outlive this
    // call.
    job_.Start(
        [options, tickets = tickets_, game = game_,
         drawings = std::move(*drawings.Value)](const JobControl& control) mutable {
            options.Cancel = &control.CancelFlag();
            options.Progress = [&control, total = tickets.size()](qsizetype done) {
                control.Report({done, total});
            };
            return StoreResult<TicketCheckReport>::Success(CheckTickets(game, tickets, drawings, options));
        },
        [this](StoreResult<TicketCheckReport> checked) { Finished(std::move(checked)); });
}

// Only asks for the stop. The other controls come back when the job ends and Finished sees the
// report marked as cancelled; until then the button is disabled, as a second press would add
// nothing.
void TicketsWindow::CancelCheck() {
    job_.Cancel();
    CancelButton->setEnabled(false);
}

// Receives a failed history read, a cancelled check or a full report. The controls are freed first
// in all three cases, and only a full report goes on to the tables.
void TicketsWindow::Finished(StoreResult<TicketCheckReport> checked) {
    SetChecking(false);
    if (!checked.Ok()) {
        SummaryLabel->setText(QStringLiteral("Nothing was checked: %1").arg(checked.Error));
        return;
    }
    const TicketCheckReport& report = *checked.Value;
    if (report.Cancelled) {
        SummaryLabel->setText(QStringLiteral("The check was cancelled."));
        return;
    }
    Progress->setValue(Progress->maximum());
    // Worked out once and shared, so the summary and both money tables agree.
    const TicketMoneyReport money = MoneyOf(game_, report);
    SummaryLabel->setText(CheckSummary(report) + QLatin1Char('\n') + MoneySummary(money.Total));
    // The whole history was checked: a range chosen next opens on its real last twelve months.
    if (AllDrawings->isChecked() && report.FirstDate.isValid())
        SetHistoryDates(report.FirstDate, report.LastDate);
    // The qualified name is needed: inside the class, MatchTable means the table widget and hides
    // the function.
    FillTable(MatchTable, numora::MatchTable(game_, report));
    QList<QStringList> best{
        {QStringLiteral("Ticket"), QStringLiteral("Best match"), QStringLiteral("Last on")}};
    // Row i belongs to report.Tickets[i]; the loop stops at the shorter of the two lists. The
    // heading is put in front only afterwards, so it does not shift this pairing.
    QList<QStringList> rows = BestMatchRows(game_, report);
    // On the screen the bonus number stands apart, as in the list above.
    for (qsizetype i = 0; i < rows.size() && i < report.Tickets.size(); ++i)
        rows[i][0] = TicketDisplayText(game_, report.Tickets[i].Played);
    best += rows;
    FillTable(BestTable, best);
    FillTable(MoneyTable, MoneyRows(game_, report, money));
    const QList<QStringList> wins = WinRows(game_, report, money);
    // Columns 1 to 3 hold words here, so column 0 is right-aligned, unlike in the other tables.
    FillTable(WinTable, wins, {1, 2, 3});
    // The heading row is not a prize: four rows give "Prizes won (3)".
    ResultTabs->setTabText(2, QStringLiteral("Pri&zes won (%1)").arg(wins.size() - 1));
    MatchTable->setAccessibleDescription(SummaryLabel->text());
    MoneyTable->setAccessibleDescription(MoneySummary(money.Total));
}

void TicketsWindow::SetChecking(bool checking) {
    // The list type is spelled out because buttons and a check box have different pointer types,
    // from which none could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{CheckButton, AddButton, RemoveButton, ClearButton,
                                                            PasteButton, LoadButton, AllDrawings})
        control->setEnabled(!checking);
    if (PlayBox)
        PlayBox->setEnabled(!checking);
    // The date fields depend on two conditions: after a check they come back only if a range is in
    // use, not if all drawings are chosen.
    FromDate->setEnabled(!checking && !AllDrawings->isChecked());
    ToDate->setEnabled(!checking && !AllDrawings->isChecked());
    CancelButton->setEnabled(checking);
}

void TicketsWindow::closeEvent(QCloseEvent* event) {
    // Unsaved changes bring up a question with three ways out: Cancel keeps the window open, Yes
    // closes it only if the save succeeds, and No closes it without the changes.
    if (modified_) {
        const Answer answer = services_.prompts->YesNoCancel(
            this, QStringLiteral("Save the tickets in \"%1\"?").arg(QFileInfo(path_).fileName()));
        if (answer == Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == Answer::Yes && !Save()) {
            // Nothing is lost: the window stays open with the list as it was.
            event->ignore();
            return;
        }
        // Closing a dialog normally just hides it, so the list is put back to what the file holds
        // in case the window is shown again.
        if (answer == Answer::No)
            Reload();
    }
    // Reached only once the window is sure to close, so a cancelled close leaves a running check
    // alone.
    job_.Cancel();
    QDialog::closeEvent(event);
}

} // namespace numora
