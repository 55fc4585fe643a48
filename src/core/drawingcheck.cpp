#include "core/drawingcheck.h"

#include <QLocale>

#include <algorithm>

namespace numora {

std::optional<int> PlainNumber(const QString& text, int maxLength) {
    if (text.isEmpty() || text.size() > maxLength)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        // Only ASCII digits: other scripts' digits are no number the store could take.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

std::optional<DrawingProblem> CheckDrawingNumbers(const GameDefinition& game, const Drawing& drawing) {
    const int count = game.BallCount;
    for (int i = 0; i < count; ++i) {
        const std::optional<int>& value = drawing.Ball[i];
        if (!value || *value < game.NumberMin || *value > game.NumberMax)
            return DrawingProblem{DrawingFault::BallOutOfRange, i};
    }
    if (game.IsDigitGame()) {
        // Digits may repeat; only the drawing choice is left to judge.
        if (!game.Instances.contains(drawing.Instance))
            return DrawingProblem{DrawingFault::NoInstance};
        return std::nullopt;
    }
    if (game.HasBonusBall()) {
        const std::optional<int>& bonus = drawing.PowerBall;
        if (!bonus || *bonus < 1 || *bonus > game.BonusMax)
            return DrawingProblem{DrawingFault::BonusOutOfRange, count};
    }
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (*drawing.Ball[i] == *drawing.Ball[j])
                return DrawingProblem{DrawingFault::DuplicateBall, i};
    return std::nullopt;
}

std::optional<DrawingProblem> CheckDrawingDay(const GameDefinition& game, const QDate& date,
                                              const QDate& today) {
    if (date > today)
        return DrawingProblem{DrawingFault::FutureDate};
    if (!game.IsDrawingDay(date))
        return DrawingProblem{DrawingFault::NotDrawingDay};
    return std::nullopt;
}

std::optional<DrawingProblem> CheckDrawing(const GameDefinition& game, const Drawing& drawing,
                                           const QDate& today) {
    if (const auto problem = CheckDrawingDay(game, drawing.GameDate, today))
        return problem;
    return CheckDrawingNumbers(game, drawing);
}

namespace {
QString EnglishDayName(const QDate& date) {
    return QLocale(QLocale::English).dayName(date.dayOfWeek());
}

QString OutOfRangeText(const QString& name, const std::optional<int>& value, int low, int high) {
    if (!value)
        return QStringLiteral("%1: no number given").arg(name);
    return QStringLiteral("%1: %2 is not within %3 - %4").arg(name).arg(*value).arg(low).arg(high);
}
} // namespace

QString DrawingProblemText(const GameDefinition& game, const Drawing& drawing,
                           const DrawingProblem& problem) {
    switch (problem.Fault) {
    case DrawingFault::BallOutOfRange:
        return OutOfRangeText(QStringLiteral("Ball %1").arg(problem.Ball + 1),
                              drawing.Ball.at(std::size_t(std::clamp(problem.Ball, 0, 5))), game.NumberMin,
                              game.NumberMax);
    case DrawingFault::BonusOutOfRange:
        return OutOfRangeText(QStringLiteral("PowerBall"), drawing.PowerBall, 1, game.BonusMax);
    case DrawingFault::DuplicateBall:
        return QStringLiteral("the number %1 is drawn twice")
            .arg(drawing.Ball.at(std::size_t(problem.Ball)).value_or(0));
    case DrawingFault::NoInstance:
        return NoneOfTheDrawingsText(game);
    case DrawingFault::FutureDate:
        return QStringLiteral("the date is later than today");
    case DrawingFault::NotDrawingDay:
        return QStringLiteral("%1 holds no drawing on a %2")
            .arg(game.GameName, EnglishDayName(drawing.GameDate));
    }
    return {};
}

QString DrawingNameOf(const QString& instance) {
    // Only the compiled games' own stored name: a game file's "Midday" is written as it is.
    return instance == QLatin1String("MidDay") ? QStringLiteral("Mid-Day") : instance;
}

QString NoneOfTheDrawingsText(const GameDefinition& game) {
    QStringList names;
    for (const QString& instance : game.Instances)
        names << DrawingNameOf(instance);
    if (names.size() == 1)
        return QStringLiteral("no drawing of the game (the %1 drawing)").arg(names.first());
    if (names.size() == 2)
        return QStringLiteral("neither the %1 nor the %2 drawing").arg(names.first(), names.last());
    const QString last = names.takeLast();
    return QStringLiteral("none of the drawings %1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

bool SameNumbers(const GameDefinition& game, const Drawing& a, const Drawing& b) {
    for (int i = 0; i < game.BallCount; ++i)
        if (a.Ball[i] != b.Ball[i])
            return false;
    return !game.HasBonusBall() || a.PowerBall == b.PowerBall;
}

} // namespace numora
