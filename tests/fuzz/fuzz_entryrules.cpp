// The Enter Results rules on arbitrary box texts. The first byte picks the game and whether a
// drawing (Mid-Day or Evening) was chosen; the rest is the box texts, one a line.
#include "core/drawingrules.h"

#include <cstdint>
#include <cstdlib>

using namespace numora;

namespace {
GameDefinition Game(int which) {
    GameDefinition game{};
    game.Sort = SortVariant::RandomPivot;
    switch (which % 5) {
    case 0: // five of 1..59 and a bonus of 1..39
        game.Program = ProgramId::Bonusball;
        game.Family = GameFamily::BallGame;
        game.BallCount = 5, game.NumberMin = 1, game.NumberMax = 59, game.BonusMax = 39;
        break;
    case 1:
        game.Program = ProgramId::Sixball;
        game.Family = GameFamily::BallGame;
        game.BallCount = 6, game.NumberMin = 1, game.NumberMax = 44, game.BonusMax = 0;
        break;
    case 2:
        game.Program = ProgramId::Fiveball;
        game.Family = GameFamily::BallGame;
        game.BallCount = 5, game.NumberMin = 1, game.NumberMax = 35, game.BonusMax = 0;
        break;
    case 3:
        game.Program = ProgramId::Fourdigit;
        game.Family = GameFamily::DigitGame;
        game.BallCount = 4, game.NumberMin = 0, game.NumberMax = 9, game.BonusMax = 0;
        break;
    default:
        game.Program = ProgramId::Threedigit;
        game.Family = GameFamily::DigitGame;
        game.BallCount = 3, game.NumberMin = 0, game.NumberMax = 9, game.BonusMax = 0;
        break;
    }
    return game;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const GameDefinition game = Game(data[0] & 0x7f);
    const bool drawingChosen = data[0] & 0x80;
    const QStringList boxes = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
                                  .split(QLatin1Char('\n'));
    EntryDialogTexts texts;
    for (int i = 0; i < BoxCount(game); ++i)
        texts.BoxMessages << QStringLiteral("box %1").arg(i);
    texts.BonusMessage = QStringLiteral("bonus");

    const int length = BoxLength(game);
    for (const QString& box : boxes) {
        // A number is read only from plain digits, and reads as what they spell.
        const std::optional<int> number = PlainNumber(box, length);
        if (number && (box.size() > length || box.toInt() != *number))
            std::abort();
    }
    const std::optional<EntryProblem> problem = CheckEntry(game, texts, boxes, drawingChosen);
    if (problem) {
        // The box it points at exists.
        if (problem->FocusBox < -1 || problem->FocusBox >= BoxCount(game))
            std::abort();
        return 0;
    }
    // An entry that passes is a drawing of numbers in range, no two balls alike.
    const Drawing drawing = MakeDrawing(game, QDate(2003, 3, 15), boxes, QStringLiteral("Evening"));
    for (int i = 0; i < game.BallCount; ++i) {
        const std::optional<int> ball = drawing.Ball[i];
        if (!ball || *ball < game.NumberMin || *ball > game.NumberMax)
            std::abort();
        for (int j = 0; j < i && !game.IsDigitGame(); ++j)
            if (drawing.Ball[j] == ball)
                std::abort();
    }
    return 0;
}
