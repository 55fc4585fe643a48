#include "mainwindow/commandflows.h"

#include "jobs/storeworker.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/printflow.h"
#include "store/historystore.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>

namespace numora {

std::optional<QList<Drawing>>
ReadHistoryOrTell(MainWindow* window, const std::function<void(const QList<Drawing>&)>& thenOnTheWorker,
                  const std::function<void()>& meanwhile) {
    StoreResult<QList<Drawing>> read = WhileTheStoreWorks(
        window,
        [window, &thenOnTheWorker] {
            StoreResult<QList<Drawing>> drawings = window->Store().ReadAll();
            if (drawings.Ok() && thenOnTheWorker)
                thenOnTheWorker(*drawings.Value);
            return drawings;
        },
        meanwhile);
    if (!read.Ok()) {
        window->Tell(read.Error, MessageIcon::Warning);
        return std::nullopt;
    }
    return std::move(*read.Value);
}

bool ReadEachOrTell(MainWindow* window, const std::function<void(const Drawing&)>& each) {
    const StoreResult<qsizetype> read =
        WhileTheStoreWorks(window, [window, &each] { return window->Store().ReadEach(each); });
    if (!read.Ok()) {
        window->Tell(read.Error, MessageIcon::Warning);
        return false;
    }
    return true;
}

void AskThenPrint(MainWindow* window, const QString& question, MessageIcon icon,
                  const std::function<PrintDocument()>& build) {
    const Services& services = window->Platform();
    if (services.prompts->YesNo(window, question, icon) != Answer::Yes)
        return;
    PrintOrSavePdf(window, services, build(), window->DataDir());
}

void BringToFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

namespace detail {
void AdoptAndPlace(MainWindow* owner, QWidget* window, bool opening, DetailsWindowStyle style) {
    if (opening) {
        owner->AdoptWindow(window);
        if (style.CentreOnOwnerWhenOpened) {
            window->adjustSize();
            window->move(owner->frameGeometry().center() - window->rect().center());
        }
    }
    if (style.Activate) {
        BringToFront(window);
    } else {
        window->show();
        window->raise();
    }
}
} // namespace detail

namespace {

class ActivationFilter : public QObject {
public:
    ActivationFilter(QAbstractItemView* list, QObject* context, bool enterKey, bool doubleClick,
                     std::function<void()> action)
        : QObject(list), list_(list), context_(context), enterKey_(enterKey), doubleClick_(doubleClick),
          action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!context_)
            return false;
        if (doubleClick_ && event->type() == QEvent::MouseButtonDblClick) {
            action_();
            return true;
        }
        if (enterKey_ && watched == list_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                action_();
                return true;
            }
        }
        return false;
    }

private:
    QObject* list_;
    QPointer<QObject> context_;
    bool enterKey_;
    bool doubleClick_;
    std::function<void()> action_;
};

} // namespace

void OnListActivation(QAbstractItemView* list, QObject* context, bool enterKey, bool doubleClick,
                      std::function<void()> action) {
    auto* filter = new ActivationFilter(list, context, enterKey, doubleClick, std::move(action));
    list->installEventFilter(filter);
    if (doubleClick)
        list->viewport()->installEventFilter(filter);
}

} // namespace numora
