/*
 * Checks the shared base that the games are built on: random numbers, the two count sorts, date
 * and number texts, the "Never" cut-offs, the game definitions and file lookup without regard to
 * case. The sort tests build entries numbered 1, 2, 3 and so on from a list of counts, sort them
 * in place and take them apart again, which shows both the order of the counts and where each
 * entry went. Random tests mostly use fixed seeds so that a failure can be repeated. Some tests
 * change the application's default locale, which is put back after each test.
 */
#include "core/countsort.h"
#include "core/dates.h"
#include "core/filenames.h"
#include "core/gamedefinition.h"
#include "core/random.h"
#include "programs/definitions.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace numora;

namespace {
// Entries are numbered from 1 in input order, so the original count of entry n is counts[n - 1].
// The tests use this to tell whether a number and its count stayed together.
std::vector<NumberCount> FromCounts(const QList<int>& counts) {
    std::vector<NumberCount> entries;
    qint16 number = 1;
    for (int c : counts)
        entries.push_back({number++, c});
    return entries;
}

QList<int> Counts(const std::vector<NumberCount>& entries) {
    QList<int> counts;
    for (const auto& e : entries)
        counts << e.Count;
    return counts;
}

// Shows the order among equal counts, which the counts alone cannot: two entries with count 4 read
// 4, 4 whether or not they changed places, but their numbers read 1, 2 or 2, 1.
QList<int> Numbers(const std::vector<NumberCount>& entries) {
    QList<int> numbers;
    for (const auto& e : entries)
        numbers << e.Number;
    return numbers;
}
} // namespace

class CoreTests : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, and after each row of a data-driven one.
    // Without it a German locale set by one test would still be in force in the next, which may
    // expect 1,234 and not 1.234.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void randomInRangeStaysInBounds_data();
    void randomInRangeStaysInBounds();
    void randomInRangeIsUniform();
    void fractionNeverRoundsToOne();

    void sortBothVariants_data();
    void sortBothVariants();
    void sortTwoEntries_data();
    void sortTwoEntries();
    void randomPivotTieOrderVaries();
    void middlePivotTieOrderIsFixed();
    void sortTicks();
    void sortLargeAllEqual();

    void dateTextRoundTrip_data();
    void dateTextRoundTrip();
    void pictures_data();
    void pictures();
    void monthDayYearUsesLocaleSeparator();

    void neverCutoffs_data();
    void neverCutoffs();
    void definitions_data();
    void definitions();
    void drawingDays_data();
    void drawingDays();
    void weekdayNumbers();

    void fileLookupIgnoresCase();
};

// Both ends belong to the range. 5 to 5 can yield just 5, and 17 to 18 is the smallest range with
// a real choice.
void CoreTests::randomInRangeStaysInBounds_data() {
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::newRow("single value") << 5 << 5;
    QTest::newRow("white balls") << 1 << 53;
    QTest::newRow("powerball") << 1 << 42;
    QTest::newRow("digits") << 0 << 9;
    QTest::newRow("straight numbers") << 0 << 9999;
    QTest::newRow("sort range") << 17 << 18;
}

void CoreTests::randomInRangeStaysInBounds() {
    QFETCH(int, lo);
    QFETCH(int, hi);
    // The fixed seed makes each run draw the same sequence, so the test cannot pass one time and
    // fail the next.
    RandomGenerator random(12345);
    QSet<int> seen;
    for (int n = 0; n < 200000; ++n) {
        const int v = random.InRange(lo, hi);
        QVERIFY2(v >= lo && v <= hi, qPrintable(QString::number(v)));
        seen.insert(v);
    }
    // Small ranges must also produce each of their values, both ends included: 53 different ones
    // for 1 to 53. For 0 to 9999 the 200,000 draws give about 20 hits per value, and full coverage
    // is not demanded there.
    if (hi - lo < 100)
        QCOMPARE(seen.size(), hi - lo + 1);
}

