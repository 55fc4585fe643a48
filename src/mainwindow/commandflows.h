#pragma once

#include "core/drawing.h"
#include "core/services.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractItemView;

namespace numora {

class MainWindow;

// The flows the commands of both game families share, so each exists once.

// The whole stored history, read through the window's store; on failure the player is told why
// (the store's own message) and nothing is returned. `thenOnTheWorker`, when given, is handed the
// drawings on the store's worker right after the read (for counting that need not wait for this
// thread). `meanwhile`, when given, runs on this thread while the worker reads.
std::optional<QList<Drawing>>
ReadHistoryOrTell(MainWindow* window, const std::function<void(const QList<Drawing>&)>& thenOnTheWorker = {},
                  const std::function<void()>& meanwhile = {});

// The same read without a list of every drawing: `each` is handed the drawings one at a time on the
// store's worker (for counting as the rows arrive). False when the read failed and the player was
// told why; whatever `each` counted then is to be thrown away.
bool ReadEachOrTell(MainWindow* window, const std::function<void(const Drawing&)>& each);

// Asks the question; on Yes prints the document `build` makes, or offers to save it as a PDF when
// it cannot be printed.
void AskThenPrint(MainWindow* window, const QString& question, MessageIcon icon,
                  const std::function<PrintDocument()>& build);

// Shows a window and gives it the keyboard focus.
void BringToFront(QWidget* window);

// How a details window appears: centred on the main window the first time it opens, and whether it
// takes the keyboard focus.
struct DetailsWindowStyle {
    bool CentreOnOwnerWhenOpened = false;
    bool Activate = true;
};

// The window's one details window of a kind: made by `make` on first use (and closed with the main
// window), filled by `fill` every time, then brought up.
template <class Window, class Make, class Fill>
Window* ShowDetailsWindow(MainWindow* owner, QPointer<Window>& slot, Make make, Fill fill,
                          DetailsWindowStyle style);

// Calls `action` for Enter or Return in a list and, when asked, for a double-click anywhere in it
// (below its last row too). Lives as long as the list; never calls into a `context` that is gone.
void OnListActivation(QAbstractItemView* list, QObject* context, bool enterKey, bool doubleClick,
                      std::function<void()> action);

namespace detail {
void AdoptAndPlace(MainWindow* owner, QWidget* window, bool opening, DetailsWindowStyle style);
} // namespace detail

template <class Window, class Make, class Fill>
Window* ShowDetailsWindow(MainWindow* owner, QPointer<Window>& slot, Make make, Fill fill,
                          DetailsWindowStyle style) {
    const bool opening = slot.isNull();
    if (opening)
        slot = make();
    fill(slot.data());
    detail::AdoptAndPlace(owner, slot.data(), opening, style);
    return slot.data();
}

} // namespace numora
