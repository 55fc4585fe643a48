#include "widgets/storeworker.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace numora {

StoreWorker::StoreWorker(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("StoreWorker"));
    thread_.setObjectName(QStringLiteral("store worker"));
    there_ = new QObject;
    there_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, there_, &QObject::deleteLater);
    thread_.start();
}

StoreWorker::~StoreWorker() {
    // Work is only ever handed over by Run, which waits for it, so nothing is queued here.
    thread_.quit();
    thread_.wait();
}

StoreWorker* StoreWorker::Of(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent()) {
        if (auto* worker =
                o->findChild<StoreWorker*>(QStringLiteral("StoreWorker"), Qt::FindDirectChildrenOnly))
            return worker;
    }
    return nullptr;
}

void StoreWorker::Finish(const std::function<void()>& work) {
    if (QThread::currentThread() == &thread_)
        work();
    else
        QMetaObject::invokeMethod(there_, work, Qt::BlockingQueuedConnection);
}

void StoreWorker::RunThere(const std::function<void()>& work) {
    if (QThread::currentThread() == &thread_) {
        work();
        return;
    }
    // `done` is read and written on this thread only: the worker says so by an event.
    bool done = false;
    QObject here;
    QMetaObject::invokeMethod(
        there_,
        [&work, &here, &done] {
            work();
            QMetaObject::invokeMethod(
                &here, [&done] { done = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Not a QEventLoop::exec: a quit asked for meanwhile must not end the wait before the work has.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace numora
