// The history that comes with bonusball: what the first start offers, and that taking it stores
// every drawing once.
#include "programs/definitions.h"
#include "store/historystore.h"
#include "update/starterhistory.h"

#include <QTemporaryDir>
#include <QTest>

using namespace numora;

class StarterHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // An empty question stands for a program that gets no offer at all, as the Powerball and
    // four-digit rows expect.
    void offer_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("question");
        QTest::newRow("bonusball")
            << "bonusball"
            << "Start with the 818 drawings of 11/1/1997 to 8/31/2005 that come with the program?";
        QTest::newRow("powerball") << "powerball"
                                   << "";
        QTest::newRow("fourdigit") << "fourdigit"
                                   << "";
    }
    void offer() {
        QFETCH(QString, program);
        QFETCH(QString, question);
        const GameDefinition& game = program == QLatin1String("bonusball")   ? BonusballDefinition()
                                     : program == QLatin1String("powerball") ? PowerballDefinition()
                                                                             : FourdigitDefinition();
        const std::optional<StarterOffer> offer = OfferStarterHistory(game, {}, QDate(2026, 12, 18));
        // An offer must exist exactly where a question is expected; the text itself is compared
        // after that, since `offer` may be empty.
        QCOMPARE(offer.has_value(), !question.isEmpty());
        if (offer)
            QCOMPARE(offer->Question, question);
    }

    void takingItStoresEveryDrawingOnce() {
        QTemporaryDir dir;
        const GameDefinition& game = BonusballDefinition();
        // The store works in a temporary directory that goes away with `dir`, so each run begins
        // without any drawings.
        HistoryStore store(game, QDir(dir.path()));
        const UpdateReport first = StoreStarterHistory(game, {}, store, QDate(2026, 12, 18));
        QCOMPARE(first.ExitCode, 0);
        QCOMPARE(first.Stored, 818);
        // A store that cannot be read gives an empty list, which fails the size check before
        // first() and last() are reached.
        const QList<Drawing> stored = store.ReadAll().Value.value_or(QList<Drawing>{});
        QCOMPARE(stored.size(), 818);
        QCOMPARE(stored.first().GameDate, QDate(1997, 11, 1));
        QCOMPARE(stored.last().GameDate, QDate(2005, 8, 31));
        // The second call meets the 818 drawings already stored, so it must add 0 and leave 818,
        // not 1636.
        const UpdateReport again = StoreStarterHistory(game, {}, store, QDate(2026, 12, 18));
        QCOMPARE(again.Stored, 0);
        QCOMPARE(store.ReadAll().Value.value_or(QList<Drawing>{}).size(), 818);
    }
};

QTEST_GUILESS_MAIN(StarterHistoryTest)
#include "tst_starterhistory.moc"
