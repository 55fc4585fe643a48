#pragma once

#include "ballgame/ballstatistics.h"
#include "ballgame/balltexts.h"
#include "core/countsort.h"
#include "core/gamedefinition.h"
#include "core/historytexts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace numora {

// One row of a number list: the number, the "Won" cell and the "Last Date" cell.
struct ListRow {
    QString Number;
    QString Won;
    QString LastDate;
    bool operator==(const ListRow&) const = default;
};

// Everything a ball-game view puts into the window's shared widgets.
struct BallView {
    QString Headline, Instruction;
    QStringList TopLabels; // Label1(0), Label1(1), ...; with a bonus ball the last one is the PowerBall
    QList<ListRow> Rows;
    QList<ListRow> BonusRows; // the PowerBall list; empty when the game has none
};

// "Never" when the cut-off says so, else the date in the user's short form.
QString LastDateText(const NeverCutoff& cutoff, const QDate& lastDrawn);

// The numbers of the last `count` positions of an order ascending by Count, highest count first.
QStringList TopNumbers(std::span<const NumberCount> order, int count);

// One row per entry of an order ascending by Count, from the highest count down; the Last Date
// cell always comes from the history statistics, whatever counts the order carries.
QList<ListRow> FrequencyRows(std::span<const NumberCount> order, const QList<NumberStat>& stats,
                             const NeverCutoff& cutoff, bool wonGrouped);

// The Last Date texts by order position (index 0 is position 1) of rows listed from the last position down.
QStringList LastDrawnTextsOf(const QList<ListRow>& rows);

BallView HistoryView(const GameDefinition& game, const BallGameTexts& texts, const BallStatistics& stats);
BallView OverdueView(const GameDefinition& game, const BallGameTexts& texts, const BallStatistics& stats);

QString GamesText(const BallGameTexts& texts, qint32 historyDrawings);

// Tells the user that some stored drawings could not be counted; empty when none were skipped.
QString SkippedDrawingsText(const GameDefinition& game, qint32 skipped);
// Shown instead of the history view when the store holds no drawing that can be counted; says why
// stored drawings were left out, if any were.
QString EmptyHistoryText(const GameDefinition& game, qint32 skipped);

} // namespace numora
