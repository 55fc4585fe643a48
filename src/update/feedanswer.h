#pragma once

#include "core/gamedefinition.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace numora {

// The layouts a source may answer in.
enum class FeedLayout {
    DrawGames,    // the draw-games JSON service several state lotteries run
    OpenDataJson, // an open-data (Socrata) dataset as JSON: a list of objects
    OpenDataRows, // the older rows.json of such a dataset: meta.view.columns and data rows
    HistoryFile,  // any layout Import History reads (the open-data CSV among them)
};

// The layout's name in a sources file ("draw-games", ...), and back; none for an unknown name.
QString FeedLayoutName(FeedLayout layout);
std::optional<FeedLayout> FeedLayoutNamed(const QString& name);

// One drawing as a feed gives it, not yet judged by the game's rules: that is left to the checks of
// Import History, which the drawings pass through after they were turned into its text.
struct FeedDrawing {
    QDate Date;
    QString Instance;    // the digit games' drawing of the day, as GameDefinition::Instances names it
    QStringList Numbers; // the main numbers in the order given; a digit game's digits as one text
    QString Bonus;       // empty when the feed gives none
    QString Item;        // the item's own text, for a report
};

// An item of an answer that gives no drawing, and why.
struct FeedRejection {
    QString Item;
    QString Reason;
};

// What one answer (one page) holds.
struct FeedPage {
    QList<FeedDrawing> Drawings;
    QList<FeedRejection> Rejected;
    qint64 Items = 0;  // the items the answer held, drawings or not
    bool More = false; // the answer itself says that another page follows
    // Why the answer is in no layout this program knows ("it has no draws list"); empty when it is.
    QString Fault;
};

// How much of an item's text a report keeps.
inline constexpr int FeedItemTextLength = 200;

// The draw-games service's answer: the Regular result of each draw; plain tokens are the main
// numbers (a digit game's one string of digits), PB-/MB-/CB- the bonus ball, M- a multiplier that is
// skipped. The date (and the digit games' drawing, by the time of day) is taken in New York time.
// Draws of a game other than `gameName` (when it is given) are rejected.
FeedPage ReadDrawGames(const QByteArray& answer, const GameDefinition& game, const QString& gameName);

// The open-data JSON list: draw_date, winning_numbers (the bonus last, or in mega_ball).
FeedPage ReadOpenDataJson(const QByteArray& answer, const GameDefinition& game);
// The older rows.json of the same datasets: the field names from meta.view.columns, then the rows.
FeedPage ReadOpenDataRows(const QByteArray& answer, const GameDefinition& game);

// The date of a drawing time given as milliseconds since the epoch, in New York, and whether the
// answer gave a time of day at all (midnight there means it gave only the date).
struct FeedTime {
    QDate Date;
    std::optional<int> MinuteOfDay;
};
FeedTime NewYorkTime(qint64 epochMilliseconds);

// The drawings as lines Import History reads (a date, then the numbers; the digit games' drawing
// before its digits), so that they pass the very checks and report of an import.
QByteArray ImportText(const QList<FeedDrawing>& drawings, const GameDefinition& game);

} // namespace numora
