/*
 * Turns the TOML text of a game file into a game definition, or into one error that names the
 * file, the line and the problem. ReadGameFile limits the size, ParseGameFile checks the key and
 * parses, and Read runs the steps in a fixed order and stops at the first failure. Later steps
 * build on fields set by earlier ones: captions contain the name, periods inherit the game's
 * numbers and days, and the kept periods are measured against the game's ranges. SharedDataFile is
 * a separate check, because it needs the definitions of the other games.
 */
#include "gamefiles/gamefile.h"

#include "core/dates.h"
#include "gamefiles/prizefile.h"
#include "gamefiles/tomltable.h"
#include "update/feedsources.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace numora {

namespace {

using namespace gamefile;

// A game file is small; a larger one is no game file.
constexpr qint64 MostBytes = 256 * 1024;
// The store keeps at most eight numbers a drawing besides the bonus.
constexpr int MostBallNumbers = 8;
constexpr int FewestBallNumbers = 3;
constexpr int MostPool = 99;
// The picks and statistics take the six most and least drawn numbers, and three of the bonus pool.
constexpr int FewestPool = 10;
constexpr int FewestBonus = 3;
// A straight number of five digits still fits the digit games' tables; one digit is no game.
constexpr int FewestDigits = 2;
constexpr int MostDigits = 5;
// The entry dialog offers one choice per drawing of the day, in one row.
constexpr int MostDrawingsADay = 4;
constexpr int LongestDrawingName = 20;

// The order carries meaning: a weekday's number is its index here plus 1, and DaysInWords goes
// back with minus 1.
const QStringList WeekdayNames{QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                               QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                               QStringLiteral("Thursday"), QStringLiteral("Friday"),
                               QStringLiteral("Saturday")};

// Weekday names (whole, or their first three letters) as Sunday = 1 ... Saturday = 7.
std::variant<QList<int>, Failure> Weekdays(const QStringList& names, int line, const QString& spelled) {
    QList<int> days;
    for (const QString& name : names) {
        int found = 0;
        for (int d = 0; d < WeekdayNames.size(); ++d) {
            // Matches the whole name or exactly its first three letters, in either letter case:
            // "fri" gives 6 and "Tuesday" gives 3, but "Tues" is refused.
            if (name.compare(WeekdayNames[d], Qt::CaseInsensitive) == 0 ||
                name.compare(WeekdayNames[d].left(3), Qt::CaseInsensitive) == 0)
                found = d + 1;
        }
        if (found == 0)
            return Failure{line, QStringLiteral("%1: \"%2\" is no day of the week").arg(spelled, name)};
        // Compares numbers rather than spellings, so "Mon" and "monday" count as the same day.
        if (days.contains(found))
            return Failure{line,
                           QStringLiteral("%1: %2 is named twice").arg(spelled, WeekdayNames[found - 1])};
        days << found;
    }
    // Puts the days in week order, so the order used in the file does not show in the messages
    // built from them.
    std::sort(days.begin(), days.end());
    return days;
}

// "Tuesday or a Friday", "Monday, a Wednesday or a Saturday".
QString DaysInWords(const QList<int>& days) {
    // Needs at least one day, because takeLast must not be called on an empty list;
    // WrongDayMessage handles the empty case before calling this. The first name has no article,
    // since the sentence around it supplies the "a".
    QStringList names;
    for (int d : days)
        names << WeekdayNames[d - 1];
    if (names.size() == 1)
        return names.first();
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", a ")) + QStringLiteral(" or a ") + last;
}

// Without any days there is no wrong day to complain about, so the message is empty.
QString WrongDayMessage(const QList<int>& days) {
    return days.isEmpty() ? QString()
                          : QStringLiteral("You chose a date that wasn't a %1\r\n"
                                           "      Please Click on the correct date in the calendar")
                                .arg(DaysInWords(days));
}

QString PeriodName(int numbers, int pool, int bonus) {
    return bonus > 0 ? QStringLiteral("%1 of %2 + %3").arg(numbers).arg(pool).arg(bonus)
                     : QStringLiteral("%1 of %2").arg(numbers).arg(pool);
}

