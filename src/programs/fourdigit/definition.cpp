#include "programs/definitions.h"

namespace numora {

namespace {
GameDefinition Make() {
    GameDefinition d{};
    d.Program = ProgramId::Fourdigit;
    d.ExecutableName = QStringLiteral("fourdigit");
    d.GameName = QStringLiteral("Play 4 / Mid-Day 4");
    d.Family = GameFamily::DigitGame;
    d.BallCount = 4;
    d.NumberMin = 0;
    d.NumberMax = 9;
    d.BonusMax = 0;
    d.DrawingWeekdays = {};
    d.Instances = {QStringLiteral("MidDay"), QStringLiteral("Evening")};
    d.DatabaseFile = QStringLiteral("CTP4-combined.mdb");
    d.BackupFile = QString();
    d.AppTitle = QStringLiteral("CT Pick4 Lottery");
    d.MainCaption = QStringLiteral("CT Play 4 / Mid-Day 4");
    d.ResultsCaptionPrefix = QStringLiteral("Play 4 / Mid-Day 4 - Results thru ");
    d.Sort = SortVariant::MiddlePivot;
    const NeverCutoff early{QDate(1996, 1, 1), false};
    d.NeverCutoffs.CheckNumber = early;
    d.NeverCutoffs.Picks = early;
    d.NeverCutoffs.SimulatorResults = NeverCutoff{QDate(1999, 4, 11), false};
    return d;
}
} // namespace

const GameDefinition& FourdigitDefinition() {
    static const GameDefinition definition = Make();
    return definition;
}

} // namespace numora
