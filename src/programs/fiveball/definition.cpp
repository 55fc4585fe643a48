#include "programs/definitions.h"

namespace numora {

namespace {
GameDefinition Make() {
    GameDefinition d{};
    d.Program = ProgramId::Fiveball;
    d.ExecutableName = QStringLiteral("fiveball");
    d.GameName = QStringLiteral("Cash 5");
    d.Family = GameFamily::BallGame;
    d.BallCount = 5;
    d.NumberMin = 1;
    d.NumberMax = 35;
    d.BonusMax = 0;
    d.DrawingWeekdays = {};
    d.Instances = {};
    d.DatabaseFile = QStringLiteral("CTcash5.mdb");
    d.BackupFile = QString();
    d.AppTitle = QStringLiteral("CT Cash 5");
    d.MainCaption = QStringLiteral("CT Cash 5 Lottery");
    d.ResultsCaptionPrefix = QStringLiteral("CT Cash 5 - Results thru ");
    d.Sort = SortVariant::RandomPivot;
    // Only a number that was never drawn shows "Never".
    d.NeverCutoffs = {};
    return d;
}
} // namespace

const GameDefinition& FiveballDefinition() {
    static const GameDefinition definition = Make();
    return definition;
}

} // namespace numora