// Serves both the game and its periods. The table passed in is the one the values were read for,
// so the reported line belongs to it.
std::optional<Failure> CheckBallNumbers(int numbers, int pool, int bonus, const Table& table) {
    if (numbers < FewestBallNumbers)
        return Failure{table.Line("numbers"), QStringLiteral("numbers = %1: a game draws at least %2 numbers")
                                                  .arg(numbers)
                                                  .arg(FewestBallNumbers)};
    if (numbers > MostBallNumbers)
        return Failure{table.Line("numbers"),
                       QStringLiteral("numbers = %1: a drawing keeps at most %2 numbers besides the bonus")
                           .arg(numbers)
                           .arg(MostBallNumbers)};
    // A pool must hold more numbers than are drawn. With at most 8 numbers the first bound reaches
    // 9, so FewestPool = 10 decides for now; the first bound takes over once 10 or more numbers
    // are allowed, as 10 + 1 = 11.
    if (pool < std::max(numbers + 1, FewestPool) || pool > MostPool)
        return Failure{table.Line("pool"),
                       QStringLiteral("pool = %1: the numbers are drawn from 1 to pool, which "
                                      "lies between %2 and %3")
                           .arg(pool)
                           .arg(std::max(numbers + 1, FewestPool))
                           .arg(MostPool)};
    // Zero stands for a game without a bonus, so it passes while 1 and 2 are refused and 3 to 99
    // are accepted.
    if (bonus < 0 || (bonus > 0 && bonus < FewestBonus) || bonus > MostPool)
        return Failure{
            table.Line("bonus"),
            QStringLiteral("bonus = %1: the bonus number is drawn from 1 to bonus, %2 to %3; leave it out "
                           "for a game without one")
                .arg(bonus)
                .arg(FewestBonus)
                .arg(MostPool)};
    return std::nullopt;
}

// The drawings of a day: 1 to 4 names, each used once (letter case aside, as the store finds them).
std::optional<Failure> CheckDrawingNames(const std::optional<QStringList>& drawings, const Table& top) {
    const QString shape = QStringLiteral("name the drawings of a day, 1 to %1 different names, as "
                                         "drawings = [\"Day\", \"Night\"]")
                              .arg(MostDrawingsADay);
    // A missing key has no line of its own, so the error points at the table; an empty list is
    // reported at its key instead.
    if (!drawings)
        return Failure{top.TableLine(), QStringLiteral("drawings: ") + shape};
    const int line = top.Line("drawings");
    if (drawings->isEmpty())
        return Failure{line, QStringLiteral("drawings = []: ") + shape};
    if (drawings->size() > MostDrawingsADay)
        return Failure{
            line, QStringLiteral("drawings: %1 drawings a day are too many; ").arg(drawings->size()) + shape};
    // The first character must be a letter or digit, so a name cannot begin with a space or a
    // hyphen.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9 -]*$"));
    for (int i = 0; i < drawings->size(); ++i) {
        const QString& name = drawings->at(i);
        if (!plain.match(name).hasMatch() || name.size() > LongestDrawingName)
            return Failure{line,
                           QStringLiteral("drawings: \"%1\" is no drawing's name: up to %2 letters, digits, "
                                          "spaces and \"-\"")
                               .arg(name)
                               .arg(LongestDrawingName)};
        // Looks only at the names before this one, so the message quotes the later of two equal
        // names, as written there: for "Day" and "DAY" it quotes "DAY".
        for (int j = 0; j < i; ++j)
            if (drawings->at(j).compare(name, Qt::CaseInsensitive) == 0)
                return Failure{line, QStringLiteral("drawings: \"%1\" is named twice").arg(name)};
    }
    return std::nullopt;
}

// A data file is a plain name in the folder the program works in, ending in .sqlite.
std::optional<Failure> CheckDataFile(const QString& name, const QString& key, int line,
                                     const QString& spelled) {
    // Slashes and backslashes are outside the allowed characters, which rules out folders. Single
    // dots are allowed, so two in a row need the separate test.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9 _.-]*$"));
    if (!plain.match(name).hasMatch() || name.contains(QStringLiteral("..")))
        return Failure{line,
                       QStringLiteral("%1: %2 is a file name in the data folder: letters, digits, spaces, "
                                      "\"_\", \"-\" and \".\", no folder")
                           .arg(spelled, key)};
    // The ending is required for the data file only; a backup file may have another ending or
    // none.
    if (key == QLatin1String("data_file") && !name.endsWith(QStringLiteral(".sqlite"), Qt::CaseInsensitive))
        return Failure{line, QStringLiteral("%1: the data file's name ends in .sqlite").arg(spelled)};
    return std::nullopt;
}

