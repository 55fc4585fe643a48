#pragma once

#include <QDate>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QPainter;
class QWidget;

namespace numora {

// Everything that reaches outside the program goes through these interfaces, so tests can put
// fakes in their place and never wait on a real dialog, clock, printer, sound or browser.

enum class MessageIcon { None, Information, Warning, Critical, Question };

// The player's answer to a Yes/No box.
enum class Answer { Yes, No, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;
    // An OK message box; the caption is always the program's AppTitle.
    virtual void Message(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None) = 0;
    // A Yes/No box; returns the button pressed.
    virtual Answer YesNo(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Question) = 0;
    // A Yes/No/Cancel box, for a question the player may rather not answer yet (closing with changes).
    virtual Answer YesNoCancel(QWidget* parent, const QString& text,
                               MessageIcon icon = MessageIcon::Question) = 0;
    // An input box; empty when the user cancels. An empty title gives the program's AppTitle.
    virtual std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& initial = {},
                                         const QString& title = {}) = 0;
    // A file name to save to; empty when the user cancels.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& prompt,
                                                const QString& suggested, const QString& filter) = 0;
    // An existing file to read; empty when the user cancels.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& prompt,
                                                const QString& filter) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Starts a wave file and returns; `finished` follows from the event loop once the clip has
    // ended (on the next turn when there is nothing to play), never inside Play, so a caller's next
    // step cannot run in the middle of its current one. `context` going away cancels the call-back.
    virtual void Play(const QString& file, QObject* context, std::function<void()> finished) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
    // Calls `then` after `ms` milliseconds, unless `context` is gone by then.
    virtual void Pause(int ms, QObject* context, std::function<void()> then) = 0;
};

// One printed item: text starting at a character column (0-based).
struct PrintItem {
    int Column = 0;
    QString Text;
    bool operator==(const PrintItem&) const = default;
};
using PrintLine = QList<PrintItem>;
using PrintPage = QList<PrintLine>;

// Draws a document page after page: `area` is the part of the page inside its margins, in the
// device's pixels; `newPage` starts the next page and says whether it could.
using PagePainter =
    std::function<bool(QPainter& painter, const QRectF& area, const std::function<bool()>& newPage)>;

struct PrintDocument {
    QString Title;
    QList<PrintPage> Pages;
    // A document drawn rather than set in character columns (a chart beside its table): the
    // printer calls it instead of printing `Pages`, inside margins of `MarginMillimetres` on
    // every side. Empty for the text printouts, which keep the printer's own margins.
    PagePainter Paint;
    qreal MarginMillimetres = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Whether a printer is installed to print on.
    virtual bool Available() const = 0;
    // Prints on the default printer; false with a reason in `error` when it could not.
    virtual bool Print(const PrintDocument& document, QString* error) = 0;
    // Writes the same pages to a PDF file.
    virtual bool SavePdf(const PrintDocument& document, const QString& path, QString* error) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual bool OpenInBrowser(const QString& address) = 0;
};

// The set of services a window works with; owned elsewhere, outliving every window.
struct Services {
    Prompts* prompts = nullptr;
    Sound* sound = nullptr;
    Clock* clock = nullptr;
    Printer* printer = nullptr;
    Browser* browser = nullptr;
};

} // namespace numora
