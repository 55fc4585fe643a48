#include "widgets/balllabel.h"

#include "widgets/readablecolours.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace numora {

BallLabel::BallLabel(QWidget* parent, BallLook look, int diameter)
    : QLabel(parent), look_(look), face_(FaceColour(look)), text_(TextColour(look)) {
    setAlignment(Qt::AlignCenter);
    QFont number = font();
    number.setBold(true);
    number.setPointSize(16);
    setFont(number);
    setFixedSize(diameter, diameter);
}

QColor BallLabel::FaceColour(BallLook look) {
    return look == BallLook::Bonus ? QColor(200, 16, 32) : QColor(Qt::white);
}

QColor BallLabel::TextColour(BallLook look) {
    return look == BallLook::Bonus ? QColor(Qt::white) : QColor(0, 0, 139);
}

void BallLabel::UseColoursOf(const GameDefinition& game) {
    const QString& wanted = look_ == BallLook::Bonus ? game.BonusColour : game.BallColour;
    if (!wanted.isEmpty())
        SetFace(QColor(wanted));
}

void BallLabel::SetFace(const QColor& face) {
    face_ = face;
    // The shared number colours are the dark blue of the plain balls and the white of the bonus
    // ball; a face of the game's own takes the one with more contrast on it.
    const QColor dark = TextColour(BallLook::Normal);
    const QColor light = TextColour(BallLook::Bonus);
    text_ = ContrastRatio(dark, face) >= ContrastRatio(light, face) ? dark : light;
    if (box_) {
        QPalette palette = box_->palette();
        palette.setColor(QPalette::Text, text_);
        box_->setPalette(palette);
    }
    update();
}

void BallLabel::SetNumber(const QString& text) {
    setText(text);
    setAccessibleName(text);
}

QLineEdit* BallLabel::HostBox(const QString& name) {
    Q_ASSERT(!box_);
    box_ = new QLineEdit(this);
    box_->setObjectName(name);
    box_->setFrame(false);
    box_->setAlignment(Qt::AlignCenter);
    box_->setFont(font());
    // The ball's face shows through the box, so a box looks like the number painted on a ball.
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, text_);
    box_->setPalette(palette);
    box_->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_, 0, Qt::AlignCenter);
    return box_;
}

void BallLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height()) - 2;
    const QRect circle((width() - side) / 2, (height() - side) / 2, side, side);
    const QColor face = face_;
    QRadialGradient shade(circle.center() - QPoint(side / 5, side / 5), side * 0.75);
    shade.setColorAt(0, face.lighter(112));
    shade.setColorAt(1, face.darker(112));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.drawEllipse(circle);
    painter.setPen(text_);
    painter.setFont(font());
    painter.drawText(circle, Qt::AlignCenter, text());
}

} // namespace numora
