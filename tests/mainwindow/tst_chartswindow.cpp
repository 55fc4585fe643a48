/*
 * Checks the charts window from the outside: seeded drawings go into a temporary store, a real
 * main window opens on it, and what the charts window shows, exports, prints or announces is
 * compared with figures worked out directly from the same drawings. The fixture presses the
 * history button and triggers the menu entry, while fake services supply file names and collect
 * printed documents. A recording paint device turns a printed document into lists of texts and
 * boxes that can be checked by position. Pages are built on their first visit, so a test selects a
 * tab before it asks for that tab's table or chart.
 */
#include "core/dates.h"
#include "core/mnemonics.h"
#include "core/random.h"
#include "mainwindow/chartcommands.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/printflow.h"
#include "statistics/chartpages.h"
#include "statistics/rangedrawings.h"
#include "statistics/ui/chartkey.h"
#include "statistics/ui/chartpageheads.h"
#include "statistics/ui/chartswindow.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tests/support/seedstore.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace numora;
using numora::testing::FakeServices;
using numora::testing::ProfileNamed;

namespace {

// The tests write dates as offsets from this day. With one drawing a day, offset 0 is drawing 1
// and offset 119, which is April 29, 2004, is the last one.
const QDate kFirst(2004, 1, 1);
// The label texts expected below spell this count out as "120 drawings", and "121 drawings" after
// one is added, so a change here has to be made there too. As an offset from the first day it is
// also the first date without a drawing.
constexpr int kDrawings = 120;

// A history of random drawings, one a day, the same in every run.
QList<Drawing> History(const GameDefinition& game) {
    // The fixed seed makes the history repeatable. The order of the calls to this generator is
    // part of that: one extra call shifts the values drawn after it.
    RandomGenerator random(4711);
    QList<Drawing> drawings;
    for (int i = 0; i < kDrawings; ++i) {
        const QDate date = kFirst.addDays(i);
        // Digit games may repeat a digit and their order counts, so each position is drawn
        // independently and the result is kept as a string.
        if (game.IsDigitGame()) {
            QString digits;
            for (int p = 0; p < game.BallCount; ++p)
                digits += QChar(u'0' + random.InRange(0, 9));
            drawings << numora::testing::DigitDrawing(date, digits, game.Instances.first());
            continue;
        }
        QList<int> balls;
        // A number that has already come up is thrown away and drawn again, so the loop takes as
        // many turns as it needs. It ends only if the game's range holds at least BallCount
        // different numbers.
        while (balls.size() < game.BallCount) {
            const int n = random.InRange(game.NumberMin, game.NumberMax);
            if (!balls.contains(n))
                balls << n;
        }
        // The upper limit is raised to at least 1, so that a game whose BonusMax is 0 still asks
        // for the valid range 1 to 1.
        drawings << numora::testing::BallDrawingFor(game, date, balls,
                                                    random.InRange(1, std::max<int>(1, game.BonusMax)));
    }
    return drawings;
}

// Reads the display text through the view's own model, row by row, so the result has the row order
// and the formatting the model gives. ModelRows yields the same shape from the computed figures,
// which lets the two be compared directly.
QList<QStringList> ViewRows(const QTableView* table) {
    const QAbstractItemModel* model = table->model();
    QList<QStringList> rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model->columnCount(); ++c)
            row << model->index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

// Finds a column by its heading, so that tests do not depend on column positions. Returns -1 if no
// heading matches; callers check for that before they use the index.
int Column(const QTableView* table, const QString& header) {
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        if (table->model()->headerData(c, Qt::Horizontal).toString() == header)
            return c;
    }
    return -1;
}

// Keeps only the text of each cell, the counterpart of what ViewRows reads from the screen.
QList<QStringList> ModelRows(const ChartTable& table) {
    QList<QStringList> rows;
    for (const QList<TableCell>& cells : table.Rows) {
        QStringList row;
        for (const TableCell& cell : cells)
            row << cell.Text;
        rows << row;
    }
    return rows;
}

