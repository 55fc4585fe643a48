/*
 * Declares the Prompts service that asks through Qt dialogs, with one title shared by its message
 * boxes.
 */
#pragma once

#include "core/services.h"

#include <QString>

namespace numora {

// Message boxes whose caption is the program's AppTitle.
class DialogPrompts : public Prompts {
public:
    explicit DialogPrompts(QString appTitle) : appTitle_(std::move(appTitle)) {}
    void Message(QWidget* parent, const QString& text, MessageIcon icon) override;
    Answer YesNo(QWidget* parent, const QString& text, MessageIcon icon) override;
    Answer YesNoCancel(QWidget* parent, const QString& text, MessageIcon icon) override;
    // Default arguments follow the static type of the call, so a call through Prompts uses the
    // defaults declared there, not these.
    std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& initial = {},
                                 const QString& title = {}) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& prompt, const QString& suggested,
                                        const QString& filter) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& prompt,
                                        const QString& filter) override;

private:
    // Set once at construction; also the caption of Input when no title is given.
    QString appTitle_;
};

} // namespace numora
