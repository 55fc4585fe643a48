#include "dialogs/aboutwindow.h"
#include "dialogs/enterresultsdialog.h"
#include "dialogs/searchresultsdialog.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/dialogcommands.h"
#include "mainwindow/digitpanel.h"
#include "mainwindow/helpcommands.h"
#include "mainwindow/mainwindow.h"
#include "prizes/ui/oddswindow.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/fakeservices.h"
#include "tests/support/games.h"
#include "tests/support/widgets.h"
#include "widgets/clickableimage.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace numora;
using numora::testing::FakeServices;
using numora::testing::FlushDeletes;
using numora::testing::GameNamed;
using numora::testing::MainWindowFixture;
using numora::testing::ProfileNamed;

namespace {

// Compared as text with the recorded address, so the closing slash matters.
const QString HomePage = QStringLiteral("https://www.ctlottery.org/");

// A main window over a fresh store, with its help page looked for only in a scratch folder.
struct Setup : MainWindowFixture {
    // The help folder is created empty, so no page is found until a test puts one there.
    // SetHelpFolders must run before the first request for help. The pointer stays null if the
    // window has no HelpCommands child.
    explicit Setup(const QString& program) : MainWindowFixture(ProfileNamed(program)) {
        QDir(dir.path()).mkpath("help");
        help = window->findChild<HelpCommands*>();
        if (help)
            help->SetHelpFolders({HelpFolder()});
    }
    QString HelpFolder() const { return dir.filePath("help"); }
    // Puts a help page of the given name into the help folder and returns the address it opens at.
    QString PutHelpPage(const QString& name) const {
        // Returns an empty address if the file can't be created, which a caller can check. The
        // file is closed when the function returns, so the page is complete before help is asked
        // for.
        QFile page(QDir(HelpFolder()).filePath(name));
        if (!page.open(QIODevice::WriteOnly))
            return {};
        page.write("<html><body>help</body></html>");
        // The address is built the way a local file is written as a URL, because it is compared as
        // text with what the browser was given.
        return QUrl::fromLocalFile(page.fileName()).toString();
    }
    // Finds the About windows that still exist, hidden ones included. A closed window counts until
    // its deletion has been carried out, hence FlushDeletes in the tests that close one.
    QList<AboutWindow*> AboutWindows() const { return window->findChildren<AboutWindow*>(); }
    // Sends Ctrl+A to the main window, so the shortcut is tested along with the command.
    void PressAbout() { QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier); }
    // The window a link picture sits on: the main window, or one of its two date dialogs opened here.
    QWidget* Host(const QString& where) {
        // A dialog is shown before it is returned, so its pictures can be clicked at once.
        auto* dialogs = window->findChild<DialogCommands*>();
        if (where == "entry") {
            dialogs->ShowEnterResults();
            return dialogs->EnterResults();
        }
        if (where == "search") {
            dialogs->ShowSearch();
            return dialogs->Search();
        }
        // Returns the central widget and not the window. The dialogs are children of the window
        // and have pictures named Image1 too, so a search from the window could find one of
        // theirs. Any other text than "entry" or "search" ends up here.
        return window->centralWidget();
    }

    // Belongs to the window and is valid for as long as the window lives.
    HelpCommands* help = nullptr;
};

