#pragma once

#include "core/gamedefinition.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace numora {

// Small builders shared by the two panels: every control gets its name, caption and tooltip,
// and the tooltip doubles as the accessible description.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {},
                        bool enabled = true);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text);
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption);
void SetTip(QWidget* widget, const QString& tip);
// Keeps a widget's place in its layout while it is hidden, so the others do not move.
void KeepPlaceWhenHidden(QWidget* widget);
// A bold headline label.
QLabel* MakeHeadline(QWidget* parent, const QString& name, const QString& text);
// The headline in the colour its game file gives it, made readable on the window's background (a
// dark theme lightens it); the palette's own colour when the game gives none.
void ColourHeadline(QLabel* headline, const GameDefinition& game);

} // namespace numora
