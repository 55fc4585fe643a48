/*
 * Holds the checks and wording of the date dialogs as plain functions that touch neither widgets
 * nor the store. CheckDrawingDate judges a date and CheckEntry the typed boxes; MakeDrawing then
 * turns those boxes into a drawing to store, and ConfirmationText words the result. ResultBoxTexts
 * goes the other way, from a found drawing back to box texts. Throughout, ball i belongs to box i,
 * and a bonus number to the box after the last ball.
 */
#include "dialogs/drawingrules.h"

#include "core/dates.h"
#include "dialogs/dialogtexts.h"

#include <QHash>

namespace numora {

// No value means the date is accepted, otherwise the value is the message to show. The future
// check comes first, so a future date on a wrong weekday is reported as future; today itself
// passes it.
std::optional<QString> CheckDrawingDate(const GameDefinition& game, const QDate& date, const QDate& today) {
    if (date > today)
        return dialogtext::FutureDate;
    if (!game.IsDrawingDay(date))
        return game.WrongWeekdayMessage;
    return std::nullopt;
}

// Gives no value for an empty or too long text or for a sign, space or letter. "07" gives 7, and
// "42" is built as 0, 4, 42. The length limit also keeps the sum from overflowing; BoxLength sets
// it to 1 or 2.
std::optional<int> BoxNumber(const QString& text, int maxLength) {
    if (text.isEmpty() || text.size() > maxLength)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        // Only ASCII digits: other scripts' digits are no number the store could take.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

int BoxCount(const GameDefinition& game) {
    return game.BallCount + (game.HasBonusBall() ? 1 : 0);
}

int BoxLength(const GameDefinition& game) {
    return game.IsDigitGame() ? 1 : 2;
}

// Returns the first problem found, or no value when the entry is good. The problem's index names
// the box to go back to, or is -1 when no single box is at fault. A box missing from the list
// reads as empty and is refused.
std::optional<EntryProblem> CheckEntry(const GameDefinition& game, const EntryDialogTexts& texts,
                                       const QStringList& boxes, bool drawingChosen) {
    const int length = BoxLength(game);
    const int count = game.BallCount;
    QList<int> values;
    for (int i = 0; i < count; ++i) {
        const std::optional<int> value = BoxNumber(boxes.value(i), length);
        if (!value || *value < game.NumberMin || *value > game.NumberMax)
            return EntryProblem{texts.BoxMessages.value(i), i};
        values << *value;
    }
    // Digit games end here, so their digits may repeat, as in 7 7 7.
    if (game.IsDigitGame())
        return drawingChosen ? std::nullopt : std::optional(EntryProblem{dialogtext::NoDrawingChosen, -1});

    if (game.HasBonusBall()) {
        const std::optional<int> bonus = BoxNumber(boxes.value(count), length);
        if (!bonus || *bonus < 1 || *bonus > game.BonusMax)
            return EntryProblem{texts.BonusMessage, count};
    }
    // Compares each pair of balls once: with 5, 12, 12 the pair at 1 and 2 is reported. The bonus
    // number is not in the list, so it may equal a ball.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (values[i] == values[j])
                return EntryProblem{dialogtext::Duplicate, -1};
    return std::nullopt;
}

// Expects boxes that CheckEntry has accepted. It reports no problem itself: a box that holds no
// number would just leave its ball without a value.
Drawing MakeDrawing(const GameDefinition& game, const QDate& date, const QStringList& boxes,
                    const QString& instance) {
    const int length = BoxLength(game);
    Drawing drawing;
    drawing.GameDate = date;
    for (int i = 0; i < game.BallCount; ++i)
        drawing.Ball[i] = BoxNumber(boxes.value(i), length);
    if (game.HasBonusBall())
        drawing.PowerBall = BoxNumber(boxes.value(game.BallCount), length);
    if (game.IsDigitGame()) {
        // Joined as text, so leading zeros survive: boxes 0, 4 and 2 give "042".
        drawing.StrNum = boxes.mid(0, game.BallCount).join(QString());
        drawing.Instance = instance;
    }
    return drawing;
}

namespace {
// Fills the {field}s of a sentence in one pass, so a filled-in value is never read as a field.
QString FillFields(const QString& sentence, const QHash<QString, QString>& values) {
    QString out;
    int at = 0;
    while (at < sentence.size()) {
        const int open = sentence.indexOf(QLatin1Char('{'), at);
        const int close = open < 0 ? -1 : sentence.indexOf(QLatin1Char('}'), open);
        // Covers both no further opening brace and one that is never closed; the rest is copied as
        // it stands.
        if (close < 0) {
            out += sentence.mid(at);
            break;
        }
        out += sentence.mid(at, open - at);
        // In "for {date} has" the braces are at 4 and 9, so the name is the 4 characters from 5
        // on, and the next round starts at 10. An unknown name is put back with its braces.
        const QString name = sentence.mid(open + 1, close - open - 1);
        out += values.value(name, sentence.mid(open, close - open + 1));
        at = close + 1;
    }
    return out;
}
} // namespace

QString ConfirmationText(const GameDefinition& game, const EntryDialogTexts& texts, const QStringList& boxes,
                         const QString& instance, const QDate& date) {
    // The boxes go in as typed, so 07 reads 07 in the sentence although MakeDrawing stores 7.
    const QHash<QString, QString> values{
        {QStringLiteral("numbers"), boxes.mid(0, game.BallCount).join(texts.NumberSeparator)},
        {QStringLiteral("bonus"), game.HasBonusBall() ? boxes.value(game.BallCount) : QString()},
        {QStringLiteral("instance"), instance},
        {QStringLiteral("date"), DateText(date)},
    };
    return FillFields(texts.ConfirmSentence, values) + QStringLiteral("\r\r") + dialogtext::AnotherDrawing;
}

QString FoundHeading(const SearchDialogTexts& texts, const QDate& date) {
    return texts.Label2FoundPrefix + DateText(date);
}

QString NotFoundText(const GameDefinition& game, const QDate& date, const QString& instance) {
    const QString lead = game.IsDigitGame()
                             ? QStringLiteral("There are no %1 drawing results for ").arg(instance)
                             : QStringLiteral("There are no drawing results for ");
    return lead + DateText(date) + QStringLiteral("\r\n") + dialogtext::ChooseAnotherDate;
}

// A ball without a value gives an empty text, while a stored 0 shows as "0".
QStringList ResultBoxTexts(const GameDefinition& game, const Drawing& drawing) {
    const auto text = [](const std::optional<int>& value) {
        return value ? QString::number(*value) : QString();
    };
    QStringList texts;
    for (int i = 0; i < game.BallCount; ++i)
        texts << text(drawing.Ball[i]);
    if (game.HasBonusBall())
        texts << text(drawing.PowerBall);
    return texts;
}

} // namespace numora
