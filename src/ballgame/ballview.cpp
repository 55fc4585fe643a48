#include "ballgame/ballview.h"

#include "core/dates.h"
#include "core/historytexts.h"

namespace numora {

namespace {
std::span<const NumberCount> Span(const QList<NumberCount>& order) {
    return {order.constData(), size_t(order.size())};
}

QList<ListRow> OverdueRows(const QList<OverdueEntry>& order, const QList<NumberStat>& stats,
                           const NeverCutoff& cutoff) {
    QList<ListRow> rows;
    rows.reserve(order.size());
    for (const OverdueEntry& e : order)
        rows.append({QString::number(e.Number), GroupedCountText(e.Count),
                     LastDateText(cutoff, stats[e.Number - 1].LastDrawn)});
    return rows;
}
} // namespace

QString LastDateText(const NeverCutoff& cutoff, const QDate& lastDrawn) {
    if (cutoff.ShowsNever(lastDrawn))
        return QStringLiteral("Never");
    return DateText(lastDrawn);
}

QStringList TopNumbers(std::span<const NumberCount> order, int count) {
    QStringList numbers;
    const int n = int(order.size());
    for (int k = 0; k < count && k < n; ++k)
        numbers << QString::number(order[n - 1 - k].Number);
    return numbers;
}

QList<ListRow> FrequencyRows(std::span<const NumberCount> order, const QList<NumberStat>& stats,
                             const NeverCutoff& cutoff, bool wonGrouped) {
    QList<ListRow> rows;
    rows.reserve(qsizetype(order.size()));
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // Grouped as the drawing counter groups it, so a long run's counts read the same way.
        const QString won = wonGrouped ? GroupedNumberText(it->Count) : GroupedCountText(it->Count);
        rows.append(
            {QString::number(it->Number), won, LastDateText(cutoff, stats[it->Number - 1].LastDrawn)});
    }
    return rows;
}

QStringList LastDrawnTextsOf(const QList<ListRow>& rows) {
    QStringList texts;
    texts.reserve(rows.size());
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        texts << it->LastDate;
    return texts;
}

BallView HistoryView(const GameDefinition& game, const BallGameTexts& texts, const BallStatistics& stats) {
    const NeverCutoff& cutoff = game.NeverCutoffs.HistoryLists;
    BallView view;
    view.Headline = texts.HistoryHeadline;
    view.Instruction = texts.HistoryInstruction;
    view.TopLabels = TopNumbers(Span(stats.FrequencyOrder), game.BallCount);
    view.Rows = FrequencyRows(Span(stats.FrequencyOrder), stats.NumberStats, cutoff, texts.WonGrouped);
    if (game.HasBonusBall()) {
        view.TopLabels += TopNumbers(Span(stats.BonusFrequencyOrder), 1);
        view.BonusRows =
            FrequencyRows(Span(stats.BonusFrequencyOrder), stats.BonusStats, cutoff, texts.WonGrouped);
    }
    return view;
}

BallView OverdueView(const GameDefinition& game, const BallGameTexts& texts, const BallStatistics& stats) {
    const NeverCutoff& cutoff = game.NeverCutoffs.OverdueList;
    BallView view;
    view.Headline = texts.OverdueHeadline;
    view.Instruction = texts.OverdueInstruction;
    for (int k = 0; k < game.BallCount && k < stats.OverdueOrder.size(); ++k)
        view.TopLabels << QString::number(stats.OverdueOrder[k].Number);
    view.Rows = OverdueRows(stats.OverdueOrder, stats.NumberStats, cutoff);
    if (game.HasBonusBall()) {
        if (!stats.BonusOverdueOrder.isEmpty())
            view.TopLabels << QString::number(stats.BonusOverdueOrder.first().Number);
        view.BonusRows = OverdueRows(stats.BonusOverdueOrder, stats.BonusStats, cutoff);
    }
    return view;
}

QString GamesText(const BallGameTexts& texts, qint32 historyDrawings) {
    return texts.GamesPrefix +
           (texts.GamesGrouped ? GroupedNumberText(historyDrawings) : QString::number(historyDrawings));
}

QString SkippedDrawingsText(const GameDefinition& game, qint32 skipped) {
    if (skipped <= 0)
        return {};
    QString pools = QStringLiteral("numbers 1-%1").arg(game.NumberMax);
    if (game.HasBonusBall())
        pools += QStringLiteral(" and PowerBall 1-%1").arg(game.BonusMax);
    const QString drawings = skipped == 1 ? QStringLiteral("1 stored drawing was")
                                          : QStringLiteral("%1 stored drawings were").arg(skipped);
    return QStringLiteral("%1 left out of the history because of a missing date or number, "
                          "or a number outside %2.")
        .arg(drawings, pools);
}

QString EmptyHistoryText(const GameDefinition& game, qint32 skipped) {
    const QString left = SkippedDrawingsText(game, skipped);
    return left.isEmpty() ? EmptyHistoryMessage() : left + QStringLiteral("\n\n") + EmptyHistoryMessage();
}

} // namespace numora
