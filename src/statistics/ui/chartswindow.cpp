#include "statistics/ui/chartswindow.h"

#include "core/dates.h"
#include "statistics/ui/chartbuilder.h"
#include "statistics/ui/chartexport.h"
#include "statistics/ui/chartkey.h"
#include "statistics/ui/chartpageheads.h"
#include "statistics/ui/chartprintout.h"
#include "statistics/ui/charttablemodel.h"
#include "statistics/ui/findingslabel.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace numora {

// A page's tab is made with the window; what it holds, on the page's first visit (the first page's
// at once, so it is laid out and painted while the store is read).
struct ChartsWindow::PageWidgets {
    ChartKind Kind = ChartKind::MainFrequency;
    QWidget* Page = nullptr;
    QSplitter* Split = nullptr;   // the chart area beside the table
    QWidget* ChartArea = nullptr; // what an export draws: the page's one chart, or its two
    QList<QChartView*> Views;
    QList<ChartKey*> Keys;       // one under each view
    QTableView* Table = nullptr; // null until the page is first shown
    ChartTableModel* Model = nullptr;
    FindingsLabel* Sentences = nullptr;
    bool Stale = true;   // the chart and table wait for the page to be shown
    bool Fitted = false; // the table has been given the width of its columns
};

namespace {
QString KindName(ChartKind kind) {
    switch (kind) {
    case ChartKind::MainFrequency:
        return QStringLiteral("MainFrequency");
    case ChartKind::BonusFrequency:
        return QStringLiteral("BonusFrequency");
    case ChartKind::Waits:
        return QStringLiteral("Gaps");
    case ChartKind::Pairs:
        return QStringLiteral("Pairs");
    case ChartKind::HeatMap:
        return QStringLiteral("HeatMap");
    case ChartKind::DigitSums:
        return QStringLiteral("DigitSums");
    case ChartKind::TopStraights:
        return QStringLiteral("TopStraights");
    }
    return {};
}

// The charts follow a finished date, not every key typed on the way to it.
DateField* DateBox(QWidget* parent, const QString& name) {
    auto* box = new DateField(parent);
    box->setObjectName(name);
    return box;
}

// The window's first size: room for a chart beside its table, but never more than the screen holds
// with the window's frame.
QSize FirstSize(const QWidget* parent) {
    const QSize wanted(1180, 740);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QSize room = screen->availableGeometry().size() - QSize(16, 48);
    return wanted.boundedTo(room);
}

// Each view shows when it has the keyboard, so a player tabbing through the page sees where it is.
const QString FocusMark = QStringLiteral("QChartView { border: 2px solid transparent; }"
                                         "QChartView:focus { border: 2px solid palette(highlight); }");

} // namespace

