#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "tests/support/games.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

namespace numora::testing {

// A temporary working folder holding an empty store of one game.
class StoreFolder {
public:
    explicit StoreFolder(const GameDefinition& game);
    QDir Dir() const { return QDir(dir_.path()); }
    QString StorePath() const;
    bool HasBackup() const;
    void Add(const Drawing& drawing);
    QList<Drawing> Rows();
    // Marks the file read-only in its header, which SQLite honours for every user, root included.
    void MakeReadOnly();

private:
    const GameDefinition& game_;
    QTemporaryDir dir_;
};

// Shows a window and makes it the active one, so focus moves as it does for the player.
void ShowActive(QWidget* window);
// Clicks the day in the calendar, as the player's mouse does; the calendar first turns to its month.
void ClickDate(QCalendarWidget* calendar, const QDate& date);
// Clicks into a box (which empties it) and types the text.
void TypeInto(QLineEdit* box, const QString& text);
// What a dialog's number boxes show, in box order.
QStringList BoxTexts(const QList<QLineEdit*>& boxes);
// The captions under a date dialog's number boxes, in box order; a box without one gives "".
QStringList CaptionsUnderBoxes(QWidget* dialog);

} // namespace numora::testing