void CoreTests::randomInRangeIsUniform() {
    // Chi-square over 53 cells with a fixed seed; 52 degrees of freedom, the 0.999 quantile is ~90.
    RandomGenerator random(20261215);
    constexpr int draws = 530000;
    // 54 cells let the drawn number serve as the index. Cell 0 has to stay empty and is left out
    // of the sum.
    std::vector<int> cells(54, 0);
    for (int n = 0; n < draws; ++n)
        ++cells[random.InRange(1, 53)];
    QCOMPARE(cells[0], 0);
    // 530,000 draws over 53 numbers give 10,000 expected hits each. A number hit 10,100 times
    // would add 100 * 100 / 10,000 = 1 to the sum.
    const double expected = draws / 53.0;
    double chi = 0;
    for (int v = 1; v <= 53; ++v)
        chi += (cells[v] - expected) * (cells[v] - expected) / expected;
    QVERIFY2(chi < 90.0, qPrintable(QString::number(chi)));
}

void CoreTests::fractionNeverRoundsToOne() {
    // The worst case is the largest 24-bit value; it must stay below 1 in single precision.
    const float largest = static_cast<float>((1u << 24) - 1) * (1.0f / 16777216.0f);
    QVERIFY(largest < 1.0f);
    QCOMPARE(static_cast<int>(53.0f * largest), 52);
    RandomGenerator random(1);
    for (int n = 0; n < 100000; ++n) {
        const float r = random.NextFraction();
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
}

void CoreTests::sortBothVariants_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("sorted");
    // Both variants get the same five rows, since they must agree on the order of the counts. The
    // variant travels as an int because it has to fit a table column, and the test casts it back.
    for (auto [name, v] :
         {std::pair{"random", int(SortVariant::RandomPivot)}, {"middle", int(SortVariant::MiddlePivot)}}) {
        QTest::addRow("%s: 5 1 4 1 9", name) << v << QList<int>{5, 1, 4, 1, 9} << QList<int>{1, 1, 4, 5, 9};
        QTest::addRow("%s: one entry", name) << v << QList<int>{7} << QList<int>{7};
        QTest::addRow("%s: reversed", name)
            << v << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::addRow("%s: already sorted", name)
            << v << QList<int>{1, 2, 2, 3, 8} << QList<int>{1, 2, 2, 3, 8};
        // The smallest and largest int stand in one list, so a sort that compared counts by
        // subtracting them would overflow. The smallest is written as -2147483647 - 1 because
        // 2147483648 does not fit an int before the minus sign is applied.
        QTest::addRow("%s: negative and large", name)
            << v << QList<int>{2147483647, -5, 0, 300000, -2147483647 - 1}
            << QList<int>{-2147483647 - 1, -5, 0, 300000, 2147483647};
    }
}

void CoreTests::sortBothVariants() {
    QFETCH(int, variant);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, sorted);
    // Repeated because the random variant may split the range differently each time; a single run
    // could miss a bad choice of pivot.
    for (int run = 0; run < 20; ++run) {
        auto entries = FromCounts(counts);
        // The last argument is the index of the last entry, not one past it, hence size() - 1.
        FrequencySort(SortVariant(variant), std::span(entries), 0, int(entries.size()) - 1);
        QCOMPARE(Counts(entries), sorted);
        // Every item moves with its count.
        for (const auto& e : entries)
            QCOMPARE(e.Count, counts[e.Number - 1]);
    }
}

// Two entries are enough to pin down how ties are treated. With counts 4 and 4 the random pivot
// leaves the entries alone, while the middle pivot exchanges them, so the numbers come out as 2,
// 1. Code that depends on the tie order must not switch variants.
void CoreTests::sortTwoEntries_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QList<int>>("numbersAfter");
    QTest::newRow("random: 3,1 swapped") << int(SortVariant::RandomPivot) << 3 << 1 << QList<int>{2, 1};
    QTest::newRow("random: 1,3 stay") << int(SortVariant::RandomPivot) << 1 << 3 << QList<int>{1, 2};
    QTest::newRow("random: equal stay") << int(SortVariant::RandomPivot) << 4 << 4 << QList<int>{1, 2};
    QTest::newRow("middle: 3,1 swapped") << int(SortVariant::MiddlePivot) << 3 << 1 << QList<int>{2, 1};
    QTest::newRow("middle: 1,3 stay") << int(SortVariant::MiddlePivot) << 1 << 3 << QList<int>{1, 2};
    QTest::newRow("middle: equal change places")
        << int(SortVariant::MiddlePivot) << 4 << 4 << QList<int>{2, 1};
}

