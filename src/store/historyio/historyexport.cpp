#include "store/historyio/historyexport.h"

#include "store/historyio/counttext.h"
#include "store/historyio/historyformats.h"
#include "store/storeschema.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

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

// Qt keeps the system's text of a failed write, not its number; the number is found again from
// the text, so the words the player reads do not depend on the system's language of messages.
int ErrorNumberOf(const QString& systemText) {
    for (int error : {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, EIO})
        if (systemText == QString::fromLocal8Bit(std::strerror(error)))
            return error;
    return 0;
}

// `lastError` is errno as the failed call left it: Qt does not always keep the system's text.
QString Words(const QFileDevice& file, const QString& folder, int lastError) {
    int error = ErrorNumberOf(file.errorString());
    if (error == 0 && (lastError == ENOSPC || lastError == EDQUOT || lastError == EFBIG ||
                       lastError == EROFS || lastError == EIO))
        error = lastError;
    if (error != 0)
        return WriteErrorWords(error);
    // Some failures come without a reason; a disk with no room left is the usual one.
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() < 64 * 1024)
        return WriteErrorWords(ENOSPC);
    return file.errorString().isEmpty() ? QStringLiteral("it could not be written") : file.errorString();
}
} // namespace

QString WriteErrorWords(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("your disk quota is used up");
    case EFBIG:
        return QStringLiteral("the file would be larger than this system allows");
    case EACCES:
    case EPERM:
        return QStringLiteral("you may not write there");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EIO:
        return QStringLiteral("the disk reported an error");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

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

QString NotAnExportTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    return NotAStoreFile(path);
}

StoreResult<qsizetype> ExportHistory(const GameDefinition& game, HistoryStore& store, const QString& path,
                                     const QString& shownName) {
    using Result = StoreResult<qsizetype>;
    const auto failed = [&](const QString& why) {
        return Result::Failure(QStringLiteral("\"%1\" cannot be written: %2").arg(shownName, why));
    };
    if (const QString notATarget = NotAnExportTarget(path); !notATarget.isEmpty())
        return failed(notATarget);
    const StoreResult<QList<Drawing>> stored = store.ReadAll();
    if (!stored.Ok())
        return Result::Failure(stored.Error);
    const QString folder = QFileInfo(path).absolutePath();
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed(Words(file, folder, errno));
    // Each step is checked: the buffered writes, the last flush (which QSaveFile's commit does not
    // look at) and the sync, where a disk that promised room may still find none.
    if (!WriteHistory(game, *stored.Value, file) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = Words(file, folder, errno);
        file.cancelWriting();
        return failed(why);
    }
    if (::fsync(file.handle()) != 0) {
        const int error = errno;
        file.cancelWriting();
        return failed(WriteErrorWords(error));
    }
    errno = 0;
    if (!file.commit())
        return failed(Words(file, folder, errno));
    return Result::Success(stored.Value->size());
}

QString ExportedText(qsizetype count, const QString& fileName) {
    return QStringLiteral("Exported %1 to \"%2\".")
        .arg(CountText(count, QStringLiteral("drawing"), QStringLiteral("drawings")), fileName);
}

} // namespace numora
