/*
 * Turns random draws into digit lists and digit lists into the text lines shown for a pick. The
 * drawn list is the only thing passed along: its order is kept, and the text spelled from it
 * serves both as display and, read as a number, as the key to the straight statistics. Nothing is
 * stored here, and the game state is only read.
 */
#include "picks/digitpicks.h"

#include "core/dates.h"

namespace numora {

namespace {
QString Spaces(int count) {
    return QString(count, QLatin1Char(' '));
}

// The digit's own times drawn over all positions: the count of its record in the frequency order.
qint32 DigitCount(const DigitGameState& state, int digit) {
    // The frequency records hold the digit as text, so the search compares text; a digit with no
    // record counts as 0.
    const QString text = QString::number(digit);
    for (const TextCount& record : state.DigitFrequencyOrder)
        if (record.Text == text)
            return record.Count;
    return 0;
}
} // namespace

QList<int> DrawDigits(RandomGenerator& random, int digits) {
    QList<int> drawn;
    drawn.reserve(digits);
    for (int i = 0; i < digits; ++i)
        drawn << random.InRange(0, 9);
    return drawn;
}

QString DigitPickText(const QList<int>& digits) {
    QString text;
    for (int d : digits)
        text += QString::number(d);
    return text;
}

QStringList DigitPickLines(const QList<int>& digits, const DigitGameState& state, const PickTexts& texts,
                           const NeverCutoff& cutoff) {
    const QString t = DigitPickText(digits);
    // The spelled number is the index of its statistics: 0, 4, 2, 7 gives "0427" and so entry 427.
    const int s = t.toInt();
    // An index past the table gives a default NumberStat instead of a read out of bounds.
    const NumberStat straight = s >= 0 && std::size_t(s) < state.StraightStats.size()
                                    ? state.StraightStats[std::size_t(s)]
                                    : NumberStat{};
    const QString lastDate =
        cutoff.ShowsNever(straight.LastDrawn) ? QStringLiteral("Never") : DateText(straight.LastDrawn);
    QStringList lines;
    lines << Spaces(texts.StraightLead) + t + Spaces(texts.StraightGap1) +
                 QString::number(straight.TimesDrawn) + Spaces(texts.StraightGap2) + lastDate;
    lines << Spaces(1);
    for (int d : digits) {
        QString line = Spaces(texts.DigitLead) + QString::number(d) + Spaces(texts.DigitGap1);
        if (texts.DigitLineHasCount)
            line += QString::number(DigitCount(state, d)) + Spaces(texts.DigitGap2);
        // The digit indexes DigitStats without a check, so each must have an entry there. The
        // cut-off is not asked here; it governs the straight line alone.
        line += DateText(state.DigitStats[std::size_t(d)].LastDrawn);
        lines << line;
    }
    return lines;
}

} // namespace numora