void CoreTests::sortTwoEntries() {
    QFETCH(int, variant);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QList<int>, numbersAfter);
    auto entries = FromCounts({first, second});
    FrequencySort(SortVariant(variant), std::span(entries), 0, 1);
    QCOMPARE(Numbers(entries), numbersAfter);

    // A range of one entry, or first > last, changes nothing.
    auto untouched = FromCounts({3, 1});
    // The two counts, 3 and 1, are out of order on purpose: a sort that reached outside the given
    // range would exchange them and the numbers would read 2, 1.
    FrequencySort(SortVariant(variant), std::span(untouched), 1, 1);
    FrequencySort(SortVariant(variant), std::span(untouched), 1, 0);
    QCOMPARE(Numbers(untouched), (QList<int>{1, 2}));
}

void CoreTests::randomPivotTieOrderVaries() {
    QSet<QList<int>> orders;
    // One generator serves all 50 runs. Created inside the loop with the same seed, it would
    // repeat the same pivots, and each run would give the same order.
    RandomGenerator random(99);
    for (int run = 0; run < 50; ++run) {
        auto entries = FromCounts(QList<int>(10, 2));
        // The empty braces fill the place of the tick callback, which comes before the generator
        // in the argument list.
        FrequencySortRandomPivot(std::span(entries), 0, 9, {}, random);
        orders.insert(Numbers(entries));
    }
    QVERIFY(orders.size() > 1);
}

void CoreTests::middlePivotTieOrderIsFixed() {
    auto once = FromCounts({2, 2, 1, 2, 2, 1, 2});
    // This variant takes no generator, so equal input must give equal output, ties included. The
    // first result serves as the pattern for ten more sorts of the same counts, five 2s and two
    // 1s.
    FrequencySortMiddlePivot(std::span(once), 0, 6);
    for (int run = 0; run < 10; ++run) {
        auto again = FromCounts({2, 2, 1, 2, 2, 1, 2});
        FrequencySortMiddlePivot(std::span(again), 0, 6);
        QCOMPARE(Numbers(again), Numbers(once));
    }
    QCOMPARE(Counts(once), (QList<int>{1, 1, 2, 2, 2, 2, 2}));
}

void CoreTests::sortTicks() {
    // Random pivot ticks once per range of two or more entries; middle pivot once per outer pass.
    int ticks = 0;
    auto two = FromCounts({1, 2});
    // The callback counts through a reference to ticks, so ticks has to be set back to 0 before
    // each of the following cases.
    FrequencySortRandomPivot(std::span(two), 0, 1, [&] { ++ticks; });
    QCOMPARE(ticks, 1);
    ticks = 0;
    auto single = FromCounts({1});
    FrequencySortRandomPivot(std::span(single), 0, 0, [&] { ++ticks; });
    QCOMPARE(ticks, 0);
    ticks = 0;
    auto pair = FromCounts({3, 1});
    FrequencySortMiddlePivot(std::span(pair), 0, 1, [&] { ++ticks; });
    QCOMPARE(ticks, 1);
    ticks = 0;
    // Entries with a text key go through the same sort as numbered ones. The counts (n * 7919) %
    // 97 jump about between 0 and 96, starting 0, 62, 27, and each value occurs about ten times
    // among 1,000 entries, which gives many ties in no particular order.
    std::vector<TextCount> many;
    for (int n = 0; n < 1000; ++n)
        many.push_back({ZeroPaddedText(n, 3), (n * 7919) % 97});
    FrequencySortMiddlePivot(std::span(many), 0, 999, [&] { ++ticks; });
    // Just a lower bound, since the exact number of passes depends on how the ranges happen to
    // split.
    QVERIFY(ticks > 100);
    for (int n = 1; n < 1000; ++n)
        QVERIFY(many[n - 1].Count <= many[n].Count);
}

