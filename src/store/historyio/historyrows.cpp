#include "store/historyio/historyrows.h"

#include "core/drawingcheck.h"
#include "store/historyio/counttext.h"

#include <QRegularExpression>

namespace numora {

namespace {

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
    QString strNum;
    for (int i = 0; i < game.BallCount; ++i) {
        if (!drawing.Ball[i])
            return; // the rules reject it; the straight number stays empty
        strNum += QString::number(*drawing.Ball[i]);
    }
    drawing.StrNum = strNum;
}

// The stored text of a drawing choice as files write it ("Midday", "Mid-Day", "EVENING").
QString InstanceOf(const GameDefinition& game, const QString& text) {
    QString plain = text.trimmed().toLower();
    plain.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    for (const QString& instance : game.Instances)
        if (instance.toLower() == plain)
            return instance;
    if (plain == QLatin1String("eve") && game.Instances.size() > 1)
        return game.Instances.at(1);
    return text.trimmed();
}

QString DateReason(const QString& text) {
    return QStringLiteral("\"%1\" is not a date").arg(text.trimmed());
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

// Columns given by name: our own export and the legacy table.
class NamedColumnsReader : public RowReader {
public:
    NamedColumnsReader(const GameDefinition& game, const QStringList& header, bool ownExport) : game_(game) {
        gameColumn_ = ownExport ? 0 : -1;
        date_ = FindColumn(header, QStringLiteral("GameDate"));
        for (int i = 0; i < 6; ++i)
            balls_[i] = FindColumn(header, QStringLiteral("Ball%1").arg(i + 1));
        bonus_ = FindColumn(header, QStringLiteral("PowerBall"));
        strNum_ = FindColumn(header, QStringLiteral("StrNum"));
        instance_ = FindColumn(header, QStringLiteral("Instance"));
    }

    // The columns this game needs that the header lacks.
    QStringList Missing(const QStringList& header) const {
        QStringList missing;
        for (const QString& column : ExportColumns(game_).mid(1))
            if (FindColumn(header, column) < 0 && column != QLatin1String("StrNum"))
                missing << column;
        return missing;
    }

    RowOutcome Read(const QStringList& fields) const override {
        RowOutcome out;
        if (gameColumn_ >= 0 && fields.value(gameColumn_).trimmed() != game_.GameName) {
            out.OtherGame = true;
            out.Reasons << QStringLiteral("a drawing of \"%1\", not of %2")
                               .arg(fields.value(gameColumn_).trimmed(), game_.GameName);
            return out;
        }
        // Numbers in columns this game does not have belong to another game.
        for (int i = game_.BallCount; i < 6; ++i)
            if (balls_[i] >= 0 && !fields.value(balls_[i]).trimmed().isEmpty())
                out.OtherGame = true;
        if (!game_.HasBonusBall() && bonus_ >= 0 && !fields.value(bonus_).trimmed().isEmpty())
            out.OtherGame = true;
        if (out.OtherGame) {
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
            drawing.Instance = InstanceOf(game_, fields.value(instance_));
            SetDigits(game_, drawing);
            const QString given = strNum_ >= 0 ? fields.value(strNum_).trimmed() : QString();
            if (!given.isEmpty() && out.Reasons.isEmpty() && given != drawing.StrNum)
                out.Reasons << QStringLiteral("StrNum \"%1\" does not match the digits %2")
                                   .arg(given, drawing.StrNum);
        }
        if (out.Reasons.isEmpty())
            out.Drawings << drawing;
        return out;
    }

private:
    const GameDefinition& game_;
    int gameColumn_ = -1;
    int date_ = -1;
    int balls_[6];
    int bonus_ = -1;
    int strNum_ = -1;
    int instance_ = -1;
};

// Draw Date,Winning Numbers,...: the numbers in one field, the PowerBall last.
class WinningNumbersReader : public RowReader {
public:
    explicit WinningNumbersReader(const GameDefinition& game) : game_(game) {}

    RowOutcome Read(const QStringList& fields) const override {
        RowOutcome out;
        const QStringList numbers = fields.value(1).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int wanted = game_.BallCount + (game_.HasBonusBall() ? 1 : 0);
        if (numbers.size() != wanted) {
            out.OtherGame = !numbers.isEmpty();
            out.Reasons << QStringLiteral("%1, but %2")
                               .arg(CountText(numbers.size(), QStringLiteral("number"),
                                              QStringLiteral("numbers")),
                                    GameText(game_));
            return out;
        }
        Drawing drawing;
        drawing.GameDate = ParseFileDate(fields.value(0));
        if (!drawing.GameDate.isValid())
            out.Reasons << DateReason(fields.value(0));
        for (int i = 0; i < wanted; ++i) {
            const std::optional<int> value = PlainNumber(numbers.at(i).trimmed(), 3);
            if (!value)
                out.Reasons << NumberReason(QStringLiteral("Winning Numbers"), numbers.at(i));
            if (i < game_.BallCount)
                drawing.Ball[i] = value;
            else
                drawing.PowerBall = value;
        }
        if (out.Reasons.isEmpty())
            out.Drawings << drawing;
        return out;
    }

private:
    const GameDefinition& game_;
};

// A date column and one column per number, the PowerBall and the drawing choice found by name.
class BallColumnsReader : public RowReader {
public:
    BallColumnsReader(const GameDefinition& game, QList<int> balls, int bonus, int instance)
        : game_(game), balls_(std::move(balls)), bonus_(bonus), instance_(instance) {}

    RowOutcome Read(const QStringList& fields) const override {
        RowOutcome out;
        Drawing drawing;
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
        SetDigits(game_, drawing);
        if (out.Reasons.isEmpty())
            out.Drawings << drawing;
        return out;
    }

private:
    const GameDefinition& game_;
    QList<int> balls_;
    int bonus_;
    int instance_;
};

// Draw Date and a column per daily drawing; numbers lost their leading zeros on the way.
class DailyNumbersReader : public RowReader {
public:
    DailyNumbersReader(const GameDefinition& game, QList<int> columns, QStringList names)
        : game_(game), columns_(std::move(columns)), names_(std::move(names)) {}

    RowOutcome Read(const QStringList& fields) const override {
        RowOutcome out;
        const QDate date = ParseFileDate(fields.value(0));
        if (!date.isValid()) {
            out.Reasons << DateReason(fields.value(0));
            return out;
        }
        for (int i = 0; i < columns_.size(); ++i) {
            if (columns_.at(i) < 0)
                continue;
            const QString text = fields.value(columns_.at(i)).trimmed();
            if (text.isEmpty())
                continue; // no such drawing that day
            static const QRegularExpression digits(QStringLiteral("^\\d+$"));
            if (!digits.match(text).hasMatch() || text.size() > game_.BallCount) {
                out.Reasons << QStringLiteral("%1: \"%2\" is not a number of %3 digits")
                                   .arg(names_.at(i), text)
                                   .arg(game_.BallCount);
                continue;
            }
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

std::unique_ptr<RowReader> ColumnsReader(const GameDefinition& game, const QStringList& header,
                                         QString& fatal) {
    static const QRegularExpression numbered(QStringLiteral("^\\s*(ball|num|number|n)[\\s_#]*(\\d+)\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bonusName(QStringLiteral("power\\s*ball|^\\s*pb\\s*$|bonus|mega\\s*ball"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression instanceName(
        QStringLiteral("instance|drawing|draw\\s*time|midday|evening"),
        QRegularExpression::CaseInsensitiveOption);
    QList<int> balls;
    int bonus = -1;
    int instance = -1;
    for (int i = 1; i < header.size(); ++i) {
        if (numbered.match(header.at(i)).hasMatch())
            balls << i;
        else if (bonusName.match(header.at(i)).hasMatch())
            bonus = i;
        else if (instanceName.match(header.at(i)).hasMatch())
            instance = i;
    }
    if (balls.size() != game.BallCount || (bonus >= 0) != game.HasBonusBall()) {
        fatal = QStringLiteral("the file has %1%2, but %3")
                    .arg(CountText(balls.size(), QStringLiteral("number column"),
                                   QStringLiteral("number columns")))
                    .arg(bonus >= 0 ? QStringLiteral(" and a bonus-ball column") : QString(), GameText(game));
        return nullptr;
    }
    if (game.IsDigitGame() && instance < 0) {
        fatal = QStringLiteral("no column tells the Mid-Day from the Evening drawing");
        return nullptr;
    }
    return std::make_unique<BallColumnsReader>(game, balls, bonus, instance);
}

} // namespace

std::unique_ptr<RowReader> MakeRowReader(HistoryFormat format, const GameDefinition& game,
                                         const HistoryFileProfile& files, const QStringList& header,
                                         QString& fatal) {
    switch (format) {
    case HistoryFormat::OwnExport: {
        QStringList wanted = ExportColumns(game);
        QStringList given;
        for (const QString& column : header)
            given << column.trimmed();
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
        const QStringList missing = reader->Missing(header);
        if (!missing.isEmpty()) {
            fatal = QStringLiteral("it has no column %1, which a history of %2 has")
                        .arg(missing.join(QStringLiteral(", ")), game.GameName);
            return nullptr;
        }
        return reader;
    }
    case HistoryFormat::WinningNumbers:
        if (game.IsDigitGame()) {
            fatal = QStringLiteral("it holds ball-game drawings, but %1").arg(GameText(game));
            return nullptr;
        }
        if (!game.HasBonusBall() && FindColumn(header, QStringLiteral("Multiplier")) >= 0) {
            fatal = QStringLiteral("its Multiplier column belongs to a game with a bonus ball, but %1")
                        .arg(GameText(game));
            return nullptr;
        }
        return std::make_unique<WinningNumbersReader>(game);
    case HistoryFormat::BallColumns:
        return ColumnsReader(game, header, fatal);
    case HistoryFormat::DailyNumbers: {
        QList<int> columns;
        bool any = false;
        for (const QString& name : files.DailyColumns) {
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
    }
    fatal = QStringLiteral("its header names no history format this program knows");
    return nullptr;
}

} // namespace numora
