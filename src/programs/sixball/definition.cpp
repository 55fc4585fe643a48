#include "programs/definitions.h"

namespace numora {

namespace {
GameDefinition Make() {
    GameDefinition d{};
    d.Program = ProgramId::Sixball;
    d.ExecutableName = QStringLiteral("sixball");
    d.GameName = QStringLiteral("Lotto Classic");
    d.Family = GameFamily::BallGame;
    d.BallCount = 6;
    d.NumberMin = 1;
    d.NumberMax = 44;
    d.BonusMax = 0;
    d.DrawingWeekdays = {3, 6};
    d.Instances = {};
    d.DatabaseFile = QStringLiteral("CTLotto.mdb");
    d.BackupFile = QStringLiteral("ctlotto.bak");
    d.AppTitle = QStringLiteral("CT Lotto Classic");
    d.MainCaption = QStringLiteral("CT Classic Lotto");
    d.ResultsCaptionPrefix = QStringLiteral("CT Classic Lotto - Results thru ");
    d.Sort = SortVariant::RandomPivot;
    // Only a number that was never drawn shows "Never".
    d.NeverCutoffs = {};
    return d;
}
} // namespace

const GameDefinition& SixballDefinition() {
    static const GameDefinition definition = Make();
    return definition;
}

} // namespace numora