// The steps of reading a game file, in the order of its usual layout. Each fills its part of the
// definition from the top table or names the line that is wrong.

std::optional<Failure> ReadName(const Table& top, GameDefinition& g) {
    std::optional<QString> name;
    NUMORA_TAKE(name, top.Text("name"));
    if (!name || name->isEmpty() || name->size() > 60)
        return Failure{top.Line("name"),
                       QStringLiteral("name: the game's name, 1 to 60 characters, is missing")};
    // Must be set before the numbers are read, because both families put the name into
    // MainCaption.
    g.GameName = *name;
    return std::nullopt;
}

std::optional<Failure> ReadBallNumbers(const Table& top, GameDefinition& g) {
    std::optional<int> numbers, pool, bonus;
    NUMORA_TAKE(numbers, top.Number("numbers"));
    NUMORA_TAKE(pool, top.Number("pool"));
    NUMORA_TAKE(bonus, top.Number("bonus"));
    std::optional<QString> bonusName;
    NUMORA_TAKE(bonusName, top.Text("bonus_name"));
    g.Family = GameFamily::BallGame;
    if (!numbers)
        return Failure{top.TableLine(),
                       QStringLiteral("numbers: how many numbers a drawing holds is missing")};
    if (!pool)
        return Failure{top.TableLine(), QStringLiteral("pool: the highest number is missing")};
    if (auto failure = CheckBallNumbers(*numbers, *pool, bonus.value_or(0), top))
        return failure;
    // These keys are known to the top table, so its check for unknown keys lets them through; the
    // family has to refuse them here. ReadDigits does the same for the keys of a ball game.
    for (const char* digitKey : {"digits", "drawings"})
        if (top.Node(digitKey))
            return Failure{top.Line(digitKey),
                           QStringLiteral("%1: only a digit game has it").arg(QLatin1String(digitKey))};
    // The casts to qint16 lose nothing, since CheckBallNumbers has limited the values to 99 at
    // most.
    g.BallCount = qint16(*numbers);
    g.NumberMin = 1;
    g.NumberMax = qint16(*pool);
    g.BonusMax = qint16(bonus.value_or(0));
    // With a bonus pool the name falls back to "Bonus"; without one it stays empty, even when
    // bonus_name is given.
    g.BonusName = g.BonusMax > 0 ? bonusName.value_or(QStringLiteral("Bonus")) : QString();
    // For a game named Sample with 5 numbers, a pool of 70 and a bonus of 25 this gives "Sample —
    // 5 of 70 + 1 of 25"; without a bonus the last part is empty.
    g.MainCaption = QStringLiteral("%1 — %2 of %3%4")
                        .arg(g.GameName)
                        .arg(g.BallCount)
                        .arg(g.NumberMax)
                        .arg(g.BonusMax > 0 ? QStringLiteral(" + 1 of %1").arg(g.BonusMax) : QString());
    return std::nullopt;
}

std::optional<Failure> ReadDigits(const Table& top, GameDefinition& g) {
    std::optional<int> digits;
    NUMORA_TAKE(digits, top.Number("digits"));
    std::optional<QStringList> drawings;
    NUMORA_TAKE(drawings, top.Texts("drawings"));
    g.Family = GameFamily::DigitGame;
    if (!digits)
        return Failure{top.TableLine(), QStringLiteral("digits: how many digits a drawing holds is missing")};
    // The node can be dereferenced for the message because digits has a value, so the key exists.
    if (*digits < FewestDigits || *digits > MostDigits)
        return Failure{top.Line("digits"), QStringLiteral("%1: a digit game draws %2 to %3 digits")
                                               .arg(Spelled("digits", *top.Node("digits")))
                                               .arg(FewestDigits)
                                               .arg(MostDigits)};
    if (auto failure = CheckDrawingNames(drawings, top))
        return failure;
    for (const char* ballKey : {"numbers", "pool", "bonus", "bonus_name"})
        if (top.Node(ballKey))
            return Failure{top.Line(ballKey),
                           QStringLiteral("%1: a digit game draws digits; write digits = N")
                               .arg(QLatin1String(ballKey))};
    // A digit game shares the fields of a ball game: BallCount is the number of digits, each from
    // 0 to 9. The zero bonus makes the periods inherit "no bonus" too.
    g.BallCount = qint16(*digits);
    g.NumberMin = 0;
    g.NumberMax = 9;
    g.BonusMax = 0;
    // The list is present here, since CheckDrawingNames returns a failure when it is missing.
    g.Instances = *drawings;
    g.MainCaption = QStringLiteral("%1 — %2 digits").arg(g.GameName).arg(g.BallCount);
    return std::nullopt;
}

