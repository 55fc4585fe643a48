#pragma once

#include "core/gamedefinition.h"
#include "mainwindow/programprofile.h"

#include <QString>

namespace numora::testing {

// Every program's profile and definitions, for tests that cover every game.
const ProgramProfile& ProfileFor(ProgramId program);
const GameDefinition& GameFor(ProgramId program);
// By the program's executable name ("bonusball", ...); tests name their data rows so. A name that is
// no program's stops the test run: a misspelt row must not quietly test another game.
const ProgramProfile& ProfileNamed(const QString& executableName);
const GameDefinition& GameNamed(const QString& executableName);
// A digit game by the title its test rows use, "Play 3" or "Play 4"; any other title stops the run.
const GameDefinition& DigitGameTitled(const QString& title);

// The profile a definition belongs to, and its parts, for tests that start from a definition.
inline const ProgramProfile& ProfileOf(const GameDefinition& game) {
    return ProfileFor(game.Program);
}
inline const BallGameTexts& BallTextsOf(const GameDefinition& game) {
    return ProfileOf(game).Ball;
}
inline const DigitLayout& LayoutOf(const GameDefinition& game) {
    return ProfileOf(game).Digit;
}
inline const EntryDialogTexts& EntryTextsOf(const GameDefinition& game) {
    return ProfileOf(game).Entry;
}
inline const SearchDialogTexts& SearchTextsOf(const GameDefinition& game) {
    return ProfileOf(game).Search;
}
inline const WindowTexts& WindowTextsOf(const GameDefinition& game) {
    return ProfileOf(game).Window;
}

} // namespace numora::testing
