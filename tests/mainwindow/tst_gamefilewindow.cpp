#include "gamefiles/gamefile.h"
#include "mainwindow/ballpanel.h"
#include "prizes/ui/oddswindow.h"
#include "programs/numora/gameprofile.h"
#include "tests/mainwindow/windowfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/gamefixtures.h"

#include <QTest>
#include <QTreeWidget>

using namespace numora;
using namespace numora::testing;

namespace {

qint64 Sum(const QTreeWidget* list, int column) {
    qint64 sum = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        sum += list->topLevelItem(i)->text(column).remove(QLatin1Char(',')).toLongLong();
    return sum;
}

} // namespace

class GameFileWindowTests : public QObject {
    Q_OBJECT
private slots:
    void historyAndSimulatorOfAGameFromAFile();
};

void GameFileWindowTests::historyAndSimulatorOfAGameFromAFile() {
    const GameFileReading reading = ParseGameFile(FourOfThirty, "fourthirty.toml", "fourthirty");
    QVERIFY(std::holds_alternative<GameFile>(reading));
    const ProgramProfile profile = GameFileProfile(std::get<GameFile>(reading));
    auto drawing = [](QDate date, std::array<int, 4> numbers, int star) {
        Drawing d;
        d.GameDate = date;
        for (int i = 0; i < 4; ++i)
            d.Ball[std::size_t(i)] = numbers[std::size_t(i)];
        d.PowerBall = star;
        return d;
    };
    MainWindowFixture w(profile, WindowStart({drawing(QDate(2024, 12, 2), {3, 14, 22, 30}, 7),
                                              drawing(QDate(2024, 12, 5), {1, 2, 3, 4}, 10)},
                                             QDate(2024, 12, 31)));
    QVERIFY(w.ok);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Four Thirty — 4 of 30 + 1 of 10"));
    auto* panel = w.window->findChild<BallPanel*>();
    QVERIFY(panel);
    w.Press("History");
    QTRY_COMPARE(panel->NumberList->topLevelItemCount(), 30);
    QCOMPARE(panel->BonusList->topLevelItemCount(), 10);
    QCOMPARE(Sum(panel->NumberList, 1), 8);
    QCOMPARE(Sum(panel->BonusList, 1), 2);
    QCOMPARE(panel->Balls.size(), 5);
    QCOMPARE(w.Label("Label7"), QStringLiteral("Top Previous Four Thirty Winners"));
    QCOMPARE(panel->NumberList->topLevelItem(0)->text(0), QStringLiteral("3"));

    w.Press("Command1");
    w.Press("Quit");
    QTRY_VERIFY(w.Button("Continue")->isEnabled());
    // Whole thousands of simulated drawings, four numbers and a Star each.
    const qint64 numbers = Sum(panel->NumberList, 1);
    QVERIFY(numbers > 0 && numbers % 4000 == 0);
    QCOMPARE(Sum(panel->BonusList, 1) * 4, numbers);
    QVERIFY(w.services.prompts.shown.isEmpty());

    // The game's odds and prizes open from Help like every program's.
    auto* odds = w.window->findChild<QAction*>(QStringLiteral("mnuHOdds"));
    QVERIFY(odds);
    odds->trigger();
    auto* window = w.window->findChild<OddsWindow*>();
    QVERIFY(window && window->isVisible());
    QVERIFY2(window->HeadingLabel->text().startsWith(QStringLiteral("Four Thirty")),
             qPrintable(window->HeadingLabel->text()));
}

QTEST_MAIN(GameFileWindowTests)
#include "tst_gamefilewindow.moc"