std::optional<Failure> ReadFamilyAndNumbers(const Table& top, GameDefinition& g) {
    std::optional<QString> family;
    NUMORA_TAKE(family, top.Text("family"));
    // The comparison respects letter case, so "Ball" is refused like a missing family.
    if (!family || (*family != QLatin1String("ball") && *family != QLatin1String("digit")))
        return Failure{
            top.Line("family"),
            QStringLiteral("family: write family = \"ball\" (numbers from a pool) or family = \"digit\"")};
    if (auto failure = *family == QLatin1String("ball") ? ReadBallNumbers(top, g) : ReadDigits(top, g))
        return failure;
    // These come after the family's own step because the results caption extends MainCaption, as
    // in "Sample — 3 digits - Results thru ".
    g.AppTitle = g.GameName;
    g.ResultsCaptionPrefix = g.MainCaption + QStringLiteral(" - Results thru ");
    return std::nullopt;
}

std::optional<Failure> ReadDays(const Table& top, GameDefinition& g) {
    std::optional<QStringList> days;
    NUMORA_TAKE(days, top.Texts("days"));
    // Days are optional. When they are left out, DrawingWeekdays is not touched, and the message
    // below follows from whatever it holds.
    if (days) {
        QList<int> weekdays;
        NUMORA_TAKE(weekdays, Weekdays(*days, top.Line("days"), QStringLiteral("days")));
        g.DrawingWeekdays = weekdays;
    }
    g.WrongWeekdayMessage = WrongDayMessage(g.DrawingWeekdays);

    const toml::node* changes = top.Node("days_change");
    if (!changes)
        return std::nullopt;
    // Once this check has passed, each item is a table, so the as_table() in the loop cannot
    // return null. The periods and the sources are read on the same terms.
    const toml::array* array = changes->as_array();
    if (!array || !array->is_array_of_tables())
        return Failure{LineOf(changes), QStringLiteral("days_change: write each change as [[days_change]]")};
    for (const toml::node& item : *array) {
        const Table change(*item.as_table(), {"from", "days"});
        if (auto unknown = change.UnknownKey())
            return unknown;
        std::optional<QDate> from;
        NUMORA_TAKE(from, change.Date("from"));
        std::optional<QStringList> names;
        NUMORA_TAKE(names, change.Texts("days"));
        if (!from || !names)
            return Failure{change.TableLine(),
                           QStringLiteral("days_change: each change names from and days")};
        QList<int> weekdays;
        NUMORA_TAKE(weekdays, Weekdays(*names, change.Line("days"), QStringLiteral("days")));
        // An equal date is refused as well, so the stored changes have strictly rising dates and
        // can be applied in list order.
        if (!g.DrawingDaysChanges.isEmpty() && *from <= g.DrawingDaysChanges.last().From)
            return Failure{change.Line("from"),
                           QStringLiteral("days_change: the changes follow each other in time")};
        // Each change carries its own message, because the days named in it differ from those
        // before the change.
        g.DrawingDaysChanges << DrawingDaysFrom{*from, weekdays, WrongDayMessage(weekdays)};
    }
    return std::nullopt;
}

