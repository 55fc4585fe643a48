#pragma once

#include <QString>
#include <QStringList>

namespace numora {

// What differs between the digit games' views: sizes, column gaps, texts (Play 3, Play 4, and the
// layout a game file's digit game gets).
// Gaps and leads are counts of spaces.
struct DigitLayout {
    int Digits = 4;    // digits per drawing
    int Straights = 0; // straight numbers 0..Straights-1
    int ProgressMaximum = 0;

    // Every list line that names a straight number starts with this many spaces.
    int Lead = 1;
    // Play 4's columns are counted in characters of a fixed-pitch font; Play 3's gaps are sized
    // for a proportional font, whose narrow spaces line them up under its one header label.
    bool ListFixedPitch = true;

    // History list, straight lines: gaps for a count up to 999 and for a larger one.
    int StraightGap1 = 0, StraightGap2 = 0;
    int StraightGap1Wide = 0, StraightGap2Wide = 0;
    QString DigitHeading;
    int DigitGap1 = 0;
    int DigitGap2 = 0; // only when DigitLineHasDate
    bool DigitLineHasDate = false;
    QString HistoryInstruction;
    // Play 3 sets the Games label and the caption on every History press; Play 4 only when it loads.
    bool CaptionOnEveryShow = false;
    // Play 4 keeps Start disabled while a simulation runs.
    bool StartWaitsForSimulator = false;
    bool HasPastYear = false;
    // The first drawing of the day is held Monday to Friday only, the later ones daily (the compiled
    // games' Mid-Day); otherwise every drawing is held on every drawing day.
    bool FirstDrawingOnWeekdaysOnly = false;
    // Past Year marks each drawing after its straight number: PastYearMarks[i] for a drawing whose
    // Instance is exactly PastYearMarked[i], PastYearOtherMark for any other (Play 4: " (E)" for
    // "Evening", " (M)" for every other value).
    QStringList PastYearMarked;
    QStringList PastYearMarks;
    QString PastYearOtherMark;
    bool HasOverdue = false;
    // Play 4 can print as soon as the history is loaded; Play 3 once its overdue table exists.
    bool PrintWithHistory = false;

    QString NeverWonMessage;

    QString CheckPrompt;
    QString CheckTitle;
    QString CheckRangeMessage;
    int CheckMaximum = 0;
    int CheckGap = 0;

    // Printout: print columns counted from 1.
    QString PrintHeading;
    QString PrintHeadingUnderline;
    int TimesColumn = 0;
    int LastDateColumn = 0;
    int CountColumn = 0;
    int DateColumn = 0;
    bool PrintsNeverWonPage = false;
    QString NeverWonPageTitle;
};

} // namespace numora
