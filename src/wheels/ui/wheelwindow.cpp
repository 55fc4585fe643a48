/*
 * Runs the dialog in which a player picks numbers and a guarantee, then has a wheel made, or a
 * file of tickets checked and its holes repaired. The text box holds the choice that counts, and
 * the number buttons mirror it. Make, CheckFile and Repair validate, set task_ and start the one
 * background job; its end comes back through Finished or CheckFinished. A wheel ready to be added
 * is kept in shown_ and a check with holes in checked_, never both at once, and the Add and Repair
 * buttons follow these two.
 */
#include "wheels/ui/wheelwindow.h"

#include "wheels/wheeltexts.h"
#include "widgets/readablecolours.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace numora {

namespace {
constexpr int GridColumns = 10;
// The progress bar's steps over a search's budget.
constexpr int ProgressSteps = 1000;
const QString WheelFileFilter = QStringLiteral("Wheels (*.txt *.csv);;All files (*)");
const QString TicketListName = QStringLiteral("Tickets of the wheel");

// The numbers in a box's text; words and out-of-range values are left to WheelRequestProblem.
std::optional<QList<int>> NumbersIn(const QString& text, QString* bad) {
    // Static, so the pattern is compiled once; the function runs on each edit of the numbers.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QList<int> numbers;
    for (const QString& field : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = field.toInt(&ok);
        // toInt also accepts a sign, so the first character must be a digit: "+5" and "-3" are
        // refused, as are "x" and a number too large for an int. An empty text is no error and
        // gives an empty list.
        if (!ok || !field.at(0).isDigit()) {
            if (bad)
                *bad = field;
            return std::nullopt;
        }
        numbers << number;
    }
    return numbers;
}
// A chosen number has to stand out at a glance: the style's own checked button is only a shade
// darker than the others. It takes the selection colour, darkened where needed so that its number
// reads at 4.5:1, in bold for a player who cannot tell the colours apart.
void MarkChosenNumbers(QWidget* grid) {
    const QColor ink = grid->palette().color(QPalette::HighlightedText);
    const QColor ground = ReadableOn(grid->palette().color(QPalette::Highlight), ink);
    // The sheet is set on the box around the grid and reaches the buttons inside it; only checked
    // ones match, so the others keep the look of the style.
    grid->setStyleSheet(QStringLiteral("QPushButton:checked { background-color: %1; color: %2; "
                                       "font-weight: bold; border: 1px solid %1; border-radius: 3px; }")
                            .arg(ground.name(), ink.name()));
}
} // namespace

