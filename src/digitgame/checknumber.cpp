/*
 * Turns a typed answer into a lookup in the straight statistics, in two steps. JudgeCheckAnswer
 * sorts the text into a verdict, and an Accepted one carries a whole number from 0 to
 * CheckMaximum. CheckNumberResult uses that number as an index and builds the texts to show,
 * keeping the answer as typed.
 */
#include "digitgame/checknumber.h"

#include <cmath>

namespace numora {

CheckAnswer JudgeCheckAnswer(const DigitLayout& layout, const std::optional<QString>& answer) {
    if (!answer || answer->isEmpty())
        return {CheckVerdict::Cancelled, 0};
    bool ok = false;
    const double value = AppLocale().toDouble(*answer, &ok);
    // "inf" and "nan" read as numbers but have no straight number to look up.
    if (!ok || !std::isfinite(value))
        return {CheckVerdict::NotANumber, 0};
    // The range is tested before rounding, so 9999.4 is refused in Play 4 rather than rounded down
    // to 9999. The length test refuses "42" there, while "0042" passes and gives 42.
    if (answer->size() < layout.Digits || value > layout.CheckMaximum || value < 0)
        return {CheckVerdict::OutOfRange, 0};
    // nearbyint rounds in the default mode, to nearest with ties to even (12.5 gives 12).
    return {CheckVerdict::Accepted, static_cast<int>(std::nearbyint(value))};
}

QString NotANumberMessage() {
    return QStringLiteral("Only valid numbers can be checked!");
}

CheckResult CheckNumberResult(const DigitGameState& state, const GameDefinition& game,
                              const DigitLayout& layout, const QString& answer, int value) {
    // StraightStats must already be filled by a history read: at() throws on an empty table.
    const NumberStat& stat = state.StraightStats.at(static_cast<std::size_t>(value));
    const QString dateText = game.NeverCutoffs.CheckNumber.ShowsNever(stat.LastDrawn)
                                 ? QStringLiteral("Never")
                                 : DateText(stat.LastDrawn);
    const QString gap(layout.CheckGap, QLatin1Char(' '));

    CheckResult result;
    for (int k = 0; k < layout.Digits; ++k)
        result.Boxes << answer.mid(k, 1);
    result.Headline = QStringLiteral("Number You Are Checking");
    result.Instruction = QStringLiteral("Winning History Data for ") + answer;
    result.Lines << QString(layout.Lead, QLatin1Char(' ')) + answer + gap + QString::number(stat.TimesDrawn) +
                        gap + dateText
                 << QStringLiteral(" ");
    return result;
}

} // namespace numora