ChartsWindow::ChartsWindow(ChartsSetup setup, Services services, QWidget* parent)
    : QMainWindow(parent, Qt::Window), setup_(std::move(setup)), services_(services) {
    setObjectName(QStringLiteral("frmCharts"));
    // The desktop adds the program's name.
    setWindowTitle(QStringLiteral("Charts"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    // On a small screen, or a large scale, the window fits the screen and its content scrolls:
    // squeezed, the tables would lose columns and the charts their labels.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ChartsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* central = new QWidget(scroll);
    auto* layout = new QVBoxLayout(central);

    auto* rangeRow = new QHBoxLayout;
    AllDrawings = new QCheckBox(QStringLiteral("&All drawings"), central);
    AllDrawings->setObjectName(QStringLiteral("ChartsAllDrawings"));
    AllDrawings->setChecked(true);
    From = DateBox(central, QStringLiteral("ChartsFrom"));
    To = DateBox(central, QStringLiteral("ChartsTo"));
    auto* fromLabel = new QLabel(QStringLiteral("&From:"), central);
    fromLabel->setBuddy(From);
    auto* toLabel = new QLabel(QStringLiteral("&To:"), central);
    toLabel->setBuddy(To);
    From->setAccessibleName(QStringLiteral("From"));
    To->setAccessibleName(QStringLiteral("To"));
    RangeLabel = new QLabel(central);
    RangeLabel->setObjectName(QStringLiteral("ChartsRange"));
    RangeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rangeRow->addWidget(AllDrawings);
    rangeRow->addSpacing(12);
    rangeRow->addWidget(fromLabel);
    rangeRow->addWidget(From);
    rangeRow->addWidget(toLabel);
    rangeRow->addWidget(To);
    rangeRow->addSpacing(12);
    rangeRow->addWidget(RangeLabel, 1);
    layout->addLayout(rangeRow);

    Tabs = new QTabWidget(central);
    Tabs->setObjectName(QStringLiteral("ChartsTabs"));
    layout->addWidget(Tabs, 1);

    auto* buttons = new QHBoxLayout;
    ShowSimulation = new QCheckBox(QStringLiteral("Show the last &simulation beside the history"), central);
    ShowSimulation->setObjectName(QStringLiteral("ChartsSimulation"));
    ShowSimulation->setEnabled(false);
    ExportButton = new QPushButton(QStringLiteral("&Export Chart..."), central);
    ExportButton->setObjectName(QStringLiteral("ChartsExport"));
    ExportButton->setToolTip(
        QStringLiteral("Save the chart shown as a PNG picture, an SVG drawing or a PDF page"));
    PrintButton = new QPushButton(QStringLiteral("&Print..."), central);
    PrintButton->setObjectName(QStringLiteral("ChartsPrint"));
    PrintButton->setToolTip(QStringLiteral("Print the chart shown with its table and findings"));
    CloseButton = new QPushButton(QStringLiteral("Close"), central);
    CloseButton->setObjectName(QStringLiteral("ChartsClose"));
    for (QPushButton* button : {ExportButton, PrintButton, CloseButton})
        button->setAutoDefault(false);
    buttons->addWidget(ShowSimulation);
    buttons->addStretch();
    buttons->addWidget(ExportButton);
    buttons->addWidget(PrintButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    scroll->setWidget(central);
    setCentralWidget(scroll);
    statusBar()->setSizeGripEnabled(true);

    connect(AllDrawings, &QCheckBox::toggled, this, &ChartsWindow::OnAllDrawingsToggled);
    connect(From, &DateField::dateChanged, this, [this] { Refresh(); });
    connect(To, &DateField::dateChanged, this, [this] { Refresh(); });
    for (DateField* field : {From, To})
        connect(field, &DateField::refused, this,
                [this](const QString& why) { statusBar()->showMessage(why); });
    connect(ShowSimulation, &QCheckBox::toggled, this, [this] { Refresh(); });
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int index) { FillPage(index); });
    connect(ExportButton, &QPushButton::clicked, this, &ChartsWindow::ExportCurrent);
    connect(PrintButton, &QPushButton::clicked, this, &ChartsWindow::PrintCurrent);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    From->setEnabled(false);
    To->setEnabled(false);
    SetSimulation(std::nullopt);
    MakePages(ChartPageHeads(setup_.Game, setup_.BonusName));
    MakePageContents(widgets_.first());
    resize(FirstSize(parent));
}

ChartsWindow::~ChartsWindow() {
    qDeleteAll(widgets_);
}

ChartsWindow::AllDrawingsFigures ChartsWindow::CountAll(const GameDefinition& game, const QString& bonusName,
                                                        const QList<Drawing>& drawings) {
    AllDrawingsFigures counted;
    if (game.IsBallGame()) {
        counted.Ball = BuildBallCharts(game, drawings, {});
        counted.Pages = BallChartPages(*counted.Ball, bonusName);
    } else {
        counted.Digit = BuildDigitCharts(game, drawings, {});
        counted.Pages = DigitChartPages(*counted.Digit);
    }
    return counted;
}

void ChartsWindow::SetHistory(QList<Drawing> drawings, AllDrawingsFigures counted) {
    drawings_ = std::move(drawings);
    counted_ = std::move(counted);
    if (counted_.Ball || counted_.Digit) {
        historyFirst_ = counted_.Ball ? counted_.Ball->First : counted_.Digit->First;
        historyLast_ = counted_.Ball ? counted_.Ball->Last : counted_.Digit->Last;
    } else {
        const RangeDrawings all = DrawingsInRange(setup_.Game, drawings_, {});
        historyFirst_ = all.First;
        historyLast_ = all.Last;
    }
    if (AllDrawings->isChecked()) {
        const QSignalBlocker blockFrom(From);
        const QSignalBlocker blockTo(To);
        From->setDate(historyFirst_.isValid() ? historyFirst_ : QDate::currentDate());
        To->setDate(historyLast_.isValid() ? historyLast_ : QDate::currentDate());
    }
    Refresh();
}

void ChartsWindow::SetSimulation(std::optional<SimulatedDrawings> simulation) {
    if (simulation && simulation->IsEmpty())
        simulation.reset();
    const bool had = simulation_.has_value();
    simulation_ = std::move(simulation);
    ShowSimulation->setEnabled(simulation_.has_value());
    ShowSimulation->setToolTip(simulation_
                                   ? QStringLiteral("The %1 drawings of the last simulator run, scaled to "
                                                    "the drawings of the range")
                                         .arg(AppLocale().toString(simulation_->Drawings))
                                   : QStringLiteral("Run the simulator and stop it to compare its drawings "
                                                    "with the history"));
    if (had || (simulation_ && ShowSimulation->isChecked()))
        Refresh();
}

DateRange ChartsWindow::Range() const {
    if (AllDrawings->isChecked())
        return {};
    return {From->date(), To->date()};
}

int ChartsWindow::CurrentPage() const {
    return Tabs->currentIndex();
}

QChartView* ChartsWindow::ChartView(int page) const {
    return page >= 0 && page < widgets_.size() ? widgets_[page]->Views.value(0) : nullptr;
}

QList<QChartView*> ChartsWindow::ChartViews(int page) const {
    return page >= 0 && page < widgets_.size() ? widgets_[page]->Views : QList<QChartView*>();
}

QTableView* ChartsWindow::TableView(int page) const {
    return page >= 0 && page < widgets_.size() ? widgets_[page]->Table : nullptr;
}

void ChartsWindow::OnAllDrawingsToggled(bool all) {
    From->setEnabled(!all);
    To->setEnabled(!all);
    if (all) {
        const QSignalBlocker blockFrom(From);
        const QSignalBlocker blockTo(To);
        if (historyFirst_.isValid())
            From->setDate(historyFirst_);
        if (historyLast_.isValid())
            To->setDate(historyLast_);
    }
    Refresh();
}

QString ChartsWindow::Summary() const {
    const qint32 drawings = ball_ ? ball_->Drawings : digit_ ? digit_->Drawings : 0;
    const QDate first = ball_ ? ball_->First : digit_ ? digit_->First : QDate();
    const QDate last = ball_ ? ball_->Last : digit_ ? digit_->Last : QDate();
    QString text = RangeSummary(drawings, first, last);
    const qint32 unreadable = ball_ ? ball_->Unreadable : digit_ ? digit_->Unreadable : 0;
    if (unreadable > 0)
        text += QStringLiteral(" %1 stored drawings could not be read and are left out.").arg(unreadable);
    return text;
}

void ChartsWindow::Refresh() {
    if (refreshing_)
        return;
    refreshing_ = true;
    const DateRange range = Range();
    const bool overlay = simulation_ && ShowSimulation->isChecked();
    // Figures counted beforehand hold for all drawings, and only until the next change.
    AllDrawingsFigures counted = std::exchange(counted_, {});
    const bool all = range == DateRange{};
    if (setup_.Game.IsBallGame()) {
        const bool ready = all && counted.Ball;
        ball_ = ready ? std::move(*counted.Ball) : BuildBallCharts(setup_.Game, drawings_, range);
        if (overlay)
            AddSimulation(*ball_, *simulation_);
        pages_ = ready && !overlay ? std::move(counted.Pages) : BallChartPages(*ball_, setup_.BonusName);
    } else {
        const bool ready = all && counted.Digit;
        digit_ = ready ? std::move(*counted.Digit) : BuildDigitCharts(setup_.Game, drawings_, range);
        if (overlay)
            AddSimulation(*digit_, *simulation_);
        pages_ = ready && !overlay ? std::move(counted.Pages) : DigitChartPages(*digit_);
    }
    RangeLabel->setText(Summary());
    RangeLabel->setAccessibleName(RangeLabel->text());
    MatchPages();
    for (int i = 0; i < widgets_.size(); ++i) {
        if (Tabs->tabText(i) != pages_[i].Name)
            Tabs->setTabText(i, pages_[i].Name);
        widgets_[i]->Stale = true;
    }
    refreshing_ = false;
    FillPage(Tabs->currentIndex());
}

void ChartsWindow::MakePages(const QList<ChartPageHead>& heads) {
    for (const ChartPageHead& head : heads) {
        auto* w = new PageWidgets;
        w->Kind = head.Kind;
        w->Page = new QWidget(Tabs);
        w->Page->setObjectName(QStringLiteral("ChartPage") + KindName(head.Kind));
        new QVBoxLayout(w->Page);
        widgets_ << w;
        Tabs->addTab(w->Page, head.Name);
    }
}

void ChartsWindow::MatchPages() {
    bool same = widgets_.size() == pages_.size();
    for (qsizetype i = 0; same && i < widgets_.size(); ++i)
        same = widgets_[i]->Kind == pages_[i].Kind;
    if (same)
        return;
    const QSignalBlocker blockTabs(Tabs);
    for (PageWidgets* w : std::as_const(widgets_))
        delete w->Page;
    qDeleteAll(std::exchange(widgets_, {}));
    QList<ChartPageHead> heads;
    for (const ChartPage& page : std::as_const(pages_))
        heads << ChartPageHead{page.Kind, page.Name};
    MakePages(heads);
}

void ChartsWindow::MakePageContents(PageWidgets* w) {
    const QString kind = KindName(w->Kind);
    auto* layout = static_cast<QVBoxLayout*>(w->Page->layout());
    auto* splitter = new QSplitter(Qt::Horizontal, w->Page);
    w->Split = splitter;
    w->ChartArea = new QWidget(splitter);
    w->ChartArea->setObjectName(QStringLiteral("ChartArea") + kind);
    w->ChartArea->setStyleSheet(FocusMark);
    w->ChartArea->setMinimumSize(360, 260);
    auto* area = new QHBoxLayout(w->ChartArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(2);
    w->Table = new QTableView(splitter);
    w->Table->setObjectName(QStringLiteral("Table") + kind);
    w->Model = new ChartTableModel(w->Table);
    auto* proxy = new QSortFilterProxyModel(w->Table);
    proxy->setSourceModel(w->Model);
    proxy->setSortRole(ChartTableModel::SortRole);
    w->Table->setModel(proxy);
    // Unsorted at first: the rows come in the order the figures give them.
    w->Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    w->Table->setSortingEnabled(true);
    w->Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->Table->setAlternatingRowColors(true);
    w->Table->verticalHeader()->setVisible(false);
    w->Table->verticalHeader()->setDefaultSectionSize(w->Table->fontMetrics().height() * 3 / 2);
    // Tab leaves the table for the next control rather than walking its cells.
    w->Table->setTabKeyNavigation(false);
    splitter->addWidget(w->ChartArea);
    splitter->addWidget(w->Table);
    // A wider window widens the chart more than the table; the table's first width is set once its
    // columns are known.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    w->Sentences = new FindingsLabel(w->Page);
    w->Sentences->setObjectName(QStringLiteral("Findings") + kind);
    w->Sentences->setWordWrap(true);
    w->Sentences->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    w->Sentences->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(splitter, 1);
    layout->addWidget(w->Sentences);
    // Made on a page already shown, they would otherwise be shown only by a queued call.
    if (w->Page->isVisible()) {
        splitter->show();
        w->Sentences->show();
    }
}

void ChartsWindow::FillPage(int index) {
    if (refreshing_ || index < 0 || index >= widgets_.size() || index >= pages_.size())
        return;
    PageWidgets* w = widgets_[index];
    if (!w->Table)
        MakePageContents(w);
    if (!w->Stale) {
        OrderFocus(w);
        return;
    }
    const ChartPage& page = pages_[index];
    w->Table->setAccessibleName(QStringLiteral("Table of the chart: %1").arg(page.Title));
    // Only the page shown is filled: a screen reader, like the eye, reads the table of that page.
    // Its sentences too: a wrapped, selectable label is laid out as a text document each time the
    // window's layout asks, hidden pages included.
    w->Sentences->SetFindings(page.Sentences.join(QLatin1Char('\n')));
    w->Sentences->setAccessibleName(page.Sentences.join(QLatin1Char(' ')));
    w->Model->SetTable(page.Table);
    w->Table->resizeColumnsToContents();
    if (!w->Fitted) {
        // The page takes its final shape before the chart is made, so the chart is laid out once.
        w->Page->layout()->activate();
        FitTable(w);
        w->Fitted = true;
    }
    ShowCharts(w, page.Kind, ChartsOf(page));
    for (qsizetype v = 0; v < w->Views.size(); ++v) {
        QChartView* view = w->Views[v];
        FollowPalette(view->chart(), palette());
        // After the colours, so the key's marks have them too.
        w->Keys[v]->SetChart(view->chart());
        view->setAccessibleName(page.AccessibleName);
        view->setAccessibleDescription(page.Sentences.join(QLatin1Char(' ')));
    }
    w->Stale = false;
    OrderFocus(w);
}

QList<QChart*> ChartsWindow::ChartsOf(const ChartPage& page) const {
    switch (page.Kind) {
    case ChartKind::MainFrequency:
        return {FrequencyChart(ball_->Main, page.Title, QStringLiteral("Number"))};
    case ChartKind::BonusFrequency:
        return {FrequencyChart(*ball_->Bonus, page.Title, setup_.BonusName)};
    case ChartKind::Waits:
        return {WaitsChart(ball_->Waits, page.Title)};
    case ChartKind::Pairs:
        return {PairsChart(ball_->Pairs, QStringLiteral("The %1 most drawn pairs").arg(PairsListed)),
                PairSpreadChart(ball_->Pairs, QStringLiteral("How often pairs were drawn together"))};
    case ChartKind::HeatMap:
        return {HeatMapChart(digit_->HeatMap, page.Title)};
    case ChartKind::DigitSums:
        return {DigitSumsChart(*digit_, page.Title)};
    case ChartKind::TopStraights:
        return {TopStraightsChart(*digit_, page.Title)};
    }
    return {};
}

void ChartsWindow::ShowCharts(PageWidgets* w, ChartKind kind, const QList<QChart*>& charts) {
    // The views are made with their first chart, as a view made empty builds a chart of its own.
    for (qsizetype v = 0; v < charts.size(); ++v) {
        if (v < w->Views.size()) {
            QChart* old = w->Views[v]->chart();
            w->Views[v]->setChart(charts[v]);
            delete old;
            continue;
        }
        auto* view = new QChartView(charts[v], w->ChartArea);
        view->setObjectName(QStringLiteral("Chart") + KindName(kind) +
                            (v > 0 ? QString::number(v + 1) : QString()));
        view->setRenderHint(QPainter::Antialiasing);
        view->setFrameShape(QFrame::NoFrame);
        view->setFocusPolicy(Qt::StrongFocus);
        auto* key = new ChartKey(w->ChartArea);
        key->setObjectName(QStringLiteral("Key") + KindName(kind) +
                           (v > 0 ? QString::number(v + 1) : QString()));
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        column->addWidget(view, 1);
        column->addWidget(key);
        // Equal stretch: the views share the area evenly whatever their charts' own size hints.
        static_cast<QHBoxLayout*>(w->ChartArea->layout())->addLayout(column, 1);
        // Its share of the area from the start, so the chart is laid out once, at the size shown.
        const int spacing = w->ChartArea->layout()->spacing();
        const QRect area = w->ChartArea->contentsRect();
        const int count = static_cast<int>(charts.size());
        const int width = (area.width() - spacing * (count - 1)) / count;
        view->setGeometry(area.x() + static_cast<int>(v) * (width + spacing), area.y(), width, area.height());
        // Made after the window was shown, the view is otherwise shown only by a queued call, and
        // Tab would pass it by until then.
        view->show();
        w->Views << view;
        w->Keys << key;
    }
}

void ChartsWindow::FitTable(PageWidgets* w) {
    // Every column whole, the last one too, with room for the scroll bar the rows may need; the
    // chart keeps the rest, and at least its minimum.
    QTableView* table = w->Table;
    const int wanted = table->horizontalHeader()->length() + 2 * table->frameWidth() +
                       table->verticalScrollBar()->sizeHint().width();
    // Never narrower: a small window scrolls rather than cut a column.
    table->setMinimumWidth(wanted);
    const QList<int> sizes = w->Split->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0)
        return;
    const int chart = std::max(w->ChartArea->minimumWidth(), total - wanted);
    w->Split->setSizes({chart, std::max(0, total - chart)});
}

void ChartsWindow::OrderFocus(PageWidgets* w) {
    // The pages are made after the buttons below them; Tab goes from the page tabs through the
    // page shown, chart before table, and on to the buttons.
    QList<QWidget*> chain{Tabs};
    for (QChartView* view : w->Views)
        chain << view;
    chain << w->Table << w->Sentences << ShowSimulation;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void ChartsWindow::ExportCurrent() {
    const int index = CurrentPage();
    if (index < 0 || index >= pages_.size())
        return;
    FillPage(index);
    const ChartPage& page = pages_[index];
    const QString suggested = setup_.SaveDir.filePath(page.Title + QStringLiteral(".png"));
    const std::optional<QString> chosen = services_.prompts->SaveFileName(
        this, QStringLiteral("Export the chart"), suggested, ChartExportFilter());
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    QString error;
    if (!ExportChart(widgets_[index]->ChartArea, path, Heading(page), &error)) {
        services_.prompts->Message(this, error, MessageIcon::Warning);
        return;
    }
    statusBar()->showMessage(QStringLiteral("The chart was saved as %1").arg(QDir::toNativeSeparators(path)));
}

QStringList ChartsWindow::Heading(const ChartPage& page) const {
    const QDate today = services_.clock ? services_.clock->Today() : QDate::currentDate();
    return {QStringLiteral("%1: %2").arg(setup_.Game.AppTitle, page.Title), Summary(),
            QStringLiteral("From the drawing history in %1, charted on %2.")
                .arg(setup_.Game.StoreFileName(), DateText(today))};
}

void ChartsWindow::PrintCurrent() {
    const int index = CurrentPage();
    if (index < 0 || index >= pages_.size())
        return;
    FillPage(index);
    const ChartPage& page = pages_[index];
    ChartPrintout printout;
    printout.Heading = Heading(page);
    // Drawn afresh at a page's proportions, not the window's; two charts side by side get more room.
    const QList<QChart*> charts = ChartsOf(page);
    const QSize size = charts.size() > 1 ? QSize(1100, 560) : QSize(820, 500);
    printout.Chart = ChartPicture(charts, size, 2.5);
    printout.Sentences = page.Sentences;
    printout.Table = page.Table;
    PrintDocument document;
    document.Title = page.Title;
    document.MarginMillimetres = ChartPrintMargin;
    document.Paint = [printout](QPainter& painter, const QRectF& area, const std::function<bool()>& newPage) {
        return PaintChartPrintout(printout, painter, area, newPage);
    };
    emit PrintRequested(document);
}

} // namespace numora