// The data file is required and the backup file is optional. Both go through the same name check,
// and the backup is then compared with the data file.
std::optional<Failure> ReadFiles(const Table& top, GameDefinition& g) {
    std::optional<QString> dataFile, backupFile;
    NUMORA_TAKE(dataFile, top.Text("data_file"));
    NUMORA_TAKE(backupFile, top.Text("backup_file"));
    if (!dataFile)
        return Failure{top.TableLine(),
                       QStringLiteral("data_file: the name of the file that keeps the drawings is missing")};
    if (auto failure = CheckDataFile(*dataFile, QStringLiteral("data_file"), top.Line("data_file"),
                                     Spelled("data_file", *top.Node("data_file"))))
        return failure;
    g.DatabaseFile = *dataFile;
    if (!backupFile)
        return std::nullopt;
    if (auto failure = CheckDataFile(*backupFile, QStringLiteral("backup_file"), top.Line("backup_file"),
                                     Spelled("backup_file", *top.Node("backup_file"))))
        return failure;
    // Letter case is ignored because some file systems treat "Game.sqlite" and "game.SQLITE" as
    // one file, and a backup there would replace the data it is meant to preserve.
    if (backupFile->compare(*dataFile, Qt::CaseInsensitive) == 0)
        return Failure{top.Line("backup_file"),
                       QStringLiteral("backup_file: the backup needs a name of its own")};
    g.BackupFile = *backupFile;
    return std::nullopt;
}

// The name of the game's numbers as a whole: "5 of 70 + 25", "3 digits".
QString WholeGameName(const GameDefinition& g) {
    return g.IsBallGame() ? PeriodName(g.BallCount, g.NumberMax, g.BonusMax)
                          : QStringLiteral("%1 digits").arg(g.BallCount);
}

// One [[period]] table, after the `earlier` ones.
std::variant<GamePeriod, Failure> ReadPeriod(const toml::table& table, const GameDefinition& g,
                                             QList<GamePeriod>& earlier) {
    std::set<std::string> periodKeys{"name", "from", "numbers", "pool", "bonus"};
    // The price and prize keys are allowed in a period as well as at the top, so each period can
    // have its own prizes.
    periodKeys.insert(PrizeKeys().begin(), PrizeKeys().end());
    const Table p(table, periodKeys);
    if (auto unknown = p.UnknownKey())
        return *unknown;
    std::optional<QDate> from;
    NUMORA_TAKE(from, p.Date("from"));
    std::optional<int> pn, pp, pb;
    NUMORA_TAKE(pn, p.Number("numbers"));
    NUMORA_TAKE(pp, p.Number("pool"));
    NUMORA_TAKE(pb, p.Number("bonus"));
    GamePeriod period;
    // Each value falls back on the game's own separately: in a game of 5 of 70 + 25, a period that
    // says only pool = 56 becomes 5 of 56 + 25. NumberMin cannot be set by a period.
    period.BallCount = pn.value_or(g.BallCount);
    period.NumberMin = g.NumberMin;
    period.NumberMax = pp.value_or(g.NumberMax);
    period.BonusMax = pb.value_or(g.BonusMax);
    if (g.IsBallGame()) {
        // Checks the values after the fallback, so a changed pool is also tested against an
        // inherited count of numbers.
        if (auto failure = CheckBallNumbers(period.BallCount, period.NumberMax, period.BonusMax, p))
            return *failure;
    }
    std::optional<QString> periodName;
    NUMORA_TAKE(periodName, p.Text("name"));
    // An unnamed period is named after its numbers, such as "5 of 56 + 25". Two unnamed periods
    // with equal numbers therefore clash in the name check below, and one of them needs a name.
    // This comes before the check of from, whose message quotes the name.
    period.Name = periodName.value_or(PeriodName(period.BallCount, period.NumberMax, period.BonusMax));
    if (!from)
        return Failure{p.TableLine(),
                       QStringLiteral("period \"%1\": its first day (from) is missing").arg(period.Name)};
    period.First = *from;
    // Reads the prizes after the numbers are settled, because the reader is given the period along
    // with the table.
    NUMORA_TAKE(period.Prizes, ReadPrizeTable(p, period, g.Family));
    if (!earlier.isEmpty()) {
        if (*from <= earlier.last().First)
            return Failure{
                p.Line("from"),
                QStringLiteral("period \"%1\": the periods follow each other in time").arg(period.Name)};
        // A period has no end date in the file; the next one sets it. A period starting on 1 May
        // ends the one before on 30 April, which leaves neither gap nor overlap. The last period's
        // end is not set here.
        earlier.last().Last = from->addDays(-1);
    }
    // Names must be unique because keep selects periods by name.
    for (const GamePeriod& before : earlier)
        if (before.Name == period.Name)
            return Failure{p.Line("name"), QStringLiteral("period \"%1\" is named twice").arg(period.Name)};
    return period;
}

