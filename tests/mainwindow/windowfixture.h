#pragma once

#include "core/drawing.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programprofile.h"
#include "tests/support/fakeservices.h"

#include <QDate>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace numora::testing {

// How a main-window test starts: the drawings of the store written before the window opens (none:
// no store, the window creates an empty one), the fake clock's date (invalid: the fake's own), and a
// sound to use instead of the fake.
struct WindowStart {
    WindowStart() = default;
    // No store; the fake clock says `today`.
    explicit WindowStart(const QDate& today) : Today(today) {}
    // A store holding `drawings`.
    WindowStart(const QList<Drawing>& drawings, const QDate& today = {}, Sound* sound = nullptr)
        : Drawings(drawings), Today(today), SoundService(sound) {}

    std::optional<QList<Drawing>> Drawings;
    QDate Today;
    Sound* SoundService = nullptr;
};

// The real main window of one program with fake services, over a store in a temporary folder; shown
// and active. The main-window tests derive their own helpers from it.
struct MainWindowFixture {
    explicit MainWindowFixture(const ProgramProfile& profile, const WindowStart& start = {});

    QPushButton* Button(const QString& name) const { return window->findChild<QPushButton*>(name); }
    QString Label(const QString& name) const { return window->findChild<QLabel*>(name)->text(); }
    // Clicks the named button with the mouse.
    void Press(const QString& name) const;

    const ProgramProfile& profile;
    const GameDefinition& game;
    QTemporaryDir dir;
    FakeServices services;
    std::unique_ptr<MainWindow> window;
    // The store was written and the window is on screen.
    bool ok = false;
};

// A menu's entries as "objectName=text", a separator as "-".
QStringList MenuEntries(const QMenu& menu);
// The whole File menu of `game`'s window: the specified entries, then the history commands, then
// the tickets (and, in ball games, the wheel).
QStringList FileMenuEntries(const GameDefinition& game);

// Two drawings of numbers 1..B (PowerBall 7), or of the digits all 4: enough to load a history.
QList<Drawing> TwoSimpleDrawings(const GameDefinition& game);

} // namespace numora::testing
