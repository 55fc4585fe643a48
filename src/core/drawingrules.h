#pragma once

#include "core/dialogtexts.h"
#include "core/drawing.h"
#include "core/drawingcheck.h"
#include "core/drawingschedule.h"
#include "core/gamedefinition.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace numora {

// The drawing date rule: the message that refuses `date`, or nothing when it may be a drawing date.
// A future date is refused before its weekday is looked at.
std::optional<QString> CheckDrawingDate(const GameDefinition& game, const QDate& date, const QDate& today);

// How many boxes the game's dialogs show: its numbers, and the PowerBall last where there is one.
int BoxCount(const GameDefinition& game);
// How many characters a box takes.
int BoxLength(const GameDefinition& game);

// The first thing wrong with an entry and where the focus goes for it (-1: nowhere).
struct EntryProblem {
    QString Message;
    int FocusBox = -1; // 0-based

    bool operator==(const EntryProblem&) const = default;
};

// Checks the box texts (BoxCount of them) in the order the player is told about them;
// `drawingChosen` only counts in the digit games.
std::optional<EntryProblem> CheckEntry(const GameDefinition& game, const EntryDialogTexts& texts,
                                       const QStringList& boxes, bool drawingChosen);

// The drawing an entry that passed CheckEntry stores. `instance` is ignored in the ball games.
Drawing MakeDrawing(const GameDefinition& game, const QDate& date, const QStringList& boxes,
                    const QString& instance);

// The Yes/No question after an append: the game's sentence, an empty line and the question.
QString ConfirmationText(const GameDefinition& game, const EntryDialogTexts& texts, const QStringList& boxes,
                         const QString& instance, const QDate& date);

// The search dialog's heading once a drawing of `date` is found.
QString FoundHeading(const SearchDialogTexts& texts, const QDate& date);
// The message when no drawing of `date` (and `instance`) is stored.
QString NotFoundText(const GameDefinition& game, const QDate& date, const QString& instance);
// What the result boxes show for a found drawing; a value the row lacks shows as an empty box.
QStringList ResultBoxTexts(const GameDefinition& game, const Drawing& drawing);

} // namespace numora
