#include "programs/definitions.h"

namespace numora {

namespace {
GameDefinition Make() {
    GameDefinition d{};
    d.Program = ProgramId::Bonusball;
    d.ExecutableName = QStringLiteral("bonusball");
    d.GameName = QStringLiteral("Powerball");
    d.Family = GameFamily::BallGame;
    d.BallCount = 5;
    d.NumberMin = 1;
    d.NumberMax = 53;
    d.BonusMax = 42;
    d.DrawingWeekdays = {4, 7};
    d.Instances = {};
    d.DatabaseFile = QStringLiteral("Powerball.mdb");
    d.BackupFile = QStringLiteral("Powerball.bak");
    d.AppTitle = QStringLiteral("PowerBall");
    d.MainCaption = QStringLiteral("PowerBall");
    d.ResultsCaptionPrefix = QStringLiteral("PowerBall - Results thru ");
    d.Sort = SortVariant::RandomPivot;
    const NeverCutoff lists{QDate(1996, 9, 5), false};
    d.NeverCutoffs = {lists, lists, lists, lists, lists, {}};
    return d;
}
} // namespace

const GameDefinition& BonusballDefinition() {
    static const GameDefinition definition = Make();
    return definition;
}

} // namespace numora
