#include "mainwindow/statuspanels.h"

#include "mainwindow/windowtexts.h"

#include <QHBoxLayout>

namespace numora {

StatusPanels::StatusPanels(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(panels_[i]);
    }
    layout->addStretch();
    SetPanelText(1, QStringLiteral("First Game in History:"));
    SetPanelText(3, QStringLiteral("Last Game in History:"));
}

QLabel* StatusPanels::Panel(int number) const {
    return panels_[number - 1];
}

void StatusPanels::SetPanelText(int number, const QString& text) {
    QLabel* panel = Panel(number);
    texts_[number - 1] = text;
    panel->setText(text);
    panel->setAccessibleName(text);
    // A long note in a narrow panel can still be read in full.
    panel->setToolTip(text);
    if (number != 2)
        UpdatePanelWidths();
    else
        ShowFitting(2);
}

QString StatusPanels::PanelText(int number) const {
    return texts_[number - 1];
}

void StatusPanels::ShowFitting(int number) {
    QLabel* panel = Panel(number);
    const QString& text = texts_[number - 1];
    // The fixed width is the one the layout is about to give the panel; before that, its width.
    const int width = panel->minimumWidth() > 0 ? panel->minimumWidth() : panel->width();
    const int room = width - 2 * panel->frameWidth() - 2 * panel->margin() - 2;
    // The ellipsis tells the reader that there is more; the tooltip has it all.
    panel->setText(room > 0 ? panel->fontMetrics().elidedText(text, Qt::ElideRight, room) : QString());
}

void StatusPanels::UpdatePanelWidths() {
    const int margin = UnitsToPixels(40);
    const int first = Panel(1)->sizeHint().width() + 8;
    const int last = Panel(3)->sizeHint().width() + 8;
    Panel(1)->setFixedWidth(first);
    Panel(3)->setFixedWidth(last);
    // The layout's own margins and spacing come off as well, so panel 3 stays inside the bar.
    const int rest = width() - (last + first) - margin - 10;
    Panel(2)->setFixedWidth(qMax(0, rest));
    ShowFitting(2);
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    UpdatePanelWidths();
}

} // namespace numora
