#include "wheels/wheel.h"

#include <QSet>

#include <algorithm>
#include <bit>

namespace numora {

int MostWheelNumbers(const GameDefinition& game) {
    return std::min(MaxWheelNumbers, game.NumberMax - game.NumberMin + 1);
}

std::optional<QString> WheelRequestProblem(const GameDefinition& game, const WheelRequest& request) {
    if (!game.IsBallGame())
        return QStringLiteral("Wheels are made for the ball games only.");
    QSet<int> seen;
    for (const int number : request.Numbers) {
        if (number < game.NumberMin || number > game.NumberMax)
            return QStringLiteral("%1 is not within %2 - %3.")
                .arg(number)
                .arg(game.NumberMin)
                .arg(game.NumberMax);
        if (seen.contains(number))
            return QStringLiteral("The number %1 is chosen twice.").arg(number);
        seen.insert(number);
    }
    if (request.Numbers.size() > MostWheelNumbers(game))
        return QStringLiteral("Choose at most %1 numbers.").arg(MostWheelNumbers(game));
    if (!request.Bonus.isEmpty() && !game.HasBonusBall())
        return QStringLiteral("%1 has no bonus ball.").arg(game.GameName);
    QSet<int> bonusSeen;
    for (const int bonus : request.Bonus) {
        if (bonus < 1 || bonus > game.BonusMax)
            return QStringLiteral("The bonus number %1 is not within 1 - %2.").arg(bonus).arg(game.BonusMax);
        if (bonusSeen.contains(bonus))
            return QStringLiteral("The bonus number %1 is chosen twice.").arg(bonus);
        bonusSeen.insert(bonus);
    }
    return WheelShapeProblem(ShapeOf(game, request));
}

WheelShape ShapeOf(const GameDefinition& game, const WheelRequest& request) {
    return {int(request.Numbers.size()), game.BallCount, request.Drawn, request.Matched};
}

QList<Ticket> WheelTickets(const WheelRequest& request, const std::vector<PointSet>& positions) {
    QList<int> numbers = request.Numbers;
    std::sort(numbers.begin(), numbers.end());
    QList<Ticket> tickets;
    tickets.reserve(qsizetype(positions.size()));
    for (PointSet set : positions) {
        Ticket ticket;
        for (; set; set &= set - 1)
            ticket.Numbers << numbers.value(std::countr_zero(set));
        if (!request.Bonus.isEmpty())
            ticket.Bonus = request.Bonus[tickets.size() % request.Bonus.size()];
        tickets << ticket;
    }
    // Tickets in the order of their numbers, so a wheel reads like a table.
    std::sort(tickets.begin(), tickets.end(),
              [](const Ticket& a, const Ticket& b) { return a.Numbers < b.Numbers; });
    return tickets;
}

WheelOutcome MakeWheel(const GameDefinition& game, const WheelRequest& request,
                       const WheelSearchOptions& options) {
    WheelOutcome outcome;
    if (const std::optional<QString> problem = WheelRequestProblem(game, request)) {
        outcome.Problem = *problem;
        return outcome;
    }
    const WheelShape shape = ShapeOf(game, request);
    const WheelSearchResult found = SearchWheel(shape, options);
    if (found.Tickets.empty()) {
        outcome.Problem = found.Cancelled ? QStringLiteral("Stopped before the first complete wheel.")
                                          : QStringLiteral("No wheel was found.");
        return outcome;
    }
    const WheelProof proof = CheckWheel(shape, found.Tickets);
    if (!proof.Holds) {
        outcome.Problem =
            QStringLiteral("The wheel found failed its check and is not shown; please report this.");
        return outcome;
    }
    Wheel wheel;
    wheel.Shape = shape;
    wheel.Tickets = WheelTickets(request, found.Tickets);
    wheel.Guarantee = GuaranteeSentence(shape, game.BallCount);
    wheel.SetsChecked = proof.SetsChecked;
    wheel.Smallest = found.ReachedLowerBound;
    wheel.Stopped = found.Cancelled;
    outcome.Made = std::move(wheel);
    return outcome;
}

QString WheelSummary(const Wheel& wheel) {
    const qsizetype count = wheel.Tickets.size();
    return QStringLiteral("%1 %2: %3")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("ticket") : QStringLiteral("tickets"), wheel.Guarantee);
}

} // namespace numora