// Adds one row per program, named after it. The caller must have added the "program" column, and
// no other, because each row supplies a single value.
void AddPrograms() {
    for (const char* program : {"bonusball", "fourdigit", "threedigit", "sixball", "fiveball", "powerball"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

} // namespace

// QTest calls a test once for every row of its data, and each call builds a new Setup, so no
// window, folder or recorded address is carried from one row to the next.
class HelpCommandsTests : public QObject {
    Q_OBJECT

private slots:
    void helpOpensThePageEachTime_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("onDisk"); // the page's file name as installed
        QTest::addColumn<bool>("byKey");     // F1, else the menu entry
        // Six programs by two ways of asking make twelve rows; the two rows after the loop vary
        // the spelling of the page's name. The values of a row must follow the order of the
        // columns above.
        for (bool byKey : {true, false}) {
            const char* how = byKey ? "F1" : "mnuHPB";
            QTest::addRow("bonusball %s", how) << "bonusball"
                                               << "numora1.htm" << byKey;
            QTest::addRow("fourdigit %s", how) << "fourdigit"
                                               << "numora1.htm" << byKey;
            QTest::addRow("threedigit %s", how) << "threedigit"
                                                << "numora1.htm" << byKey;
            QTest::addRow("sixball %s", how) << "sixball"
                                             << "numora1.htm" << byKey;
            QTest::addRow("fiveball %s", how) << "fiveball"
                                              << "numora1.htm" << byKey;
            QTest::addRow("powerball %s", how) << "powerball"
                                               << "numora1.htm" << byKey;
        }
        // The page must be found whatever the case of its name on disk. The expected address is
        // made from the name as written, so the browser has to be given the spelling on disk, not
        // the one searched for.
        QTest::newRow("bonusball, page in upper case") << "bonusball"
                                                       << "NUMORA1.HTM" << true;
        QTest::newRow("fiveball, page in upper case") << "fiveball"
                                                      << "NUMORA1.htm" << false;
    }
    void helpOpensThePageEachTime() {
        QFETCH(QString, program);
        QFETCH(QString, onDisk);
        QFETCH(bool, byKey);
        Setup w(program);
        QVERIFY(w.help);
        const QString address = w.PutHelpPage(onDisk);
        QVERIFY(!address.isEmpty());
        // Asked for twice, because a second request must open the page again instead of being
        // taken as already done.
        for (int i = 0; i < 2; ++i) {
            if (byKey)
                QTest::keyClick(w.window.get(), Qt::Key_F1);
            else
                w.window->HelpAction->trigger();
        }
        // Compares the whole list, so one request that opened two addresses, or none, would be
        // noticed.
        QCOMPARE(w.services.browser.opened, (QStringList{address, address}));
        QVERIFY(w.services.prompts.shown.isEmpty());
    }

    // After the specified entries, in every program; one window however often it is asked for, on the
    // program's own game, also while a command runs.
    void oddsAndPrizesFollowTheHelpEntries_data() {
        QTest::addColumn<QString>("program");
        AddPrograms();
    }
    // The pass is held in a variable to the end of the test, so the gate is busy for both
    // triggers. Being declared after the window, it is destroyed before the window that owns the
    // gate.
    void oddsAndPrizesFollowTheHelpEntries() {
        QFETCH(QString, program);
        Setup w(program);
        const QMenu* help = w.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"));
        QVERIFY(help);
        // Compares names, captions and order in one go; "-" stands for the separator.
        QCOMPARE(numora::testing::MenuEntries(*help),
                 (QStringList{"mnuHPB=CT Lottery Numora Help", "mnuHAbout=About the CT Lottery Numora", "-",
                              "mnuHOdds=Odds and Prizes…"}));
        auto* entry = w.window->findChild<QAction*>(QStringLiteral("mnuHOdds"));
        CommandGate::Pass running = w.window->Gate().Enter();
        entry->trigger();
        entry->trigger();
        const QList<OddsWindow*> windows = w.window->findChildren<OddsWindow*>();
        // Two triggers and one window: the second must find the window already open.
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
        QCOMPARE(windows.first()->windowTitle(), QStringLiteral("Odds and Prizes"));
        // The comma is part of the comparison, so the heading must begin with the whole name of
        // the game and not with a longer name that starts the same way.
        QVERIFY2(windows.first()->HeadingLabel->text().startsWith(w.game.GameName + QStringLiteral(", ")),
                 qPrintable(windows.first()->HeadingLabel->text()));
        QVERIFY(windows.first()->TierTable->rowCount() > 0);
    }

    void helpAndLinksOpenWhileACommandRuns_data() {
        QTest::addColumn<QString>("program");
        AddPrograms();
    }
    void helpAndLinksOpenWhileACommandRuns() {
        // A pick's reveal or a simulation holds the gate for seconds; the menus stay usable meanwhile.
        QFETCH(QString, program);
        Setup w(program);
        const QString address = w.PutHelpPage("numora1.htm");
        CommandGate::Pass running = w.window->Gate().Enter();
        // Makes sure that the gate was free and is now taken; otherwise the clicks below would
        // prove nothing about a running command.
        QVERIFY(bool(running));
        QTest::keyClick(w.window.get(), Qt::Key_F1);
        auto* logo = w.window->findChild<ClickableImage*>(QStringLiteral("Image1"));
        QVERIFY(logo);
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(w.services.browser.opened, (QStringList{address, HomePage}));
        // The gate is still taken: opening a page must neither wait for the running command nor
        // release its pass.
        QVERIFY(w.window->Gate().Busy());
    }

    void missingHelpPageSaysWhereItLooked_data() {
        QTest::addColumn<QString>("program");
        AddPrograms();
    }
    void missingHelpPageSaysWhereItLooked() {
        QFETCH(QString, program);
        Setup w(program);
        const QString elsewhere = w.dir.filePath("elsewhere");
        QDir().mkpath(elsewhere);
        QFile other(QDir(elsewhere).filePath("numora1.htm"));
        QVERIFY(other.open(QIODevice::WriteOnly)); // a page in a folder not searched does not count
        // Two folders are searched: one exists but is empty, the other was not created. Both must
        // be named in the message, so a missing folder is no reason to leave it out.
        w.help->SetHelpFolders({w.HelpFolder(), w.dir.filePath("share")});
        QTest::keyClick(w.window.get(), Qt::Key_F1);
        QVERIFY(w.services.browser.opened.isEmpty());
        QCOMPARE(w.services.prompts.shown.size(), 1);
        const QString message = w.services.prompts.shown[0].Text;
        // The message writes paths with the platform's own separators, while Qt uses forward
        // slashes internally, so the expected path is converted first.
        QVERIFY2(message.contains(QDir::toNativeSeparators(w.HelpFolder())), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(w.dir.filePath("share"))), qPrintable(message));
        // The case is ignored because the test does not fix which spelling of the page's name the
        // message uses.
        QVERIFY2(message.contains("numora1.htm", Qt::CaseInsensitive), qPrintable(message));
        // The window carries on: the next command runs.
        QVERIFY(!w.window->Gate().Busy());
        // The page is added while the window is open and must be found by the next F1, so the
        // failed search may not be remembered.
        w.PutHelpPage("numora1.htm");
        QTest::keyClick(w.window.get(), Qt::Key_F1);
        QCOMPARE(w.services.browser.opened.size(), 1);
    }

    void linkPicturesOpenTheHomePage_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("where"); // main, entry or search
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("tooltip");
        // Three wordings for the same address: the tooltip depends on the program, the page opened
        // does not.
        const QString pb = "Click here to go to the CT Lottery Home Page";
        const QString official = "Click here to go to Official CT Lottery Home Page";
        const QString website = "Click to go to official CT Lottery Website";
        QTest::newRow("bonusball main") << "bonusball"
                                        << "main"
                                        << "Image1" << pb;
        QTest::newRow("bonusball Enter Results") << "bonusball"
                                                 << "entry"
                                                 << "Image1" << pb;
        QTest::newRow("bonusball search") << "bonusball"
                                          << "search"
                                          << "Image1" << pb;
        // The fourdigit and threedigit windows have two link pictures, and each is tested in a row
        // of its own.
        QTest::newRow("fourdigit Image1") << "fourdigit"
                                          << "main"
                                          << "Image1" << website;
        QTest::newRow("fourdigit Image2") << "fourdigit"
                                          << "main"
                                          << "Image2" << website;
        QTest::newRow("threedigit Image1") << "threedigit"
                                           << "main"
                                           << "Image1" << official;
        QTest::newRow("threedigit Image2") << "threedigit"
                                           << "main"
                                           << "Image2" << official;
        QTest::newRow("sixball main") << "sixball"
                                      << "main"
                                      << "Image1" << official;
        QTest::newRow("fiveball main") << "fiveball"
                                       << "main"
                                       << "Image1" << official;
        // powerball's dialogs carry their logo as a link, as bonusball's do.
        for (const char* where : {"main", "entry", "search"})
            QTest::addRow("powerball %s", where)
                << "powerball" << QString::fromLatin1(where) << "Image1" << pb;
    }
    // Looks for the picture under its host, checks that it presents itself as a link, then clicks
    // it twice. Each click must open the address once, with no message.
    void linkPicturesOpenTheHomePage() {
        QFETCH(QString, program);
        QFETCH(QString, where);
        QFETCH(QString, picture);
        QFETCH(QString, tooltip);
        Setup w(program);
        QWidget* host = w.Host(where);
        QVERIFY(host);
        auto* link = host->findChild<ClickableImage*>(picture);
        QVERIFY(link);
        // findChild would also succeed for a label without a picture, so the image itself is
        // checked.
        QVERIFY(!link->pixmap().isNull());
        QCOMPARE(link->toolTip(), tooltip);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(w.services.browser.opened, QStringList{HomePage});
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(w.services.browser.opened, (QStringList{HomePage, HomePage}));
        QVERIFY(w.services.prompts.shown.isEmpty());
    }

    void dialogLogosElsewhereAreDecoration_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("where");
        // Four programs by two dialogs make eight rows; the two programs left out have logos that
        // are links.
        for (const char* program : {"fourdigit", "threedigit", "sixball", "fiveball"}) {
            QTest::addRow("%s Enter Results", program) << QString::fromLatin1(program) << "entry";
            QTest::addRow("%s search", program) << QString::fromLatin1(program) << "search";
        }
    }
    // The counterpart of the link test: the same object name, but no tooltip, no hand cursor and
    // no effect when clicked.
    void dialogLogosElsewhereAreDecoration() {
        QFETCH(QString, program);
        QFETCH(QString, where);
        Setup w(program);
        QWidget* host = w.Host(where);
        QVERIFY(host);
        auto* logo = host->findChild<QLabel*>("Image1");
        QVERIFY(logo);
        QVERIFY(!logo->pixmap().isNull());
        // A search for QLabel also finds classes derived from it, so the cast is needed to show
        // that this logo is a plain label.
        QVERIFY(!qobject_cast<ClickableImage*>(logo));
        QVERIFY(logo->toolTip().isEmpty());
        QVERIFY(logo->cursor().shape() != Qt::PointingHandCursor);
        QTest::mouseClick(logo, Qt::LeftButton);
        QVERIFY(w.services.browser.opened.isEmpty());
    }

    void noBrowserTellsAndCarriesOn_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("picture"); // empty: the help page through F1
        QTest::newRow("bonusball main logo") << "bonusball"
                                             << "main"
                                             << "Image1";
        QTest::newRow("bonusball Enter Results logo") << "bonusball"
                                                      << "entry"
                                                      << "Image1";
        QTest::newRow("threedigit Image2") << "threedigit"
                                           << "main"
                                           << "Image2";
        QTest::newRow("sixball help page") << "sixball"
                                           << "main" << QString();
    }
    // Makes the browser fail to start, checks that exactly one message names the address, then
    // shows that the window still works by opening About and following a link.
    void noBrowserTellsAndCarriesOn() {
        QFETCH(QString, program);
        QFETCH(QString, where);
        QFETCH(QString, picture);
        Setup w(program);
        // Must be set before the click or key press, since it decides how the next request to the
        // browser ends.
        w.services.browser.starts = false;
        QString address = HomePage;
        QWidget* host = w.Host(where);
        if (picture.isEmpty()) {
            // The page has to exist here. Without it the message would be about a missing page and
            // the browser would not be asked at all.
            address = w.PutHelpPage("numora1.htm");
            QTest::keyClick(w.window.get(), Qt::Key_F1);
        } else {
            QTest::mouseClick(host->findChild<ClickableImage*>(picture), Qt::LeftButton);
        }
        // The failed attempt is recorded as well, and there is one entry: the address is not tried
        // a second time.
        QCOMPARE(w.services.browser.opened, QStringList{address});
        QCOMPARE(w.services.prompts.shown.size(), 1);
        QVERIFY2(w.services.prompts.shown[0].Text.contains(address),
                 qPrintable(w.services.prompts.shown[0].Text));
        // Nothing is left locked, and the next command runs as usual.
        QVERIFY(host->isVisible());
        QVERIFY(host->isEnabled());
        QVERIFY(!w.window->Gate().Busy());
        // About serves as the next command; in the Enter Results row that dialog is still open at
        // this point.
        w.PressAbout();
        QCOMPARE(w.AboutWindows().size(), 1);
        w.services.browser.starts = true;
        QTest::mouseClick(w.Host("main")->findChild<ClickableImage*>("Image1"), Qt::LeftButton);
        QCOMPARE(w.services.browser.opened.last(), HomePage);
        // Still the one message from before: a browser that starts again adds none.
        QCOMPARE(w.services.prompts.shown.size(), 1);
    }

    void aboutWindowShowsTheProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("title");
        // The titles of bonusball and powerball differ in the case of one letter, "PowerBall"
        // against "Powerball", and the comparison is sensitive to case.
        QTest::newRow("bonusball") << "bonusball"
                                   << "PowerBall";
        QTest::newRow("fourdigit") << "fourdigit"
                                   << "CT Pick4 Lottery";
        QTest::newRow("threedigit") << "threedigit"
                                    << "CT Pick3 Lottery";
        QTest::newRow("sixball") << "sixball"
                                 << "CT Lotto Classic";
        QTest::newRow("fiveball") << "fiveball"
                                  << "CT Cash 5";
        QTest::newRow("powerball") << "powerball"
                                   << "Powerball";
    }
    void aboutWindowShowsTheProgram() {
        QFETCH(QString, program);
        QFETCH(QString, title);
        Setup w(program);
        w.PressAbout();
        // Checked before first() is called, which needs a list that isn't empty.
        QCOMPARE(w.AboutWindows().size(), 1);
        AboutWindow* about = w.AboutWindows().first();
        QCOMPARE(about->objectName(), QStringLiteral("frmNMR_About"));
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About The CT Lottery Numora"));
        QCOMPARE(about->AppNameLabel->text(), title);
        QCOMPARE(about->VersionLabel->text(), QStringLiteral("Version 2.1e"));
        QCOMPARE(about->SuiteNameLabel->text(), QStringLiteral("Numora"));
        QVERIFY(!about->CopyrightLabel->text().isEmpty());
        QVERIFY(!about->CompanyLabel->text().isEmpty());
        QCOMPARE(about->Cancel->text(), QStringLiteral("Close"));
        QVERIFY(!about->GameLogo->pixmap().isNull());
        // ProgramIcon is the icon of the window that opened it.
        const QImage shown = about->ProgramIcon->pixmap().toImage();
        QVERIFY(!shown.isNull());
        // The window's icon is asked for at the size shown, since an icon can hold different
        // images for different sizes.
        const QImage icon = w.window->windowIcon().pixmap(shown.size()).toImage();
        // Both images are converted to one format because QImage treats images of different
        // formats as unequal, even when they look the same.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), icon.convertToFormat(QImage::Format_ARGB32));
        // A fixed-size tool window, without minimise or maximise box, that leaves the main window usable.
        QCOMPARE(about->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        // The buttons are hints stored in the same value as the window type but outside the type
        // mask, so they need a check of their own.
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!about->isModal());
        QVERIFY(w.window->isEnabled());
        // The full path of the history file, which the first start's note names only in passing.
        const QString path = QDir::toNativeSeparators(w.window->Store().FilePath());
        // A relative path would be of no help to the player, so the path is checked by itself
        // before it is looked for in the label.
        QVERIFY(QFileInfo(path).isAbsolute());
        QCOMPARE(about->HistoryFileLabel->accessibleName(), "Drawing history: " + path);
        QVERIFY(about->HistoryFileLabel->isVisible());
        // The visible text may hold zero-width spaces, U+200B, where a long path can be wrapped.
        // They are taken out of a copy for the comparison; the accessible name must not contain
        // them.
        QVERIFY(about->HistoryFileLabel->text().remove(QChar(0x200B)) ==
                about->HistoryFileLabel->accessibleName());
    }

    // Asks for About twice, by key and then by menu action, and expects the same object both
    // times, not merely one window.
    void aboutIsOneWindowBroughtToTheFront() {
        Setup w("fourdigit");
        w.PressAbout();
        // value(0) gives null for an empty list, where first() would not be allowed. The QPointer
        // turns null if the window is deleted, so the later checks don't touch a window that is
        // gone.
        QPointer<AboutWindow> first = w.AboutWindows().value(0);
        QVERIFY(first);
        first->move(first->pos() + QPoint(25, 15)); // moved by the player; a second Ctrl+A leaves it there
        // Reads the position back after the move, so the later comparison uses the place where the
        // window really ended up.
        const QPoint moved = first->pos();
        w.window->activateWindow();
        w.window->AboutAction->trigger();
        QCOMPARE(w.AboutWindows().size(), 1);
        QCOMPARE(w.AboutWindows().first(), first.data());
        QVERIFY(first->isVisible());
        QCOMPARE(first->pos(), moved);
    }

    void closeDiscardsAndTheNextIsNew_data() {
        QTest::addColumn<bool>("byCloseBox"); // the title bar's close box, else the Close button
        QTest::newRow("Close") << false;
        QTest::newRow("close box") << true;
    }
    // Both ways of closing must delete the window, not just hide it, and leave the main window
    // usable.
    void closeDiscardsAndTheNextIsNew() {
        QFETCH(bool, byCloseBox);
        Setup w("sixball");
        w.PressAbout();
        QPointer<AboutWindow> first = w.AboutWindows().value(0);
        QVERIFY(first);
        if (byCloseBox)
            first->close();
        else
            QTest::mouseClick(first->Cancel, Qt::LeftButton);
        // Carries out deletions that are still pending. Until then the closed window would exist
        // and the QPointer would not be null.
        FlushDeletes();
        QVERIFY(first.isNull());
        QVERIFY(w.window->isVisible());
        QVERIFY(w.window->isEnabled());
        QVERIFY(w.window->findChild<QPushButton*>("History")->isEnabled());
        w.PressAbout();
        // The new window is the only one found, so nothing is left of the closed one.
        QCOMPARE(w.AboutWindows().size(), 1);
        QVERIFY(w.AboutWindows().first()->isVisible());
    }

    void closingTheMainWindowClosesAbout() {
        Setup w("fiveball");
        w.PressAbout();
        QPointer<AboutWindow> about = w.AboutWindows().value(0);
        QVERIFY(about);
        w.window->close();
        FlushDeletes();
        // Either outcome will do, deleted or merely hidden. The null check comes first, so a
        // deleted window is not asked whether it is visible.
        QVERIFY(about.isNull() || !about->isVisible());
    }
};

QTEST_MAIN(HelpCommandsTests)
#include "tst_helpcommands.moc"
