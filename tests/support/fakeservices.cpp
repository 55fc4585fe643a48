/*
 * Replaces prompts, sounds, pauses and printing for tests: calls are recorded in public lists and
 * answered from queues or flags that the test sets beforehand. A prompt is recorded first, then
 * whileShown runs, and only then is an answer taken, so the hook can see the prompt and still
 * queue its answer. Sounds and pauses end through a zero timer, so their callbacks come from the
 * event loop and not from inside the call.
 */
#include "tests/support/fakeservices.h"

#include <QPointer>
#include <QTimer>

namespace numora::testing {

void FakePrompts::Message(QWidget*, const QString& text, MessageIcon icon) {
    shown.append({QStringLiteral("message"), text, icon});
    if (whileShown)
        whileShown();
}

Answer FakePrompts::YesNoCancel(QWidget*, const QString& text, MessageIcon icon) {
    shown.append({QStringLiteral("yesnocancel"), text, icon});
    if (whileShown)
        whileShown();
    if (yesNoAnswers.empty())
        return Answer::Cancel;
    const Answer answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

Answer FakePrompts::YesNo(QWidget*, const QString& text, MessageIcon icon) {
    shown.append({QStringLiteral("yesno"), text, icon});
    if (whileShown)
        whileShown();
    if (yesNoAnswers.empty())
        return Answer::No;
    const Answer answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

std::optional<QString> FakePrompts::Input(QWidget*, const QString& prompt, const QString&,
                                          const QString& title) {
    shown.append({QStringLiteral("input"), prompt, MessageIcon::None});
    if (whileShown)
        whileShown();
    // Added after whileShown has run, so the hook finds the new entry in shown but not yet its
    // title here.
    inputTitles << title;
    if (inputAnswers.empty())
        return std::nullopt;
    // An entry may itself be std::nullopt, which cancels this one box while later answers stay
    // queued.
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::optional<QString> FakePrompts::SaveFileName(QWidget*, const QString& prompt, const QString&,
                                                 const QString&) {
    shown.append({QStringLiteral("save"), prompt, MessageIcon::None});
    if (whileShown)
        whileShown();
    if (saveAnswers.empty())
        return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

std::optional<QString> FakePrompts::OpenFileName(QWidget*, const QString& prompt, const QString&) {
    shown.append({QStringLiteral("open"), prompt, MessageIcon::None});
    if (whileShown)
        whileShown();
    if (openAnswers.empty())
        return std::nullopt;
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

QStringList FakePrompts::Texts() const {
    QStringList texts;
    for (const Shown& s : shown)
        texts << s.Text;
    return texts;
}

void FakeSound::Play(const QString& file, QObject* context, std::function<void()> finished) {
    played << file;
    // The callback is dropped when context is destroyed before the event loop gets to it.
    QTimer::singleShot(0, context, std::move(finished));
}

void FakeClock::Pause(int ms, QObject* context, std::function<void()> then) {
    pauses << ms;
    QTimer::singleShot(0, context, std::move(then));
}

bool FakePrinter::Print(const PrintDocument& document, QString* error) {
    if (fail || !available) {
        if (error)
            *error = QStringLiteral("The fake printer failed.");
        return false;
    }
    printed << document;
    return true;
}

bool FakePrinter::SavePdf(const PrintDocument& document, const QString& path, QString* error) {
    // Only fail counts here: a PDF can still be saved when available is false, while Print refuses
    // on either flag.
    if (fail) {
        if (error)
            *error = QStringLiteral("The fake printer failed.");
        return false;
    }
    printed << document;
    pdfPaths << path;
    return true;
}

} // namespace numora::testing
