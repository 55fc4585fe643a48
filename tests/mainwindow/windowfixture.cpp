/*
 * Builds a shown main window over fake services for tests, and supplies lists to compare its menus
 * and history with. The constructor moves from the start options to the clock, the store, the
 * services and last the window, and gathers the outcome in ok, which a test should check before it
 * relies on the window. The free functions keep no state and work from the menu or game they are
 * given.
 */
#include "tests/mainwindow/windowfixture.h"

#include "core/mnemonics.h"
#include "tests/support/drawings.h"
#include "tests/support/games.h"
#include "tests/support/seedstore.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace numora::testing {

MainWindowFixture::MainWindowFixture(const ProgramProfile& profile, const WindowStart& start)
    : profile(profile), game(profile.Game) {
    // An invalid date leaves the fake clock's own date in place. The clock is set before the
    // window is built, so the window sees this date from its first moment.
    if (start.Today.isValid())
        services.clock.today = start.Today;
    // Without drawings ok is simply true and nothing is written. Otherwise the store must be in
    // the folder before the window is built on that same folder, and an empty result from
    // SeedStore counts as success.
    ok = !start.Drawings || SeedStore(game, QDir(dir.path()), *start.Drawings).isEmpty();
    Services all = services.All();
    if (start.SoundService)
        all.sound = start.SoundService;
    window = std::make_unique<MainWindow>(profile, all, QDir(dir.path()));
    window->show();
    QApplication::setActiveWindow(window.get());
    // A failed store skips the wait for the window, and ok stays false.
    ok = ok && QTest::qWaitForWindowExposed(window.get());
}

void MainWindowFixture::Press(const QString& name) const {
    QTest::mouseClick(Button(name), Qt::LeftButton);
}

QList<Drawing> TwoSimpleDrawings(const GameDefinition& game) {
    return {SimpleDrawing(game, QDate(2003, 5, 3)), SimpleDrawing(game, QDate(2003, 5, 7))};
}

QStringList MenuEntries(const QMenu& menu) {
    QStringList entries;
    // The text loses its mnemonic marker here, so an expected entry is written without one.
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                                          : action->objectName() + "=" + WithoutMnemonic(action->text()));
    return entries;
}

QStringList FileMenuEntries(const GameDefinition& game) {
    QStringList entries{"mnuFPrint=" + WindowTextsOf(game).PrintMenuEntry,
                        "mnuFExit=Exit",
                        "-",
                        "mnuFImport=Import History...",
                        "mnuFPaste=Paste Drawings",
                        "mnuFUpdate=Update History",
                        "mnuFCheckOnStart=Check for New Drawings on Start",
                        "mnuFExport=Export History...",
                        "-"};
    // The wheel entry stands between the last separator and the tickets, in ball games only.
    if (game.IsBallGame())
        entries << QStringLiteral("mnuFWheel=Wheel…");
    return entries << QStringLiteral("mnuFTickets=Tickets…")
                   << QStringLiteral("mnuFAddToTickets=Add to tickets");
}

} // namespace numora::testing