void CoreTests::sortLargeAllEqual() {
    // Play 4 with few drawings: 10,000 straight numbers nearly all at 0 must sort without trouble.
    std::vector<TextCount> entries(10000);
    for (int n = 0; n < 10000; ++n)
        entries[n] = {ZeroPaddedText(n, 4), n % 1000 == 0 ? 1 : 0};
    FrequencySortMiddlePivot(std::span(entries), 0, 9999);
    // Ten entries have count 1, namely 0, 1000 and so on up to 9000. The 9,990 zeros therefore
    // fill indexes 0 to 9989, and the first 1 stands at 9990.
    QCOMPARE(entries[9989].Count, 0);
    QCOMPARE(entries[9990].Count, 1);
    std::vector<TextCount> random(1000);
    for (int n = 0; n < 1000; ++n)
        random[n] = {ZeroPaddedText(n, 3), 0};
    FrequencySortRandomPivot(std::span(random), 0, 999);
    // With all counts equal any order is correct, so the check is that no entry was lost or
    // doubled: 1,000 different texts must still be there.
    QSet<QString> texts;
    for (const auto& e : random)
        texts.insert(e.Text);
    QCOMPARE(texts.size(), 1000);
}

// Order, separators and leading zeros follow the locale, but the year has four digits in each row.
// That is what makes the way back unambiguous: 02.01.1927 cannot be taken for 2027.
void CoreTests::dateTextRoundTrip_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("C falls back to US") << "C" << QDate(2003, 3, 14) << "3/14/2003";
    QTest::newRow("US") << "en_US" << QDate(2003, 3, 14) << "3/14/2003";
    QTest::newRow("US, 20th century") << "en_US" << QDate(1997, 11, 1) << "11/1/1997";
    QTest::newRow("US, zero date") << "en_US" << QDate(1899, 12, 30) << "12/30/1899";
    QTest::newRow("German") << "de_DE" << QDate(2003, 3, 14) << "14.03.2003";
    QTest::newRow("German, old date") << "de_DE" << QDate(1927, 1, 2) << "02.01.1927";
    QTest::newRow("British") << "en_GB" << QDate(2005, 8, 31) << "31/08/2005";
}

void CoreTests::dateTextRoundTrip() {
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    // Set before any text is made, because neither DateText nor ParseDateText is given a locale
    // here; the expected texts rely on the default.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DateText(date), text);
    QCOMPARE(ParseDateText(DateText(date)), date);
}

// Zero gives an empty text, not "0", so a caller that wants to show a zero has to write it itself.
// The last value is 2 to the power 32, which needs the 64-bit column type.
void CoreTests::pictures_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("grouped");
    QTest::newRow("zero is empty") << qint64(0) << "";
    QTest::newRow("small") << qint64(7) << "7";
    QTest::newRow("thousands") << qint64(1234) << "1,234";
    QTest::newRow("millions") << qint64(12345678) << "12,345,678";
    QTest::newRow("beyond 32 bits") << qint64(4294967296) << "4,294,967,296";
}

void CoreTests::pictures() {
    QFETCH(qint64, value);
    QFETCH(QString, grouped);
    QCOMPARE(GroupedNumberText(value), grouped);
    // The second argument is the full width: 73 in width 4 gets two zeros, and 999 already fills
    // width 3 and gets none. These checks do not depend on the row.
    QCOMPARE(ZeroPaddedText(73, 4), QStringLiteral("0073"));
    QCOMPARE(ZeroPaddedText(7, 3), QStringLiteral("007"));
    QCOMPARE(ZeroPaddedText(999, 3), QStringLiteral("999"));
}

void CoreTests::monthDayYearUsesLocaleSeparator() {
    QCOMPARE(MonthDayYearText(QDate(2003, 3, 4)), QStringLiteral("3/4/2003"));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // Only the separator follows the locale; the month stays in front. 3.4.2003 is March 4 here,
    // whereas DateText puts the day first in German.
    QCOMPARE(MonthDayYearText(QDate(2003, 3, 4)), QStringLiteral("3.4.2003"));
    QCOMPARE(GroupedNumberText(1234567), QStringLiteral("1.234.567"));
}

