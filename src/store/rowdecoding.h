#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/storeresult.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

struct sqlite3_stmt;

namespace numora {

// A ball is read as a 16-bit whole number; anything else in the cell reads as no value, so a
// damaged row cannot pass for a real 0.
std::optional<int> WholeNumberCell(const QVariant& value);
QString TextCell(const QVariant& value);
// yyyy-MM-dd and nothing else (blanks around it aside); any other form is no date.
QDate DateCell(const QVariant& value);

// One row of a QSqlQuery, for the lookups.
struct QueryRow {
    const QSqlQuery& Query;
    QVariant Value(int column) const { return Query.value(column); }
    std::optional<int> Whole(int column) const { return WholeNumberCell(Query.value(column)); }
    QDate Date(int column) const { return DateCell(Query.value(column)); }
    QString Text(int column) const { return TextCell(Query.value(column)); }
};

// One row read straight from SQLite. The history load reads every row of the table, and the
// generic query layer costs several times what the engine itself does there.
struct StatementRow {
    sqlite3_stmt* Statement;
    QVariant Value(int column) const;
    // An integer cell is read as it is; anything else takes the general path.
    std::optional<int> Whole(int column) const;
    // The stored form yyyy-MM-dd is read without building a string; anything else takes the
    // general path, so both read every cell alike.
    QDate Date(int column) const;
    // A text cell is read as it is; anything else takes the general path.
    QString Text(int column) const;
};

// A row whose cells are the game's columns in the order of GameColumns, read into `drawing`; every
// field the game reads is overwritten, so one drawing can be refilled row after row.
template <class Row> void ReadInto(const GameDefinition& game, const Row& row, Drawing& drawing) {
    int column = 0;
    drawing.GameDate = row.Date(column++);
    for (int i = 0; i < game.BallCount && i < int(drawing.Ball.size()); ++i)
        drawing.Ball[i] = row.Whole(column++);
    if (game.HasBonusBall())
        drawing.PowerBall = row.Whole(column++);
    if (game.IsDigitGame()) {
        drawing.StrNum = row.Text(column++);
        drawing.Instance = row.Text(column++);
    }
}

template <class Row> Drawing ToDrawing(const GameDefinition& game, const Row& row) {
    Drawing drawing;
    ReadInto(game, row, drawing);
    return drawing;
}

// The other way: the cells of the game's columns for a drawing, values as given and an empty
// value or an invalid date as NULL.
QVariantList RowValues(const GameDefinition& game, const Drawing& drawing);

// Runs a prepared query and collects its drawings; the query is finished before it returns,
// because a SELECT left open would keep every writer out. `failure` starts the message.
StoreResult<QList<Drawing>> Collect(const GameDefinition& game, QSqlQuery& query, const QString& failure);

} // namespace numora
