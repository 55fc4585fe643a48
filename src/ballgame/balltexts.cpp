#include "ballgame/balltexts.h"

namespace numora::ballgame {

namespace {
BallGameTexts Bonusball() {
    BallGameTexts t;
    t.HistoryLabel7 = QStringLiteral("Top Previous PowerBall Winners");
    t.HistoryLabel8 = QStringLiteral("Previous Winners by Most Picked");
    t.OverdueLabel7 = QStringLiteral("Numbers and PB Most Overdue");
    t.OverdueLabel8 = QStringLiteral("Overdue Numbers History");
    t.GamesPrefix = QStringLiteral("History Games: ");
    t.SummaryTitle = QStringLiteral("Numbers Picked Info");
    t.BonusSummaryTitle = QStringLiteral("Powerball Numbers Picked Info");
    t.ViewGameWidth = 5775;
    t.ViewGameHeight = 2520;
    return t;
}

BallGameTexts Sixball() {
    BallGameTexts t;
    t.HistoryLabel7 = QStringLiteral("Top Previous CT Lotto Winners");
    t.HistoryLabel8 = QStringLiteral("Numbers Sorted by Most Picked");
    t.OverdueLabel7 = QStringLiteral("6 Numbers Most Overdue");
    t.OverdueLabel8 = QStringLiteral("Overdue Numbers History");
    t.GamesPrefix = QStringLiteral("History Drawings: ");
    t.WonGrouped = true;
    t.SummaryTitle = QStringLiteral("Numbers Picked Summary from History Data");
    t.ViewGameWidth = 5745;
    t.ViewGameHeight = 2610;
    return t;
}

BallGameTexts Fiveball() {
    BallGameTexts t;
    t.HistoryLabel7 = QStringLiteral("Top Previous Cash 5 Winners");
    t.HistoryLabel8 = QStringLiteral("Numbers Sorted by Most Picked");
    t.OverdueLabel7 = QStringLiteral("5 Numbers Most Overdue");
    t.OverdueLabel8 = QStringLiteral("Overdue Numbers History");
    t.GamesPrefix = QStringLiteral("History Games: ");
    t.GamesGrouped = true;
    t.WonGrouped = true;
    t.OverdueDisablesItself = true;
    t.EnterShowsDrawing = true;
    t.SummaryTitle = QStringLiteral("Numbers Picked Summary from History Data");
    t.SummaryMostDrawnFirst = true;
    t.ViewGameWidth = 5730;
    t.ViewGameHeight = 2505;
    return t;
}
} // namespace

const BallGameTexts& BallGameTextsFor(ProgramId program) {
    static const BallGameTexts bonusball = Bonusball();
    static const BallGameTexts sixball = Sixball();
    static const BallGameTexts fiveball = Fiveball();
    static const BallGameTexts none;
    switch (program) {
    case ProgramId::Bonusball:
        return bonusball;
    case ProgramId::Sixball:
        return sixball;
    case ProgramId::Fiveball:
        return fiveball;
    case ProgramId::Fourdigit:
    case ProgramId::Threedigit:
        break;
    }
    return none;
}

} // namespace numora::ballgame
