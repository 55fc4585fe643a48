/*
 * Builds Drawing values for tests, either exactly as given or fitted to a game's ball count and
 * bonus ball. The fitted builders rest on the plain ones or fill the same fields: Ball from the
 * front, and PowerBall only where it applies.
 */
#include "tests/support/drawings.h"

namespace numora::testing {

Drawing BallDrawing(const QDate& date, const QList<int>& balls, std::optional<int> powerBall) {
    Drawing drawing;
    // Ball has a fixed size, so a longer list would write past its end; qFatal stops the test
    // program instead.
    if (balls.size() > qsizetype(drawing.Ball.size()))
        qFatal("A drawing holds at most %d balls", int(drawing.Ball.size()));
    drawing.GameDate = date;
    for (qsizetype i = 0; i < balls.size(); ++i)
        drawing.Ball[std::size_t(i)] = balls[i];
    drawing.PowerBall = powerBall;
    return drawing;
}

Drawing BallDrawingFor(const GameDefinition& game, const QDate& date, const QList<int>& balls,
                       std::optional<int> powerBall) {
    // mid() drops the surplus balls, but a list shorter than BallCount stays short and is not
    // filled up.
    Drawing drawing = BallDrawing(date, balls.mid(0, game.BallCount));
    if (game.HasBonusBall())
        drawing.PowerBall = powerBall;
    return drawing;
}

Drawing Consecutive(const GameDefinition& game, const QDate& date, int first, int bonus) {
    Drawing drawing;
    drawing.GameDate = date;
    // With five balls, first = 3 gives 3, 4, 5, 6, 7. BallCount must fit into Ball.
    for (int i = 0; i < game.BallCount; ++i)
        drawing.Ball[std::size_t(i)] = first + i;
    if (game.HasBonusBall())
        drawing.PowerBall = bonus;
    return drawing;
}

Drawing SimpleDrawing(const GameDefinition& game, const QDate& date) {
    // A digit game must list at least one instance, as first() needs a non-empty list.
    return game.IsBallGame()
               ? Consecutive(game, date, 1, 7)
               : DigitDrawing(date, QString(game.BallCount, QLatin1Char('4')), game.Instances.first());
}

Drawing DigitDrawing(const QDate& date, const QString& digits, const QString& instance) {
    Drawing drawing;
    if (digits.size() > qsizetype(drawing.Ball.size()))
        qFatal("A drawing holds at most %d digits", int(drawing.Ball.size()));
    drawing.GameDate = date;
    for (qsizetype p = 0; p < digits.size(); ++p)
        drawing.Ball[std::size_t(p)] = digits.at(p).digitValue();
    // The text is kept beside the numbers because it holds the leading zeros: "0427" becomes 0, 4,
    // 2, 7 in Ball.
    drawing.StrNum = digits;
    drawing.Instance = instance;
    return drawing;
}

QList<Drawing> Repeated(const QString& digits, int count, const QDate& first) {
    QList<Drawing> drawings;
    for (int i = 0; i < count; ++i)
        drawings << DigitDrawing(first.addDays(i), digits);
    return drawings;
}

} // namespace numora::testing