// An invalid date means no cut-off, and then only ZeroDate() reads as never drawn. With a cut-off
// the day itself still counts as never, unless strict is set: 4/1/1999 is hidden without strict
// and shown with it.
void CoreTests::neverCutoffs_data() {
    QTest::addColumn<QDate>("cutoff");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QDate>("lastDrawn");
    QTest::addColumn<bool>("never");
    const QDate pb(1996, 9, 5);
    QTest::newRow("zero date, no cut-off") << QDate() << false << ZeroDate() << true;
    QTest::newRow("real date, no cut-off") << QDate() << false << QDate(1990, 1, 1) << false;
    QTest::newRow("on the cut-off") << pb << false << pb << true;
    QTest::newRow("day after") << pb << false << pb.addDays(1) << false;
    QTest::newRow("zero date under a cut-off") << pb << false << ZeroDate() << true;
    QTest::newRow("strict: day before") << QDate(1999, 4, 1) << true << QDate(1999, 3, 31) << true;
    QTest::newRow("strict: on the day") << QDate(1999, 4, 1) << true << QDate(1999, 4, 1) << false;
}

void CoreTests::neverCutoffs() {
    QFETCH(QDate, cutoff);
    QFETCH(bool, strict);
    QFETCH(QDate, lastDrawn);
    QFETCH(bool, never);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE((NeverCutoff{cutoff, strict}.ShowsNever(lastDrawn)), never);
}

void CoreTests::definitions_data() {
    // The table stores addresses of the objects that the definition functions return, so those
    // objects must still exist when the test slot reads the row.
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<QString>("store");
    QTest::addColumn<int>("pool");
    QTest::addColumn<QString>("backup"); // empty: none
    QTest::addColumn<int>("bonusPool");  // 0: no bonus ball
    QTest::newRow("bonusball") << &BonusballDefinition() << "Powerball.sqlite" << 53 << "Powerball.bak" << 42;
    QTest::newRow("fourdigit") << &FourdigitDefinition() << "CTP4-combined.sqlite" << 9 << "" << 0;
    QTest::newRow("threedigit") << &ThreedigitDefinition() << "CtP3-combined.sqlite" << 9 << "" << 0;
    QTest::newRow("sixball") << &SixballDefinition() << "CTLotto.sqlite" << 44 << "ctlotto.bak" << 0;
    QTest::newRow("fiveball") << &FiveballDefinition() << "CTcash5.sqlite" << 35 << "" << 0;
    // Its own file beside bonusball's: the two never read each other's history.
    QTest::newRow("powerball") << &PowerballDefinition() << "Powerball2015.sqlite" << 69
                               << "Powerball2015.bak" << 26;
}

void CoreTests::definitions() {
    QFETCH(const GameDefinition*, game);
    QFETCH(QString, store);
    QFETCH(int, pool);
    QFETCH(QString, backup);
    QFETCH(int, bonusPool);
    QCOMPARE(game->StoreFileName(), store);
    QCOMPARE(int(game->NumberMax), pool);
    // A digit game is recognized by having exactly two instances; the ball games must have some
    // other number. The pool of a digit game is its highest digit, 9.
    QCOMPARE(game->IsDigitGame(), game->Instances.size() == 2);
    // The empty backup name and the bonus pool of 0 do double duty: each sets both the expected
    // value and the answer to whether the game has such a thing.
    QCOMPARE(game->HasBackup(), !backup.isEmpty());
    QCOMPARE(game->BackupFileName(), backup);
    QCOMPARE(game->HasBonusBall(), bonusPool > 0);
    QCOMPARE(int(game->BonusMax), bonusPool);
}

