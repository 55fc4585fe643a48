#pragma once

#include "core/services.h"

#include <QString>

namespace numora {

// Message boxes whose caption is the program's AppTitle.
class DialogPrompts : public Prompts {
public:
    explicit DialogPrompts(QString appTitle) : appTitle_(std::move(appTitle)) {}
    void Message(QWidget* parent, const QString& text, MessageIcon icon) override;
    int YesNo(QWidget* parent, const QString& text, MessageIcon icon) override;
    std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& initial = {},
                                 const QString& title = {}) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& prompt, const QString& suggested,
                                        const QString& filter) override;

private:
    QString appTitle_;
};

class EffectSound : public Sound {
public:
    void Play(const QString& file, QObject* context, std::function<void()> finished) override;
};

class SystemClock : public Clock {
public:
    QDate Today() const override;
    void Pause(int ms, QObject* context, std::function<void()> then) override;
};

// Draws each page's items at character columns in a fixed-pitch font.
class QtPrinter : public Printer {
public:
    bool Available() const override;
    bool Print(const PrintDocument& document, QString* error) override;
    bool SavePdf(const PrintDocument& document, const QString& path, QString* error) override;
};

class DesktopBrowser : public Browser {
public:
    bool OpenInBrowser(const QString& address) override;
};

// The real services of one program, kept alive for the program's life.
struct RealServices {
    explicit RealServices(const QString& appTitle) : prompts(appTitle) {}
    DialogPrompts prompts;
    EffectSound sound;
    SystemClock clock;
    QtPrinter printer;
    DesktopBrowser browser;
    Services All() { return {&prompts, &sound, &clock, &printer, &browser}; }
};

// Where a named sound file is played from: the working directory (any letter case), else the
// copy built into the program.
QString ResolveSoundFile(const QString& file);

// Length of a PCM wave file in milliseconds, or -1 when it cannot be read.
int WaveDurationMs(const QString& path);

} // namespace numora
