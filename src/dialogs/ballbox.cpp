/*
 * Draws a fixed-size circle with a QLineEdit in its middle, and supplies the font and colours that
 * go with it. The constructor sets up the edit and its palette once; paintEvent then draws the
 * disc beneath it at each repaint. Both choose their fill from the bonus flag, so the edit's
 * background merges with the disc.
 */
#include "dialogs/ballbox.h"

#include <QHBoxLayout>
#include <QPainter>

namespace numora {

QFont BoxFont(const QString& family, qreal points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QColor BoxTextColour() {
    return QColor(0, 0, 139);
}

QColor BonusColour() {
    return QColor(200, 16, 16);
}

BallBox::BallBox(const QString& name, const QString& accessibleName, bool bonus, const QFont& font,
                 int maxLength, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), bonus_(bonus) {
    setObjectName(name + QStringLiteral("Circle"));
    const int diameter = 60;
    setFixedSize(diameter, diameter);

    edit_->setObjectName(name);
    edit_->setAccessibleName(accessibleName);
    edit_->setFrame(false);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setFont(font);
    edit_->setMaxLength(maxLength);
    // 40 by 36 just fits: its corners lie about 26.9 from the centre, inside the outline's inner
    // edge at 27.5.
    edit_->setFixedSize(40, 36);
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, bonus ? QColor(Qt::white) : BoxTextColour());
    palette.setColor(QPalette::Base, bonus ? BonusColour() : QColor(Qt::white));
    edit_->setPalette(palette);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_, 0, Qt::AlignCenter);
}

void BallBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(bonus_ ? BonusColour() : QColor(Qt::black), 2));
    painter.setBrush(bonus_ ? BonusColour() : QColor(Qt::white));
    // Half the 2-pixel pen falls outside the path, so the 1.5 inset keeps the stroke within the
    // widget.
    painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace numora
