#pragma once

#include "core/countsort.h"
#include "core/dates.h"
#include "core/drawing.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace numora {

// One drawing of the past year (Play 4): its straight number marked " (E)" or " (M)", how often
// that number had been drawn up to and including it, and its date.
struct PastYearEntry {
    QString Text;
    qint32 Count = 0;
    QDate Date = ZeroDate();
};

// One straight number of the overdue table (Play 3).
struct StraightOverdueEntry {
    QString Text;
    qint32 Count = 0;
    QDate LastDrawn = ZeroDate();
};

// Everything a digit-game main window knows about its history and the views built from it.
// Counts are 32-bit throughout, so a history of more than 32,767 drawings never wraps a figure.
struct DigitGameState {
    // History statistics, written only by a history load.
    std::vector<NumberStat> StraightStats;   // indexed by straight number
    std::array<NumberStat, 10> DigitStats{}; // only LastDrawn is kept; counts live in the order below
    // Positions 1..HistoryDrawings (index 0 is unused); the empty positions hold an empty text and
    // count 0. Sorted ascending by count, so the most drawn numbers are at the end.
    std::vector<TextCount> StraightFrequencyOrder;
    std::array<TextCount, 10> DigitFrequencyOrder{};
    qint32 HistoryDrawings = 0;
    std::array<qint32, 10> DigitTally{};
    QDate PastYearStart = ZeroDate();
    QDate FirstGameDate = ZeroDate();
    QDate LastGameDate = ZeroDate();
    // Play 4: the drawings of the past 365 days in stored order until Past Year sorts them. Only
    // the filled slots are kept, so a busy year never loses a drawing.
    QList<PastYearEntry> PastYearDrawings;
    qint32 PastYearCount = 0;
    bool HistoryLoaded = false;
    bool HistoryStale = false;

    // Past Year (Play 4).
    bool PastYearBuilt = false;
    bool PastYearStale = false;

    // Overdue (Play 3): the table in ascending order of last drawing, and the date text of every
    // straight number ("Never" for one never drawn).
    std::vector<StraightOverdueEntry> OverdueTable;
    QStringList OverdueDateTexts;
    bool OverdueBuilt = false;
    bool OverdueStale = false;
};

} // namespace numora
