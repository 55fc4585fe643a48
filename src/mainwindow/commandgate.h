#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace numora {

// The one gate every command of a window passes through. A command runs while it holds a Pass;
// no second command can start until that pass ends, also not from inside a prompt or a timer the
// first one is waiting on. A pass may lock controls (buttons, menu entries): they are disabled for
// its life and get back the state each had before, unless the command says otherwise.
class CommandGate {
public:
    class Pass {
    public:
        Pass() = default;
        Pass(Pass&& other) noexcept;
        Pass& operator=(Pass&& other) noexcept;
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

        // Whether the command may run: false when another one holds the gate.
        explicit operator bool() const { return held_ != nullptr; }

        // Disables a QWidget or QAction until the pass ends. Locking one twice keeps its first state.
        void Lock(QObject* control);
        void Lock(std::initializer_list<QObject*> controls);
        // The state a locked control takes when the pass ends, in place of the one it had before.
        void SetAfterwards(QObject* control, bool enabled);
        // Ends the pass now: restores the locked controls and opens the gate.
        void End();

    private:
        friend class CommandGate;
        explicit Pass(std::shared_ptr<bool> held) : held_(std::move(held)) {}

        struct Locked {
            QPointer<QObject> Control;
            bool Afterwards;
        };
        // Shared with the gate, so a pass that outlives its window (a pick ended from the window's
        // child clean-up) writes into memory that still exists.
        std::shared_ptr<bool> held_;
        QList<Locked> locked_;
    };

    // A pass for a command, or an empty one while another command is running.
    Pass Enter();
    bool Busy() const { return *busy_; }

private:
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

} // namespace numora
