#pragma once

#include "core/services.h"

#include <QString>

#include <functional>

namespace numora {

// Whether the machine has an audio output to play to.
bool HasAudioOutput();

// Plays wave files through QSoundEffect without ever waiting: Play returns at once and the
// call-back follows, always from the event loop, once the clip has ended.
class EffectSound : public Sound {
public:
    // `hasOutput` is asked on every Play; tests answer it so they run alike with or without a device.
    explicit EffectSound(std::function<bool()> hasOutput = HasAudioOutput)
        : hasOutput_(std::move(hasOutput)) {}
    void Play(const QString& file, QObject* context, std::function<void()> finished) override;

private:
    std::function<bool()> hasOutput_;
};

// Where a named sound file is played from: the working directory (any letter case), else the
// copy built into the program; empty when there is neither.
QString ResolveSoundFile(const QString& file);

// Length of a PCM wave file in milliseconds, or -1 when it cannot be read.
int WaveDurationMs(const QString& path);

} // namespace numora
