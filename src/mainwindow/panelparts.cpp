/*
 * Creates the panels' buttons, labels, frames and headlines, each owned by the parent it is given,
 * and adjusts widgets that already exist.
 */
#include "mainwindow/panelparts.h"

#include "widgets/readablecolours.h"

namespace numora {

void SetTip(QWidget* widget, const QString& tip) {
    // An empty tip leaves an earlier tooltip and description in place instead of clearing them.
    if (tip.isEmpty())
        return;
    widget->setToolTip(tip);
    widget->setAccessibleDescription(tip);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip,
                        bool enabled) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setEnabled(enabled);
    // Otherwise Enter could click this button when it sits in a dialog.
    button->setAutoDefault(false);
    SetTip(button, tip);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QLabel* MakeHeadline(QWidget* parent, const QString& name, const QString& text) {
    QLabel* label = MakeLabel(parent, name, text);
    QFont f = label->font();
    f.setBold(true);
    // The size is relative to the label's own font: 9 points become 12.
    f.setPointSize(f.pointSize() + 3);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void ColourHeadline(QLabel* headline, const GameDefinition& game) {
    if (game.HeadlineColour.isEmpty())
        return;
    QPalette palette = headline->palette();
    // The contrast is worked out against the background the label has at the time of the call.
    palette.setColor(QPalette::WindowText,
                     ReadableOn(QColor(game.HeadlineColour), palette.color(QPalette::Window)));
    headline->setPalette(palette);
}

void KeepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    // sizePolicy() returns a copy, so the change takes effect only when it is set back.
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace numora
