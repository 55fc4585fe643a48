#include "core/drawingschedule.h"

#include <optional>
#include <set>
#include <utility>

namespace numora {

bool HasMiddayDrawing(const QDate& date) {
    const int weekday = WeekdayNumber(date);
    return weekday != 1 && weekday != 7;
}

namespace {
// A drawing's place in the calendar: its day, then which of the day's drawings (always 0 in the
// ball games, the index into Instances in the digit games).
using Slot = std::pair<qint64, int>;

// The slot of a stored drawing, or none for a row that names no drawing of this game.
std::optional<Slot> SlotOf(const GameDefinition& game, const Drawing& drawing) {
    if (!drawing.GameDate.isValid())
        return std::nullopt;
    if (!game.IsDigitGame())
        return Slot{drawing.GameDate.toJulianDay(), 0};
    for (int i = 0; i < game.Instances.size(); ++i)
        if (drawing.Instance.compare(game.Instances[i], Qt::CaseInsensitive) == 0)
            return Slot{drawing.GameDate.toJulianDay(), i};
    return std::nullopt;
}

// Whether the game holds that drawing on that day.
bool IsHeld(const GameDefinition& game, const QDate& date, int instanceIndex, FirstDrawing firstDrawing) {
    if (!game.IsDrawingDay(date))
        return false;
    return !game.IsDigitGame() || instanceIndex != 0 || firstDrawing == FirstDrawing::EveryDrawingDay ||
           HasMiddayDrawing(date);
}
} // namespace

QList<MissingDrawing> MissingDrawings(const GameDefinition& game, const QList<Drawing>& drawings,
                                      FirstDrawing firstDrawing) {
    std::set<Slot> stored;
    for (const Drawing& drawing : drawings)
        if (const std::optional<Slot> slot = SlotOf(game, drawing))
            stored.insert(*slot);
    if (stored.empty())
        return {};
    const Slot first = *stored.begin();
    const Slot last = *stored.rbegin();

    const int perDay = game.IsDigitGame() ? int(game.Instances.size()) : 1;
    QList<MissingDrawing> missing;
    for (qint64 day = first.first; day <= last.first; ++day) {
        const QDate date = QDate::fromJulianDay(day);
        for (int i = 0; i < perDay; ++i) {
            const Slot slot{day, i};
            if (slot <= first || slot >= last || stored.count(slot) || !IsHeld(game, date, i, firstDrawing))
                continue;
            missing.append({date, game.IsDigitGame() ? game.Instances[i] : QString()});
        }
    }
    return missing;
}

} // namespace numora
