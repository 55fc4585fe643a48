#include "mainwindow/balllabel.h"

#include <QPainter>

namespace numora {

BallLabel::BallLabel(QWidget* parent, QColor circle, QColor text)
    : QLabel(parent), circle_(circle), textColour_(text) {
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setBold(true);
    f.setPointSize(16);
    setFont(f);
    setFixedSize(46, 46);
}

void BallLabel::SetNumber(const QString& text) {
    setText(text);
    setAccessibleName(text);
}

void PaintBallCircle(QPainter& painter, const QRect& area, const QColor& colour) {
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(area.width(), area.height()) - 2;
    const QRect circle(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side,
                       side);
    QRadialGradient shade(circle.center() - QPoint(side / 5, side / 5), side * 0.75);
    shade.setColorAt(0, colour.lighter(112));
    shade.setColorAt(1, colour.darker(112));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.drawEllipse(circle);
}

void BallLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBallCircle(painter, rect(), circle_);
    const int side = qMin(width(), height()) - 2;
    const QRect circle((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(textColour_);
    painter.setFont(font());
    painter.drawText(circle, Qt::AlignCenter, text());
}

} // namespace numora
