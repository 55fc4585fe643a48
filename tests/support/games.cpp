#include "tests/support/games.h"

#include "programs/definitions.h"

namespace numora::testing {

const GameDefinition& GameFor(ProgramId program) {
    switch (program) {
    case ProgramId::Bonusball:
        return BonusballDefinition();
    case ProgramId::Fourdigit:
        return FourdigitDefinition();
    case ProgramId::Threedigit:
        return ThreedigitDefinition();
    case ProgramId::Sixball:
        return SixballDefinition();
    case ProgramId::Fiveball:
        break;
    }
    return FiveballDefinition();
}

const GameDefinition& GameNamed(const QString& executableName) {
    for (ProgramId program :
         {ProgramId::Bonusball, ProgramId::Fourdigit, ProgramId::Threedigit, ProgramId::Sixball})
        if (GameFor(program).ExecutableName == executableName)
            return GameFor(program);
    return GameFor(ProgramId::Fiveball);
}

} // namespace numora::testing
