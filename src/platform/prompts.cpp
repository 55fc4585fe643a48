/*
 * Asks the user through Qt's modal dialogs and translates the outcome into the program's own
 * types. Each call blocks until its dialog closes. Message boxes become an Answer, while the text
 * and file dialogs give an empty optional when the user backs out, so callers need no Qt result
 * codes.
 */
#include "platform/prompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace numora {

namespace {
QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    // None ends up here, as would a value outside the enumeration.
    return QMessageBox::NoIcon;
}
} // namespace

void DialogPrompts::Message(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(ToQt(icon), appTitle_, text, QMessageBox::Ok, parent);
    box.exec();
}

Answer DialogPrompts::YesNo(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(ToQt(icon), appTitle_, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Only a Yes counts as one; every other result of the box is a No.
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer DialogPrompts::YesNoCancel(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(ToQt(icon), appTitle_, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    // Escape or closing the box means Cancel, so neither can pass for a No.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> DialogPrompts::Input(QWidget* parent, const QString& prompt, const QString& initial,
                                            const QString& title) {
    bool ok = false;
    // An empty title falls back to the program's title.
    const QString caption = title.isEmpty() ? appTitle_ : title;
    const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    // The flag, not the text, tells a cancelled dialog from an accepted one: confirming an empty
    // field returns an empty string, not an empty optional.
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> DialogPrompts::SaveFileName(QWidget* parent, const QString& prompt,
                                                   const QString& suggested, const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(parent, prompt, suggested, filter);
    // Qt reports a cancelled file dialog as an empty path, which no chosen file can have.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> DialogPrompts::OpenFileName(QWidget* parent, const QString& prompt,
                                                   const QString& filter) {
    // With no directory given, Qt picks the folder the dialog starts in.
    const QString path = QFileDialog::getOpenFileName(parent, prompt, QString(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace numora
