#include "core/sound.h"

#include "core/realservices.h"

#include <QEventLoop>
#include <QObject>

namespace numora {

void PlaySound(const QString& file) {
    QObject context;
    QEventLoop loop;
    bool ended = false;
    EffectSound().Play(file, &context, [&]() {
        ended = true;
        loop.quit();
    });
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace numora
