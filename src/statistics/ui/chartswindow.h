#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "core/services.h"
#include "statistics/ballcharts.h"
#include "statistics/chartpages.h"
#include "statistics/digitcharts.h"
#include "widgets/datefield.h"

#include <QDir>
#include <QList>
#include <QMainWindow>

#include <optional>

class QCheckBox;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace numora {

class ChartTableModel;
class FindingsLabel;
struct ChartPageHead;

// What the Charts window needs to know about its program, as data.
struct ChartsSetup {
    GameDefinition Game;
    QString BonusName; // the bonus ball as the program calls it ("Powerball"); unused without one
    QDir SaveDir;      // where exports are suggested
};

// The Charts window: one page per chart, each with the chart, a table of the same figures beside it
// and the findings in sentences; the range of drawings, the simulation overlay, export and print.
// It computes nothing itself: the statistics functions give the figures, Qt Charts draws them.
class ChartsWindow : public QMainWindow {
    Q_OBJECT
public:
    ChartsWindow(ChartsSetup setup, Services services, QWidget* parent = nullptr);
    ~ChartsWindow() override;

    // The figures of every drawing of a history, counted where the caller likes (the store's
    // worker thread, right after its read): QtCore only.
    struct AllDrawingsFigures {
        std::optional<BallCharts> Ball;
        std::optional<DigitCharts> Digit;
        QList<ChartPage> Pages; // their pages, without a simulation beside them
    };
    static AllDrawingsFigures CountAll(const GameDefinition& game, const QString& bonusName,
                                       const QList<Drawing>& drawings);

    // The stored drawings to chart; the range chosen is kept. `counted`, when given, are the
    // figures of all of `drawings`, used as they are while "All drawings" is chosen.
    void SetHistory(QList<Drawing> drawings, AllDrawingsFigures counted = {});
    // The tallies of the last stopped simulator run; none while a run goes on or before one.
    void SetSimulation(std::optional<SimulatedDrawings> simulation);

    // The pages as shown now, for tests and printing.
    const QList<ChartPage>& Pages() const { return pages_; }
    DateRange Range() const;
    int CurrentPage() const;
    // The first chart of a page, and all of them (the pairs page has two), and its table; none
    // before the page is first shown.
    QChartView* ChartView(int page) const;
    QList<QChartView*> ChartViews(int page) const;
    QTableView* TableView(int page) const;

    QCheckBox* AllDrawings = nullptr;
    DateField* From = nullptr;
    DateField* To = nullptr;
    QLabel* RangeLabel = nullptr;
    QTabWidget* Tabs = nullptr;
    QCheckBox* ShowSimulation = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;

public slots:
    void ExportCurrent();
    void PrintCurrent();

signals:
    // Print was pressed: the document of the page shown, for the program's print flow.
    void PrintRequested(const numora::PrintDocument& document);

private:
    struct PageWidgets;
    void MakePages(const QList<ChartPageHead>& heads);
    void MatchPages();
    void MakePageContents(PageWidgets* page);
    void FitTable(PageWidgets* page);
    void Refresh();
    void FillPage(int index);
    // The charts of a page, made anew from its figures.
    QList<QChart*> ChartsOf(const ChartPage& page) const;
    // Puts the charts into the page's views, making the views the first time.
    void ShowCharts(PageWidgets* page, ChartKind kind, const QList<QChart*>& charts);
    void OrderFocus(PageWidgets* page);
    void OnAllDrawingsToggled(bool all);
    QString Summary() const;
    // The lines above an exported or printed chart: what it shows, of which range, from where.
    QStringList Heading(const ChartPage& page) const;

    ChartsSetup setup_;
    Services services_;
    QList<Drawing> drawings_;
    QDate historyFirst_, historyLast_;
    std::optional<SimulatedDrawings> simulation_;
    std::optional<BallCharts> ball_;
    std::optional<DigitCharts> digit_;
    AllDrawingsFigures counted_;
    QList<ChartPage> pages_;
    QList<PageWidgets*> widgets_;
    bool refreshing_ = false;
};

} // namespace numora
