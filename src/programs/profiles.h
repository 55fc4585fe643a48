#pragma once

#include "mainwindow/programprofile.h"

namespace numora {

const ProgramProfile& BonusballProfile();
const ProgramProfile& FourdigitProfile();
const ProgramProfile& ThreedigitProfile();
const ProgramProfile& SixballProfile();
const ProgramProfile& FiveballProfile();
const ProgramProfile& PowerballProfile();

} // namespace numora
