/*
 * Checks the report of missing drawings from its single sentences up to the finished window. Two
 * table-driven tests call MissingSummary and MissingLine directly, so wording, plurals and date
 * formats are covered without a window. The last test hands stored drawings to the dialog, which
 * works out the gaps itself and shows them through the same kind of sentences. It then reports a
 * second time to the same open window and finally closes it.
 */
#include "dialogs/missingdrawingsdialog.h"
#include "programs/definitions.h"
#include "tests/support/drawings.h"
#include "tests/support/widgets.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

using namespace numora;
using namespace numora::testing;

namespace {
// Every drawing gets the same numbers because the summary depends on the dates alone. An invalid
// QDate is passed on as it is and stands for a row without a date.
QList<Drawing> OnDates(const QList<QDate>& dates) {
    QList<Drawing> drawings;
    for (const QDate& date : dates)
        drawings << BallDrawing(date, {1, 2, 3, 4, 5});
    return drawings;
}

QStringList ListLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}
} // namespace

class MissingDrawingsTests : public QObject {
    Q_OBJECT

private slots:
    void summary_data() {
        QTest::addColumn<QList<QDate>>("stored");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("summary");
        QTest::newRow("nothing stored")
            << QList<QDate>{} << 0 << "The drawing history holds no drawings yet.";
        // A row without a date can't mark either end of the range, so a store with nothing else
        // reads like an empty one.
        QTest::newRow("only rows without a date")
            << QList<QDate>{QDate()} << 0 << "The drawing history holds no drawings yet.";
        // The later date comes first on purpose: the range must run from the earliest date to the
        // latest, not from the first row to the last.
        QTest::newRow("none missing") << QList<QDate>{QDate(2005, 8, 24), QDate(2005, 8, 3)} << 0
                                      << "No drawings are missing between 8/3/2005 and 8/24/2005.";
        QTest::newRow("one") << QList<QDate>{QDate(2005, 8, 3), QDate(2005, 8, 24)} << 1
                             << "1 drawing is missing between 8/3/2005 and 8/24/2005:";
        QTest::newRow("thousands, grouped") << QList<QDate>{QDate(1990, 1, 1), QDate(2005, 8, 24)} << 1234
                                            << "1,234 drawings are missing between 1/1/1990 and 8/24/2005:";
    }
    void summary() {
        QFETCH(QList<QDate>, stored);
        QFETCH(int, missing);
        QFETCH(QString, summary);
        // Builds a list of that many blank entries, since the sentence uses their number and not
        // their content. The count is therefore independent of the stored dates: 1234 is simply
        // given, to see it written as "1,234".
        QCOMPARE(MissingSummary(OnDates(stored), QList<MissingDrawing>(missing)), summary);
    }

    void line_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("line");
        // A ball game has no instance, and then the line ends after the date, without a comma.
        QTest::newRow("ball game") << QDate(2005, 8, 24) << ""
                                   << "Wednesday 8/24/2005";
        QTest::newRow("Mid-Day") << QDate(2005, 8, 26) << "MidDay"
                                 << "Friday 8/26/2005, MidDay";
        QTest::newRow("Evening") << QDate(2005, 8, 28) << "Evening"
                                 << "Sunday 8/28/2005, Evening";
    }
    void line() {
        QFETCH(QDate, date);
        QFETCH(QString, instance);
        QFETCH(QString, line);
        QCOMPARE(MissingLine({date, instance}), line);
    }

    // The window lists the gaps under its summary; with none it says so and hides the empty list.
    void windowShowsTheReport() {
        // The window lives on the heap because closing it deletes it; the QPointer turns null when
        // that happens, which the last check relies on.
        QPointer<MissingDrawingsDialog> window = new MissingDrawingsDialog;
        MissingDrawingsDialog& dialog = *window;
        dialog.show();
        const GameDefinition& game = FourdigitDefinition();
        // The gaps are sought between the two stored drawings, from Friday Evening to Monday
        // MidDay. Saturday and Sunday each lack their Evening drawing, which makes 2. No MidDay is
        // reported for them, nor Friday's MidDay or Monday's Evening, which lie outside the stored
        // range.
        dialog.ShowReport(game, {DigitDrawing(QDate(2005, 8, 26), "0427", "Evening"),
                                 DigitDrawing(QDate(2005, 8, 29), "1111", "MidDay")});
        QCOMPARE(dialog.Summary->text(),
                 QStringLiteral("2 drawings are missing between 8/26/2005 and 8/29/2005:"));
        QCOMPARE(ListLines(dialog.MissingList),
                 (QStringList{"Saturday 8/27/2005, Evening", "Sunday 8/28/2005, Evening"}));
        QVERIFY(dialog.MissingList->isVisible());
        QCOMPARE(dialog.MissingList->accessibleName(), QStringLiteral("Missing drawings"));
        // The summary also serves as the list's description, so a screen reader that lands on the
        // list tells how many are missing and between which dates.
        QCOMPARE(dialog.MissingList->accessibleDescription(), dialog.Summary->text());
        QCOMPARE(dialog.Summary->buddy(), dialog.MissingList);
        QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);

        // Shown again after the gaps were filled: the list goes, the sentence stays.
        dialog.ShowReport(game, {DigitDrawing(QDate(2005, 8, 26), "0427", "Evening"),
                                 DigitDrawing(QDate(2005, 8, 27), "0427", "Evening")});
        QCOMPARE(dialog.Summary->text(),
                 QStringLiteral("No drawings are missing between 8/26/2005 and 8/27/2005."));
        QCOMPARE(dialog.MissingList->count(), 0);
        QVERIFY(!dialog.MissingList->isVisible());

        QTest::mouseClick(dialog.CloseReport, Qt::LeftButton);
        FlushDeletes();
        QVERIFY(window.isNull());
    }
};

QTEST_MAIN(MissingDrawingsTests)
#include "tst_missingdrawings.moc"
