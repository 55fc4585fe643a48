/*
 * Turns the split fields of one row into a RowOutcome: drawings, or reasons and a count of what
 * could not be read, with a flag when the row's shape is another game's. MakeRowReader picks the
 * reader for a layout, finds its columns once from the header and refuses a header that does not
 * fit the game; Read is then called for row after row and changes nothing in the reader. Readers
 * check that numbers are numbers and that their count fits, while ranges and drawing days are left
 * to the rules applied later. LooksHeaderless and LooksLikeDateParts serve the step before, when a
 * first line has named no layout. The readers hold a reference to the game, which must outlive
 * them.
 */
#include "store/historyio/historyrows.h"

#include "core/drawingcheck.h"
#include "store/historyio/counttext.h"
#include "store/historyio/textlines.h"

#include <QRegularExpression>

#include <algorithm>

namespace numora {

namespace {

// Compares whole names without regard to case or outer blanks, and the leftmost match wins. The
// readers store the -1 for a missing column and test for it later.
int FindColumn(const QStringList& header, const QString& name) {
    for (int i = 0; i < header.size(); ++i)
        if (header.at(i).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Digits in the columns of a digit game's drawing and the straight number they spell.
void SetDigits(const GameDefinition& game, Drawing& drawing) {
    if (!game.IsDigitGame())
        return;
    // Put together in a local string, so that a missing digit leaves StrNum empty and not half
    // filled. Digits 0, 0, 7, 3 give "0073", leading zeros kept.
    QString strNum;
    for (int i = 0; i < game.BallCount; ++i) {
        if (!drawing.Ball[i])
            return; // the rules reject it; the straight number stays empty
        strNum += QString::number(*drawing.Ball[i]);
    }
    drawing.StrNum = strNum;
}

// Used on both sides of a comparison: "Mid-Day", "mid day" and "MIDDAY" all become "midday".
QString PlainInstance(const QString& text) {
    QString plain = text.trimmed().toLower();
    plain.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    return plain;
}

// The stored text of a drawing choice as files write it ("Midday", "Mid-Day", "EVENING"); empty
// when the text names neither.
QString KnownInstance(const GameDefinition& game, const QString& text) {
    // Full names are tried against all the instances before the short form is, so an exact match
    // wins. What is returned is the game's own spelling, which later comparisons and the stored
    // drawing rely on.
    const QString plain = PlainInstance(text);
    for (const QString& instance : game.Instances)
        if (PlainInstance(instance) == plain)
            return instance;
    // "Eve", as some pages shorten it.
    for (const QString& instance : game.Instances)
        if (plain == QLatin1String("eve") && PlainInstance(instance).startsWith(plain))
            return instance;
    return {};
}

// As KnownInstance, but a name neither drawing has is kept, so that the rules can reject it.
QString InstanceOf(const GameDefinition& game, const QString& text) {
    const QString known = KnownInstance(game, text);
    return known.isEmpty() ? text.trimmed() : known;
}

QString DateReason(const QString& text) {
    return QStringLiteral("\"%1\" is not a date (%2)").arg(text.trimmed(), DateFormsText());
}

QString NumberReason(const QString& column, const QString& text) {
    return QStringLiteral("%1: \"%2\" is not a number").arg(column, text.trimmed());
}

QString GameText(const GameDefinition& game) {
    if (game.IsDigitGame())
        return QStringLiteral("%1 draws %2 digits").arg(game.GameName).arg(game.BallCount);
    return game.HasBonusBall()
               ? QStringLiteral("%1 draws %2 numbers and a PowerBall").arg(game.GameName).arg(game.BallCount)
               : QStringLiteral("%1 draws %2 numbers").arg(game.GameName).arg(game.BallCount);
}

// For a game of five balls and a PowerBall this is 6, the count a row must give exactly, neither
// more nor fewer.
int NumbersWanted(const GameDefinition& game) {
    return game.BallCount + (game.HasBonusBall() ? 1 : 0);
}

QString CountReason(const GameDefinition& game, qsizetype count) {
    return QStringLiteral("%1, but %2")
        .arg(CountText(count, QStringLiteral("number"), QStringLiteral("numbers")), GameText(game));
}

// A ball-game drawing from its numbers in order, the PowerBall last; reasons for those that are
// not numbers.
Drawing BallsFrom(const GameDefinition& game, const QDate& date, const QStringList& numbers,
                  const QString& column, QStringList& reasons) {
    // Callers check the count before they call, or pass just the first BallCount numbers, so at
    // most one number falls past the balls and becomes the PowerBall. With five balls, index 5 is
    // that one.
    Drawing drawing;
    drawing.GameDate = date;
    for (int i = 0; i < numbers.size(); ++i) {
        // A piece that is not a number leaves its ball unset and adds a reason, and the loop goes
        // on, so one pass names each bad number of the row.
        const std::optional<int> value = PlainNumber(numbers.at(i).trimmed(), 3);
        if (!value)
            reasons << NumberReason(column, numbers.at(i));
        if (i < game.BallCount)
            drawing.Ball[i] = value;
        else
            drawing.PowerBall = value;
    }
    return drawing;
}

// "Powerball", "POWERBALL", "Power Ball": the game's name as files write it.
bool SameGame(const GameDefinition& game, const QString& name) {
    const auto plain = [](QString text) { return text.remove(QLatin1Char(' ')).toLower(); };
    const QString given = plain(name);
    // The periods' name counts as well, as it may be written differently from GameName. It is
    // tested for being empty first, or a blank name in the file would match a game without
    // periods.
    return given == plain(game.GameName) ||
           (!game.Periods.GameName.isEmpty() && given == plain(game.Periods.GameName));
}

// A row whose game column names another game.
RowOutcome OtherGameRow(const GameDefinition& game, const QString& name) {
    // Unreadable is set along with the flag: the flag feeds the share of rows that can refuse the
    // whole file, while the count lets the row appear among the drawings found and rejected.
    RowOutcome out;
    out.OtherGame = true;
    out.Unreadable = 1;
    out.Reasons << QStringLiteral("a drawing of \"%1\", not of %2").arg(name.trimmed(), game.GameName);
    return out;
}

// The Power Play or Megaplier that some layouts write after the bonus ball: 2 to 10 in every
// period so far; 1 for a drawing without one.
bool IsMultiplier(const QString& text) {
    const std::optional<int> value = PlainNumber(text.trimmed(), 2);
    return value && *value >= 1 && *value <= 10;
}

// For rows that hold a single drawing: it is passed on only when nothing was wrong, and otherwise
// counts as one unreadable. Unreadable is set and not added to, so DailyNumbersReader, with
// several drawings a row, keeps its own count.
void Finish(RowOutcome& out, const Drawing& drawing) {
    if (out.Reasons.isEmpty())
        out.Drawings << drawing;
    else
        out.Unreadable = 1;
}

// Columns given by name: our own export and the legacy table.
class NamedColumnsReader : public RowReader {
public:
    NamedColumnsReader(const GameDefinition& game, const QStringList& header, bool ownExport) : game_(game) {
        // Column 0 is certain for our own export, because MakeRowReader has compared the whole
        // header by then. The legacy table has no game column, and -1 turns the name check in Read
        // off.
        gameColumn_ = ownExport ? 0 : -1;
        date_ = FindColumn(header, QStringLiteral("GameDate"));
        // Looks past the game's own count of balls on purpose, so that Read can notice numbers in
        // columns the game does not use.
        for (int i = 0; i < MaxDrawnNumbers; ++i)
            balls_[i] = FindColumn(header, QStringLiteral("Ball%1").arg(i + 1));
        bonus_ = FindColumn(header, QStringLiteral("PowerBall"));
        strNum_ = FindColumn(header, QStringLiteral("StrNum"));
        instance_ = FindColumn(header, QStringLiteral("Instance"));
    }

    // The columns this game needs that the header lacks.
    QStringList Missing(const QStringList& header) const {
        // The first export column is the game's name, which the legacy table does not carry.
        // StrNum may be missing as well, since Read spells it from the digits.
        QStringList missing;
        for (const QString& column : ExportColumns(game_).mid(1))
            if (FindColumn(header, column) < 0 && column != QLatin1String("StrNum"))
                missing << column;
        return missing;
    }

    RowOutcome Read(const QStringList& fields) const override {
        RowOutcome out;
        // The name must match to the letter here, unlike SameGame, because the export writes
        // GameName itself. For a row cut short, value() gives an empty string and does not read
        // past the end.
        if (gameColumn_ >= 0 && fields.value(gameColumn_).trimmed() != game_.GameName) {
            out.OtherGame = true;
            out.Unreadable = 1;
            out.Reasons << QStringLiteral("a drawing of \"%1\", not of %2")
                               .arg(fields.value(gameColumn_).trimmed(), game_.GameName);
            return out;
        }
        // Numbers in columns this game does not have belong to another game.
        for (int i = game_.BallCount; i < MaxDrawnNumbers; ++i)
            if (balls_[i] >= 0 && !fields.value(balls_[i]).trimmed().isEmpty())
                out.OtherGame = true;
        if (!game_.HasBonusBall() && bonus_ >= 0 && !fields.value(bonus_).trimmed().isEmpty())
            out.OtherGame = true;
        // A surplus column is no fault while its cell is empty. In a three-digit game a filled
        // Ball4 marks the row as another game's, and it is returned before its date is looked at.
        if (out.OtherGame) {
            out.Unreadable = 1;
            out.Reasons << QStringLiteral("more numbers than %1").arg(GameText(game_));
            return out;
        }
        Drawing drawing;
        drawing.GameDate = ParseFileDate(fields.value(date_));
        if (!drawing.GameDate.isValid())
            out.Reasons << DateReason(fields.value(date_));
        for (int i = 0; i < game_.BallCount; ++i) {
            const QString text = fields.value(balls_[i]);
            drawing.Ball[i] = PlainNumber(text.trimmed(), 3);
            if (!drawing.Ball[i])
                out.Reasons << NumberReason(QStringLiteral("Ball%1").arg(i + 1), text);
        }
        if (game_.HasBonusBall()) {
            drawing.PowerBall = PlainNumber(fields.value(bonus_).trimmed(), 3);
            if (!drawing.PowerBall)
                out.Reasons << NumberReason(QStringLiteral("PowerBall"), fields.value(bonus_));
        }
        if (game_.IsDigitGame()) {
            // An unknown name is kept and not reported here; it goes on with the drawing for the
            // rules to judge.
            drawing.Instance = InstanceOf(game_, fields.value(instance_));
            SetDigits(game_, drawing);
            const QString given = strNum_ >= 0 ? fields.value(strNum_).trimmed() : QString();
            // Compared just when the digits were read without a fault, so a bad digit is not
            // reported twice. The texts must be equal: digits 0, 0, 7, 3 accept "0073" but not
            // "73". A missing or empty StrNum is not compared.
            if (!given.isEmpty() && out.Reasons.isEmpty() && given != drawing.StrNum)
                out.Reasons << QStringLiteral("StrNum \"%1\" does not match the digits %2")
                                   .arg(given, drawing.StrNum);
        }
        Finish(out, drawing);
        return out;
    }

private:
    const GameDefinition& game_;
    int gameColumn_ = -1;
    int date_ = -1;
    // The header position of Ball1, Ball2 and so on, at index 0, 1 and on, with -1 where the
    // header has no such column.
    int balls_[MaxDrawnNumbers];
    int bonus_ = -1;
    int strNum_ = -1;
    int instance_ = -1;
};

// Draw Date and Winning Numbers: the numbers in one field, the PowerBall last or in a column of its
// own. Every other column (a Multiplier, the jackpot, a link) is left unread; a game column, where
// there is one, must name this game.
class WinningNumbersReader : public RowReader {
public:
    WinningNumbersReader(const GameDefinition& game, const QStringList& header)
        : game_(game), date_(DateColumn(header)), numbers_(NumbersColumn(header)),
          bonus_(BonusColumn(header)), gameColumn_(GameColumn(header)) {}

    RowOutcome Read(const QStringList& fields) const override {
        RowOutcome out;
        if (gameColumn_ >= 0) {
            const QString name = fields.value(gameColumn_).trimmed();
            // A blank name is let through, as it does not speak for another game.
            if (!name.isEmpty() && !SameGame(game_, name))
                return OtherGameRow(game_, name);
        }
        QStringList numbers = SplitNumbers(fields.value(numbers_));
        const QString bonus = bonus_ >= 0 ? fields.value(bonus_).trimmed() : QString();
        // The bonus ball in its own column: read there even when empty, so the reason names it.
        const bool ownBonus =
            numbers.size() == game_.BallCount && bonus_ >= 0 && (game_.HasBonusBall() || !bonus.isEmpty());
        // Five numbers and a Powerball column holding 6 make six, the count wanted. If the field
        // already held six, the column is ignored. For a game without a bonus ball a filled bonus
        // cell makes the count one too many, so the row is told apart as another game's.
        if (ownBonus)
            numbers << bonus;
        if (numbers.size() != NumbersWanted(game_)) {
            // A field with no numbers at all is a fault of the row; a wrong count of them points
            // to another game.
            out.OtherGame = !numbers.isEmpty();
            out.Unreadable = 1;
            out.Reasons << CountReason(game_, numbers.size());
            return out;
        }
        const QDate date = ParseFileDate(fields.value(date_));
        if (!date.isValid())
            out.Reasons << DateReason(fields.value(date_));
        // Past the count check, ownBonus can be true only for a game with a bonus ball. Its number
        // is cut off here and read on its own, so that a bad one is reported as "PowerBall" and
        // not as one of the Winning Numbers.
        Drawing drawing = BallsFrom(game_, date, ownBonus ? numbers.mid(0, game_.BallCount) : numbers,
                                    QStringLiteral("Winning Numbers"), out.Reasons);
        if (ownBonus) {
            drawing.PowerBall = PlainNumber(bonus, 3);
            if (!drawing.PowerBall)
                out.Reasons << NumberReason(QStringLiteral("PowerBall"), bonus);
        }
        Finish(out, drawing);
        return out;
    }

private:
    const GameDefinition& game_;
    int date_;
    int numbers_;
    int bonus_;
    int gameColumn_;
};

// The game's name, the month, the day and the year, then the numbers, the bonus ball and perhaps a
// multiplier: by position without a header, by name with one.
class DatePartsReader : public RowReader {
public:
    // The defaults are the positions of a file without a header: name, month, day, year. With a
    // header each of them is overwritten, and Game may then be -1.
    struct Columns {
        int Game = 0;
        int Month = 1;
        int Day = 2;
        int Year = 3;
        QList<int> Balls;
        int Bonus = -1;
    };

    DatePartsReader(const GameDefinition& game, Columns columns)
        : game_(game), columns_(std::move(columns)) {}

    RowOutcome Read(const QStringList& fields) const override {
        // With no game column this asks for position -1, for which value() gives an empty string.
        const QString name = fields.value(columns_.Game).trimmed();
        if (columns_.Game >= 0 && !name.isEmpty() && !SameGame(game_, name))
            return OtherGameRow(game_, name);
        RowOutcome out;
        QStringList numbers;
        // Cells missing at the end of a short row are skipped, so the count comes out low and the
        // reason speaks of the count. An empty cell within the row still counts and is reported
        // later as not a number.
        for (const int column : columns_.Balls)
            if (column < fields.size())
                numbers << fields.at(column);
        if (columns_.Bonus >= 0 && columns_.Bonus < fields.size())
            numbers << fields.at(columns_.Bonus);
        if (numbers.size() != NumbersWanted(game_)) {
            out.OtherGame = !numbers.isEmpty();
            out.Unreadable = 1;
            out.Reasons << CountReason(game_, numbers.size());
            return out;
        }
        // Joined month first, so that ParseFileDate judges the parts as it does any other date: 8,
        // 20 and 2003 become "8/20/2003".
        const QString dateText =
            QStringLiteral("%1/%2/%3")
                .arg(fields.value(columns_.Month).trimmed(), fields.value(columns_.Day).trimmed(),
                     fields.value(columns_.Year).trimmed());
        const QDate date = ParseFileDate(dateText);
        if (!date.isValid())
            out.Reasons << DateReason(dateText);
        // BallsFrom runs before the body of Finish, being its argument, and adds its reasons to
        // the same `out`. Finish therefore sees the faults of the numbers along with that of the
        // date.
        Finish(out, BallsFrom(game_, date, numbers, QStringLiteral("numbers"), out.Reasons));
        return out;
    }

private:
    const GameDefinition& game_;
    Columns columns_;
};

// A date column and one column per number, the PowerBall and the drawing choice found by name.
class BallColumnsReader : public RowReader {
public:
    // ColumnsReader is where this is made, after it has checked that there are BallCount ball
    // columns and a bonus column exactly when the game has a bonus ball. Read indexes Ball by the
    // size of the list and relies on that.
    BallColumnsReader(const GameDefinition& game, QList<int> balls, int bonus, int instance)
        : game_(game), balls_(std::move(balls)), bonus_(bonus), instance_(instance) {}

    RowOutcome Read(const QStringList& fields) const override {
        RowOutcome out;
        Drawing drawing;
        // The date is read from column 0, which ColumnsReader leaves out of its search for that
        // reason.
        drawing.GameDate = ParseFileDate(fields.value(0));
        if (!drawing.GameDate.isValid())
            out.Reasons << DateReason(fields.value(0));
        for (int i = 0; i < balls_.size(); ++i) {
            const QString text = fields.value(balls_.at(i));
            drawing.Ball[i] = PlainNumber(text.trimmed(), 3);
            if (!drawing.Ball[i])
                out.Reasons << NumberReason(QStringLiteral("Ball %1").arg(i + 1), text);
        }
        if (bonus_ >= 0) {
            drawing.PowerBall = PlainNumber(fields.value(bonus_).trimmed(), 3);
            if (!drawing.PowerBall)
                out.Reasons << NumberReason(QStringLiteral("PowerBall"), fields.value(bonus_));
        }
        if (instance_ >= 0)
            drawing.Instance = InstanceOf(game_, fields.value(instance_));
        // Must follow the loop that fills the balls, as it spells the straight number from them.
        // For a ball game it does nothing.
        SetDigits(game_, drawing);
        Finish(out, drawing);
        return out;
    }

private:
    const GameDefinition& game_;
    QList<int> balls_;
    int bonus_;
    int instance_;
};

// Draw Date and a column per daily drawing; numbers lost their leading zeros on the way. Each
// drawing of the line stands on its own: a bad Mid-Day number leaves the Evening drawing good.
class DailyNumbersReader : public RowReader {
public:
    DailyNumbersReader(const GameDefinition& game, QList<int> columns, QStringList names)
        : game_(game), columns_(std::move(columns)), names_(std::move(names)) {}

    RowOutcome Read(const QStringList& fields) const override {
        RowOutcome out;
        const QDate date = ParseFileDate(fields.value(0));
        if (!date.isValid()) {
            out.Reasons << DateReason(fields.value(0));
            // Without a date none of the row's drawings can be kept, so each filled cell counts as
            // one unreadable drawing: 2 when both are filled. The minimum of 1 makes a row with a
            // bad date and no numbers show up in the counts too.
            for (int i = 0; i < columns_.size(); ++i)
                if (columns_.at(i) >= 0 && !fields.value(columns_.at(i)).trimmed().isEmpty())
                    ++out.Unreadable;
            out.Unreadable = std::max(out.Unreadable, 1);
            return out;
        }
        for (int i = 0; i < columns_.size(); ++i) {
            // A column the file lacks keeps its place in the list as -1. Dropping it would shift
            // the index, and the Evening numbers would be stored under the first instance.
            if (columns_.at(i) < 0)
                continue;
            const QString text = fields.value(columns_.at(i)).trimmed();
            if (text.isEmpty())
                continue; // no such drawing that day
            static const QRegularExpression digits(QStringLiteral("^\\d+$"));
            // Too long is a fault, but too short is not, since leading zeros may be gone. The
            // count goes up by one for the cell and the loop goes on to the next drawing.
            if (!digits.match(text).hasMatch() || text.size() > game_.BallCount) {
                out.Reasons << QStringLiteral("%1: \"%2\" is not a number of %3 digits")
                                   .arg(names_.at(i), text)
                                   .arg(game_.BallCount);
                ++out.Unreadable;
                continue;
            }
            // In a four-digit game "73" becomes "0073", which gives the balls 0, 0, 7 and 3.
            const QString padded = text.rightJustified(game_.BallCount, QLatin1Char('0'));
            Drawing drawing;
            drawing.GameDate = date;
            drawing.Instance = game_.Instances.value(i);
            for (int d = 0; d < game_.BallCount; ++d)
                drawing.Ball[d] = padded.at(d).digitValue();
            drawing.StrNum = padded;
            out.Drawings << drawing;
        }
        return out;
    }

private:
    const GameDefinition& game_;
    QList<int> columns_;
    QStringList names_;
};

// No header: a date, then the numbers (ball games) or the drawing and its digits (digit games),
// set apart by commas, tabs or blanks. When the first field after the date holds several numbers
// it is the numbers, and later fields (a multiplier, a jackpot copied along) are left unread.
class HeaderlessReader : public RowReader {
public:
    explicit HeaderlessReader(const GameDefinition& game) : game_(game) {}

    RowOutcome Read(const QStringList& fields) const override {
        RowOutcome out;
        // Expects the whole line as the first field, which is what Split::WholeLine and
        // LooksHeaderless give it.
        const QString line = fields.value(0).trimmed();
        qsizetype cut = 0;
        // The date ends at the first blank, tab or comma. "8/20/2003, 5-12-23" is cut into
        // "8/20/2003" and ", 5-12-23", and the comma left at the front is dropped below so that it
        // does not make an empty first cell.
        while (cut < line.size() && !line.at(cut).isSpace() && line.at(cut) != QLatin1Char(','))
            ++cut;
        const QString dateText = line.left(cut);
        QString rest = line.mid(cut).trimmed();
        if (rest.startsWith(QLatin1Char(',')))
            rest = rest.mid(1);
        // A tab anywhere in the line decides over commas. Without either, the rest stays one cell
        // and is split further down.
        QStringList cells = line.contains(QLatin1Char('\t'))  ? rest.split(QLatin1Char('\t'))
                            : line.contains(QLatin1Char(',')) ? SplitCsvLine(rest)
                                                              : QStringList{rest};
        const QDate date = ParseFileDate(dateText);
        if (game_.IsDigitGame()) {
            // The drawing's name first ("Mid-Day", "Evening"), then its digits.
            if (cells.size() == 1)
                cells = SplitOnBlanks(cells.first());
            const QString instance = cells.isEmpty() ? QString() : cells.takeFirst();
            return Digits(date, dateText, instance, SplitNumbers(cells.join(QLatin1Char(' '))));
        }
        // In "8/20/2003,5-12-23-34-45-6,3" the first cell holds six numbers and the 3 is not
        // looked at. In "8/20/2003,5,12,23,34,45,6" it holds one, so the cells are joined and
        // split again to give six.
        QStringList numbers = SplitNumbers(cells.value(0));
        if (numbers.size() < 2)
            numbers = SplitNumbers(cells.join(QLatin1Char(' ')));
        // The results text without its header: from 3/7/2001 on, a Power Play follows the PowerBall
        // on each line, as its header's PP column says.
        const bool blankSeparated = !line.contains(QLatin1Char(',')) && !line.contains(QLatin1Char('\t'));
        // Drops one number, and just when there is exactly one too many and it could be a
        // multiplier: "5 12 23 34 45 6 3" loses the 3 in a game of five balls and a PowerBall. In
        // lines with commas or tabs a surplus number stays and fails the count below.
        if (blankSeparated && game_.HasBonusBall() && numbers.size() == NumbersWanted(game_) + 1 &&
            IsMultiplier(numbers.last()))
            numbers.removeLast();
        if (numbers.size() != NumbersWanted(game_)) {
            out.OtherGame = !numbers.isEmpty();
            out.Unreadable = 1;
            out.Reasons << CountReason(game_, numbers.size());
            return out;
        }
        if (!date.isValid())
            out.Reasons << DateReason(dateText);
        Finish(out, BallsFrom(game_, date, numbers, QStringLiteral("numbers"), out.Reasons));
        return out;
    }

private:
    RowOutcome Digits(const QDate& date, const QString& dateText, const QString& instance,
                      const QStringList& pieces) const {
        RowOutcome out;
        Drawing drawing;
        drawing.GameDate = date;
        if (!date.isValid())
            out.Reasons << DateReason(dateText);
        // Asks KnownInstance and not InstanceOf, because the name's being known is part of telling
        // the layout: LooksHeaderless must not take any dated line with digits in it for a
        // drawing.
        drawing.Instance = KnownInstance(game_, instance);
        if (drawing.Instance.isEmpty())
            out.Reasons << QStringLiteral("it names ") + NoneOfTheDrawingsText(game_);
        const QString digits = pieces.size() == 1 ? pieces.first() : pieces.join(QString());
        static const QRegularExpression plain(QStringLiteral("^\\d+$"));
        // Accepts one piece with all the digits or one piece a digit. For four digits "0073" and
        // "0 0 7 3" pass, while "00 73" fails although it joins to the right length.
        if (!plain.match(digits).hasMatch() || digits.size() != game_.BallCount ||
            (pieces.size() != 1 && pieces.size() != game_.BallCount)) {
            // Real digits behind a known drawing name, but too many or too few of them, point to
            // another digit game: "Evening 073" in a game of four. Other text there is a fault of
            // the line.
            out.OtherGame = plain.match(digits).hasMatch() && !drawing.Instance.isEmpty();
            out.Reasons << QStringLiteral("\"%1\" is not a number of %2 digits")
                               .arg(pieces.join(QLatin1Char(' ')))
                               .arg(game_.BallCount);
        } else {
            for (int d = 0; d < game_.BallCount; ++d)
                drawing.Ball[d] = digits.at(d).digitValue();
            drawing.StrNum = digits;
        }
        Finish(out, drawing);
        return out;
    }

    const GameDefinition& game_;
};

std::unique_ptr<RowReader> ColumnsReader(const GameDefinition& game, const QStringList& header,
                                         QString& fatal) {
    static const QRegularExpression numbered(QStringLiteral("^\\s*(ball|num|number|n|wb)[\\s_#]*(\\d+)\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression instanceName(
        QStringLiteral("instance|drawing|draw\\s*time|midday|evening"),
        QRegularExpression::CaseInsensitiveOption);
    QList<int> balls;
    int bonus = -1;
    int instance = -1;
    // Balls are taken in the order of the header; the digit in a name such as "Ball 1" or "WB5"
    // marks the column but does not place it. A numbered name is tested first, so a column is
    // counted under one heading at most.
    for (int i = 1; i < header.size(); ++i) {
        if (numbered.match(header.at(i)).hasMatch())
            balls << i;
        else if (IsBonusName(header.at(i)))
            bonus = i;
        else if (instanceName.match(header.at(i)).hasMatch())
            instance = i;
    }
    // Both differences refuse the file: a bonus column for a game without a bonus ball, and none
    // for a game with one. Settling it here spares the reader a check on each row.
    if (balls.size() != game.BallCount || (bonus >= 0) != game.HasBonusBall()) {
        fatal = QStringLiteral("the file has %1%2, but %3")
                    .arg(CountText(balls.size(), QStringLiteral("number column"),
                                   QStringLiteral("number columns")))
                    .arg(bonus >= 0 ? QStringLiteral(" and a bonus-ball column") : QString(), GameText(game));
        return nullptr;
    }
    // Without such a column the drawings of one date could not be told apart, so the file is
    // refused as a whole and not row by row.
    if (game.IsDigitGame() && instance < 0) {
        fatal = game.Instances.size() == 2
                    ? QStringLiteral("no column tells the %1 from the %2 drawing")
                          .arg(DrawingNameOf(game.Instances.first()), DrawingNameOf(game.Instances.last()))
                    : QStringLiteral("no column tells which drawing of the day a row holds");
        return nullptr;
    }
    return std::make_unique<BallColumnsReader>(game, balls, bonus, instance);
}

std::unique_ptr<RowReader> DatePartsColumnsReader(const GameDefinition& game, const QStringList& header,
                                                  QString& fatal) {
    DatePartsReader::Columns columns;
    // OpenText clears the header when the first line was itself a drawing. Five balls then sit at
    // positions 4 to 8 and the bonus ball at 9; a multiplier after it is not read.
    if (header.isEmpty()) {
        // No header: the state lottery's own order.
        for (int i = 0; i < game.BallCount; ++i)
            columns.Balls << 4 + i;
        if (game.HasBonusBall())
            columns.Bonus = 4 + game.BallCount;
        return std::make_unique<DatePartsReader>(game, columns);
    }
    static const QRegularExpression numbered(QStringLiteral("^\\s*(ball|num|number|n|wb)[\\s_#]*(\\d+)\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Replaces the default positions, with -1 for a name the header lacks.
    columns.Game = GameColumn(header);
    columns.Month = FindColumn(header, QStringLiteral("Month"));
    columns.Day = FindColumn(header, QStringLiteral("Day"));
    columns.Year = FindColumn(header, QStringLiteral("Year"));
    for (int i = 0; i < header.size(); ++i) {
        if (numbered.match(header.at(i)).hasMatch())
            columns.Balls << i;
        else if (i != columns.Game && IsBonusName(header.at(i)))
            columns.Bonus = i;
    }
    // A digit game is refused whatever its columns, since this layout's reader has no place for
    // the name of the drawing.
    if (game.IsDigitGame() || columns.Balls.size() != game.BallCount ||
        (columns.Bonus >= 0) != game.HasBonusBall()) {
        fatal = QStringLiteral("the file has %1%2, but %3")
                    .arg(CountText(columns.Balls.size(), QStringLiteral("number column"),
                                   QStringLiteral("number columns")))
                    .arg(columns.Bonus >= 0 ? QStringLiteral(" and a bonus-ball column") : QString(),
                         GameText(game));
        return nullptr;
    }
    return std::make_unique<DatePartsReader>(game, columns);
}

} // namespace

// Gives either a reader or null with `fatal` set, so callers can test the pointer and show the
// text. The header must be the one found with the format; Headerless does not look at it.
std::unique_ptr<RowReader> MakeRowReader(HistoryFormat format, const GameDefinition& game,
                                         const HistoryFileProfile& files, const QStringList& header,
                                         QString& fatal) {
    switch (format) {
    case HistoryFormat::OwnExport: {
        QStringList wanted = ExportColumns(game);
        QStringList given;
        for (const QString& column : header)
            given << column.trimmed();
        // The names and their order must both match, upper or lower case aside. NamedColumnsReader
        // relies on this when it takes column 0 for the game's name.
        if (given.join(QLatin1Char(',')).compare(wanted.join(QLatin1Char(',')), Qt::CaseInsensitive) != 0) {
            fatal =
                QStringLiteral("its columns are %1, but a history of %2 has %3")
                    .arg(given.join(QStringLiteral(", ")), game.GameName, wanted.join(QStringLiteral(", ")));
            return nullptr;
        }
        return std::make_unique<NamedColumnsReader>(game, header, true);
    }
    case HistoryFormat::AccessExport: {
        auto reader = std::make_unique<NamedColumnsReader>(game, header, false);
        // Here the columns may stand in any order and others may be among them; just the ones the
        // game needs are asked for. The reader is built first because Missing is its method.
        const QStringList missing = reader->Missing(header);
        if (!missing.isEmpty()) {
            fatal = QStringLiteral("it has no column %1, which a history of %2 has")
                        .arg(missing.join(QStringLiteral(", ")), game.GameName);
            return nullptr;
        }
        return reader;
    }
    case HistoryFormat::WinningNumbers:
    case HistoryFormat::ResultsPage:
        // WinningNumbersReader fills in no drawing name, which a digit game's drawing needs.
        if (game.IsDigitGame()) {
            fatal = QStringLiteral("it holds ball-game drawings, but %1").arg(GameText(game));
            return nullptr;
        }
        return std::make_unique<WinningNumbersReader>(game, header);
    case HistoryFormat::BallColumns:
    case HistoryFormat::ResultsText:
        return ColumnsReader(game, header, fatal);
    case HistoryFormat::DailyNumbers: {
        QList<int> columns;
        bool any = false;
        for (const QString& name : files.DailyColumns) {
            // Appended even when it is -1, to keep the list in step with the game's instances. One
            // column found is enough to read the file.
            columns << FindColumn(header, name);
            any = any || columns.last() >= 0;
        }
        if (game.IsBallGame() || !any) {
            fatal = game.IsBallGame()
                        ? QStringLiteral("it holds daily-numbers drawings, but %1").arg(GameText(game))
                        : QStringLiteral("it has no column %1")
                              .arg(files.DailyColumns.join(QStringLiteral(" or ")));
            return nullptr;
        }
        return std::make_unique<DailyNumbersReader>(game, columns, files.DailyColumns);
    }
    case HistoryFormat::Headerless:
        return std::make_unique<HeaderlessReader>(game);
    case HistoryFormat::DateParts:
        return DatePartsColumnsReader(game, header, fatal);
    }
    // Reached only by a value outside the enum. The switch has no default, so that a compiler can
    // warn when a new format is added without a case here.
    fatal = QStringLiteral("its header names no history format this program knows");
    return nullptr;
}

bool LooksHeaderless(const GameDefinition& game, const QString& line) {
    const HeaderlessReader reader(game);
    // Tries the line on the real reader, so that the test and the later reading agree on what a
    // drawing looks like.
    const RowOutcome outcome = reader.Read({line});
    // A date first, and the rest shaped like a drawing of some game (its numbers may be wrong).
    qsizetype cut = 0;
    const QString trimmed = line.trimmed();
    while (cut < trimmed.size() && !trimmed.at(cut).isSpace() && trimmed.at(cut) != QLatin1Char(','))
        ++cut;
    // Tested apart from the outcome, because Read gives up on a wrong count before it judges the
    // date: "Total 5 12" would come back as another game's row though it holds no date.
    if (!ParseFileDate(trimmed.left(cut)).isValid())
        return false;
    // A line shaped for another game is accepted as well. The file is then refused later with a
    // reason that names the game, which tells the player more than a list of layouts.
    return !outcome.Drawings.isEmpty() || outcome.OtherGame;
}

bool LooksLikeDateParts(const GameDefinition& game, const QString& line) {
    if (!game.IsBallGame())
        return false;
    const QStringList fields = SplitCsvLine(line);
    // Four fields for the name and the date, and at least one number. The letter asked for in the
    // first field keeps out lines that start with a date or a number; "Powerball,8,20,2003,5"
    // passes.
    if (fields.size() < 5 ||
        !std::any_of(fields.at(0).cbegin(), fields.at(0).cend(), [](QChar c) { return c.isLetter(); }))
        return false;
    return ParseFileDate(QStringLiteral("%1/%2/%3")
                             .arg(fields.at(1).trimmed(), fields.at(2).trimmed(), fields.at(3).trimmed()))
        .isValid();
}

bool IsEmptyRow(const QString& text) {
    // An empty string passes, since all_of is true for no characters. So do ",,,," and a row of
    // empty quoted cells, which spreadsheets leave at the end of a file.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char(';');
    });
}

} // namespace numora
