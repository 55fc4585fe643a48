#pragma once

#include "core/services.h"
#include "mainwindow/commandgate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace numora {

class BallLabel;

// One number of a pick as it appears: its ball gets the text and is shown with whatever else
// belongs to it (the "PB" caption), the pop plays, and the pause follows if asked for.
struct RevealStep {
    QPointer<BallLabel> Ball;
    QString Text;
    QList<QPointer<QWidget>> AlsoShow;
    bool Pause = true;
};

// Shows a pick one number at a time as asynchronous steps: each step returns to the event loop, so
// the window repaints and its menus and unlocked controls answer during the sound and the pause,
// while the command's pass keeps every other command out. Closing the window in the middle ends
// the pick at once; nothing is called into the window afterwards.
class PickReveal : public QObject {
    Q_OBJECT
public:
    // Called once with the pass: `completed` is false when the window closed before the end.
    using Done = std::function<void(CommandGate::Pass& pass, bool completed)>;

    PickReveal(QWidget* window, const Services& services, CommandGate::Pass pass, QList<RevealStep> steps,
               Done done);
    ~PickReveal() override;

    // The pause after a number, measured by the clock service.
    static constexpr int PauseMs = 500;

    void Start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowNext();
    void Finish(bool completed);

    QPointer<QWidget> window_;
    Services services_;
    CommandGate::Pass pass_;
    QList<RevealStep> steps_;
    Done done_;
    int next_ = 0;
    bool finished_ = false;
};

} // namespace numora
