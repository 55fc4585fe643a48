/*
 * Lays out the printed summary of straight numbers as pages of positioned text items. The first
 * page walks the frequency order from its end and looks up each number's last date in the
 * statistics. The optional second page filters the start of the overdue table, so that table must
 * be filled and in its intended order beforehand.
 */
#include "digitgame/topstraights.h"

#include "digitgame/digithistory.h"
#include "digitgame/digitlayout.h"

#include <algorithm>

namespace numora {

namespace {

// Print columns are counted from 1; printed items start at 0-based character columns.
PrintItem At(int column, const QString& text) {
    return PrintItem{column - 1, text};
}

// A printed number keeps a place for its sign before it and a space after it.
QString NumberItem(qint32 value) {
    return QLatin1Char(' ') + QString::number(value) + QLatin1Char(' ');
}

// Adds six lines: the title, two blank ones, the headings, their underlines and another blank one.
void AddHeading(PrintPage& page, const DigitLayout& layout, const QString& title) {
    page << PrintLine{At(1, title)} << PrintLine{} << PrintLine{};
    page << PrintLine{At(1, layout.PrintHeading), At(layout.TimesColumn, QStringLiteral("Times Picked")),
                      At(layout.LastDateColumn, QStringLiteral("Last Date Picked"))};
    page << PrintLine{At(1, layout.PrintHeadingUnderline),
                      At(layout.TimesColumn, QStringLiteral("____________")),
                      At(layout.LastDateColumn, QStringLiteral("________________"))};
    page << PrintLine{};
}

} // namespace

PrintDocument TopStraightsDocument(const DigitGameState& state, const GameDefinition& game,
                                   const DigitLayout& layout) {
    PrintDocument document;
    document.Title = QStringLiteral("Top 50 Straight Winning Numbers");

    PrintPage top;
    AddHeading(top, layout, QStringLiteral("Top 50 Straight Winning Numbers"));
    // With fewer than 50 drawings the page lists the positions there are.
    const qint32 n = state.HistoryDrawings;
    // Positions count from 1 and the highest comes first: n = 200 prints 200 down to 151, n = 12
    // prints 12 down to 1, and n = 0 prints nothing.
    for (qint32 k = n; k >= std::max<qint32>(1, n - 49); --k) {
        const TextCount& e = state.StraightFrequencyOrder[static_cast<std::size_t>(k)];
        const NumberStat& stat = state.StraightStats[static_cast<std::size_t>(StraightValue(e.Text))];
        top << PrintLine{At(1, e.Text), At(layout.CountColumn, NumberItem(e.Count)),
                         At(layout.DateColumn, DateText(stat.LastDrawn))};
    }
    document.Pages << top;

    if (layout.PrintsNeverWonPage) {
        PrintPage never;
        AddHeading(never, layout, layout.NeverWonPageTitle);
        // The limit is on rows examined, not on rows printed, so rows that fail the cut-off make
        // the page shorter.
        const std::size_t examined = std::min<std::size_t>(67, state.OverdueTable.size());
        for (std::size_t i = 0; i < examined; ++i) {
            const StraightOverdueEntry& e = state.OverdueTable[i];
            if (!game.NeverCutoffs.PrintedSummary.ShowsNever(e.LastDrawn))
                continue;
            never << PrintLine{At(1, e.Text), At(layout.CountColumn, NumberItem(e.Count)),
                               At(layout.DateColumn, QStringLiteral("Never Picked"))};
        }
        document.Pages << never;
    }
    return document;
}

} // namespace numora
