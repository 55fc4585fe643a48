/*
 * Builds, sorts and prints a table of how long ago each straight number was last drawn.
 * BuildOverdueTable must run first, because it fills both the table and the date texts that
 * OverdueLines reads. Sorting moves the table's rows but leaves OverdueDateTexts in numeric order,
 * so the lines fetch a date text by the number's value and not by its row.
 */
#include "digitgame/overdue.h"

#include "digitgame/digithistory.h"
#include "digitgame/digitlayout.h"

#include <utility>

namespace numora {

void BuildOverdueTable(DigitGameState& state, const GameDefinition& game, const DigitLayout& layout) {
    state.OverdueTable.assign(static_cast<std::size_t>(layout.Straights), StraightOverdueEntry{});
    state.OverdueDateTexts.clear();
    state.OverdueDateTexts.reserve(layout.Straights);
    for (int s = 0; s < layout.Straights; ++s) {
        const NumberStat& stat = state.StraightStats.at(static_cast<std::size_t>(s));
        StraightOverdueEntry& entry = state.OverdueTable[static_cast<std::size_t>(s)];
        entry.Text = StraightText(s, layout.Digits);
        entry.Count = stat.TimesDrawn;
        if (game.NeverCutoffs.OverdueList.ShowsNever(stat.LastDrawn)) {
            // The entry keeps its default LastDrawn here, yet a text is still added, so that index
            // s in the date texts remains number s.
            state.OverdueDateTexts << QStringLiteral("Never");
        } else {
            entry.LastDrawn = stat.LastDrawn;
            state.OverdueDateTexts << DateText(stat.LastDrawn);
        }
    }
}

void SortOverdueTable(std::vector<StraightOverdueEntry>& table, const ExchangeProgress& progress) {
    const std::size_t count = table.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (progress)
            progress(static_cast<int>(i));
        // Compares each pair once: 1000 rows take 499,500 comparisons.
        for (std::size_t j = i + 1; j < count; ++j) {
            if (table[i].LastDrawn > table[j].LastDrawn)
                std::swap(table[i], table[j]);
        }
    }
}

QStringList OverdueLines(const DigitGameState& state, const DigitLayout& layout) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(state.OverdueTable.size()));
    for (const StraightOverdueEntry& e : state.OverdueTable) {
        const bool wide = e.Count > 999;
        const int v = StraightValue(e.Text);
        lines << QString(layout.Lead, QLatin1Char(' ')) + e.Text + QString(wide ? 23 : 25, QLatin1Char(' ')) +
                     QString::number(e.Count) + QString(wide ? 22 : 23, QLatin1Char(' ')) +
                     state.OverdueDateTexts.value(v);
    }
    return lines;
}

} // namespace numora
