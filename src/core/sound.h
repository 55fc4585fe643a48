#pragma once

#include <QString>

namespace numora {

// Plays a wave file (relative to the working directory) and returns when it has finished.
// Any failure (no file, no audio device, an unreadable file) returns at once and silently.
// Only user-input events are held back meanwhile, so no other command can start half-way.
void PlaySound(const QString& file);

} // namespace numora
