#include "programs/definitions.h"
#include "programs/powerballperiods.h"
#include "programs/profileparts.h"
#include "programs/profiles.h"

namespace numora {

namespace {

using namespace profileparts;

// bonusball writes the game "PowerBall"; this program writes it "Powerball".
void Respell(QString& text) {
    text.replace(QStringLiteral("PowerBall"), QStringLiteral("Powerball"));
}

// Today's Powerball, 5 of 69 and a Powerball of 26 since 10/7/2015: bonusball's game in every
// feature, with this game's numbers, drawing days, files and names. Every other field is
// bonusball's, so a text the two programs share is written once.
ProgramProfile Derived() {
    ProgramProfile p = BonusballProfile();
    GameDefinition& d = p.Game;
    d.Program = ProgramId::Powerball;
    d.ExecutableName = QStringLiteral("powerball");
    d.NumberMax = 69;
    d.BonusMax = 26;
    // Refused days before the Mondays began say when they began.
    d.WrongWeekdayMessage = QStringLiteral(
        "You chose a date that wasn't a Wednesday or a Saturday (Mondays count from 8/23/2021 on)\r\n"
        "      Please Click on the correct date in the calendar");
    // Monday drawings were added from 8/23/2021 on.
    d.DrawingDaysChanges = {
        {QDate(2021, 8, 23),
         {2, 4, 7},
         QStringLiteral("You chose a date that wasn't a Monday, a Wednesday or a Saturday\r\n"
                        "      Please Click on the correct date in the calendar")}};
    // Its own file, so that it never reads the 5 of 53 history of bonusball and bonusball never
    // reads its own.
    d.DatabaseFile = QStringLiteral("Powerball2015.sqlite");
    d.BackupFile = QStringLiteral("Powerball2015.bak");
    d.AppTitle = QStringLiteral("Powerball");
    d.MainCaption = QStringLiteral("Powerball — 5 of 69 + 1 of 26");
    d.ResultsCaptionPrefix = QStringLiteral("Powerball — 5 of 69 + 1 of 26 - Results thru ");
    // Only a number that was never drawn shows "Never".
    d.NeverCutoffs = {};
    // An import keeps the drawings since the 5 of 69 matrix; older Powerball rows are left out.
    d.Periods = Keeping(d.GameName, PowerballPeriods(), {QStringLiteral("5 of 69 + 26")});

    for (QString* text : {&p.Window.QuitTip, &p.Window.Headline, &p.Ball.HistoryHeadline, &p.Entry.Caption,
                          &p.Entry.BoxesCaption, &p.Search.BoxesCaptionAtOpening})
        Respell(*text);
    p.Entry.BoxMessages.clear();
    for (int i = 1; i <= 4; ++i)
        p.Entry.BoxMessages << QStringLiteral("Ball # %1:  Only Numbers from 1 - 69 are allowed!").arg(i);
    p.Entry.BoxMessages << QStringLiteral("Ball # 5: Only Numbers from 1 - 69 are allowed!");
    p.Entry.BonusMessage = QStringLiteral("Powerball: Only Powerball Numbers from 1 - 26 are allowed!");
    p.Search.CalendarNote = QStringLiteral("Drawings held on Mon, Wed and Sat (Mon from 8/23/2021)");

    // bonusball's rules over this game's pools: its bands of 16 positions sit in the middle of the
    // frequency orders (18..33 of 53, 14..29 of 42), so here 27..42 of 69 and 6..21 of 26; the
    // three further candidates are fresh numbers of 1-69.
    p.Picks.SuperBandLow = 27;
    p.Picks.SuperBonusBandLow = 6;
    return p;
}

} // namespace

const ProgramProfile& PowerballProfile() {
    static const ProgramProfile profile = Derived();
    return profile;
}

const GameDefinition& PowerballDefinition() {
    return PowerballProfile().Game;
}

} // namespace numora
