#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "core/historytexts.h"
#include "digitgame/digitgamestate.h"
#include "digitgame/digitlayout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace numora {

// What a history read found.
struct DigitReadOutcome {
    qint32 Counted = 0; // drawings that went into the statistics
    qint32 Skipped = 0; // drawings left out: a missing date, or a digit missing or outside 0..9
};

// The straight number text with leading zeros ("0042", "007").
QString StraightText(int number, int digits);
// The mark of a drawing in the past year's list (" (E)").
QString PastYearMark(const DigitLayout& layout, const QString& instance);
// The number a list or order text spells; an empty or unreadable text counts as 0.
int StraightValue(const QString& text);

// Reads the drawings (in stored order) into cleared statistics: straight and digit counts and
// last dates, the first and last dates, in Play 4 the drawings since today minus 365 days; then
// fills the straight order unsorted and the digit order sorted. Leaves the flags alone.
DigitReadOutcome ReadDigitHistory(DigitGameState& state, const GameDefinition& game,
                                  const DigitLayout& layout, const QList<Drawing>& drawings,
                                  const QDate& today, const SortProgressTick& tick = {});

// Sorts positions 1..HistoryDrawings of StraightFrequencyOrder with the program's sort variant.
void SortStraightFrequencyOrder(DigitGameState& state, const GameDefinition& game,
                                const SortProgressTick& tick = {});

// The digit boxes, most drawn digit first (3 or 4 texts).
QStringList DigitBoxTexts(const DigitGameState& state, const DigitLayout& layout);

// One straight line of the history view: lead, number, count and last date, gaps by count.
QString HistoryStraightLine(const DigitLayout& layout, const QString& text, qint32 count,
                            const QDate& lastDrawn);
QString HistoryDigitLine(const DigitLayout& layout, const QString& digit, qint32 count,
                         const QDate& lastDrawn);

// The lines of the number list after History: the 100 most drawn straight numbers (fewer when the history
// has fewer positions), a heading between blank lines, then the ten digits.
QStringList HistoryListLines(const DigitGameState& state, const DigitLayout& layout);

// The three lines shown while a long sort runs.
QStringList PleaseWaitLines();

QString HistoryGamesText(qint32 drawings);

// Why some stored drawings are missing from the figures; empty when none were skipped.
QString SkippedDrawingsMessage(qint32 skipped);

} // namespace numora
