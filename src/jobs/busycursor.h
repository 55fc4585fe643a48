#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace numora {

// Shows the wait cursor while a store operation may wait on another program (up to its busy
// limit), so the player sees the program is busy rather than stuck.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace numora
