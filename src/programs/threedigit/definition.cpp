/*
 * Builds the fixed description of the three-digit game and hands out one shared copy. Make fills a
 * value-initialised GameDefinition, and ThreedigitDefinition keeps the result in a function-local
 * static, so it is built on the first call and later calls return the same constant object.
 */
#include "programs/definitions.h"

namespace numora {

namespace {
GameDefinition Make() {
    GameDefinition d{};
    d.Program = ProgramId::Threedigit;
    d.ExecutableName = QStringLiteral("threedigit");
    d.GameName = QStringLiteral("Play 3 / Mid-Day 3");
    d.Family = GameFamily::DigitGame;
    d.BallCount = 3;
    d.NumberMin = 0;
    d.NumberMax = 9;
    d.BonusMax = 0;
    d.DrawingWeekdays = {};
    d.Instances = {QStringLiteral("MidDay"), QStringLiteral("Evening")};
    d.DatabaseFile = QStringLiteral("CtP3-combined.mdb");
    d.BackupFile = QString();
    d.AppTitle = QStringLiteral("CT Pick3 Lottery");
    d.MainCaption = QStringLiteral("CT Pick 3 Lottery");
    d.ResultsCaptionPrefix = QStringLiteral("CT Pick 3 - Results thru ");
    d.Sort = SortVariant::RandomPivot;
    // The simulator and the printed summary carry their own dates, so changing this constant moves
    // only CheckNumber and Picks.
    const NeverCutoff early{QDate(1996, 1, 1), false};
    d.NeverCutoffs.CheckNumber = early;
    d.NeverCutoffs.Picks = early;
    d.NeverCutoffs.SimulatorResults = NeverCutoff{QDate(1999, 4, 11), false};
    d.NeverCutoffs.PrintedSummary = NeverCutoff{QDate(1999, 4, 1), true};
    return d;
}
} // namespace

const GameDefinition& ThreedigitDefinition() {
    static const GameDefinition definition = Make();
    return definition;
}

} // namespace numora
