#pragma once

#include "core/gamedefinition.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace numora {

class BallBox;

// Pieces both date dialogs are built from, so they look alike.
namespace dialogparts {

// A fixed-size tool window with a close box only, discarded when closed.
void MakeFixedDialog(QWidget* dialog, const QString& name, const QString& caption);
QLabel* Heading(const QString& name, const QString& text, QWidget* parent);
// The month calendar, on today. Enter on its day grid counts as a click on the selected day, so a
// player without a mouse can pick a date too.
QCalendarWidget* Calendar(const QDate& today, QWidget* parent);
// "Drawing Date: " and the bordered display of the accepted date beside it.
QWidget* DateRow(QLabel** label7, QLabel** label6, const QString& initial, QWidget* parent);
QPushButton* Button(const QString& name, const QString& text, QWidget* parent);
// The game's logo, or null when the program has none built in.
QLabel* Logo(const GameDefinition& game, const QString& name, QWidget* parent);
// The two drawing choices of the digit games, each under the game's logo with its caption beside it.
QWidget* DrawingChoices(const GameDefinition& game, const QString& middayCaption,
                        const QString& eveningCaption, QRadioButton** midday, QRadioButton** evening,
                        QWidget* parent);

} // namespace dialogparts
} // namespace numora
