#pragma once

#include <functional>

namespace numora::testing {

// Lets a window closed with Qt::WA_DeleteOnClose be deleted.
void FlushDeletes();

// How often a timer of this thread, every `intervalMs`, fired while `action` ran: about its
// duration over the interval when this thread's events went on, 0 when the thread was blocked.
int TimerTicksDuring(const std::function<void()>& action, int intervalMs = 50);

} // namespace numora::testing
