/*
 * Turns the texts typed into a game's entry boxes into a drawing, judges that drawing or its date,
 * and words the messages the dialogs show. CheckEntry builds a throwaway drawing through
 * MakeDrawing before judging it, so a check reads the boxes the same way as the drawing that gets
 * stored. The functions share one box order: main numbers at 0 to BallCount - 1, then the bonus
 * number at BallCount where the game has one. Nothing is kept between calls.
 */
#include "core/drawingrules.h"

#include "core/dates.h"
#include "core/dialogtexts.h"

#include <QHash>

namespace numora {

std::optional<QString> CheckDrawingDate(const GameDefinition& game, const QDate& date, const QDate& today) {
    const std::optional<DrawingProblem> problem = CheckDrawingDay(game, date, today);
    if (!problem)
        return std::nullopt;
    // Any fault other than a future date gets the weekday message in force on that date, so a
    // later change of the drawing days does not alter the answer for an older date.
    return problem->Fault == DrawingFault::FutureDate ? dialogtext::FutureDate
                                                      : game.WrongWeekdayMessageOn(date);
}

int BoxCount(const GameDefinition& game) {
    return game.BallCount + (game.HasBonusBall() ? 1 : 0);
}

int BoxLength(const GameDefinition& game) {
    return game.IsDigitGame() ? 1 : 2;
}

// Only whether a drawing was chosen matters here, not which one: a chosen one goes in as
// MiddayInstance, an unchosen one as an empty instance that the number check can report in its
// turn.
std::optional<EntryProblem> CheckEntry(const GameDefinition& game, const EntryDialogTexts& texts,
                                       const QStringList& boxes, bool drawingChosen) {
    // A box that is not a number is judged as a missing value, so it fails in its turn, after the
    // boxes before it and before those after it.
    const Drawing drawing =
        MakeDrawing(game, QDate(), boxes, drawingChosen ? MiddayInstance(game) : QString());
    const std::optional<DrawingProblem> problem = CheckDrawingNumbers(game, drawing);
    if (!problem)
        return std::nullopt;
    switch (problem->Fault) {
    case DrawingFault::BallOutOfRange:
        // value() gives an empty message when the game's texts have none for that box.
        return EntryProblem{texts.BoxMessages.value(problem->Ball), problem->Ball};
    case DrawingFault::BonusOutOfRange:
        return EntryProblem{texts.BonusMessage, problem->Ball};
    case DrawingFault::DuplicateBall:
        return EntryProblem{dialogtext::Duplicate, -1};
    case DrawingFault::NoInstance:
        // With a drawing chosen, this fault would concern the instance filled in above and not the
        // player's entry, so it is dropped.
        return drawingChosen ? std::nullopt : std::optional(EntryProblem{texts.NoDrawingChosen, -1});
    default:
        // The date rule runs when a day is clicked, not here.
        return std::nullopt;
    }
}

Drawing MakeDrawing(const GameDefinition& game, const QDate& date, const QStringList& boxes,
                    const QString& instance) {
    const int length = BoxLength(game);
    Drawing drawing;
    drawing.GameDate = date;
    // value() yields an empty text for a box the list lacks, so a short list leaves a number
    // missing instead of reading past its end.
    for (int i = 0; i < game.BallCount; ++i)
        drawing.Ball[i] = PlainNumber(boxes.value(i), length);
    if (game.HasBonusBall())
        drawing.PowerBall = PlainNumber(boxes.value(game.BallCount), length);
    if (game.IsDigitGame()) {
        // The digits are joined as typed, which keeps leading zeros: boxes 0, 0 and 7 give "007".
        // Ball games leave StrNum and Instance as a new Drawing has them.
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
        // No complete field is left, so the rest is copied as it stands, a "{" without its "}"
        // included.
        if (close < 0) {
            out += sentence.mid(at);
            break;
        }
        out += sentence.mid(at, open - at);
        const QString name = sentence.mid(open + 1, close - open - 1);
        // An unknown name falls back to the field's own text, braces included. In "On {date}!"
        // open is 3 and close is 8, so the name is the 4 characters from 4, and the scan goes on
        // at 9.
        out += values.value(name, sentence.mid(open, close - open + 1));
        at = close + 1;
    }
    return out;
}
} // namespace

QString ConfirmationText(const GameDefinition& game, const EntryDialogTexts& texts, const QStringList& boxes,
                         const QString& instance, const QDate& date) {
    const QHash<QString, QString> values{
        {QStringLiteral("numbers"), boxes.mid(0, game.BallCount).join(texts.NumberSeparator)},
        {QStringLiteral("bonus"), game.HasBonusBall() ? boxes.value(game.BallCount) : QString()},
        {QStringLiteral("instance"), instance},
        {QStringLiteral("date"), DateText(date)},
    };
    return FillFields(texts.ConfirmSentence, values) + QStringLiteral("\r\r") + dialogtext::AnotherDrawing;
}

QString FoundHeading(const SearchDialogTexts& texts, const QDate& date) {
    return texts.BoxesCaptionFoundPrefix + DateText(date);
}

QString NotFoundText(const GameDefinition& game, const QDate& date, const QString& instance) {
    const QString lead = game.IsDigitGame()
                             ? QStringLiteral("There are no %1 drawing results for ").arg(instance)
                             : QStringLiteral("There are no drawing results for ");
    return lead + DateText(date) + QStringLiteral("\r\n") + dialogtext::ChooseAnotherDate;
}

QStringList ResultBoxTexts(const GameDefinition& game, const Drawing& drawing) {
    const auto text = [](const std::optional<int>& value) {
        return value ? QString::number(*value) : QString();
    };
    QStringList texts;
    // Same order as the boxes MakeDrawing reads, so text i belongs in box i and the list has
    // BoxCount entries.
    for (int i = 0; i < game.BallCount; ++i)
        texts << text(drawing.Ball[i]);
    if (game.HasBonusBall())
        texts << text(drawing.PowerBall);
    return texts;
}

} // namespace numora
