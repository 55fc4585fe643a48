#pragma once

#include "core/drawing.h"
#include "digitgame/digitlayout.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace numora {

// What a double-click (or Enter) on a list line asks for.
enum class DetailsAction {
    Nothing,  // a blank, heading or digit line
    NeverWon, // the line ends in "Never": say so instead of looking anything up
    Lookup,   // look the straight number up in the store
};

struct DetailsRequest {
    DetailsAction Action = DetailsAction::Nothing;
    QString SelectedStraight; // the number's characters cut from the line, padded with spaces
};

// Works only from the text of the line, so it serves every list the window shows.
DetailsRequest StraightDetailsRequest(const DigitLayout& layout, const QString& line);

QString DetailsTitle(const QString& selectedStraight);

// The rows of ViewDetails: straight number, date and instance of each drawing, in the given order.
QList<QStringList> DetailsRows(const QList<Drawing>& drawings);

} // namespace numora
