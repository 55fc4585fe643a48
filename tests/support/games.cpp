/*
 * Finds the profile or game definition a test asks for, by program, executable name or title. The
 * searches by program and by executable name walk one static array of profile addresses, and the
 * game variants take the definition out of the profile found. A key that fits nothing ends the
 * process through qFatal, so callers get a valid reference or do not get control back.
 */
#include "tests/support/games.h"

#include "programs/profiles.h"

#include <QtGlobal>

namespace numora::testing {

namespace {
const ProgramProfile* const* All() {
    // The null entry ends the search loops, so another profile has to go before it.
    static const ProgramProfile* const all[] = {&BonusballProfile(),
                                                &FourdigitProfile(),
                                                &ThreedigitProfile(),
                                                &SixballProfile(),
                                                &FiveballProfile(),
                                                &PowerballProfile(),
                                                nullptr};
    return all;
}
} // namespace

const ProgramProfile& ProfileFor(ProgramId program) {
    for (const ProgramProfile* const* p = All(); *p; ++p)
        if ((*p)->Game.Program == program)
            return **p;
    qFatal("No profile for program %d", int(program));
}

const GameDefinition& GameFor(ProgramId program) {
    return ProfileFor(program).Game;
}

const ProgramProfile& ProfileNamed(const QString& executableName) {
    for (const ProgramProfile* const* p = All(); *p; ++p)
        if ((*p)->Game.ExecutableName == executableName)
            return **p;
    qFatal("No program is called '%s'", qPrintable(executableName));
}

const GameDefinition& GameNamed(const QString& executableName) {
    return ProfileNamed(executableName).Game;
}

const GameDefinition& DigitGameTitled(const QString& title) {
    if (title == QLatin1String("Play 3"))
        return ThreedigitProfile().Game;
    if (title == QLatin1String("Play 4"))
        return FourdigitProfile().Game;
    qFatal("No digit game is titled '%s'", qPrintable(title));
}

} // namespace numora::testing
