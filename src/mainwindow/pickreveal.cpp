/*
 * Walks through the steps of a pick by having each sound or pause call back into ShowNext, until
 * the steps run out or the window closes. Both ends meet in Finish, which hands over the result
 * once and then deletes the object.
 */
#include "mainwindow/pickreveal.h"

#include "widgets/balllabel.h"

#include <QEvent>
#include <QWidget>

namespace numora {

namespace {
const QString PopSound = QStringLiteral("ballpop.wav");
} // namespace

PickReveal::PickReveal(QWidget* window, const Services& services, CommandGate::Pass pass,
                       QList<RevealStep> steps, Done done)
    : QObject(window), window_(window), services_(services), pass_(std::move(pass)), steps_(std::move(steps)),
      done_(std::move(done)) {
    setObjectName(QStringLiteral("PickReveal"));
    window->installEventFilter(this);
}

PickReveal::~PickReveal() = default;

void PickReveal::Start() {
    ShowNext();
}

void PickReveal::ShowNext() {
    if (finished_)
        return;
    // An empty list of steps counts as completed and finishes straight from Start().
    if (next_ >= steps_.size()) {
        Finish(true);
        return;
    }
    // The index moves on before the sound starts, so the call-back finds the following step.
    const RevealStep& step = steps_[next_++];
    if (step.Ball) {
        step.Ball->SetNumber(step.Text);
        step.Ball->setVisible(true);
    }
    for (const QPointer<QWidget>& widget : step.AlsoShow)
        if (widget)
            widget->setVisible(true);
    const bool pause = step.Pause;
    // The sound's call-back and the pause come back through the event loop, bound to this object,
    // so neither reaches a pick that has ended or a window that is gone.
    services_.sound->Play(PopSound, this, [this, pause] {
        // deleteLater() leaves the object alive for a while, so a call-back can still arrive after
        // the end.
        if (finished_)
            return;
        if (pause)
            services_.clock->Pause(PauseMs, this, [this] { ShowNext(); });
        else
            ShowNext();
    });
}

void PickReveal::Finish(bool completed) {
    if (finished_)
        return;
    // Set before the call-back below, so a close that it causes cannot finish the pick twice.
    finished_ = true;
    if (window_)
        window_->removeEventFilter(this);
    if (done_)
        done_(pass_, completed);
    // Covers a call-back that is empty or has not ended the pass itself.
    pass_.End();
    deleteLater();
}

bool PickReveal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close)
        Finish(false);
    // The close event is only observed; the window still handles it.
    return QObject::eventFilter(watched, event);
}

} // namespace numora
