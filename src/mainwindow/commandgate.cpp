#include "mainwindow/commandgate.h"

#include <QVariant>

namespace numora {

CommandGate::Pass CommandGate::Enter() {
    if (*busy_)
        return Pass();
    *busy_ = true;
    return Pass(busy_);
}

CommandGate::Pass::Pass(Pass&& other) noexcept
    : held_(std::move(other.held_)), locked_(std::move(other.locked_)) {
    other.held_.reset();
    other.locked_.clear();
}

CommandGate::Pass& CommandGate::Pass::operator=(Pass&& other) noexcept {
    if (this != &other) {
        End();
        held_ = std::move(other.held_);
        locked_ = std::move(other.locked_);
        other.held_.reset();
        other.locked_.clear();
    }
    return *this;
}

CommandGate::Pass::~Pass() {
    End();
}

void CommandGate::Pass::Lock(QObject* control) {
    if (!held_ || !control)
        return;
    for (const Locked& entry : locked_)
        if (entry.Control == control)
            return;
    // QWidget and QAction both carry their state in the "enabled" property.
    locked_.append({control, control->property("enabled").toBool()});
    control->setProperty("enabled", false);
}

void CommandGate::Pass::Lock(std::initializer_list<QObject*> controls) {
    for (QObject* control : controls)
        Lock(control);
}

void CommandGate::Pass::SetAfterwards(QObject* control, bool enabled) {
    for (Locked& entry : locked_)
        if (entry.Control == control)
            entry.Afterwards = enabled;
}

void CommandGate::Pass::End() {
    if (!held_)
        return;
    // Most recent first, so a control locked twice over ends in its very first state.
    for (auto it = locked_.rbegin(); it != locked_.rend(); ++it)
        if (it->Control)
            it->Control->setProperty("enabled", it->Afterwards);
    locked_.clear();
    *held_ = false;
    held_.reset();
}

} // namespace numora
