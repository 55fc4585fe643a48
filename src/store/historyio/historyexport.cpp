#include "store/historyio/historyexport.h"

#include "store/historyio/counttext.h"
#include "store/historyio/historyformats.h"

#include <QFileInfo>
#include <QSaveFile>

namespace numora {

namespace {
// A field as CSV writes it: quoted only when it holds a separator or a quote.
QString Field(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Number(const std::optional<int>& value) {
    return value ? QString::number(*value) : QString();
}
} // namespace

bool WriteHistory(const GameDefinition& game, const QList<Drawing>& drawings, QIODevice& device) {
    const auto write = [&device](const QStringList& fields) {
        const QByteArray line = (fields.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8();
        return device.write(line) == line.size();
    };
    if (!write(ExportColumns(game)))
        return false;
    for (const Drawing& drawing : drawings) {
        QStringList fields{Field(game.GameName), drawing.GameDate.toString(Qt::ISODate)};
        if (game.IsDigitGame())
            fields << Field(drawing.Instance) << Field(drawing.StrNum);
        for (int i = 0; i < game.BallCount; ++i)
            fields << Number(drawing.Ball[i]);
        if (game.HasBonusBall())
            fields << Number(drawing.PowerBall);
        if (!write(fields))
            return false;
    }
    return true;
}

StoreResult<qsizetype> ExportHistory(const GameDefinition& game, HistoryStore& store, const QString& path) {
    const StoreResult<QList<Drawing>> stored = store.ReadAll();
    if (!stored.Ok())
        return StoreResult<qsizetype>::Failure(stored.Error);
    QSaveFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::WriteOnly))
        return StoreResult<qsizetype>::Failure(
            QStringLiteral("\"%1\" cannot be written: %2").arg(name, file.errorString()));
    if (!WriteHistory(game, *stored.Value, file) || !file.commit())
        return StoreResult<qsizetype>::Failure(
            QStringLiteral("\"%1\" cannot be written: %2").arg(name, file.errorString()));
    return StoreResult<qsizetype>::Success(stored.Value->size());
}

QString ExportedText(qsizetype count, const QString& fileName) {
    return QStringLiteral("Exported %1 to \"%2\".")
        .arg(CountText(count, QStringLiteral("drawing"), QStringLiteral("drawings")), fileName);
}

} // namespace numora