// The order matters. MakeResults sizes the ChosenLabel that MakeChoices creates, and LayOut places
// the parts the four Make steps left behind. Connect comes after them so that filling the
// guarantee list can't call ClearWheel while the widgets it clears don't exist yet.
WheelWindow::WheelWindow(const GameDefinition& game, Services services, QWidget* parent)
    : QDialog(parent), game_(game), services_(services) {
    setObjectName(QStringLiteral("frmWheel"));
    setWindowTitle(QStringLiteral("Wheel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    MakeNumberGrid();
    MakeChoices();
    MakeButtons();
    MakeResults();
    LayOut();
    Connect();
    ShowChosenCount();
}

void WheelWindow::MakeNumberGrid() {
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int number = game_.NumberMin; number <= game_.NumberMax; ++number) {
        auto* button = new QPushButton(QString::number(number), this);
        button->setObjectName(QStringLiteral("Number%1").arg(number));
        button->setAccessibleName(QStringLiteral("Number %1").arg(number));
        button->setCheckable(true);
        button->setFixedSize(34, 28);
        // Places count from the lowest number: with NumberMin 1, the number 23 is at place 22,
        // which is row 2, column 2. NumberButtons has the same order, so button i stands for
        // NumberMin + i wherever the list is used.
        const int at = number - game_.NumberMin;
        grid->addWidget(button, at / GridColumns, at % GridColumns);
        NumberButtons << button;
    }
    auto* gridBox = new QGroupBox(QStringLiteral("Your numbers"), this);
    // Setting the layout makes the box the parent of the buttons, which is why the style sheet set
    // on it next applies to them.
    gridBox->setLayout(grid);
    MarkChosenNumbers(gridBox);
    numberGrid_ = gridBox;
}

void WheelWindow::MakeChoices() {
    NumbersBox = new QLineEdit(this);
    NumbersBox->setObjectName(QStringLiteral("NumbersBox"));
    NumbersBox->setAccessibleName(QStringLiteral("Your numbers"));
    NumbersBox->setToolTip(QStringLiteral("Click numbers above or type them, separated by spaces or commas"));
    ChosenLabel = new QLabel(this);
    ChosenLabel->setObjectName(QStringLiteral("ChosenLabel"));
    GuaranteeChoice = new QComboBox(this);
    GuaranteeChoice->setObjectName(QStringLiteral("GuaranteeChoice"));
    GuaranteeChoice->setAccessibleName(QStringLiteral("Guarantee"));
    // Each entry carries its two numbers as data in the order matched, drawn. Make and CheckFile
    // read them back by position, so this order must stay the same in all three places.
    for (const auto& [matched, drawn] : GuaranteeChoices(game_))
        GuaranteeChoice->addItem(GuaranteeText(matched, drawn),
                                 QVariant::fromValue(QList<int>{matched, drawn}));
    GuaranteeChoice->setCurrentIndex(DefaultGuaranteeChoice(game_));
    GuaranteeChoice->setToolTip(QStringLiteral(
        "3 if 4: when 4 of the numbers drawn are among yours, a ticket has at least 3 of them"));
    SecondsBox = new QSpinBox(this);
    SecondsBox->setObjectName(QStringLiteral("SecondsBox"));
    SecondsBox->setAccessibleName(QStringLiteral("Time to search, in seconds"));
    SecondsBox->setRange(1, 600);
    SecondsBox->setValue(10);
    SecondsBox->setSuffix(QStringLiteral(" s"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Numbers:"), NumbersBox);
    form->addRow(QString(), ChosenLabel);
    form->addRow(QStringLiteral("&Guarantee:"), GuaranteeChoice);
    // Only a game with a bonus ball gets this box. Elsewhere BonusBox is tested before use, and
    // its absence stands for an empty list of bonus numbers.
    if (game_.HasBonusBall()) {
        BonusBox = new QLineEdit(this);
        BonusBox->setObjectName(QStringLiteral("BonusBox"));
        BonusBox->setAccessibleName(QStringLiteral("Bonus numbers"));
        BonusBox->setToolTip(QStringLiteral("Optional: bonus numbers the tickets take in turn"));
        form->addRow(QStringLiteral("&Bonus numbers:"), BonusBox);
    }
    form->addRow(QStringLiteral("&Time to search:"), SecondsBox);
    choices_ = form;
}

void WheelWindow::MakeButtons() {
    MakeButton = new QPushButton(QStringLiteral("&Make"), this);
    MakeButton->setObjectName(QStringLiteral("MakeButton"));
    // The default button of a dialog answers Enter, so pressing it in the numbers box starts the
    // search.
    MakeButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setEnabled(false);
    AddButton = new QPushButton(QStringLiteral("&Add to tickets"), this);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    AddButton->setEnabled(false);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CheckButton = new QPushButton(QStringLiteral("&Check a wheel…"), this);
    CheckButton->setObjectName(QStringLiteral("CheckButton"));
    CheckButton->setToolTip(QStringLiteral(
        "Check the tickets of a file (one ticket a line) against your numbers and the guarantee"));
    RepairButton = new QPushButton(QStringLiteral("&Repair"), this);
    RepairButton->setObjectName(QStringLiteral("RepairButton"));
    RepairButton->setToolTip(QStringLiteral("Add tickets to close the holes the check found"));
    RepairButton->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(CheckButton);
    buttons->addWidget(RepairButton);
    buttons->addStretch();
    buttons->addWidget(AddButton);
    buttons->addWidget(CloseButton);
    buttons_ = buttons;
}

void WheelWindow::MakeResults() {
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setAccessibleName(QStringLiteral("Search progress"));
    // The bar counts the same steps that the jobs report: a fraction of the work times
    // ProgressSteps.
    Progress->setRange(0, ProgressSteps);
    Progress->setTextVisible(false);
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    ResultLabel = new QLabel(this);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    ResultLabel->setWordWrap(true);
    ResultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The labels keep their room whether they hold a text or not, so nothing moves between a
    // search's start, its run and its end.
    const int line = fontMetrics().lineSpacing();
    ChosenLabel->setMinimumHeight(line);
    StatusLabel->setMinimumHeight(line);
    ResultLabel->setMinimumHeight(3 * line);
    ResultLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TicketList = new QListWidget(this);
    TicketList->setObjectName(QStringLiteral("TicketList"));
    TicketList->setAccessibleName(TicketListName);
    // Equal heights let the view measure one item instead of all, which keeps a wheel with many
    // tickets quick to show.
    TicketList->setUniformItemSizes(true);
    TicketList->setMinimumHeight(160);
}

void WheelWindow::LayOut() {
    // The stretch of 1 on the ticket list gives it the extra height when the window grows; the
    // rows above it keep theirs.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(numberGrid_);
    layout->addLayout(choices_);
    layout->addWidget(Progress);
    layout->addWidget(StatusLabel);
    layout->addWidget(ResultLabel);
    layout->addWidget(TicketList, 1);
    // At the foot, below the list that takes any room left: what a search shows above them
    // cannot move them.
    layout->addLayout(buttons_);
}

void WheelWindow::Connect() {
    connect(&job_, &BackgroundJob::Progress, this, &WheelWindow::ShowProgress);
    // Buttons and text box update each other, so both connect to signals that only the player
    // causes. setChecked in NumbersTyped emits no clicked, and setText in NumberClicked emits no
    // textEdited; with toggled or textChanged the two would call each other.
    for (QPushButton* button : std::as_const(NumberButtons))
        connect(button, &QPushButton::clicked, this, &WheelWindow::NumberClicked);
    connect(NumbersBox, &QLineEdit::textEdited, this, &WheelWindow::NumbersTyped);
    // A wheel or check belongs to the numbers, guarantee and bonus numbers it was made with, so a
    // change to one of them clears it. The search time is not connected, as it doesn't alter what
    // a shown wheel means.
    connect(GuaranteeChoice, &QComboBox::currentIndexChanged, this, &WheelWindow::ClearWheel);
    if (BonusBox)
        connect(BonusBox, &QLineEdit::textEdited, this, &WheelWindow::ClearWheel);
    connect(MakeButton, &QPushButton::clicked, this, &WheelWindow::Make);
    connect(CancelButton, &QPushButton::clicked, this, &WheelWindow::CancelSearch);
    connect(CheckButton, &QPushButton::clicked, this, &WheelWindow::CheckFile);
    connect(RepairButton, &QPushButton::clicked, this, &WheelWindow::Repair);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // The window only announces the tickets; storing them is left to whoever is connected to
    // TicketsWanted. The test keeps the access to shown_ valid when there is no wheel.
    connect(AddButton, &QPushButton::clicked, this, [this]() {
        if (shown_)
            emit TicketsWanted(shown_->Tickets);
    });
}

// Empties the results and forgets the wheel or check behind them, so that the buttons can't act on
// something no longer displayed. During a job it does nothing; callers that start one therefore
// have to clear first.
void WheelWindow::ClearWheel() {
    if (job_.Running())
        return;
    shown_.reset();
    checked_.reset();
    TicketList->clear();
    TicketList->setAccessibleName(TicketListName);
    TicketList->setAccessibleDescription(QString());
    ResultLabel->clear();
    StatusLabel->clear();
    Progress->setValue(0);
    AddButton->setEnabled(false);
    RepairButton->setEnabled(false);
}

void WheelWindow::NumberClicked() {
    QList<int> chosen;
    for (int i = 0; i < NumberButtons.size(); ++i)
        if (NumberButtons[i]->isChecked())
            chosen << game_.NumberMin + i;
    // The text is rebuilt from the checked buttons alone, in rising order, so a typed number that
    // has no button is gone after the next click.
    NumbersBox->setText(NumbersText(chosen));
    ShowChosenCount();
    ClearWheel();
}

void WheelWindow::NumbersTyped() {
    // A text that can't be read counts as no numbers: while "5, 12, x" stands in the box, all
    // buttons are unchecked. They come back once the text is a list of numbers again. No message
    // is shown, because the player may still be typing.
    const QList<int> typed = NumbersIn(NumbersBox->text(), nullptr).value_or(QList<int>{});
    for (int i = 0; i < NumberButtons.size(); ++i)
        NumberButtons[i]->setChecked(typed.contains(game_.NumberMin + i));
    ShowChosenCount();
    ClearWheel();
}

void WheelWindow::ShowChosenCount() {
    // Uses the same fallback as NumbersTyped, so the count shows 0 for an unreadable text, in line
    // with the unchecked buttons.
    const QList<int> typed = NumbersIn(NumbersBox->text(), nullptr).value_or(QList<int>{});
    ChosenLabel->setText(ChosenNumbersText(game_, int(typed.size())));
}

void WheelWindow::Make() {
    if (job_.Running())
        return;
    WheelRequest request;
    QString bad;
    const std::optional<QList<int>> numbers = NumbersIn(NumbersBox->text(), &bad);
    // Both boxes report into `bad`. If both hold a wrong word, the second call overwrites the
    // first and the message names the one from the bonus box.
    const std::optional<QList<int>> bonus = NumbersIn(BonusBox ? BonusBox->text() : QString(), &bad);
    if (!numbers || !bonus) {
        services_.prompts->Message(this, QStringLiteral("\"%1\" is not a whole number.").arg(bad),
                                   MessageIcon::Warning);
        return;
    }
    request.Numbers = *numbers;
    request.Bonus = *bonus;
    const QList<int> guarantee = GuaranteeChoice->currentData().value<QList<int>>();
    request.Matched = guarantee.value(0);
    request.Drawn = guarantee.value(1);
    if (const std::optional<QString> problem = WheelRequestProblem(game_, request)) {
        services_.prompts->Message(this, *problem, MessageIcon::Warning);
        return;
    }
    // The lower bound is worked out before the search, so a request bound to need very many
    // tickets can be questioned first. It is also kept for the progress text.
    const std::uint64_t fewest = WheelLowerBound(ShapeOf(game_, request));
    if (const std::optional<QString> question = LargeWheelQuestion(fewest);
        question && services_.prompts->YesNo(this, *question) != Answer::Yes)
        return;

    // Cleared only now, after the last question: a player who stops at a message or answers no
    // keeps the wheel shown before. lowerBound_ and task_ must be set before SetSearching, which
    // shows a first progress line made from them.
    ClearWheel();
    lowerBound_ = fewest;
    task_ = Task::Search;
    SetSearching(true);
    const double seconds = SecondsBox->value();
    // The work takes copies of the request, the time and the game, and reports through `control`
    // without touching a widget. Only the second function uses the window.
    job_.Start(
        [request, seconds, game = game_](const JobControl& control) {
            WheelSearchOptions options;
            options.Seconds = seconds;
            options.Cancel = &control.CancelFlag();
            options.Progress = [&control](const WheelSearchProgress& progress) {
                // Done is a fraction, sent as whole steps: 0.25 becomes 250 of 1000, which
                // ShowProgress divides back to 0.25. The best ticket count so far travels in the
                // third field.
                control.Report({qint64(progress.Done * ProgressSteps), ProgressSteps, progress.BestTickets});
            };
            return MakeWheel(game, request, options);
        },
        [this](WheelOutcome outcome) { Finished(std::move(outcome)); });
}

void WheelWindow::CancelSearch() {
    if (!job_.Running())
        return;
    // This only asks the job to stop. The inputs stay disabled until Finished or CheckFinished
    // calls SetSearching(false); the button is turned off at once because a second request would
    // add nothing. cancelled_ is for CheckFinished, and StartCheck resets it.
    job_.Cancel();
    cancelled_ = true;
    CancelButton->setEnabled(false);
}

void WheelWindow::CheckFile() {
    if (job_.Running())
        return;
    CheckWheelRequest request;
    QString bad;
    const std::optional<QList<int>> numbers = NumbersIn(NumbersBox->text(), &bad);
    if (!numbers) {
        services_.prompts->Message(this, QStringLiteral("\"%1\" is not a whole number.").arg(bad),
                                   MessageIcon::Warning);
        return;
    }
    request.Numbers = *numbers;
    const QList<int> guarantee = GuaranteeChoice->currentData().value<QList<int>>();
    request.Matched = guarantee.value(0);
    request.Drawn = guarantee.value(1);
    // The numbers and the guarantee are checked before the file dialog opens, so the player
    // doesn't choose a file in vain.
    if (const std::optional<QString> problem =
            WheelCheckProblem(game_, request.Numbers, request.Matched, request.Drawn)) {
        services_.prompts->Message(this, *problem, MessageIcon::Warning);
        return;
    }
    const std::optional<QString> path =
        services_.prompts->OpenFileName(this, QStringLiteral("Check a Wheel"), WheelFileFilter);
    if (!path)
        return;
    request.File = *path;
    // Reached only with a file chosen; leaving the file dialog keeps the earlier result on screen.
    ClearWheel();
    task_ = Task::Check;
    StartCheck([request, game = game_](const HoleWork& work) { return CheckWheelFile(request, game, work); });
}

void WheelWindow::Repair() {
    if (job_.Running() || !CanRepair())
        return;
    // The tickets as they were checked: the file is not read again.
    const WheelFileCheck& checked = *checked_;
    // ClearWheel is left out here: the listed holes and checked_ must survive in case the repair
    // is stopped.
    task_ = Task::Repair;
    // Tickets, numbers and shape are copied out of checked_ into the job, so the work doesn't
    // depend on that member. They come from the check and not from the boxes, which keeps the
    // repair on the terms under which the holes were found.
    StartCheck([tickets = checked.Tickets, numbers = checked.Outcome.Numbers, shape = checked.Outcome.Shape,
                game = game_](const HoleWork& work) -> std::variant<WheelFileCheck, QString> {
        WheelFileCheck check{tickets, {}};
        check.Outcome = CheckWheelTickets(game, tickets, numbers, shape.Matched, shape.Drawn, true, work);
        return check;
    });
}

// Shared start of a check and a repair. The caller sets task_ first, because SetSearching shows a
// progress text that depends on it.
void WheelWindow::StartCheck(std::function<std::variant<WheelFileCheck, QString>(const HoleWork&)> check) {
    cancelled_ = false;
    SetSearching(true);
    job_.Start(
        [check = std::move(check)](const JobControl& control) {
            // Wraps the job's cancel flag and its progress report in the form the check takes. The
            // fraction is scaled to steps as in Make; the last field is 0, as there is no best
            // ticket count here.
            const HoleWork work{&control.CancelFlag(), [&control](double done) {
                                    control.Report({qint64(done * ProgressSteps), ProgressSteps, 0});
                                }};
            return check(work);
        },
        [this](std::variant<WheelFileCheck, QString> result) { CheckFinished(std::move(result)); });
}

void WheelWindow::CheckFinished(std::variant<WheelFileCheck, QString> result) {
    // Either sign of a stop is enough. With cancelled_ set, even a result that was completed just
    // before the stop is dropped, and so is a problem text. The alternative is tested before
    // std::get, which throws when the variant holds the other one.
    const bool stopped = cancelled_ || (std::holds_alternative<WheelFileCheck>(result) &&
                                        std::get<WheelFileCheck>(result).Outcome.Stopped);
    // Comes before the early returns, so the controls are usable again however the job ended.
    SetSearching(false);
    if (stopped) {
        // A stopped repair leaves the holes of the check as they were shown.
        Progress->setValue(0);
        StatusLabel->setText(WheelCheckStoppedText(task_ == Task::Repair));
        return;
    }
    Progress->setValue(Progress->maximum());
    StatusLabel->clear();
    // The result is a text when no check could be made. What the list showed stays: nothing after
    // CheckFile, the earlier holes after Repair.
    if (const QString* problem = std::get_if<QString>(&result)) {
        services_.prompts->Message(this, *problem, MessageIcon::Warning);
        return;
    }
    WheelFileCheck check = std::get<WheelFileCheck>(std::move(result));
    TicketList->clear();
    ResultLabel->setText(WheelCheckResultText(check));
    // CheckedWheel gives a wheel when the tickets can be shown as one, after a check as well as
    // after a repair. It then takes the same path as a wheel that was searched for, and can be
    // added to the tickets.
    if (std::optional<Wheel> wheel = CheckedWheel(game_, check.Tickets, check.Outcome)) {
        checked_.reset();
        RepairButton->setEnabled(false);
        ShowWheel(std::move(*wheel));
        return;
    }
    QStringList lines;
    for (const PointSet hole : check.Outcome.Holes.Listed)
        lines << HoleText(check.Outcome.Numbers, hole);
    TicketList->addItems(lines);
    TicketList->setAccessibleName(QStringLiteral("Draws no ticket covers"));
    TicketList->setAccessibleDescription(WheelHolesText(check.Outcome.Shape, check.Outcome.Holes));
    // `check` is moved last, since the lines above still read it, but before the button is set,
    // because CanRepair looks at checked_. A repair that left holes thus becomes the new starting
    // point for another one.
    checked_ = std::move(check);
    RepairButton->setEnabled(CanRepair());
    if (RepairButton->isEnabled())
        RepairButton->setFocus();
}

// True only with a check on hand whose guarantee isn't proven yet and for which RepairProblem
// returns no objection. Repair tests it as well, so the button's state isn't the only guard.
bool WheelWindow::CanRepair() const {
    return checked_ && !checked_->Outcome.Proven() && !RepairProblem(checked_->Outcome);
}

void WheelWindow::ShowProgress(const JobProgress& progress) {
    Progress->setValue(int(progress.Done));
    // The same signal serves all three tasks, so task_ picks the wording. Only a search has a best
    // count and a lower bound to show.
    if (task_ == Task::Search)
        StatusLabel->setText(
            SearchProgressText({double(progress.Done) / ProgressSteps, int(progress.Best), lowerBound_}));
    else
        StatusLabel->setText(
            WheelCheckProgressText(task_ == Task::Repair, double(progress.Done) / ProgressSteps));
}

void WheelWindow::Finished(WheelOutcome outcome) {
    SetSearching(false);
    Progress->setValue(Progress->maximum());
    if (!outcome.Made) {
        // Without a wheel the reason goes to the status line and not to a message box. ClearWheel
        // emptied the list before the search, so Add stays disabled.
        StatusLabel->setText(outcome.Problem);
        return;
    }
    StatusLabel->clear();
    // The text has to be made before the next line moves the wheel out of `outcome`.
    ResultLabel->setText(WheelResultText(*outcome.Made));
    ShowWheel(std::move(*outcome.Made));
}

void WheelWindow::ShowWheel(Wheel wheel) {
    // The argument is empty after this move, so the rest reads from shown_. That is also the copy
    // whose tickets the Add button sends.
    shown_ = std::move(wheel);
    QStringList lines;
    for (const Ticket& ticket : shown_->Tickets)
        lines << TicketDisplayText(game_, ticket);
    TicketList->clear();
    TicketList->addItems(lines);
    TicketList->setAccessibleName(TicketListName);
    TicketList->setAccessibleDescription(WheelSummary(*shown_));
    // Enabled before it gets the focus, as a disabled button can't take it.
    AddButton->setEnabled(true);
    // The next step is to keep the wheel; Enter there adds it, it does not close the window.
    AddButton->setFocus();
}

// Switches the window between running and idle. Inputs simply follow `searching`, while Repair and
// Add also need something to act on when idle: a check that can be repaired, or a shown wheel.
// After a stopped repair this makes Repair available again, because checked_ was kept.
void WheelWindow::SetSearching(bool searching) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{MakeButton, CheckButton, NumbersBox, GuaranteeChoice, SecondsBox})
        control->setEnabled(!searching);
    RepairButton->setEnabled(!searching && CanRepair());
    if (BonusBox)
        BonusBox->setEnabled(!searching);
    for (QPushButton* button : NumberButtons)
        button->setEnabled(!searching);
    AddButton->setEnabled(!searching && shown_.has_value());
    CancelButton->setEnabled(searching);
    // An empty progress sets the bar to 0 and shows the first status text at once, before the job
    // has reported.
    if (searching)
        ShowProgress({});
}

// Escape arrives here. While a job runs it stops the job and leaves the window open, so the player
// can change the request; with nothing running it dismisses the dialog as usual.
void WheelWindow::reject() {
    if (job_.Running()) {
        CancelSearch();
        return;
    }
    QDialog::reject();
}

void WheelWindow::closeEvent(QCloseEvent* event) {
    // A closed window searches no further; the wheel it would have made is not wanted.
    job_.Cancel();
    QDialog::closeEvent(event);
}

} // namespace numora
