#pragma once

#include "widgets/balllabel.h"

#include <QFont>
#include <QLineEdit>

namespace numora {

// One number box of the date dialogs: the shared ball (named name + "Circle") holding a centred,
// editable box (named name). The bonus ball's box is the red ball, to set it apart.
class BallBox : public BallLabel {
    Q_OBJECT
public:
    BallBox(const QString& name, const QString& accessibleName, bool bonus, const QFont& font, int maxLength,
            QWidget* parent = nullptr);

    QLineEdit* Edit() const { return Box(); }
};

// The look the boxes share.
QFont BoxFont(const QString& family, qreal points, bool bold);
QColor BoxTextColour();
QColor BonusColour();

} // namespace numora
