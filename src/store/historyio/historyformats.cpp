/*
 * Recognises the layouts a history file may have and reads the small pieces they share.
 * DetectFormat names the layout from the header fields, the column finders locate the date,
 * numbers, bonus and game in that header, and ParseFileDate and SplitNumbers take single fields
 * apart. ExportColumns is the header of the program's own layout, which the export writes and
 * DetectFormat must go on recognising, while KnownLayouts shows the player an example of each
 * layout that suits the game.
 */
#include "store/historyio/historyformats.h"

#include <QRegularExpression>

#include <algorithm>

namespace numora {

QString FormatName(HistoryFormat format) {
    switch (format) {
    case HistoryFormat::OwnExport:
        return QStringLiteral("history export");
    case HistoryFormat::WinningNumbers:
        return QStringLiteral("public open-data CSV (Winning Numbers)");
    case HistoryFormat::BallColumns:
        return QStringLiteral("CSV with one column per number");
    case HistoryFormat::DailyNumbers:
        return QStringLiteral("public open-data CSV of daily numbers");
    case HistoryFormat::AccessExport:
        return QStringLiteral("mdb-export of an Access history");
    case HistoryFormat::ResultsPage:
        return QStringLiteral("results page saved from the browser (HTML)");
    case HistoryFormat::ResultsText:
        return QStringLiteral("results text (Draw Date WB1 ... PB PP)");
    case HistoryFormat::Headerless:
        return QStringLiteral("lines of a date and its numbers, without a header");
    case HistoryFormat::DateParts:
        return QStringLiteral("CSV of the game, the month, day and year, then the numbers");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new format is left without a name.
    return {};
}

QStringList KnownLayouts(const GameDefinition& game, const HistoryFileProfile& files) {
    QStringList numbers;
    for (int i = 1; i <= game.BallCount; ++i)
        numbers << QStringLiteral("Ball %1").arg(i);
    if (game.HasBonusBall())
        numbers << QStringLiteral("Powerball");
    QStringList layouts;
    const auto add = [&](HistoryFormat format, const QString& example) {
        layouts << QStringLiteral("%1, such as: %2").arg(FormatName(format), example);
    };
    add(HistoryFormat::OwnExport, ExportColumns(game).join(QLatin1Char(',')));
    if (game.IsBallGame()) {
        add(HistoryFormat::WinningNumbers, QStringLiteral("Draw Date,Winning Numbers,Multiplier"));
        add(HistoryFormat::ResultsPage,
            QStringLiteral("a table with the columns Draw Date and Winning Numbers"));
        add(HistoryFormat::BallColumns, QStringLiteral("Draw Date,") + numbers.join(QLatin1Char(',')));
        if (game.HasBonusBall())
            add(HistoryFormat::ResultsText, QStringLiteral("Draw Date   WB1 WB2 WB3 WB4 WB5 PB  PP"));
    } else {
        if (!files.DailyColumns.isEmpty())
            add(HistoryFormat::DailyNumbers,
                QStringLiteral("Draw Date,") + files.DailyColumns.join(QLatin1Char(',')));
        add(HistoryFormat::BallColumns,
            QStringLiteral("Draw Date,Drawing,") + numbers.join(QLatin1Char(',')));
    }
    // Without its Game column the own header starts at GameDate, which is what makes DetectFormat
    // choose AccessExport instead of OwnExport.
    add(HistoryFormat::AccessExport, ExportColumns(game).mid(1).join(QLatin1Char(',')));
    QStringList sample;
    // Five balls give 3, 7, 11, 15, 19; a three-digit game gives 0, 1, 2, which the headerless
    // example below runs together as 012.
    for (int i = 0; i < game.BallCount; ++i)
        sample << QString::number(game.IsDigitGame() ? i : 3 + 4 * i);
    if (game.HasBonusBall())
        sample << QStringLiteral("6");
    if (game.IsBallGame())
        add(HistoryFormat::DateParts,
            QStringLiteral("%1,6,5,2020,%2").arg(game.GameName, sample.join(QLatin1Char(','))));
    add(HistoryFormat::Headerless,
        game.IsDigitGame()
            ? QStringLiteral("6/5/2020,%1,").arg(game.Instances.value(game.Instances.size() - 1)) +
                  sample.join(QString())
            : QStringLiteral("6/5/2020,") + sample.join(QLatin1Char(',')));
    return layouts;
}

namespace {
bool Named(const QString& field, const char* name) {
    return field.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// "Ball 1", "ball1", "Num1", "Number 1", "N1", "Ball_1", "WB1": the first number's column.
bool FirstNumberColumn(const QString& field) {
    // Anchored at both ends, so "Ball 01" matches but "Ball 10" and "Ball 1 Odds" do not.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(ball|num|number|n|wb)[\\s_#]*0?1\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(field).hasMatch();
}

bool HasColumn(const QStringList& header, const char* name) {
    return std::any_of(header.cbegin(), header.cend(),
                       [&](const QString& field) { return Named(field, name); });
}

// The order of the names decides before the order of the columns: for the header Date,Draw Date
// the date column is 1, because "Draw Date" is looked for first. Gives -1 when none is there.
int ColumnNamed(const QStringList& header, std::initializer_list<const char*> names) {
    for (const char* name : names)
        for (int i = 0; i < header.size(); ++i)
            if (Named(header.at(i), name))
                return i;
    return -1;
}
} // namespace

int DateColumn(const QStringList& header) {
    return ColumnNamed(header, {"Draw Date", "Date", "draw_date", "DrawDate", "Drawing Date"});
}

int NumbersColumn(const QStringList& header) {
    return ColumnNamed(header, {"Winning Numbers", "winning_numbers", "WinningNumbers", "Numbers",
                                "white_balls", "White Balls"});
}

bool IsBonusName(const QString& field) {
    // Apart from "pb", which must be the whole field, the words may stand anywhere in it, so
    // "Powerball Number" counts as well.
    static const QRegularExpression pattern(
        QStringLiteral("power[\\s_]*ball|^\\s*pb\\s*$|bonus|mega[\\s_]*ball|red[\\s_]*ball|cash[\\s_]*ball"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(field).hasMatch();
}

// Unlike ColumnNamed, this takes the leftmost column that matches.
int BonusColumn(const QStringList& header) {
    for (int i = 0; i < header.size(); ++i)
        if (IsBonusName(header.at(i)))
            return i;
    return -1;
}

int GameColumn(const QStringList& header) {
    return ColumnNamed(header, {"Game", "Game Name", "GameName"});
}

// The tests overlap, so their order matters and the loosest, a first field containing "date" with
// a first-number column after it, comes last. ResultsPage, ResultsText and Headerless are never
// answered here; a header that fits nothing gives no format.
std::optional<HistoryFormat> DetectFormat(const QStringList& header, bool quotedHeader) {
    if (header.isEmpty())
        return std::nullopt;
    const QString first = header.first();
    if (Named(first, "Game") && header.size() > 1 && Named(header.at(1), "GameDate"))
        return HistoryFormat::OwnExport;
    // Other columns (a Multiplier, the jackpot, links) may stand anywhere and are not read.
    if (DateColumn(header) >= 0 && NumbersColumn(header) >= 0)
        return HistoryFormat::WinningNumbers;
    if (HasColumn(header, "Month") && HasColumn(header, "Day") && HasColumn(header, "Year"))
        return HistoryFormat::DateParts;
    if (Named(first, "Draw Date") && header.size() > 1) {
        for (const QString& field : header)
            if (field.contains(QLatin1String("Midday"), Qt::CaseInsensitive) ||
                field.contains(QLatin1String("Evening"), Qt::CaseInsensitive))
                return HistoryFormat::DailyNumbers;
    }
    // A quoted GameDate is not taken for an Access export. The quoted header "GameDate","Ball1"
    // goes on to the test below and becomes BallColumns.
    if (!quotedHeader && header.contains(QStringLiteral("GameDate"), Qt::CaseInsensitive))
        return HistoryFormat::AccessExport;
    if (first.contains(QLatin1String("date"), Qt::CaseInsensitive)) {
        for (int i = 1; i < header.size(); ++i)
            if (FirstNumberColumn(header.at(i)))
                return HistoryFormat::BallColumns;
    }
    return std::nullopt;
}

// WriteHistory fills its lines in this same order, so a column added or moved here must be changed
// there too. DetectFormat knows the layout by its first two names.
QStringList ExportColumns(const GameDefinition& game) {
    QStringList columns{QStringLiteral("Game"), QStringLiteral("GameDate")};
    if (game.IsDigitGame())
        columns << QStringLiteral("Instance") << QStringLiteral("StrNum");
    for (int i = 1; i <= game.BallCount; ++i)
        columns << QStringLiteral("Ball%1").arg(i);
    if (game.HasBonusBall())
        columns << QStringLiteral("PowerBall");
    return columns;
}

// 69 becomes 1969 and 68 becomes 2068.
int WindowedYear(int twoDigitYear) {
    return twoDigitYear >= 69 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

namespace {
// The digits at `at` (at most `most` of them); how many were read, 0 when none.
int ReadDigits(QStringView text, qsizetype& at, int most, int& value) {
    // Moves `at` past the digits it took and leaves any beyond `most` for the caller, whose
    // separator test then fails on them. With at most four digits, `value` cannot overflow.
    int count = 0;
    value = 0;
    while (at < text.size() && count < most && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9')) {
        value = value * 10 + (text[at].unicode() - '0');
        ++at;
        ++count;
    }
    return count;
}
} // namespace

// By hand rather than by regular expression: the import reads one date a line, and this is most of
// what reading a line costs.
QDate ParseFileDate(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    qsizetype at = 0;
    int first = 0;
    const int firstDigits = ReadDigits(trimmed, at, 4, first);
    // Four digits start a year-first date, one or two a month-first one. Three are refused, and so
    // is a text that ends before its separator.
    if ((firstDigits != 4 && firstDigits > 2) || firstDigits == 0 || at >= trimmed.size())
        return {};
    const QChar separator = trimmed[at];
    if (separator != QLatin1Char('-') && separator != QLatin1Char('/'))
        return {};
    ++at;
    int second = 0;
    // Both separators must be the same: 2020-06/05 is refused here.
    if (ReadDigits(trimmed, at, 2, second) == 0 || at >= trimmed.size() || trimmed[at] != separator)
        return {};
    ++at;
    int third = 0;
    // This number may be missing or have the wrong length; the returns at the end sort that out by
    // its digit count.
    const int thirdDigits = ReadDigits(trimmed, at, 4, third);
    // What may follow is a time of day, after a blank (or a T in ISO form).
    if (at < trimmed.size() && trimmed[at] != QLatin1Char(' ') &&
        !(firstDigits == 4 && separator == QLatin1Char('-') && trimmed[at] == QLatin1Char('T')))
        return {};
    // An impossible date such as 2020-13-01 gets this far, and QDate then makes it invalid, so a
    // caller needs just one test for every kind of bad text.
    if (firstDigits == 4)
        return thirdDigits >= 1 && thirdDigits <= 2 ? QDate(first, second, third) : QDate();
    if (thirdDigits == 4)
        return QDate(third, first, second);
    // Two-digit years only in the slashed form mdb-export writes; 08-20-03 could be anything.
    if (thirdDigits == 2 && separator == QLatin1Char('/'))
        return QDate(WindowedYear(third), first, second);
    return {};
}

QString DateFormsText() {
    return QStringLiteral("dates are read as M/D/YYYY, MM-DD-YYYY, YYYY-MM-DD, YYYY/MM/DD or M/D/YY");
}

// "03 07-11 | 15, 19" gives 03, 07, 11, 15 and 19. Runs of separators leave no empty pieces, and
// the pieces stay text: leading zeros are kept and nothing checks that they are digits. A minus
// sign is a separator too, so -5 gives 5.
QStringList SplitNumbers(const QString& text) {
    QStringList numbers;
    QString piece;
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('|') || c == QLatin1Char('-')) {
            if (!piece.isEmpty())
                numbers << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no separator after it to store it.
    if (!piece.isEmpty())
        numbers << piece;
    return numbers;
}

} // namespace numora
