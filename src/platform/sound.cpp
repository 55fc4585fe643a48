#include "platform/sound.h"

#include "core/filenames.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace numora {

namespace {
// How long past the clip's own length its end is waited for; some back ends never report it.
constexpr int EndMarginMs = 250;
} // namespace

bool HasAudioOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

QString ResolveSoundFile(const QString& file) {
    const QString local = FindFileIgnoringCase(QDir::current(), file);
    if (!local.isEmpty())
        return local;
    const QString builtIn = QStringLiteral(":/numora/") + file.toLower();
    if (QFile::exists(builtIn))
        return builtIn;
    return {};
}

int WaveDurationMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() < 8)
            return -1;
        QDataStream in(chunk.mid(4));
        in.setByteOrder(QDataStream::LittleEndian);
        quint32 size = 0;
        in >> size;
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray fmt = f.read(size);
            if (fmt.size() < 12)
                return -1;
            QDataStream fin(fmt.mid(8, 4));
            fin.setByteOrder(QDataStream::LittleEndian);
            fin >> byteRate;
            continue;
        }
        if (id == "data")
            return byteRate == 0 ? -1 : static_cast<int>(qint64(size) * 1000 / byteRate);
        if (!f.seek(f.pos() + size + (size & 1)))
            return -1;
    }
    return -1;
}

void EffectSound::Play(const QString& file, QObject* context, std::function<void()> finished) {
    // The call-back is queued on the context, so it never runs inside Play and never reaches a
    // context that is gone; a null context plays without a call-back.
    QPointer<QObject> guard(context);
    auto report = [guard, finished = std::move(finished)]() {
        if (!guard || !finished)
            return;
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, finished]() {
                if (guard)
                    finished();
            },
            Qt::QueuedConnection);
    };
    const QString path = ResolveSoundFile(file);
    const int duration = path.isEmpty() ? -1 : WaveDurationMs(path);
    // Without an audio device QSoundEffect claims to play and never ends, so it is not started.
    if (duration < 0 || !hasOutput_ || !hasOutput_()) {
        report();
        return;
    }
    // Owned by the context, so the clip and its call-back go away with it.
    auto* effect = new QSoundEffect(context);
    effect->setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                        : QUrl::fromLocalFile(path));
    auto ended = std::make_shared<bool>(false);
    auto finish = [effect, ended, report]() {
        if (*ended)
            return;
        *ended = true;
        effect->deleteLater();
        report();
    };
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect, finish]() {
        if (!effect->isPlaying())
            finish();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, finish]() {
        if (effect->status() == QSoundEffect::Error)
            finish();
    });
    QTimer::singleShot(duration + EndMarginMs, effect, finish);
    effect->play();
}

} // namespace numora