// The periods, oldest first, with their prizes; without any, the game as described is its one
// period. Every period draws on the game's days.
std::variant<QList<GamePeriod>, Failure> ReadPeriods(const Table& top, const GameDefinition& g) {
    QList<GamePeriod> periods;
    if (const toml::node* list = top.Node("period")) {
        const toml::array* array = list->as_array();
        if (!array || !array->is_array_of_tables())
            return Failure{LineOf(list), QStringLiteral("period: write each period as [[period]]")};
        for (const toml::node& item : *array) {
            GamePeriod period;
            // The list is passed along to be changed: ReadPeriod sets the end of its last element.
            // The new period is added only afterwards, so it is not compared with itself.
            NUMORA_TAKE(period, ReadPeriod(*item.as_table(), g, periods));
            periods << period;
        }
    }
    if (periods.isEmpty()) {
        // The values are given by position and must follow the order of the fields in GamePeriod;
        // a field added in the middle shifts the ones after it.
        periods << GamePeriod{WholeGameName(g), {},         {}, g.BallCount, g.NumberMin,
                              g.NumberMax,      g.BonusMax, {}, {},          {}};
        NUMORA_TAKE(periods.first().Prizes, ReadPrizeTable(top, periods.first(), g.Family));
    } else if (HasPrizes(top)) {
        // Prices at the top belong to a game without periods. The top table knows their keys for
        // that case, so they have to be refused here once there are periods, where it would be
        // unclear which period they apply to.
        const char* first = FirstPrizeKey(top);
        return Failure{top.Line(first), QStringLiteral("%1: the game has periods; write the price and prizes "
                                                       "within each [[period]]")
                                            .arg(QLatin1String(first))};
    }
    // The entry with a null date stands first and holds the game's basic days. The changes follow
    // in rising order of date, as ReadDays has checked.
    QList<DrawingDays> days{{QDate(), g.DrawingWeekdays}};
    for (const DrawingDaysFrom& change : g.DrawingDaysChanges)
        days << DrawingDays{change.From, change.Weekdays};
    // Each period gets the whole list of days, including changes dated outside its own span.
    for (GamePeriod& period : periods)
        period.Days = days;
    return periods;
}

// Which periods the game keeps (all when not said); each must fit the ranges the entry dialog checks.
std::optional<Failure> ReadKept(const Table& top, GameDefinition& g, const QList<GamePeriod>& periods) {
    std::optional<QStringList> keep;
    NUMORA_TAKE(keep, top.Texts("keep"));
    QStringList kept;
    // A missing keep selects all the periods, while an empty list selects none of them by name.
    if (keep) {
        for (const QString& wanted : *keep) {
            // The name must match exactly, letter case included; for an unnamed period it is the
            // one made from its numbers.
            const bool known = std::any_of(periods.begin(), periods.end(),
                                           [&](const GamePeriod& period) { return period.Name == wanted; });
            if (!known)
                return Failure{top.Line("keep"),
                               QStringLiteral("keep: there is no period \"%1\"").arg(wanted)};
            kept << wanted;
        }
    } else {
        for (const GamePeriod& period : periods)
            kept << period.Name;
    }
    for (const GamePeriod& period : periods) {
        // Periods that are not kept may draw any numbers that passed the earlier checks. A kept
        // one needs the same count of numbers, pools no larger than the game's, and a bonus
        // exactly when the game has one. In a game of 5 of 70 + 25, a period of 5 of 56 + 20
        // passes, 5 of 56 + 46 fails on the larger bonus pool, and 5 of 56 fails for want of a
        // bonus.
        if (kept.contains(period.Name) &&
            (period.BallCount != g.BallCount || period.NumberMax > g.NumberMax ||
             period.BonusMax > g.BonusMax || (period.BonusMax == 0) != (g.BonusMax == 0)))
            return Failure{top.Line("keep"),
                           QStringLiteral("keep: period \"%1\" draws other numbers than the game's %2")
                               .arg(period.Name, WholeGameName(g))};
    }
    g.Periods = Keeping(g.GameName, periods, kept);
    return std::nullopt;
}

