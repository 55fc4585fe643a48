#pragma once

#include <QColor>
#include <QLabel>

class QPainter;

namespace numora {

// The shaded circle behind a ball's number, centred in `area`.
void PaintBallCircle(QPainter& painter, const QRect& area, const QColor& colour);

// A number drawn large and bold on a filled circle. Its accessible name is the number it shows,
// so screen readers read what the circle shows.
class BallLabel : public QLabel {
    Q_OBJECT
public:
    explicit BallLabel(QWidget* parent = nullptr, QColor circle = Qt::white, QColor text = QColor(0, 0, 139));
    void SetNumber(const QString& text); // also sets the accessible name

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor circle_;
    QColor textColour_;
};

} // namespace numora
