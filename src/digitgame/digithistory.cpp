/*
 * Turns the stored drawings into the statistics of DigitGameState and formats them as list lines.
 * ReadDigitHistory makes one pass over the drawings, counting straight numbers and digits, and
 * then builds the two frequency orders from those counts. SortStraightFrequencyOrder has to run
 * before HistoryListLines, since the read leaves the straight order in number order. The orders
 * hold texts, so the line builders go back through StraightValue to find the last date of a number
 * or digit.
 */
#include "digitgame/digithistory.h"

#include <span>

namespace numora {

namespace {

QString Spaces(int count) {
    return QString(count, QLatin1Char(' '));
}

// Digits 0..9 in every position the game draws, and a usable date; anything else is left out.
bool ReadDigits(const Drawing& drawing, int digits, std::array<int, 6>& out) {
    if (!drawing.GameDate.isValid())
        return false;
    for (int p = 0; p < digits; ++p) {
        const std::optional<int>& ball = drawing.Ball[static_cast<std::size_t>(p)];
        if (!ball || *ball < 0 || *ball > 9)
            return false;
        out[static_cast<std::size_t>(p)] = *ball;
    }
    return true;
}

} // namespace

QString StraightText(int number, int digits) {
    QString text(digits, QLatin1Char('0'));
    // Fills from the right and stops once the number is used up, leaving the leading zeros already
    // there: 42 with 4 digits becomes "0042". A number with more digits than fit would lose its
    // highest ones.
    for (int p = digits - 1; p >= 0 && number > 0; --p, number /= 10)
        text[p] = QLatin1Char(static_cast<char>('0' + number % 10));
    return text;
}

QString PastYearMark(const DigitLayout& layout, const QString& instance) {
    // Compared exactly: a stored "evening" is no "Evening".
    const qsizetype i = layout.PastYearMarked.indexOf(instance);
    // value() gives an empty text when PastYearMarks is shorter than PastYearMarked, so an uneven
    // pair of lists does not read out of bounds.
    return i >= 0 ? layout.PastYearMarks.value(i) : layout.PastYearOtherMark;
}

int StraightValue(const QString& text) {
    bool ok = false;
    // toInt reads base 10 by default, so leading zeros do no harm: "0042" gives 42.
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

DigitReadOutcome ReadDigitHistory(DigitGameState& state, const GameDefinition& game,
                                  const DigitLayout& layout, const QList<Drawing>& drawings,
                                  const QDate& today, const SortProgressTick& tick) {
    const int n = layout.Digits;

    // Starts at today and only moves back, so an empty history leaves today as the first date.
    state.FirstGameDate = today;
    state.LastGameDate = ZeroDate();
    state.PastYearStart = layout.HasPastYear ? today.addDays(-365) : ZeroDate();
    state.StraightStats.assign(static_cast<std::size_t>(layout.Straights), NumberStat{});
    state.DigitStats.fill(NumberStat{});
    state.StraightFrequencyOrder.clear();
    state.PastYearDrawings.clear();
    state.PastYearCount = 0;
    state.HistoryDrawings = 0;
    state.DigitTally.fill(0);

    DigitReadOutcome outcome;
    std::array<int, 6> digits{};
    for (const Drawing& drawing : drawings) {
        // The whole drawing is checked before any figure changes, so a skipped one leaves no
        // partial counts behind.
        if (!ReadDigits(drawing, n, digits)) {
            ++outcome.Skipped;
            continue;
        }
        const QDate& date = drawing.GameDate;
        int s = 0;
        for (int p = 0; p < n; ++p) {
            const int d = digits[static_cast<std::size_t>(p)];
            // Counts each position, not each drawing: 7-7-2 adds two to the tally of 7 and one to
            // that of 2.
            ++state.DigitTally[static_cast<std::size_t>(d)];
            NumberStat& digit = state.DigitStats[static_cast<std::size_t>(d)];
            if (date > digit.LastDrawn)
                digit.LastDrawn = date;
            // Builds the straight number digit by digit: 0-4-2 goes 0, 4, 42. With n digits from 0
            // to 9 the result stays below 10 to the power n, which Straights must cover for the
            // index below.
            s = s * 10 + d;
        }
        NumberStat& straight = state.StraightStats[static_cast<std::size_t>(s)];
        ++straight.TimesDrawn;
        if (date > straight.LastDrawn) {
            straight.LastDrawn = date;
            // Nesting this test loses nothing: LastGameDate is the latest of the straight numbers'
            // last dates, so a date beyond it is also beyond this number's own.
            if (date > state.LastGameDate)
                state.LastGameDate = date;
        }
        if (layout.HasPastYear && date >= state.PastYearStart) {
            // TimesDrawn was raised just above, so the entry's count includes this drawing. It
            // counts in stored order: the third stored drawing of a number gets 3, whatever the
            // dates say.
            state.PastYearDrawings.append(
                {StraightText(s, n) + PastYearMark(layout, drawing.Instance), straight.TimesDrawn, date});
            ++state.PastYearCount;
        }
        ++state.HistoryDrawings;
        if (date < state.FirstGameDate)
            state.FirstGameDate = date;
    }
    outcome.Counted = state.HistoryDrawings;

    // One slot per drawing is always enough, as there cannot be more distinct numbers than
    // drawings. Five drawings of three numbers fill positions 1 to 3 and leave 4 and 5 empty; the
    // ascending sort then moves the empty ones, with count 0, to the front.
    state.StraightFrequencyOrder.resize(static_cast<std::size_t>(state.HistoryDrawings) + 1);
    std::size_t position = 1;
    for (int s = 0; s < layout.Straights; ++s) {
        const qint32 times = state.StraightStats[static_cast<std::size_t>(s)].TimesDrawn;
        if (times > 0)
            state.StraightFrequencyOrder[position++] = TextCount{StraightText(s, n), times};
    }

    // All ten entries are overwritten, which is why this order needs no clearing at the start.
    for (int d = 0; d < 10; ++d)
        state.DigitFrequencyOrder[static_cast<std::size_t>(d)] = TextCount{
            QString(QLatin1Char(static_cast<char>('0' + d))), state.DigitTally[static_cast<std::size_t>(d)]};
    FrequencySort(game.Sort, std::span<TextCount>(state.DigitFrequencyOrder), 0, 9, tick);
    return outcome;
}

void SortStraightFrequencyOrder(DigitGameState& state, const GameDefinition& game,
                                const SortProgressTick& tick) {
    // Also covers a state with no history, whose order may have no position 1 to sort.
    if (state.HistoryDrawings < 2)
        return;
    FrequencySort(game.Sort, std::span<TextCount>(state.StraightFrequencyOrder), 1, state.HistoryDrawings,
                  tick);
}

QStringList DigitBoxTexts(const DigitGameState& state, const DigitLayout& layout) {
    QStringList boxes;
    // The order ascends by count, so the most drawn digit is at position 9; three boxes take
    // positions 9, 8 and 7.
    for (int k = 0; k < layout.Digits; ++k)
        boxes << state.DigitFrequencyOrder[static_cast<std::size_t>(9 - k)].Text;
    return boxes;
}

QString HistoryStraightLine(const DigitLayout& layout, const QString& text, qint32 count,
                            const QDate& lastDrawn) {
    // A count of four digits or more takes narrower gaps to make up for its extra width: in Play
    // 4, 999 is set between 9 and 6 spaces, 1000 between 8 and 5.
    const bool wide = count > 999;
    return Spaces(layout.Lead) + text + Spaces(wide ? layout.StraightGap1Wide : layout.StraightGap1) +
           QString::number(count) + Spaces(wide ? layout.StraightGap2Wide : layout.StraightGap2) +
           DateText(lastDrawn);
}

QString HistoryDigitLine(const DigitLayout& layout, const QString& digit, qint32 count,
                         const QDate& lastDrawn) {
    QString line = Spaces(layout.Lead) + digit + Spaces(layout.DigitGap1) + QString::number(count);
    if (layout.DigitLineHasDate)
        line += Spaces(layout.DigitGap2) + DateText(lastDrawn);
    return line;
}

QStringList HistoryListLines(const DigitGameState& state, const DigitLayout& layout) {
    QStringList lines;
    // A history of fewer than 100 drawings has fewer positions; none are made up below position 1.
    const qint32 n = state.HistoryDrawings;
    // With 250 drawings the list runs from position 250 down to 151, with 30 from 30 down to 1.
    // With none, the lowest position is 1 and the loop does not run.
    const qint32 lowest = std::max<qint32>(1, n - 99);
    for (qint32 k = n; k >= lowest; --k) {
        const TextCount& e = state.StraightFrequencyOrder[static_cast<std::size_t>(k)];
        const NumberStat& stat = state.StraightStats[static_cast<std::size_t>(StraightValue(e.Text))];
        lines << HistoryStraightLine(layout, e.Text, e.Count, stat.LastDrawn);
    }
    lines << QStringLiteral(" ") << layout.DigitHeading << QStringLiteral(" ");
    for (int position = 9; position >= 0; --position) {
        const TextCount& e = state.DigitFrequencyOrder[static_cast<std::size_t>(position)];
        const NumberStat& stat = state.DigitStats[static_cast<std::size_t>(StraightValue(e.Text))];
        lines << HistoryDigitLine(layout, e.Text, e.Count, stat.LastDrawn);
    }
    return lines;
}

QStringList PleaseWaitLines() {
    return {QStringLiteral(" "), QStringLiteral(" Sorting results - please wait...."), QStringLiteral(" ")};
}

QString HistoryGamesText(qint32 drawings) {
    return QStringLiteral("History Games: ") + GroupedNumberText(drawings);
}

// The singular has a sentence of its own because more than the number changes: "its date is"
// becomes "their date is".
QString SkippedDrawingsMessage(qint32 skipped) {
    if (skipped <= 0)
        return {};
    if (skipped == 1)
        return QStringLiteral("1 stored drawing was left out of the history: its date is missing, "
                              "or one of its digits is missing or not a digit from 0 to 9.");
    return QStringLiteral("%1 stored drawings were left out of the history: their date is missing, "
                          "or one of their digits is missing or not a digit from 0 to 9.")
        .arg(skipped);
}

} // namespace numora