std::optional<Failure> ReadColours(const Table& top, GameDefinition& g) {
    const toml::node* colours = top.Node("colours");
    if (!colours)
        return std::nullopt;
    if (!colours->is_table())
        return Failure{LineOf(colours), QStringLiteral("colours: write them as a [colours] table")};
    const Table c(*colours->as_table(), {"ball", "bonus", "headline"});
    if (auto unknown = c.UnknownKey())
        return unknown;
    // The whole text must be "#" and six hex digits; short forms such as "#abc" and colour names
    // are refused.
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    // Pairs each key with the field it fills. A new colour needs a pair here and its key in the
    // list above, or the check for unknown keys refuses it. A colour left out becomes an empty
    // string.
    for (auto [k, target] : {std::pair{"ball", &g.BallColour}, std::pair{"bonus", &g.BonusColour},
                             std::pair{"headline", &g.HeadlineColour}}) {
        std::optional<QString> colour;
        NUMORA_TAKE(colour, c.Text(k));
        if (colour && !hex.match(*colour).hasMatch())
            return Failure{c.Line(k),
                           QStringLiteral("%1: write a colour as \"#1a2b3c\"").arg(Spelled(k, *c.Node(k)))};
        *target = colour.value_or(QString());
    }
    return std::nullopt;
}

std::optional<Failure> ReadUpdateSources(const Table& top, GameDefinition& g) {
    const toml::node* sources = top.Node("source");
    if (!sources)
        return std::nullopt;
    const toml::array* array = sources->as_array();
    if (!array || !array->is_array_of_tables())
        return Failure{LineOf(sources), QStringLiteral("source: write each source as [[source]]")};
    for (const toml::node& item : *array) {
        const Table s(*item.as_table(), {"name", "layout", "game", "url"});
        if (auto unknown = s.UnknownKey())
            return unknown;
        // The update reads a source as a line of a sources file; the game file writes its four
        // parts by name.
        QStringList parts;
        for (const char* k : {"name", "layout", "game", "url"}) {
            std::optional<QString> part;
            NUMORA_TAKE(part, s.Text(k));
            if (!part && qstrcmp(k, "game") != 0)
                return Failure{
                    s.TableLine(),
                    QStringLiteral("source: each source has a name, a layout and an https:// url")};
            // The bar separates the parts of the joined line, so one inside a part would shift
            // those after it.
            if (qstrcmp(k, "url") != 0 && part && part->contains(QLatin1Char('|')))
                return Failure{s.Line(k), QStringLiteral("%1: a source's name, layout and game hold no \"|\"")
                                              .arg(Spelled(k, *s.Node(k)))};
            parts << part.value_or(QString());
        }
        if (!parts.last().startsWith(QLatin1String("https://")))
            return Failure{s.Line("url"), QStringLiteral("%1: a source's address starts with https://")
                                              .arg(Spelled("url", *s.Node("url")))};
        const QString line = parts.join(QStringLiteral(" | "));
        QStringList problems;
        // Run for its list of problems only; the result is dropped and the line itself is stored.
        // Trying it now lets a bad source be reported with its line in the game file.
        ReadSources(line, problems);
        if (!problems.isEmpty()) {
            // The problem comes as text, so its wording decides which key's line is shown: one
            // that mentions "layout" points at layout, others at url. The section call drops
            // everything up to the first ": ", so "a: b: c" becomes "b: c". Changed wording in
            // ReadSources can affect both.
            const bool layout = problems.first().contains(QLatin1String("layout"));
            return Failure{
                s.Line(layout ? "layout" : "url"),
                QStringLiteral("source: %1").arg(problems.first().section(QStringLiteral(": "), 1))};
        }
        g.UpdateSources << line;
    }
    return std::nullopt;
}

