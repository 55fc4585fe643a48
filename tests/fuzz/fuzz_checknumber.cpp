// The Check # answer on arbitrary text, for Play 4's and Play 3's layouts: it must not crash, and
// an accepted answer is a straight number of the game.
#include "digitgame/checknumber.h"

#include <cstdint>
#include <cstdlib>

using namespace numora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    DigitLayout layout;
    layout.Digits = (data[0] & 1) ? 4 : 3;
    layout.Straights = layout.Digits == 4 ? 10000 : 1000;
    layout.CheckMaximum = layout.Straights - 1;
    const std::optional<QString> answer =
        (data[0] & 2)
            ? std::nullopt
            : std::optional(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const CheckAnswer judged = JudgeCheckAnswer(layout, answer);
    if (judged.Verdict == CheckVerdict::Accepted && (judged.Value < 0 || judged.Value > layout.CheckMaximum))
        std::abort();
    return 0;
}
