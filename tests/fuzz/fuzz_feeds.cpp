// The feed readers on arbitrary bytes. The first byte picks the layout and the game; the rest is the
// answer. Whatever the answer, every item is either a drawing or rejected with a reason, a drawing
// holds only numbers the import can read back, and the lines made for the import read back as one
// drawing each or a rejected line.
#include "store/historyio/historyimport.h"
#include "update/feedanswer.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using namespace numora;

namespace {

GameDefinition Game(int which) {
    GameDefinition game{};
    game.Sort = SortVariant::RandomPivot;
    game.NumberMin = 1;
    switch (which % 3) {
    case 0:
        game.GameName = QStringLiteral("Powerball");
        game.Family = GameFamily::BallGame;
        game.BallCount = 5, game.NumberMax = 69, game.BonusMax = 26;
        game.DrawingWeekdays = {2, 4, 7};
        break;
    case 1:
        game.GameName = QStringLiteral("Play 4");
        game.Family = GameFamily::DigitGame;
        game.BallCount = 4, game.NumberMin = 0, game.NumberMax = 9;
        game.Instances = {QStringLiteral("MidDay"), QStringLiteral("Evening")};
        break;
    default:
        game.GameName = QStringLiteral("Lotto");
        game.Family = GameFamily::BallGame;
        game.BallCount = 6, game.NumberMax = 44;
        game.DrawingWeekdays = {3, 6};
        break;
    }
    return game;
}

bool Digits(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const GameDefinition game = Game(data[0] >> 2);
    const QByteArray answer(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    FeedPage page;
    switch (data[0] & 3) {
    case 0:
        page = ReadDrawGames(answer, game, QStringLiteral("Powerball"));
        break;
    case 1:
        page = ReadOpenDataJson(answer, game);
        break;
    default:
        page = ReadOpenDataRows(answer, game);
        break;
    }
    if (page.Fault.isEmpty() && page.Items != page.Drawings.size() + page.Rejected.size())
        std::abort();
    for (const FeedRejection& rejected : page.Rejected)
        if (rejected.Reason.isEmpty() || rejected.Item.size() > FeedItemTextLength)
            std::abort();
    for (const FeedDrawing& drawing : page.Drawings) {
        if (!drawing.Date.isValid() || drawing.Numbers.isEmpty())
            std::abort();
        for (const QString& number : drawing.Numbers)
            if (!Digits(number))
                std::abort();
        if (!drawing.Bonus.isEmpty() && !Digits(drawing.Bonus))
            std::abort();
        if (game.IsDigitGame() && !game.Instances.contains(drawing.Instance))
            std::abort();
    }
    QByteArray text = ImportText(page.Drawings, game);
    if (text.count('\n') != page.Drawings.size())
        std::abort();
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    const HistoryFile file = ReadHistoryFile(game, {}, buffer, QDate(2026, 12, 18));
    if (file.Fatal.isEmpty() && file.Found != page.Drawings.size())
        std::abort();
    return 0;
}
