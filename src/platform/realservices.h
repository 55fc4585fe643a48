#pragma once

#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/sound.h"

namespace numora {

// The real services of one program, kept alive for the program's life.
struct RealServices {
    explicit RealServices(const QString& appTitle) : prompts(appTitle) {}
    DialogPrompts prompts;
    EffectSound sound;
    SystemClock clock;
    QtPrinter printer;
    DesktopBrowser browser;
    Services All() { return {&prompts, &sound, &clock, &printer, &browser}; }
};

} // namespace numora
