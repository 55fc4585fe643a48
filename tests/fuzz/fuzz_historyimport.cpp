// The history file parsers on arbitrary bytes, text files and HTML pages alike. The first byte
// picks the game (and whether it has periods); the rest is the file. Whatever the input, the result
// is a report whose counts add up: drawings that pass every rule, each date (and drawing) once,
// rejected lines in order with a reason, and nothing kept when the file is refused.
#include "core/drawingcheck.h"
#include "store/historyio/historyimport.h"

#include <QBuffer>
#include <QSet>

#include <cstdint>
#include <cstdlib>

using namespace numora;

namespace {
GameDefinition Game(int which) {
    GameDefinition game{};
    game.Sort = SortVariant::RandomPivot;
    game.NumberMin = 1;
    switch (which % 6) {
    case 0:
        game.GameName = QStringLiteral("Bonus");
        game.Family = GameFamily::BallGame;
        game.BallCount = 5, game.NumberMax = 53, game.BonusMax = 42;
        game.DrawingWeekdays = {4, 7};
        break;
    case 1:
        game.GameName = QStringLiteral("Six");
        game.Family = GameFamily::BallGame;
        game.BallCount = 6, game.NumberMax = 44;
        game.DrawingWeekdays = {3, 6};
        break;
    case 2:
        game.GameName = QStringLiteral("Five");
        game.Family = GameFamily::BallGame;
        game.BallCount = 5, game.NumberMax = 35;
        break;
    case 3:
        // A game with periods: one kept, the one before it left out, nothing before that.
        game.GameName = QStringLiteral("Periods");
        game.Family = GameFamily::BallGame;
        game.BallCount = 5, game.NumberMax = 53, game.BonusMax = 42;
        game.DrawingWeekdays = {4, 7};
        game.Periods = Keeping(game.GameName,
                               {GamePeriod{QStringLiteral("old"),
                                           QDate(1992, 4, 22),
                                           QDate(1997, 10, 31),
                                           5,
                                           1,
                                           45,
                                           45,
                                           {{QDate(), {4, 7}}},
                                           {},
                                           {}},
                                GamePeriod{QStringLiteral("kept"),
                                           QDate(1997, 11, 1),
                                           QDate(2005, 8, 31),
                                           5,
                                           1,
                                           49,
                                           42,
                                           {{QDate(), {4, 7}}, {QDate(2002, 1, 1), {4}}},
                                           {},
                                           {}}},
                               {QStringLiteral("kept")});
        break;
    default:
        game.GameName = QStringLiteral("Digits");
        game.Family = GameFamily::DigitGame;
        game.BallCount = which % 6 == 4 ? 4 : 3, game.NumberMin = 0, game.NumberMax = 9;
        game.Instances = {QStringLiteral("MidDay"), QStringLiteral("Evening")};
        break;
    }
    return game;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const GameDefinition game = Game(data[0]);
    HistoryFileProfile files;
    if (game.IsDigitGame())
        files.DailyColumns = {QStringLiteral("Midday Daily #"), QStringLiteral("Evening Daily #")};
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QDate today(2025, 6, 30);
    const HistoryFile file = ReadHistoryFile(game, files, buffer, today);

    if (!file.Fatal.isEmpty() && (!file.Drawings.isEmpty() || file.RejectedCount != 0 || file.Found != 0))
        std::abort();
    if (file.Found != file.Drawings.size() + file.Repeated + file.Conflicting + file.OtherPeriodCount() +
                          file.RejectedCount)
        std::abort();
    if (file.Rejected.size() > HistoryFile::ListedRejections || file.ListedLines < file.Rejected.size() ||
        file.ListedLines > file.RejectedCount + file.Conflicting)
        std::abort();
    // A file without a header may have its first line rejected.
    int lastLine = 1;
    for (const RejectedRow& row : file.Rejected) {
        if (row.Line < lastLine || row.Reason.isEmpty() || row.Text.size() > HistoryFile::ListedTextLength)
            std::abort();
        lastLine = row.Line;
    }
    QSet<qint64> seen;
    for (const SourceDrawing& drawing : file.Drawings) {
        if (CheckDrawing(game, drawing.Value, today) || drawing.Line < 1)
            std::abort();
        if (!game.Periods.IsEmpty() && !game.Periods.Keeps(*game.Periods.PeriodOf(drawing.Value.GameDate)))
            std::abort();
        if (game.IsDigitGame() && drawing.Value.StrNum.size() != game.BallCount)
            std::abort();
        const qint64 slot = DrawingSlot(game, drawing.Value);
        if (seen.contains(slot))
            std::abort();
        seen.insert(slot);
    }
    return 0;
}
