/*
 * Builds the English texts that describe a wheel search, from the choice of guarantee and numbers
 * through progress to the finished wheel. The functions keep no state and work from their
 * arguments alone. The default choice is an index into the list GuaranteeChoices builds, so the
 * two depend on the same order.
 */
#include "wheels/wheeltexts.h"

#include <QLocale>

#include <algorithm>

namespace numora {

namespace {
// Fixes the locale to English so that digit grouping matches the English sentences whatever the
// system's settings: 3838380 reads 3,838,380.
QString Count(std::uint64_t value) {
    return QLocale(QLocale::English).toString(qulonglong(value));
}
} // namespace

QList<std::pair<int, int>> GuaranteeChoices(const GameDefinition& game) {
    QList<std::pair<int, int>> choices;
    // Ordered by matched, then drawn. With BallCount 5 that makes ten pairs, from 2 if 2 to 5 if
    // 5.
    for (int matched = 2; matched <= game.BallCount; ++matched)
        for (int drawn = matched; drawn <= game.BallCount; ++drawn)
            choices.append({matched, drawn});
    return choices;
}

int DefaultGuaranteeChoice(const GameDefinition& game) {
    const QList<std::pair<int, int>> choices = GuaranteeChoices(game);
    // Both halves are capped for small games: BallCount 3 gives 3 if 3, at index 2, while
    // BallCount 5 gives 3 if 4, at index 5.
    const std::pair<int, int> wanted{std::min<int>(3, game.BallCount), std::min<int>(4, game.BallCount)};
    // indexOf gives -1 when the pair is missing, as with BallCount below 2; the result is then 0
    // even though the list is empty.
    return std::max<int>(0, int(choices.indexOf(wanted)));
}

// Takes the list by value, so sorting leaves the caller's order alone.
QString NumbersText(QList<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(' '));
}

QString ChosenNumbersText(const GameDefinition& game, int count) {
    return QStringLiteral("%1 %2 chosen (%3 to %4)")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("number") : QStringLiteral("numbers"))
        .arg(game.BallCount + 1)
        .arg(MostWheelNumbers(game));
}

QString SearchProgressText(const WheelSearchProgress& progress) {
    if (progress.BestTickets == 0)
        return QStringLiteral("Building the first wheel...");
    return QStringLiteral("Best so far: %1 tickets (none can have fewer than %2)")
        .arg(progress.BestTickets)
        .arg(Count(progress.LowerBound));
}

std::optional<QString> LargeWheelQuestion(std::uint64_t fewestTickets) {
    // A count equal to LargeWheelTickets already asks.
    if (fewestTickets < LargeWheelTickets)
        return std::nullopt;
    return QStringLiteral("This guarantee on these numbers takes at least %1 tickets, each of them to be "
                          "played. Make the wheel?")
        .arg(Count(fewestTickets));
}

QString WheelResultText(const Wheel& wheel) {
    // The arg calls bind to the literal alone, before the +, so the summary's own text is never
    // searched for placeholders.
    QString text = WheelSummary(wheel) + QStringLiteral(".\nProven: every one of the %1 ways %2 of your %3 "
                                                        "numbers can be drawn was checked.")
                                             .arg(Count(wheel.SetsChecked))
                                             .arg(wheel.Shape.Drawn)
                                             .arg(wheel.Shape.Numbers);
    // Smallest goes first: once no smaller wheel can exist, an early stop no longer matters to the
    // player. With neither flag set, nothing is added.
    if (wheel.Smallest)
        text += QStringLiteral("\nNo wheel with this guarantee has fewer tickets.");
    else if (wheel.Stopped)
        text += QStringLiteral("\nStopped early: this is the smallest wheel found until then.");
    return text;
}

} // namespace numora
