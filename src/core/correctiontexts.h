#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"

#include <QString>

namespace numora {

// What the player reads while correcting or deleting a stored drawing. Each quotes the drawing so
// that nobody changes a drawing other than the one in front of them.

// "the drawing of 8/24/2005" or, in the digit games, "the Evening drawing of 8/24/2005".
QString DrawingName(const Drawing& drawing);
// The numbers as the result boxes show them: "10-11-12-13-14, PowerBall 3", "0073"; a value the
// row lacks shows as "?".
QString DrawingNumbers(const GameDefinition& game, const Drawing& drawing);

// Heading of the correction window.
QString CorrectionHeading(const Drawing& drawing);
// The Yes/No question before a drawing is deleted.
QString DeleteQuestion(const GameDefinition& game, const Drawing& drawing);
// What the player is told once it is done.
QString DeletedText(const GameDefinition& game, const Drawing& drawing);
QString CorrectedText(const GameDefinition& game, const Drawing& corrected);

} // namespace numora
