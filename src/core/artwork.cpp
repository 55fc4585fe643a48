#include "core/artwork.h"

namespace numora {

QString ProgramIconPath(const GameDefinition& game) {
    return QStringLiteral(":/numora/icons/%1.png").arg(game.ExecutableName);
}

QString GameLogoPath(const GameDefinition& game) {
    return QStringLiteral(":/numora/logos/%1.png").arg(game.ExecutableName);
}

QString SuiteLogoPath() {
    return QStringLiteral(":/numora/logos/suite.png");
}

} // namespace numora
