#include "mainwindow/windowtexts.h"

namespace numora {

namespace {

WindowTexts Bonusball() {
    WindowTexts t;
    t.FormName = QStringLiteral("PBForm");
    t.History = QStringLiteral("Load History");
    t.HistoryTip = QStringLiteral("Load Previous Winners");
    t.StartTip = QStringLiteral("Start New Drawing Simulations");
    t.QuitTip = QStringLiteral("Stop PowerBall Drawing Simulations");
    t.ContinueTip = QStringLiteral("Pick up where you left off");
    t.QuickPickTip = QStringLiteral("Generate a QuickPick");
    t.SuperPick = QStringLiteral("Super Picks");
    t.SuperPickTip = QStringLiteral("Generate a SuperPick");
    t.Overdue = QStringLiteral("Overdue");
    t.OverdueTip = QStringLiteral("View Numbers that haven't been picked in a while");
    t.EnterResults = QStringLiteral("Enter Results");
    t.EnterResultsTip = QStringLiteral("Enter new drawing Results");
    t.Frame1 = QStringLiteral("PB Simulator");
    t.Frame2 = QStringLiteral("Generate Pick");
    t.Frame3 = QStringLiteral("Add New Data");
    t.Label7 = QStringLiteral("Top PowerBall Numbers Picked");
    t.Label8 = QStringLiteral("Click Load History to get started");
    t.Games = QStringLiteral("History Games:");
    t.ListTip = QStringLiteral("DoubleClick a number for more details");
    t.ImageTip = QStringLiteral("Click here to go to the CT Lottery Home Page");
    t.PrintMenuEntry = QStringLiteral("Print Winning Number Summary");
    t.SearchMenu = QStringLiteral("Search");
    t.SearchMenuEntry = QStringLiteral("Get results for a specific date");
    t.CancelButton = QStringLiteral("SuperPick");
    t.WindowWidth = 8775;
    t.WindowHeight = 6810;
    t.CentreWindow = true;
    return t;
}

WindowTexts Fourdigit() {
    WindowTexts t;
    t.FormName = QStringLiteral("CTP4Main");
    t.History = QStringLiteral("History");
    t.HistoryTip = QStringLiteral("Load past winning numbers");
    t.StartTip = QStringLiteral("Start Drawing Simulations");
    t.ContinueTip = QStringLiteral("Pick up where you left off");
    t.QuickPickTip = QStringLiteral("Generate your own Quick Pick");
    t.CheckEntryTip = QStringLiteral("Check to see if a number has won");
    t.EnterResults = QStringLiteral("Enter Results");
    t.EnterResultsTip = QStringLiteral("Enter New Drawing Results");
    t.Frame1 = QStringLiteral("Simulate Games");
    t.Label7 = QStringLiteral("Top Winning Numbers");
    t.Label8 = QStringLiteral("Click History button to get started");
    t.Games = QStringLiteral("Total Games:");
    t.ListTip = QStringLiteral("DoubleClick on a number to get more details");
    t.ImageTip = QStringLiteral("Click to go to official CT Lottery Website");
    t.PrintMenuEntry = QStringLiteral("Print Top 50 Straight Winners");
    t.SearchMenu = QStringLiteral("Search");
    t.SearchMenuEntry = QStringLiteral("Get results for a specific date");
    t.CancelButton = QStringLiteral("EnterResults");
    t.WindowWidth = 8190;
    t.WindowHeight = 6510;
    return t;
}

WindowTexts Threedigit() {
    WindowTexts t;
    t.FormName = QStringLiteral("P3Form1");
    t.History = QStringLiteral("History");
    t.StartTip = QStringLiteral("Start New Drawings");
    t.ContinueTip = QStringLiteral("Pick up where you left off");
    t.Overdue = QStringLiteral("Overdue");
    t.EnterResults = QStringLiteral("Enter Results");
    t.EnterResultsIsCommand3 = true;
    t.Frame1 = QStringLiteral("Simulate Games");
    t.Label7 = QStringLiteral("Top Winning Numbers");
    t.Label8 = QStringLiteral("Click History button to get started");
    t.Games = QStringLiteral("Game #:");
    t.ListTip = QStringLiteral("DoubleClick on a number for more details");
    t.ImageTip = QStringLiteral("Click here to go to Official CT Lottery Home Page");
    t.PrintMenuEntry = QStringLiteral("Print Winning Number Summary");
    t.SearchMenu = QStringLiteral("Search");
    t.SearchMenuEntry = QStringLiteral("Get Results for a specific date");
    t.CancelButton = QStringLiteral("Quit");
    t.WindowWidth = 7905;
    t.WindowHeight = 6315;
    return t;
}

WindowTexts Sixball() {
    WindowTexts t;
    t.FormName = QStringLiteral("CTLOTTO");
    t.History = QStringLiteral("Lotto History");
    t.HistoryTip = QStringLiteral("Get or show Previous winning history");
    t.StartTip = QStringLiteral("Start the Lotto Games Simulator");
    t.QuitTip = QStringLiteral("Stop Simulator and show results");
    t.ContinueTip = QStringLiteral("Pick up simulation where you left off");
    t.QuickPickTip = QStringLiteral("Generate your own QuickPick");
    t.SuperPick = QStringLiteral("Super Picks");
    t.SuperPickTip = QStringLiteral("Get a SuperPick");
    t.Overdue = QStringLiteral("Overdue");
    t.OverdueTip = QStringLiteral("See numbers that haven't won in a while");
    t.EnterResults = QStringLiteral(" Enter Results");
    t.EnterResultsTip = QStringLiteral("Add new drawing results to the database");
    t.Frame1 = QStringLiteral("Simulate Games");
    t.Frame2 = QStringLiteral(" Generate Picks");
    t.Frame3 = QStringLiteral("Update database");
    t.Label7 = QStringLiteral("Top 6 CT Lotto Numbers Picked");
    t.Label8 = QStringLiteral("Click History button to get started");
    t.Games = QStringLiteral("History Drawings:");
    t.ListTip = QStringLiteral("DoubleClick a number for more details");
    t.ImageTip = QStringLiteral("Click here to go to Official CT Lottery Home Page");
    t.PrintMenuEntry = QStringLiteral("Print Winning Number Summary");
    t.SearchMenu = QStringLiteral("Search");
    t.SearchMenuEntry = QStringLiteral("Get results for a specific date");
    t.CancelButton = QStringLiteral("SuperPick");
    t.WindowWidth = 7920;
    t.WindowHeight = 6945;
    t.FocusHistoryAtLoad = false;
    return t;
}

WindowTexts Fiveball() {
    WindowTexts t;
    t.FormName = QStringLiteral("CTCash5");
    t.History = QStringLiteral("Load History");
    t.HistoryTip = QStringLiteral("Load Past Winning history");
    t.StartTip = QStringLiteral("Begin Game Simulations");
    t.ContinueTip = QStringLiteral("Pick up where you left off");
    t.QuickPickTip = QStringLiteral("Generate your own Quick Pick");
    t.SuperPick = QStringLiteral("Super Picks");
    t.SuperPickTip = QStringLiteral("Generate a Super Pick");
    t.Overdue = QStringLiteral("Overdue #'s");
    t.OverdueTip = QStringLiteral("Show Numbers that are overdue");
    t.EnterResults = QStringLiteral("Enter Results");
    t.EnterResultsTip = QStringLiteral("Enter new drawing Results");
    t.Frame1 = QStringLiteral("Cash5 Simulator");
    t.Frame2 = QStringLiteral("Generate a Pick");
    t.Frame3 = QStringLiteral("Update database");
    t.Label7 = QStringLiteral("Top Cash 5 Numbers Picked");
    t.Label8 = QStringLiteral("Click Load History button to get started");
    t.Games = QStringLiteral("Total Games:");
    t.ListTip = QStringLiteral("DoubleClick a number for more details");
    t.ImageTip = QStringLiteral("Click here to go to Official CT Lottery Home Page");
    t.PrintMenuEntry = QStringLiteral("Print Winning Number Summary");
    t.SearchMenu = QStringLiteral("Search ");
    t.SearchMenuEntry = QStringLiteral("Get Results for a specific date");
    t.CancelButton = QStringLiteral("EnterResults");
    t.WindowWidth = 7740;
    t.WindowHeight = 6705;
    return t;
}

} // namespace

const WindowTexts& WindowTextsFor(ProgramId program) {
    static const WindowTexts bonusball = Bonusball();
    static const WindowTexts fourdigit = Fourdigit();
    static const WindowTexts threedigit = Threedigit();
    static const WindowTexts sixball = Sixball();
    static const WindowTexts fiveball = Fiveball();
    switch (program) {
    case ProgramId::Bonusball:
        return bonusball;
    case ProgramId::Fourdigit:
        return fourdigit;
    case ProgramId::Threedigit:
        return threedigit;
    case ProgramId::Sixball:
        return sixball;
    case ProgramId::Fiveball:
        break;
    }
    return fiveball;
}

} // namespace numora
