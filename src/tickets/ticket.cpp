#include "tickets/ticket.h"

#include <QRegularExpression>

#include <algorithm>

namespace numora {

QString DigitTicketExample(int digits) {
    return QStringLiteral("10427").right(digits);
}

namespace {

// A whole number of at most `maxDigits` plain digits, nothing else: the Enter Results boxes'
// rule, so "+5", "5.0" and " 5" are refused alike.
std::optional<int> PlainNumber(const QString& text, int maxDigits) {
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return text.toInt();
}

QString NotWithin(const QString& what, int value, int low, int high) {
    return QStringLiteral("%1: %2 is not within %3 - %4").arg(what).arg(value).arg(low).arg(high);
}

std::variant<Ticket, QString> ParseDigitTicket(const GameDefinition& game, const QStringList& fields) {
    const int count = game.BallCount;
    const QString example = DigitTicketExample(count);
    if (fields.size() != 1 || fields.first().size() != count || !PlainNumber(fields.first(), count))
        return QStringLiteral("a ticket is one number of %1 digits, such as %2").arg(count).arg(example);
    Ticket ticket;
    for (const QChar c : fields.first()) {
        const int digit = c.digitValue();
        if (digit < game.NumberMin || digit > game.NumberMax)
            return NotWithin(QStringLiteral("Digit %1").arg(ticket.Numbers.size() + 1), digit, game.NumberMin,
                             game.NumberMax);
        ticket.Numbers << digit;
    }
    return ticket;
}

std::variant<Ticket, QString> ParseBallTicket(const GameDefinition& game, const QStringList& fields) {
    const int count = game.BallCount;
    const bool bonusGiven = game.HasBonusBall() && fields.size() == count + 1;
    if (fields.size() != count && !bonusGiven) {
        const QString wanted = game.HasBonusBall()
                                   ? QStringLiteral("%1 numbers and the bonus number last").arg(count)
                                   : QStringLiteral("%1 numbers").arg(count);
        return QStringLiteral("a ticket is %1, not %2 fields").arg(wanted).arg(fields.size());
    }
    const int maxDigits = int(QString::number(std::max<int>(game.NumberMax, game.BonusMax)).size());
    Ticket ticket;
    for (int i = 0; i < fields.size(); ++i) {
        const std::optional<int> value = PlainNumber(fields[i], maxDigits);
        if (!value)
            return QStringLiteral("\"%1\" is not a whole number").arg(fields[i].left(20));
        if (i == count) {
            if (*value < 1 || *value > game.BonusMax)
                return NotWithin(QStringLiteral("the bonus number"), *value, 1, game.BonusMax);
            ticket.Bonus = *value;
        } else {
            if (*value < game.NumberMin || *value > game.NumberMax)
                return NotWithin(QStringLiteral("Number %1").arg(i + 1), *value, game.NumberMin,
                                 game.NumberMax);
            if (ticket.Numbers.contains(*value))
                return QStringLiteral("the number %1 is given twice").arg(*value);
            ticket.Numbers << *value;
        }
    }
    std::sort(ticket.Numbers.begin(), ticket.Numbers.end());
    return ticket;
}

} // namespace

Ticket TicketOfPick(const GameDefinition& game, QList<int> numbers, std::optional<int> bonus) {
    if (game.IsBallGame())
        std::sort(numbers.begin(), numbers.end());
    return {numbers, game.HasBonusBall() ? bonus : std::nullopt};
}

std::variant<Ticket, QString> ParseTicket(const GameDefinition& game, const QStringList& fields) {
    return game.IsDigitGame() ? ParseDigitTicket(game, fields) : ParseBallTicket(game, fields);
}

QStringList TicketFields(const QString& line) {
    // By hand rather than by a regular expression: a tickets file of any size is read line by line,
    // and splitting is most of what a line costs.
    QStringList fields;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool separator = i == line.size() || line.at(i) == QLatin1Char(',') || line.at(i).isSpace();
        if (separator && start >= 0) {
            fields << line.mid(start, i - start);
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    for (QString& field : fields) {
        if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
            field = field.mid(1, field.size() - 2);
    }
    fields.removeAll(QString());
    return fields;
}

std::variant<Ticket, QString> ParseTicketLine(const GameDefinition& game, const QString& line) {
    // "3 7 12 19 23 + 5", as the lists show a ticket: a "+" before the last field sets the bonus
    // number apart. A "+" anywhere else is part of a field, and refused with it.
    static const QRegularExpression bonusMark(
        QStringLiteral("^(.*[^\\s,+])[\\s,]*\\+[\\s,]*([^\\s,+]+)[\\s,]*$"));
    const QRegularExpressionMatch marked =
        game.IsBallGame() ? bonusMark.match(line) : QRegularExpressionMatch();
    if (!marked.hasMatch())
        return ParseTicket(game, TicketFields(line));
    if (!game.HasBonusBall())
        return QStringLiteral("this game has no bonus number to set apart with +");
    const QStringList main = TicketFields(marked.captured(1));
    if (main.size() != game.BallCount)
        return QStringLiteral("a ticket is %1 numbers before the + and the bonus number after it, not %2")
            .arg(game.BallCount)
            .arg(main.size());
    return ParseTicket(game, main + TicketFields(marked.captured(2)));
}

namespace {
QStringList Fields(const GameDefinition& game, const Ticket& ticket) {
    QStringList fields;
    if (game.IsDigitGame()) {
        QString digits;
        for (const int digit : ticket.Numbers)
            digits += QString::number(digit);
        return {digits};
    }
    for (const int number : ticket.Numbers)
        fields << QString::number(number);
    if (ticket.Bonus)
        fields << QString::number(*ticket.Bonus);
    return fields;
}
} // namespace

QString TicketText(const GameDefinition& game, const Ticket& ticket) {
    return Fields(game, ticket).join(QLatin1Char(' '));
}

QString TicketDisplayText(const GameDefinition& game, const Ticket& ticket) {
    QStringList fields = Fields(game, ticket);
    if (ticket.Bonus)
        fields.insert(fields.size() - 1, QStringLiteral("+"));
    return fields.join(QLatin1Char(' '));
}

QString TicketFileLine(const GameDefinition& game, const Ticket& ticket) {
    return Fields(game, ticket).join(QLatin1Char(','));
}

} // namespace numora
