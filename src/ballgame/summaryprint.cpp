#include "ballgame/summaryprint.h"

#include "ballgame/balltexts.h"
#include "ballgame/ballview.h"

namespace numora {

namespace {
// Columns of the printed page, 0-based (the headings at 1, 20 and 40 counting from 1).
constexpr int kNumberHeading = 0;
constexpr int kCountHeading = 19;
constexpr int kDateHeading = 39;
constexpr int kNumberColumn = 0;
constexpr int kCountColumn = 24;
constexpr int kDateColumn = 44;

// Numbers print as the printer has always printed them: a sign position before, a blank after.
QString PrintedNumber(qint64 value) {
    return QLatin1Char(' ') + QString::number(value) + QLatin1Char(' ');
}

PrintPage SummaryPage(const QString& title, const QString& numberHeading, const QList<NumberCount>& order,
                      bool mostDrawnFirst, const QList<NumberStat>& stats, const NeverCutoff& cutoff) {
    PrintPage page;
    page.append(PrintLine{{kNumberHeading, title}});
    page.append(PrintLine{});
    page.append(PrintLine{{kNumberHeading, numberHeading},
                          {kCountHeading, QStringLiteral("Times Picked")},
                          {kDateHeading, QStringLiteral("Last Date Picked")}});
    page.append(PrintLine{{kNumberHeading, QString(numberHeading.size(), QLatin1Char('_'))},
                          {kCountHeading, QString(12, QLatin1Char('_'))},
                          {kDateHeading, QString(16, QLatin1Char('_'))}});
    page.append(PrintLine{});
    const qsizetype n = order.size();
    for (qsizetype k = 0; k < n; ++k) {
        const NumberCount& entry = order[mostDrawnFirst ? n - 1 - k : k];
        page.append(PrintLine{{kNumberColumn, PrintedNumber(entry.Number)},
                              {kCountColumn, PrintedNumber(entry.Count)},
                              {kDateColumn, LastDateText(cutoff, stats[entry.Number - 1].LastDrawn)}});
    }
    return page;
}
} // namespace

PrintDocument WinningNumberSummary(const GameDefinition& game, const BallGameTexts& texts,
                                   const BallStatistics& stats) {
    const NeverCutoff& cutoff = game.NeverCutoffs.PrintedSummary;
    PrintDocument document;
    document.Title = QStringLiteral("Winning Number Summary");
    document.Pages.append(SummaryPage(texts.SummaryTitle, QStringLiteral("Number"), stats.FrequencyOrder,
                                      texts.SummaryMostDrawnFirst, stats.NumberStats, cutoff));
    if (game.HasBonusBall() && !texts.BonusSummaryTitle.isEmpty())
        document.Pages.append(SummaryPage(texts.BonusSummaryTitle, QStringLiteral("PowerBall"),
                                          stats.BonusFrequencyOrder, false, stats.BonusStats, cutoff));
    return document;
}

} // namespace numora
