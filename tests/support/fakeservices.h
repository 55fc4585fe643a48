#pragma once

#include "core/services.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace numora::testing {

// Records every prompt; answers Yes/No and input boxes from queues (No / cancel when empty).
class FakePrompts : public Prompts {
public:
    struct Shown {
        QString Kind; // "message", "yesno", "input", "save", "open"
        QString Text;
        MessageIcon Icon = MessageIcon::None;
    };
    void Message(QWidget* parent, const QString& text, MessageIcon icon) override;
    Answer YesNo(QWidget* parent, const QString& text, MessageIcon icon) override;
    // Shown as "yesnocancel"; answered from the same queue, Cancel when it is empty.
    Answer YesNoCancel(QWidget* parent, const QString& text, MessageIcon icon) override;
    std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& initial = {},
                                 const QString& title = {}) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& prompt, const QString& suggested,
                                        const QString& filter) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& prompt,
                                        const QString& filter) override;

    QList<Shown> shown;
    std::deque<Answer> yesNoAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> openAnswers;
    QStringList inputTitles; // the title of each input box shown (empty: the program's title)
    // Runs while a prompt is up, as whatever else the player could reach in that moment.
    std::function<void()> whileShown;

    QStringList Texts() const;
    QString LastText() const { return shown.isEmpty() ? QString() : shown.last().Text; }
};

// Records the files played and ends each sound at once (on the next turn of the event loop).
class FakeSound : public Sound {
public:
    void Play(const QString& file, QObject* context, std::function<void()> finished) override;
    QStringList played;
};

// A settable today; pauses take no time (they still return to the event loop first).
class FakeClock : public Clock {
public:
    QDate Today() const override { return today; }
    void Pause(int ms, QObject* context, std::function<void()> then) override;
    QDate today = QDate(2005, 8, 31);
    QList<int> pauses;
};

// Keeps every document it is given; can pretend to have no printer or to fail.
class FakePrinter : public Printer {
public:
    bool Available() const override { return available; }
    bool Print(const PrintDocument& document, QString* error) override;
    bool SavePdf(const PrintDocument& document, const QString& path, QString* error) override;
    bool available = true;
    bool fail = false;
    QList<PrintDocument> printed;
    QStringList pdfPaths;
};

// Records every address it is asked to open; can pretend that no browser starts.
class FakeBrowser : public Browser {
public:
    bool OpenInBrowser(const QString& address) override {
        opened << address;
        return starts;
    }
    QStringList opened; // every attempt, also those that failed
    bool starts = true;
};

struct FakeServices {
    FakePrompts prompts;
    FakeSound sound;
    FakeClock clock;
    FakePrinter printer;
    FakeBrowser browser;
    Services All() { return {&prompts, &sound, &clock, &printer, &browser}; }
};

} // namespace numora::testing