// The real main window of one program on a store of the history above.
struct Window {
    // The store is filled before the main window is made on the same folder. A failure is kept in
    // ok instead of being checked on the spot, because a QVERIFY here would return only from the
    // constructor and the test would run on.
    explicit Window(const QString& program)
        : profile(ProfileNamed(program)), drawings(History(profile.Game)) {
        ok = numora::testing::SeedStore(profile.Game, QDir(dir.path()), drawings).isEmpty();
        window = std::make_unique<MainWindow>(profile, services.All(), QDir(dir.path()));
        // The search goes by object name and gives null if nothing matches, which is why commands
        // is part of ok below.
        commands = window->findChild<ChartCommands*>(QStringLiteral("ChartCommands"));
        window->show();
        ok = ok && commands && QTest::qWaitForWindowExposed(window.get());
    }
    // Looked up afresh on each call; null if the window has no action of that name, which the
    // first test checks.
    QAction* Entry() const { return window->findChild<QAction*>(QStringLiteral("mnuVCharts")); }
    // Clicks the button as a mouse would, so a disabled button does not react, unlike a direct
    // call of its slot.
    void Press(const char* name) const {
        QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // The history has to be opened first, since the menu entry stays disabled until then. The
    // caller gets a pointer it does not own; the window belongs to the program.
    ChartsWindow* Open() const {
        Press("History");
        Entry()->trigger();
        return commands->Charts();
    }
    // Works the pages out from the drawings in memory and not from the store, so a comparison with
    // the window also covers writing and reading the history. Drawings a test adds to the store
    // later are not in it. An empty range stands for the whole history.
    QList<ChartPage> Expected(const DateRange& range, const SimulatedDrawings* simulated = nullptr) const {
        const GameDefinition& game = profile.Game;
        if (game.IsBallGame()) {
            BallCharts charts = BuildBallCharts(game, drawings, range);
            if (simulated)
                AddSimulation(charts, *simulated);
            return BallChartPages(charts, QStringLiteral("Powerball"));
        }
        DigitCharts charts = BuildDigitCharts(game, drawings, range);
        if (simulated)
            AddSimulation(charts, *simulated);
        return DigitChartPages(charts);
    }

    // Declared ahead of the drawings because they are generated from profile.Game; members are
    // initialised in the order in which they are declared.
    const ProgramProfile& profile;
    QList<Drawing> drawings;
    // The folder and the services stand before the main window, so they are destroyed after it.
    // The window can still use both while it shuts down.
    QTemporaryDir dir;
    // Tests set this up before they click: saveAnswers holds the file names to be given, and
    // printer.available decides whether a printer exists.
    FakeServices services;
    std::unique_ptr<MainWindow> window;
    ChartCommands* commands = nullptr;
    // Each test that makes a Window checks this first; when it is false, commands may be null and
    // the window may not be on screen.
    bool ok = false;
};

// A page that keeps what is drawn on it: each text with its box, each picture's box.
struct DrawnPage {
    // In drawing order, which the print test relies on when it follows the table from cell to
    // cell.
    QList<std::pair<QString, QRectF>> Texts;
    QList<QRectF> Pictures;
};

// A paint engine that paints nothing. QPainter sends it the same calls as a real one, and it
// stores the boxes of texts and pictures on the current page, so a test can ask where something
// landed without comparing pixels.
class RecordingEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from replacing operations with simpler ones of its own,
    // so texts and pictures arrive as such.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Must return true, or the painter would not become active and nothing would be recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Changes of pen, font or transformation are not followed, so the boxes are in the coordinates
    // that reach the engine.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Pages.last().Pictures << r; }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        Pages.last().Pictures << r;
    }
    // The point handed over lies on the baseline, not at the top of the text, so the ascent is
    // taken off. With a baseline at 100, an ascent of 12 and a height of 16, the box runs from 88
    // to 104.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QFontMetricsF metrics(item.font());
        Pages.last().Texts.append(
            {item.text(), QRectF(p.x(), p.y() - metrics.ascent(), item.width(), metrics.height())});
    }
    // Shapes and lines are dropped, here and in the three functions below, so table rules and
    // frames are outside what the print test can check.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    Type type() const override { return User; }
    // Starts with one empty page, because drawing begins before a new page is asked for and last()
    // needs an element. Later pages are appended by DrawOnSheet.
    QList<DrawnPage> Pages{DrawnPage{}};
};

// An A4 sheet at 100 dots per inch.
class RecordingSheet : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // The pixel, millimetre and dot sizes have to agree, since fonts and layouts are scaled from
    // them: 210 mm / 25.4 * 100 is 826.8, rounded to 827, and 297 mm gives 1169.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return 827;
        case PdmHeight:
            return 1169;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 100;
        case PdmDevicePixelRatio:
            return 1;
        // Qt expects this ratio multiplied by its own fixed scale, so the plain 1 of the case
        // above would be read as a tiny fraction.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }
    // Mutable because paintEngine() is const yet has to hand out a pointer through which the
    // painter records.
    mutable RecordingEngine engine;
};

// Draws a document's pages on the sheet inside margins of its own width; the area drawn in.
QRectF DrawOnSheet(const PrintDocument& document, RecordingSheet& sheet) {
    // Millimetres become dots at 25.4 mm to the inch and 100 dots to the inch. A margin of 15 mm
    // is about 59 dots on each side, which leaves an area about 709 wide.
    const double margin = document.MarginMillimetres / 25.4 * 100;
    const QRectF area = QRectF(0, 0, 827, 1169).adjusted(margin, margin, -margin, -margin);
    QPainter painter(&sheet);
    // The document calls the function it is given whenever it needs another page. Here that opens
    // a new record, and the true it returns tells the document to go on.
    const bool drawn = document.Paint(painter, area, [&sheet] {
        sheet.engine.Pages << DrawnPage{};
        return true;
    });
    // An empty rectangle means the document reported a failure, so the caller can check both
    // outcomes through one value.
    return drawn ? area : QRectF();
}

