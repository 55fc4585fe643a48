#pragma once

#include <QString>

namespace numora {

// What one program's Quick Pick and Super Pick show and do differently, as plain data.
struct PickTexts {
    // Headline, instruction line and counter caption of each pick.
    QString QuickHeadline, QuickInstruction, QuickGames;
    QString SuperHeadline, SuperInstruction, SuperGames;
    // During a simulation run the counter keeps the run's count and gets this appended instead of
    // the pick's caption; empty leaves the caption rule as it is.
    QString PausedSuffix;
    // The keyboard focus goes to the pick button once the pick is listed.
    bool FocusPickButton = false;

    // Ball games.
    // Super Pick: the first position of the middle band of the frequency order (16 positions).
    int SuperBandLow = 0;
    // Super Pick: the three further candidates are fresh random numbers of the whole pool
    // (else the three least drawn numbers).
    bool SuperRandomFurther = false;
    // Super Pick: the first position of the PowerBall pool's band (16 positions).
    int SuperBonusBandLow = 14;

    // Digit games.
    // How many of the revealed digits are followed by the pause, counted from the first.
    int PausedDigits = 0;
    // Straight line: lead spaces, number, gap, times drawn, gap, last-date text.
    int StraightLead = 0, StraightGap1 = 0, StraightGap2 = 0;
    // Digit line: lead spaces, digit, gap, [times drawn, gap,] date of its last drawing.
    int DigitLead = 0, DigitGap1 = 0, DigitGap2 = 0;
    bool DigitLineHasCount = false;
};

} // namespace numora
