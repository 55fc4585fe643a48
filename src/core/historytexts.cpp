/*
 * Joins fixed labels and formatted dates into the texts shown for a loaded history, and supplies
 * the question asked before printing.
 */
#include "core/historytexts.h"

#include "core/dates.h"

namespace numora {

QString ResultsCaption(const GameDefinition& game, const QDate& lastGameDate) {
    // Nothing is put between the two, so the prefix must bring its own space.
    return game.ResultsCaptionPrefix + DateText(lastGameDate);
}

QString FirstGameText(const QDate& firstGameDate) {
    return QStringLiteral("First Game in History: ") + MonthDayYearText(firstGameDate) + QLatin1Char(' ');
}

QString LastGameText(const QDate& lastGameDate) {
    return QStringLiteral("Last Game in History: ") + MonthDayYearText(lastGameDate) + QLatin1Char(' ');
}

QString PrintSummaryQuestion() {
    return QStringLiteral("Do you want to print a Winning Number Summary?");
}

} // namespace numora