// The common table of programs. A test using it runs once for each row and has to fetch a column
// called "program".
void AddPrograms() {
    QTest::addColumn<QString>("program");
    QTest::newRow("bonusball") << "bonusball";
    QTest::newRow("sixball") << "sixball";
    QTest::newRow("fourdigit") << "fourdigit";
    QTest::newRow("threedigit") << "threedigit";
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for it from the slot of the same
// name ending in _data. Apart from the check of the page heads, which opens no window, each run
// builds its own Window, so nothing carries over from one to the next.
class ChartsWindowTests : public QObject {
    Q_OBJECT

private slots:
    void entryWaitsForTheHistory_data() { AddPrograms(); }
    void entryWaitsForTheHistory() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        QAction* entry = w.Entry();
        QVERIFY(entry);
        QCOMPARE(WithoutMnemonic(entry->text()), QStringLiteral("Charts..."));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        // A menu of its own after the programs' own File and Search menus, before Help.
        QStringList menus;
        for (QAction* action : w.window->menuBar()->actions())
            menus << action->menu()->objectName();
        // Compares positions, so both menus have to exist: were both missing, -1 would be compared
        // with -2 and the check would still fail.
        QCOMPARE(menus.indexOf(QStringLiteral("mnuView")), menus.indexOf(QStringLiteral("mnuHelp")) - 1);
        QVERIFY(!entry->isEnabled());
        // A disabled action ignores trigger(), so no charts window may have come into being by the
        // next line.
        entry->trigger();
        QVERIFY(!w.commands->Charts());
        w.Press("History");
        QVERIFY(entry->isEnabled());
    }

    void tablesEqualTheFigures_data() { AddPrograms(); }
    // Visits each tab in turn and compares the visible table with the figures, then checks the
    // layout and the charts of that page.
    void tablesEqualTheFigures() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        QVERIFY(charts);
        QVERIFY(QTest::qWaitForWindowExposed(charts));
        const QList<ChartPage> expected = w.Expected({});
        QCOMPARE(charts->Tabs->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            // Has to come before TableView(i) and ChartViews(i), since a page has neither until it
            // is first shown.
            charts->Tabs->setCurrentIndex(i);
            QCOMPARE(charts->Tabs->tabText(i), expected[i].Name);
            QTableView* table = charts->TableView(i);
            QCOMPARE(ViewRows(table), ModelRows(expected[i].Table));
            // With this switched on, Tab would move from cell to cell and the keyboard could not
            // leave the table by it.
            QVERIFY(!table->tabKeyNavigation());
            // At the window's own size every column is whole, the last one too.
            QApplication::processEvents();
            // The header's length is the sum of the column widths; if it were more than the
            // viewport, the table would have to be scrolled sideways.
            QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                     qPrintable(QStringLiteral("%1 > %2")
                                    .arg(table->horizontalHeader()->length())
                                    .arg(table->viewport()->width())));
            const QList<QChartView*> views = charts->ChartViews(i);
            for (QChartView* view : views) {
                QVERIFY(view->chart());
                QVERIFY(!view->chart()->series().isEmpty());
                QCOMPARE(view->accessibleName(), expected[i].AccessibleName);
                QVERIFY(view->focusPolicy() & Qt::TabFocus);
                // Side by side (the pairs), the charts of a page share its chart area evenly.
                QVERIFY2(qAbs(view->width() - views.first()->width()) <= 1,
                         qPrintable(
                             QStringLiteral("%1 beside %2").arg(view->width()).arg(views.first()->width())));
            }
        }
        QVERIFY(charts->RangeLabel->text().startsWith(QStringLiteral("120 drawings from ")));
    }

    // The window lays out its pages before the figures are counted: it must foresee the very pages
    // the figures give, or the tabs would change under the player's eyes.
    void pagesAreForeseenBeforeTheFigures_data() {
        QTest::addColumn<QString>("program");
        // Covers more programs than the common table does. No window is opened here, so the extra
        // rows cost little.
        for (const char* program :
             {"bonusball", "powerball", "sixball", "fiveball", "fourdigit", "threedigit"})
            QTest::newRow(program) << program;
    }
    void pagesAreForeseenBeforeTheFigures() {
        QFETCH(QString, program);
        const ProgramProfile& profile = ProfileNamed(program);
        const QList<Drawing> drawings = History(profile.Game);
        QList<ChartPage> pages;
        if (profile.Game.IsBallGame())
            pages = BallChartPages(BuildBallCharts(profile.Game, drawings, {}), QStringLiteral("Powerball"));
        else
            pages = DigitChartPages(BuildDigitCharts(profile.Game, drawings, {}));
        // Reduces the computed pages to kind and name, in order. The comparison below therefore
        // fails on a missing page, a wrong name or a different order.
        QList<ChartPageHead> given;
        for (const ChartPage& page : pages)
            given << ChartPageHead{page.Kind, page.Name};
        // The call receives only the game and the name of the bonus ball and no drawings, which is
        // what lets it run before anything is counted.
        QCOMPARE(ChartPageHeads(profile.Game, QStringLiteral("Powerball")), given);
    }

    // A page's chart and table are made on its first visit; made then, they show that page's figures,
    // and Export and Print work on it at once.
    void aPageFirstShownIsComplete_data() { AddPrograms(); }
    // No step here runs the event loop between choosing the tab and the checks of its table and
    // charts, so a page that was completed only later, by a queued event, would be caught.
    void aPageFirstShownIsComplete() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        QVERIFY(QTest::qWaitForWindowExposed(charts));
        const int last = charts->Tabs->count() - 1;
        // The last page must not also be the first, because the first one is already built when
        // the window opens.
        QVERIFY(last > 0);
        QVERIFY(!charts->TableView(last));
        QVERIFY(charts->ChartViews(last).isEmpty());
        const QList<ChartPage> expected = w.Expected({});
        charts->Tabs->setCurrentIndex(last);
        QTableView* table = charts->TableView(last);
        QVERIFY(table);
        QVERIFY(table->isVisible());
        QCOMPARE(ViewRows(table), ModelRows(expected[last].Table));
        QCOMPARE(table->accessibleName(), QStringLiteral("Table of the chart: %1").arg(expected[last].Title));
        QVERIFY(!charts->ChartViews(last).isEmpty());
        for (QChartView* view : charts->ChartViews(last)) {
            QVERIFY(view->isVisible());
            // A chart not yet laid out would keep a size of its own and be exported or printed at
            // that size.
            QCOMPARE(view->size(), view->chart()->size().toSize());
        }

        QTemporaryDir out;
        const QString png = out.filePath(QStringLiteral("chart.png"));
        // The answer is queued before the click, because the click asks for the file name at once.
        w.services.prompts.saveAnswers.push_back(png);
        QTest::mouseClick(charts->ExportButton, Qt::LeftButton);
        const QImage image(png);
        QVERIFY(!image.isNull());
        // The picture may be finer than the screen but not smaller than the chart shown there.
        QVERIFY(image.width() >= charts->ChartView(last)->width());
        QTest::mouseClick(charts->PrintButton, Qt::LeftButton);
        QCOMPARE(w.services.printer.printed.size(), 1);
        QCOMPARE(w.services.printer.printed.first().Title, expected[last].Title);
    }

    // Tab reaches every control of a page, the chart and its table included, and a screen reader
    // finds the table's rows and cells and the window's role.
    void keyboardAndScreenReader_data() { AddPrograms(); }
    // Walks through the window by Tab from the first control and notes the object name of each
    // stop, then asks the accessibility interfaces what a screen reader would find.
    void keyboardAndScreenReader() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        charts->AllDrawings->setFocus();
        QStringList reached;
        // The limit of 30 steps ends the walk when Tab gets stuck or goes round without reaching
        // the Close button; the checks below then list what was reached.
        for (int i = 0; i < 30 && !reached.contains(QStringLiteral("ChartsClose")); ++i) {
            QTest::keyClick(charts->focusWidget(), Qt::Key_Tab);
            reached << charts->focusWidget()->objectName();
        }
        // The objects of one page share an ending: dropping the five letters of "Chart" leaves the
        // part that also follows "Table" and "Findings".
        const QString kind = charts->ChartView(0)->objectName().mid(5);
        for (const QString& name : {QStringLiteral("Chart") + kind, QStringLiteral("Table") + kind,
                                    QStringLiteral("Findings") + kind, QStringLiteral("ChartsExport"),
                                    QStringLiteral("ChartsPrint"), QStringLiteral("ChartsClose")})
            QVERIFY2(reached.contains(name),
                     qPrintable(name + QStringLiteral(" not in ") + reached.join(',')));
        // Both names are known to be present by now, so neither index can be -1 and make this
        // comparison pass by accident.
        QVERIFY(reached.indexOf(QStringLiteral("Chart") + kind) <
                reached.indexOf(QStringLiteral("Table") + kind));

        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(charts);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QTableView* table = charts->TableView(0);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table);
        QVERIFY(access && access->tableInterface());
        QAccessibleTableInterface* cells = access->tableInterface();
        const QList<QStringList> rows = ViewRows(table);
        QCOMPARE(cells->rowCount(), rows.size());
        QCOMPARE(cells->columnCount(), rows.first().size());
        // The last row is taken so that the interface has to cover the whole table and not just
        // its beginning.
        QAccessibleInterface* cell = cells->cellAt(rows.size() - 1, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), rows.last().at(1));
        QVERIFY(
            !QAccessible::queryAccessibleInterface(charts->ChartView(0))->text(QAccessible::Name).isEmpty());
    }

    void sortingGoesByNumber_data() { AddPrograms(); }
    // Sorts downwards through the view and then walks the model, where no count may be larger than
    // the one before it. Equal counts are allowed.
    void sortingGoesByNumber() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        QTableView* table = charts->TableView(0);
        // By number, 10 sorts after 9.
        const int times = Column(table, QStringLiteral("Times drawn"));
        QVERIFY(times >= 0);
        table->sortByColumn(times, Qt::DescendingOrder);
        QAbstractItemModel* model = table->model();
        // Starts at the largest int, so that the first row passes whatever its count is.
        int previous = std::numeric_limits<int>::max();
        for (int r = 0; r < model->rowCount(); ++r) {
            // The display text may group thousands with commas, and toInt() does not accept them:
            // "1,024" would be read as 0.
            const int count = model->index(r, times).data().toString().remove(QLatin1Char(',')).toInt();
            QVERIFY2(count <= previous, qPrintable(QStringLiteral("row %1").arg(r)));
            previous = count;
        }
    }

    void rangeChangesTheTables_data() { AddPrograms(); }
    // Takes the window through part of the history, a single day, a stretch without drawings and
    // back to the whole, comparing its tables with fresh figures at each stop.
    void rangeChangesTheTables() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        // The date fields are out of use as long as the box for all drawings is checked.
        QVERIFY(!charts->From->isEnabled());
        charts->AllDrawings->setChecked(false);
        QVERIFY(charts->From->isEnabled());
        // Both ends count, so offsets 10 to 39 are 39 - 10 + 1 = 30 drawings, the number expected
        // in the label.
        const DateRange range{kFirst.addDays(10), kFirst.addDays(39)};
        charts->From->setDate(range.From);
        charts->To->setDate(range.To);
        QCOMPARE(charts->Range(), range);
        QVERIFY(charts->RangeLabel->text().startsWith(QStringLiteral("30 drawings from ")));
        const QList<ChartPage> expected = w.Expected(range);
        // Makes sure the range really changes the figures; otherwise a window that ignored it
        // would pass the loop below.
        QVERIFY(ModelRows(expected[0].Table) != ModelRows(w.Expected({})[0].Table));
        for (int i = 0; i < expected.size(); ++i) {
            charts->Tabs->setCurrentIndex(i);
            QCOMPARE(ViewRows(charts->TableView(i)), ModelRows(expected[i].Table));
        }
        charts->Tabs->setCurrentIndex(0);

        // A range of one drawing, then none at all.
        charts->To->setDate(range.From);
        QVERIFY(charts->RangeLabel->text().startsWith(QStringLiteral("1 drawing, on ")));
        QCOMPARE(ViewRows(charts->TableView(0)), ModelRows(w.Expected({range.From, range.From})[0].Table));
        // The start is moved first, so for a moment it lies after the end. Nothing is checked
        // until the end has followed.
        charts->From->setDate(kFirst.addDays(kDrawings));
        charts->To->setDate(kFirst.addDays(kDrawings + 5));
        QCOMPARE(charts->RangeLabel->text(), QStringLiteral("No drawings in this range."));
        // Leaves the end open, unlike the dates set in the window. Nothing was drawn from this day
        // on, so both ranges give the same empty figures.
        const QList<ChartPage> none = w.Expected({kFirst.addDays(kDrawings), {}});
        for (int i = 0; i < none.size(); ++i) {
            charts->Tabs->setCurrentIndex(i);
            QCOMPARE(ViewRows(charts->TableView(i)), ModelRows(none[i].Table));
            // A page without drawings still has a chart, so code working on a page need not expect
            // a missing one.
            QVERIFY(charts->ChartView(i)->chart());
        }
        charts->Tabs->setCurrentIndex(0);

        // Back to every drawing.
        charts->AllDrawings->setChecked(true);
        QCOMPARE(ViewRows(charts->TableView(0)), ModelRows(w.Expected({})[0].Table));
    }

    // Dates typed key by key are the range, exactly as typed; a text that is no date changes
    // nothing and the window says why. Each date field is one Tab stop.
    void typedDatesAreTheRange() {
        Window w(QStringLiteral("bonusball"));
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        // Keyboard focus belongs to the active window, and the last check of this test asks the
        // application, not the window, where the focus is.
        QApplication::setActiveWindow(charts);
        charts->AllDrawings->setChecked(false);
        // Selecting the old text first makes the typing replace it instead of adding to it, and
        // Return hands the finished text to the field.
        const auto type = [](DateField* field, const QString& text) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        };
        // Offsets 9 to 30 with both ends included make 30 - 9 + 1 = 22 drawings.
        const QDate from = kFirst.addDays(9), to = kFirst.addDays(30);
        type(charts->From, DateText(from));
        type(charts->To, DateText(to));
        QCOMPARE(charts->Range(), (DateRange{from, to}));
        QVERIFY2(charts->RangeLabel->text().startsWith(
                     QStringLiteral("22 drawings from %1 to %2").arg(DateText(from), DateText(to))),
                 qPrintable(charts->RangeLabel->text()));
        QCOMPARE(ViewRows(charts->TableView(0)), ModelRows(w.Expected({from, to})[0].Table));

        // Well formed but impossible: even in the leap year 2004, February ends on the 29th.
        type(charts->To, QStringLiteral("2/30/2004"));
        // The last valid range stays in force while the refused text is still in the field.
        QCOMPARE(charts->Range(), (DateRange{from, to}));
        QVERIFY(charts->To->IsRefused());
        QVERIFY2(
            charts->statusBar()->currentMessage().startsWith(QStringLiteral("\"2/30/2004\" is not a date")),
            qPrintable(charts->statusBar()->currentMessage()));

        charts->From->setFocus();
        // A single Tab has to lead from one field to the next; separate stops for month, day and
        // year would keep the focus inside the first.
        QTest::keyClick(charts->From, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(charts->To));
    }

    // Alt and a letter reaches one control of the window, never two.
    void eachMnemonicOnce_data() { AddPrograms(); }
    // Gathers the texts of buttons and labels, since a label can carry the letter for the field
    // beside it. Pages not yet visited have no widgets, so this covers the window with its first
    // page.
    void eachMnemonicOnce() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        QStringList texts;
        for (const QAbstractButton* button : charts->findChildren<QAbstractButton*>())
            texts << button->text();
        for (const QLabel* label : charts->findChildren<QLabel*>())
            texts << label->text();
        QStringList seen;
        for (const QString& text : std::as_const(texts)) {
            // Gives a null character for a text without a marked letter, and such a text cannot
            // clash.
            const QChar letter = MnemonicOf(text);
            if (letter.isNull())
                continue;
            QVERIFY2(!seen.contains(QString(letter)), qPrintable(text));
            seen << QString(letter);
        }
        // Without a minimum the test would also pass if the window had lost its mnemonics
        // altogether.
        QVERIFY(seen.size() >= 5);
    }

    void exportWritesEachFormat_data() { AddPrograms(); }
    // Exports the first page once for each kind of name, looks into each file for signs of its
    // format and then cancels one more export.
    void exportWritesEachFormat() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        QVERIFY(QTest::qWaitForWindowExposed(charts));
        QTemporaryDir out;
        const QString png = out.filePath(QStringLiteral("chart.png"));
        const QString svg = out.filePath(QStringLiteral("chart.svg"));
        const QString pdf = out.filePath(QStringLiteral("chart.pdf"));
        const QString bare = out.filePath(QStringLiteral("plain"));
        // One queued name is used up by each click, so the files are written in this order and the
        // queue is empty afterwards.
        for (const QString& path : {png, svg, pdf, bare}) {
            w.services.prompts.saveAnswers.push_back(path);
            QTest::mouseClick(charts->ExportButton, Qt::LeftButton);
        }
        QImage image(png);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() >= charts->ChartView(0)->width());
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        // The picture says what it shows, of which range and from where.
        const QString drawing = QString::fromUtf8(svgFile.readAll());
        QVERIFY(drawing.contains(QStringLiteral("<svg")));
        // SVG is XML, so characters such as & appear escaped in the file, and the expected lines
        // are escaped likewise before the search. Of the range label only the part before its
        // first full stop is looked for.
        for (const QString& line :
             {w.profile.Game.AppTitle + QStringLiteral(": ") + w.Expected({})[0].Title,
              charts->RangeLabel->text().section(QLatin1Char('.'), 0, 0),
              QStringLiteral("From the drawing history in ") + w.profile.Game.StoreFileName()})
            QVERIFY2(drawing.contains(line.toHtmlEscaped()), qPrintable(line));
        QFile pdfFile(pdf);
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        // PDF files begin with these five characters; the size check after it rules out a file
        // that holds little more than its header.
        QVERIFY(pdfFile.read(5) == "%PDF-");
        QVERIFY(pdfFile.size() > 1000);
        // A name without an extension becomes a PNG picture.
        QVERIFY(!QImage(bare + QStringLiteral(".png")).isNull());
        // Cancelled: nothing asked beyond the file name, nothing written.
        const qsizetype shown = w.services.prompts.shown.size();
        // No answer is left in the queue, which the fake prompt treats as a cancelled dialog.
        QTest::mouseClick(charts->ExportButton, Qt::LeftButton);
        QCOMPARE(w.services.prompts.shown.size(), shown + 1);
        // Still the four files from the loop above.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 4);
    }

    void exportToAnUnwritablePlaceSaysSo() {
        Window w(QStringLiteral("fiveball"));
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        // The folder in the path does not exist, and opening a file for writing does not create
        // folders, so the failure does not depend on the rights of the user running the test.
        w.services.prompts.saveAnswers.push_back(w.dir.filePath(QStringLiteral("no such folder/chart.png")));
        QTest::mouseClick(charts->ExportButton, Qt::LeftButton);
        QVERIFY2(w.services.prompts.LastText().contains(QStringLiteral("could not be written")),
                 qPrintable(w.services.prompts.LastText()));
    }

    // The chart prints as a picture under its title, range and source, the findings and the whole
    // table below it, its column headings again on every page it continues on, all inside margins
    // of a letter's width.
    void printGoesThroughThePrintFlow_data() {
        QTest::addColumn<QString>("program");
        // The position of the tab to print, counted from 0. It relies on the order of the pages,
        // so a page inserted before one of these shifts the numbers.
        QTest::addColumn<int>("page");
        QTest::newRow("bonusball, Powerball frequency") << "bonusball" << 1;
        QTest::newRow("bonusball, pairs") << "bonusball" << 3;
        QTest::newRow("fourdigit, heat map") << "fourdigit" << 0;
    }
    // Catches the document the window hands to the printer, draws it on the recording sheet and
    // checks the result by the texts and boxes recorded there.
    void printGoesThroughThePrintFlow() {
        QFETCH(QString, program);
        QFETCH(int, page);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        charts->Tabs->setCurrentIndex(page);
        QTest::mouseClick(charts->PrintButton, Qt::LeftButton);
        QCOMPARE(w.services.printer.printed.size(), 1);
        const PrintDocument& document = w.services.printer.printed.first();
        const ChartPage expected = w.Expected({})[page];
        QCOMPARE(document.Title, expected.Title);
        QVERIFY(document.MarginMillimetres >= 15 && document.MarginMillimetres <= 20);
        // The document brings no ready-made pages, only a function that draws them, which is why
        // the sheet below is needed to see the result.
        QVERIFY(document.Pages.isEmpty());
        QVERIFY(document.Paint);

        RecordingSheet sheet;
        const QRectF area = DrawOnSheet(document, sheet);
        QVERIFY(!area.isEmpty());
        const QList<DrawnPage>& pages = sheet.engine.Pages;
        // Text is set on whole pixels: a pixel's leeway.
        const QRectF inside = area.adjusted(-1, -1, 1, 1);
        // The texts of all pages in one list, in drawing order, so the table can be followed
        // across page breaks.
        QStringList texts;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            for (const auto& [text, box] : pages[p].Texts) {
                QVERIFY2(inside.contains(box),
                         qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(text)));
                texts << text;
            }
            for (const QRectF& picture : pages[p].Pictures)
                QVERIFY(inside.contains(picture));
        }
        // The chart, once, across the first page.
        QCOMPARE(pages.first().Pictures.size(), 1);
        // The chart has to fill at least nine tenths of the width between the margins.
        QVERIFY(pages.first().Pictures.first().width() >= area.width() * 0.9);
        for (qsizetype p = 1; p < pages.size(); ++p)
            QVERIFY(pages[p].Pictures.isEmpty());
        const auto drawn = [&texts](const QString& line) {
            // A wrapped line is drawn in parts: its first part will do, if it is not a short word;
            // a line given by its start is found by that.
            return std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
                // The smaller of the line's own length and 20 is the least that counts: for a line
                // of 50 characters a drawn part needs 20, while a line of 12 has to be there with
                // at least 12.
                return t.size() >= std::min<qsizetype>(line.size(), 20) &&
                       (line.startsWith(t) || t.startsWith(line));
            });
        };
        QVERIFY(drawn(w.profile.Game.AppTitle + QStringLiteral(": ") + expected.Title));
        QVERIFY(drawn(charts->RangeLabel->text()));
        QVERIFY(drawn(QStringLiteral("From the drawing history in ") + w.profile.Game.StoreFileName()));
        // Every row of the table, its cells in order, after the headings.
        qsizetype at = texts.indexOf(expected.Table.Headers.last());
        QVERIFY(at >= 0);
        // The search begins at the last column heading and only moves forward, so a cell drawn too
        // early or out of order is not found.
        for (const QList<TableCell>& row : expected.Table.Rows) {
            for (const TableCell& cell : row) {
                if (cell.Text.isEmpty()) // nothing to draw
                    continue;
                // Going on from at + 1 means one drawn text cannot serve two cells: two
                // neighbouring cells "5" need two drawn texts. Headings repeated on a later page
                // are simply passed over.
                at = texts.indexOf(cell.Text, at + 1);
                QVERIFY2(at >= 0, qPrintable(cell.Text));
            }
        }
        // The headings start the table on each page it reaches.
        for (qsizetype p = 1; p < pages.size(); ++p)
            QCOMPARE(pages[p].Texts.first().first, expected.Table.Headers.first());

        // Without a printer the flow offers a PDF instead.
        w.services.printer.available = false;
        QTest::mouseClick(charts->PrintButton, Qt::LeftButton);
        // The last message shown has to be the question built from this document's title.
        QCOMPARE(w.services.prompts.LastText(), NoPrinterQuestion(document.Title));
    }

    // Each chart's key names every series of its legend whole, on as many lines as its width needs,
    // at the window's size and in a narrow window; the axis labels under a chart leave room between
    // them.
    void keysAndLabelsAreWhole_data() { AddPrograms(); }
    // Goes through each tab at two widths. The charts use either the separate key or the chart's
    // built-in legend, and exactly one of them may be visible.
    void keysAndLabelsAreWhole() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        QVERIFY(QTest::qWaitForWindowExposed(charts));
        // The list is built before the first pass, so its first entry is the opening width even
        // though the loop resizes the window.
        for (const int width : {charts->width(), 640}) {
            charts->resize(width, charts->height());
            for (int i = 0; i < charts->Tabs->count(); ++i) {
                charts->Tabs->setCurrentIndex(i);
                // Resizing and changing tabs leave layout work in the event queue; the sizes
                // measured below are right only after it is done.
                QApplication::processEvents();
                for (QChartView* view : charts->ChartViews(i)) {
                    QChart* chart = view->chart();
                    const QString where = QStringLiteral("%1 at %2").arg(view->objectName()).arg(width);
                    // The key shares the ending of its chart's name and is looked for under the
                    // chart's own parent, so charts side by side each get their own.
                    auto* key = view->parentWidget()->findChild<ChartKey*>(QStringLiteral("Key") +
                                                                           view->objectName().mid(5));
                    QVERIFY2(key, qPrintable(where));
                    QStringList names;
                    for (QLegendMarker* marker : chart->legend()->markers())
                        names << marker->label();
                    // A legend placed at the bottom is replaced by the key, yet its markers stay
                    // the source of the names the key must show. With any other placement the
                    // legend itself stays.
                    if (chart->legend()->alignment() == Qt::AlignBottom) {
                        QVERIFY2(!chart->legend()->isVisible(), qPrintable(where));
                        QVERIFY(key->isVisible());
                        QCOMPARE(key->Names(), names);
                        // heightForWidth() is the height needed once the names are wrapped at this
                        // width; anything less would cut off the last line.
                        QVERIFY2(key->height() >= key->heightForWidth(key->width()), qPrintable(where));
                        for (const QString& name : names)
                            QVERIFY2(key->fontMetrics().horizontalAdvance(name) < key->width() - 40,
                                     qPrintable(where + QStringLiteral(": ") + name));
                    } else {
                        QVERIFY(chart->legend()->isVisible());
                        QVERIFY(!key->isVisible());
                    }
                    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
                        QStringList labels;
                        // These two kinds of axis carry texts of their own. For another kind the
                        // list stays empty, the needed width is 0 and the check passes.
                        if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis))
                            labels = bars->categories();
                        else if (auto* numbers = qobject_cast<QCategoryAxis*>(axis))
                            labels = numbers->categoriesLabels();
                        const QFontMetrics metrics(axis->labelsFont());
                        // Adds up each label's width plus one space. Ten labels of 20 pixels with
                        // spaces of 4 need 240, which must fit into the width of the plot area.
                        int needed = 0;
                        for (const QString& label : labels)
                            needed += metrics.horizontalAdvance(label) +
                                      metrics.horizontalAdvance(QLatin1Char(' '));
                        QVERIFY2(needed <= chart->plotArea().width(),
                                 qPrintable(where + QStringLiteral(": ") + labels.join(' ')));
                    }
                }
            }
        }
    }

    void simulationOverlayAfterAStop_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("bonusball") << "bonusball";
        QTest::newRow("fourdigit") << "fourdigit";
    }
    // Starts and stops a simulation in the main window and watches the charts window, which stays
    // open, follow along.
    void simulationOverlayAfterAStop() {
        QFETCH(QString, program);
        Window w(program);
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        QVERIFY(!charts->ShowSimulation->isEnabled());
        // Counted before the overlay exists. The simulated column is added at the end, so this
        // number is also its index later on.
        const int columns = charts->TableView(0)->model()->columnCount();
        w.Press("Command1");
        // While the run goes on there is no finished result to show, so the box stays disabled.
        QVERIFY(!charts->ShowSimulation->isEnabled());
        w.Press("Quit");
        QVERIFY(charts->ShowSimulation->isEnabled());
        charts->ShowSimulation->setChecked(true);
        QCOMPARE(charts->TableView(0)->model()->columnCount(), columns + 1);
        const QString header = charts->TableView(0)->model()->headerData(columns, Qt::Horizontal).toString();
        QCOMPARE(header, QStringLiteral("Simulated (scaled)"));
        // The scaled column adds up to the history's own total: the same number of drawings.
        double simulated = 0;
        double drawn = 0;
        QAbstractItemModel* model = charts->TableView(0)->model();
        const int times = Column(charts->TableView(0), QStringLiteral("Times drawn"));
        QVERIFY(times >= 0);
        // UserRole gives the number behind the cell; the displayed text may be rounded or grouped
        // and would not add up exactly.
        for (int r = 0; r < model->rowCount(); ++r) {
            simulated += model->index(r, columns).data(Qt::UserRole).toDouble();
            drawn += model->index(r, times).data(Qt::UserRole).toDouble();
        }
        // Scaling gives fractions, whose sum may miss the whole number by a rounding error, so the
        // totals are compared with a small tolerance.
        QVERIFY2(std::abs(simulated - drawn) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2").arg(simulated).arg(drawn)));
        // A new run takes the overlay away until it stops.
        w.Press("Command1");
        QVERIFY(!charts->ShowSimulation->isEnabled());
        QCOMPARE(charts->TableView(0)->model()->columnCount(), columns);
        w.Press("Quit");
        QVERIFY(charts->ShowSimulation->isEnabled());
        // The box was not touched in between: the player's choice outlasts the new run and the
        // column returns by itself.
        QCOMPARE(charts->TableView(0)->model()->columnCount(), columns + 1);
    }

    // Adds a drawing to the store while the charts window is open. The window picks it up when the
    // menu entry is triggered again, and it is the same window that does so.
    void newDrawingsAreChartedOnTheNextOpening() {
        Window w(QStringLiteral("sixball"));
        QVERIFY(w.ok);
        ChartsWindow* charts = w.Open();
        QVERIFY(charts->RangeLabel->text().startsWith(QStringLiteral("120 drawings")));
        // An empty string from SeedStore means success; comparing with it puts the error text into
        // the test's output on failure. The new drawing falls on the first day after the history.
        QCOMPARE(
            numora::testing::SeedStore(w.profile.Game, QDir(w.dir.path()),
                                       {numora::testing::BallDrawingFor(
                                           w.profile.Game, kFirst.addDays(kDrawings), {1, 2, 3, 4, 5, 6})}),
            QString());
        w.Entry()->trigger();
        QCOMPARE(w.commands->Charts(), charts);
        QVERIFY2(charts->RangeLabel->text().startsWith(QStringLiteral("121 drawings")),
                 qPrintable(charts->RangeLabel->text()));
    }

    void closesWithTheMainWindow() {
        Window w(QStringLiteral("threedigit"));
        QVERIFY(w.ok);
        // QPointer turns null when its object is deleted, so the last check holds whether closing
        // hides the charts window or destroys it.
        QPointer<ChartsWindow> charts = w.Open();
        QVERIFY(charts->isVisible());
        w.window->close();
        QVERIFY(!charts || !charts->isVisible());
    }
};

// Supplies main() with an application object and runs the slots. The include after it is needed
// because the class with Q_OBJECT is defined in a source file, so its generated code has to be
// compiled in here.
QTEST_MAIN(ChartsWindowTests)
#include "tst_chartswindow.moc"
