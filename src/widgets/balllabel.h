#pragma once

#include "core/gamedefinition.h"

#include <QColor>
#include <QLabel>

class QLineEdit;

namespace numora {

// A plain ball, or the bonus ball (PowerBall) that stands apart in red.
enum class BallLook { Normal, Bonus };

// The one ball of every window: a shaded circle with a number on it. It shows the number itself
// (read-only, and then its accessible name is that number, so a screen reader reads what the
// circle shows) or hosts a borderless box for the number, which the owner makes editable or not.
class BallLabel : public QLabel {
    Q_OBJECT
public:
    explicit BallLabel(QWidget* parent = nullptr, BallLook look = BallLook::Normal, int diameter = 46);

    // Shows the number drawn on the ball; also sets the accessible name.
    void SetNumber(const QString& text);

    // Puts a centred box named `name` on the ball, in the ball's font and text colour; the owner
    // sizes it and decides whether it can be edited. One box per ball.
    QLineEdit* HostBox(const QString& name);
    QLineEdit* Box() const { return box_; }

    BallLook Look() const { return look_; }

    // Paints the ball in the colour a game file gives its balls or its bonus ball (by this ball's
    // look), with its number in whichever of the two number colours reads better on it; the
    // shared colours where the game gives none.
    void UseColoursOf(const GameDefinition& game);
    QColor Face() const { return face_; }
    QColor NumberColour() const { return text_; }

    // The colours all balls share unless their game gives its own.
    static QColor FaceColour(BallLook look);
    static QColor TextColour(BallLook look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetFace(const QColor& face);

    BallLook look_;
    QColor face_;
    QColor text_;
    QLineEdit* box_ = nullptr;
};

} // namespace numora