std::variant<GameFile, Failure> Read(const toml::table& root, const QString& key) {
    std::set<std::string> topKeys{"name",   "family",   "numbers", "pool",        "bonus",     "bonus_name",
                                  "digits", "drawings", "days",    "days_change", "data_file", "backup_file",
                                  "keep",   "period",   "colours", "source"};
    // The prize keys are accepted here for a game without periods; ReadPeriods refuses them when
    // there are some.
    topKeys.insert(PrizeKeys().begin(), PrizeKeys().end());
    const Table top(root, topKeys);
    if (auto unknown = top.UnknownKey())
        return *unknown;

    GameFile file;
    GameDefinition& g = file.Game;
    // These settings are the same for each game file and have no key in it, apart from the key
    // taken from the file's name, which becomes part of the command.
    g.Program = ProgramId::GameFile;
    g.ExecutableName = key;
    g.CommandName = QStringLiteral("numora ") + key;
    g.Sort = SortVariant::RandomPivot;
    g.NeverCutoffs = {};

    // The order matters: the captions need the name, and the periods read below need the numbers
    // and days.
    for (auto step : {ReadName, ReadFamilyAndNumbers, ReadDays, ReadFiles})
        if (auto failure = step(top, g))
            return *failure;
    QList<GamePeriod> periods;
    NUMORA_TAKE(periods, ReadPeriods(top, g));
    // Comes after the periods, since the names in keep can be checked only against the finished
    // list.
    if (auto failure = ReadKept(top, g, periods))
        return *failure;
    for (auto step : {ReadColours, ReadUpdateSources})
        if (auto failure = step(top, g))
            return *failure;
    return file;
}

} // namespace

QString GameFileError::Text() const {
    const QString where = QFileInfo(Path).fileName();
    return Line > 0 ? QStringLiteral("%1: line %2: %3").arg(where).arg(Line).arg(Problem)
                    : QStringLiteral("%1: %2").arg(where, Problem);
}

GameFileReading ParseGameFile(const QByteArray& text, const QString& path, const QString& key) {
    // Allows 1 to 40 characters, the first a letter or digit. The key becomes a word of the
    // command "numora key", so spaces would split it and a leading hyphen would look like an
    // option.
    static const QRegularExpression keyShape(QStringLiteral("^[a-z0-9][a-z0-9-]{0,39}$"));
    if (!keyShape.match(key).hasMatch())
        return GameFileError{path, 0,
                             QStringLiteral("a game file's name is made of small letters, digits and \"-\" "
                                            "and ends in .toml, as megamillions.toml")};
    toml::table parsed;
    try {
        // The text is parsed from memory; the path only labels the source for the parser's
        // messages.
        parsed = toml::parse(std::string_view(text.constData(), std::size_t(text.size())),
                             QFile::encodeName(path).toStdString());
    } catch (const toml::parse_error& error) {
        return GameFileError{path, int(error.source().begin.line), Q(error.description())};
    }
    auto read = Read(parsed, key);
    if (auto* failure = std::get_if<Failure>(&read))
        return GameFileError{path, failure->Line, failure->Problem};
    // The failure has been ruled out above, so std::get cannot throw here.
    GameFile file = std::get<GameFile>(std::move(read));
    // Set here because Read is given the table and the key, but not the path.
    file.Path = path;
    return file;
}

GameFileReading ReadGameFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return GameFileError{path, 0, QStringLiteral("it cannot be read: %1").arg(file.errorString())};
    // Asks for one byte more than the limit, so 262,145 bytes read prove the file too large
    // without loading the rest of it.
    const QByteArray text = file.read(MostBytes + 1);
    if (text.size() > MostBytes)
        return GameFileError{path, 0, QStringLiteral("it is larger than a game file can be (256 KB)")};
    // The key is the file name up to its last dot: "sample.toml" gives "sample", while "a.b.toml"
    // gives "a.b", which the key check refuses because of the dot.
    return ParseGameFile(text, path, QFileInfo(path).completeBaseName());
}

// The list must not contain the definition of the file itself, or it would be reported as sharing
// its own data file. The pointers must not be null.
std::optional<GameFileError> SharedDataFile(const GameFile& file,
                                            const QList<const GameDefinition*>& others) {
    for (const GameDefinition* other : others) {
        // Letter case is ignored, as for the backup file, and the first game that matches is the
        // one named.
        if (other->StoreFileName().compare(file.Game.StoreFileName(), Qt::CaseInsensitive) == 0)
            return GameFileError{
                file.Path, 0,
                QStringLiteral("its data file \"%1\" is the data file of %2; two games never share "
                               "a data file")
                    .arg(file.Game.StoreFileName(), other->Command())};
    }
    return std::nullopt;
}

} // namespace numora
