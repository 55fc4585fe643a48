#pragma once

#include "core/gamedefinition.h"
#include "digitgame/digitgamestate.h"
#include "digitgame/digitlayout.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace numora {

enum class CheckVerdict {
    Cancelled,  // empty answer or a cancelled box
    NotANumber, // "Only valid numbers can be checked!"
    OutOfRange, // the range message; also an answer shorter than the game's digits
    Accepted,
};

struct CheckAnswer {
    CheckVerdict Verdict = CheckVerdict::Cancelled;
    int Value = 0; // the answer's value rounded to the nearest whole number, ties to even
};

CheckAnswer JudgeCheckAnswer(const DigitLayout& layout, const std::optional<QString>& answer);

QString NotANumberMessage();

// What the window shows for an accepted answer.
struct CheckResult {
    QStringList Boxes; // the answer's characters as typed, one per digit box
    QString Headline;
    QString Instruction;
    QStringList Lines;
};

CheckResult CheckNumberResult(const DigitGameState& state, const GameDefinition& game,
                              const DigitLayout& layout, const QString& answer, int value);

} // namespace numora
