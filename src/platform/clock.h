/*
 * Declares the Clock service built on the system date and timers.
 */
#pragma once

#include "core/services.h"

namespace numora {

class SystemClock : public Clock {
public:
    QDate Today() const override;
    void Pause(int ms, QObject* context, std::function<void()> then) override;
};

} // namespace numora