// The allowed weekdays depend on the game, and for powerball on the date too. Monday 8/16/2021 is
// refused and Monday 8/23/2021 accepted, and the message changes with it: before that day it
// explains when Mondays begin, afterwards it lists Monday with the other two.
void CoreTests::drawingDays_data() {
    QTest::addColumn<const GameDefinition*>("game");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QString>("wrongDayMessage"); // its first line, when the day has no drawing
    QTest::newRow("bonusball Wednesday") << &BonusballDefinition() << QDate(2005, 8, 31) << true << "";
    QTest::newRow("bonusball Thursday") << &BonusballDefinition() << QDate(2005, 9, 1) << false
                                        << "You chose a date that wasn't a Wednesday or a Saturday";
    QTest::newRow("sixball Tuesday") << &SixballDefinition() << QDate(2005, 8, 30) << true << "";
    QTest::newRow("sixball Wednesday") << &SixballDefinition() << QDate(2005, 8, 31) << false
                                       << "You chose a date that wasn't a Tuesday or a Friday";
    QTest::newRow("fiveball Sunday") << &FiveballDefinition() << QDate(2005, 8, 28) << true << "";
    // Today's Powerball: Wednesday and Saturday, and Monday too from 8/23/2021 on.
    QTest::newRow("powerball first drawing") << &PowerballDefinition() << QDate(2015, 10, 7) << true << "";
    QTest::newRow("powerball Saturday before") << &PowerballDefinition() << QDate(2021, 8, 21) << true << "";
    QTest::newRow("powerball Monday before")
        << &PowerballDefinition() << QDate(2021, 8, 16) << false
        << "You chose a date that wasn't a Wednesday or a Saturday (Mondays count from 8/23/2021 on)";
    QTest::newRow("powerball first Monday") << &PowerballDefinition() << QDate(2021, 8, 23) << true << "";
    QTest::newRow("powerball Monday later") << &PowerballDefinition() << QDate(2024, 1, 1) << true << "";
    QTest::newRow("powerball Tuesday after")
        << &PowerballDefinition() << QDate(2021, 8, 24) << false
        << "You chose a date that wasn't a Monday, a Wednesday or a Saturday";
    QTest::newRow("powerball Sunday after")
        << &PowerballDefinition() << QDate(2021, 8, 29) << false
        << "You chose a date that wasn't a Monday, a Wednesday or a Saturday";
}

void CoreTests::drawingDays() {
    QFETCH(const GameDefinition*, game);
    QFETCH(QDate, date);
    QFETCH(bool, drawn);
    QFETCH(QString, wrongDayMessage);
    QCOMPARE(game->IsDrawingDay(date), drawn);
    // The message can run over several lines parted by carriage return and line feed. section()
    // with 0, 0 takes the first, the only one compared, and it is asked for only on a day without
    // a drawing.
    if (!drawn)
        QCOMPARE(game->WrongWeekdayMessageOn(date).section(QStringLiteral("\r\n"), 0, 0), wrongDayMessage);
}

void CoreTests::weekdayNumbers() {
    // Weeks run from Sunday = 1 to Saturday = 7. QDate::dayOfWeek() counts from Monday = 1, so it
    // gives 3 for this Wednesday and the two must not be mixed.
    QCOMPARE(WeekdayNumber(QDate(2005, 8, 31)), 4); // Wednesday
    QCOMPARE(WeekdayNumber(QDate(2005, 8, 28)), 1); // Sunday
    QCOMPARE(WeekdayNumber(QDate(2005, 9, 3)), 7);  // Saturday
}

void CoreTests::fileLookupIgnoresCase() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir d(dir.path());
    // The two functions differ when no file matches: FindFileIgnoringCase returns an empty text,
    // while PathIgnoringCase returns the path with the name as asked for, which a caller can use
    // to create the file.
    QCOMPARE(FindFileIgnoringCase(d, QStringLiteral("Powerball.sqlite")), QString());
    QCOMPARE(PathIgnoringCase(d, QStringLiteral("Powerball.sqlite")),
             d.filePath(QStringLiteral("Powerball.sqlite")));
    // The file is left empty, as its name is all that matters. Once it exists both functions
    // return the spelling found on disk, not the one asked for, so the path also opens on a system
    // that tells upper and lower case apart.
    QFile f(d.filePath(QStringLiteral("POWERBALL.sqlite")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(FindFileIgnoringCase(d, QStringLiteral("Powerball.sqlite")),
             d.filePath(QStringLiteral("POWERBALL.sqlite")));
    QCOMPARE(PathIgnoringCase(d, QStringLiteral("powerball.SQLITE")),
             d.filePath(QStringLiteral("POWERBALL.sqlite")));
}

// Supplies main() for the test class. The .moc include has to stay below the class, since the
// class uses Q_OBJECT in a .cpp file.
QTEST_MAIN(CoreTests)
#include "tst_core.moc"
