#include "widgets/ballbox.h"

namespace numora {

QFont BoxFont(const QString& family, qreal points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QColor BoxTextColour() {
    return BallLabel::TextColour(BallLook::Normal);
}

QColor BonusColour() {
    return BallLabel::FaceColour(BallLook::Bonus);
}

BallBox::BallBox(const QString& name, const QString& accessibleName, bool bonus, const QFont& font,
                 int maxLength, QWidget* parent)
    : BallLabel(parent, bonus ? BallLook::Bonus : BallLook::Normal, 60) {
    setObjectName(name + QStringLiteral("Circle"));
    QLineEdit* edit = HostBox(name);
    edit->setAccessibleName(accessibleName);
    edit->setFont(font);
    edit->setMaxLength(maxLength);
    edit->setFixedSize(40, 36);
}

} // namespace numora
