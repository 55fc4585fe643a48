#include "core/correctiontexts.h"

#include "core/dates.h"
#include "core/drawingrules.h"

#include <QStringList>

namespace numora {

QString DrawingName(const Drawing& drawing) {
    const QString date = DateText(drawing.GameDate);
    return drawing.Instance.isEmpty() ? QStringLiteral("the drawing of %1").arg(date)
                                      : QStringLiteral("the %1 drawing of %2").arg(drawing.Instance, date);
}

QString DrawingNumbers(const GameDefinition& game, const Drawing& drawing) {
    QStringList boxes = ResultBoxTexts(game, drawing);
    for (QString& box : boxes)
        if (box.isEmpty())
            box = QStringLiteral("?");
    const QStringList main = boxes.mid(0, game.BallCount);
    if (game.IsDigitGame())
        return main.join(QString());
    QString text = main.join(QLatin1Char('-'));
    if (game.HasBonusBall())
        text += QStringLiteral(", PowerBall ") + boxes.value(game.BallCount);
    return text;
}

namespace {
QString Capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}
} // namespace

QString CorrectionHeading(const Drawing& drawing) {
    return QStringLiteral("Correct the numbers of %1").arg(DrawingName(drawing));
}

QString DeleteQuestion(const GameDefinition& game, const Drawing& drawing) {
    return QStringLiteral("Delete %1 (%2) from the drawing history?")
        .arg(DrawingName(drawing), DrawingNumbers(game, drawing));
}

QString DeletedText(const GameDefinition& game, const Drawing& drawing) {
    return QStringLiteral("%1 (%2) has been deleted.")
        .arg(Capitalised(DrawingName(drawing)), DrawingNumbers(game, drawing));
}

QString CorrectedText(const GameDefinition& game, const Drawing& corrected) {
    return QStringLiteral("%1 now reads %2.")
        .arg(Capitalised(DrawingName(corrected)), DrawingNumbers(game, corrected));
}

} // namespace numora
