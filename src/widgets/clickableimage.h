#pragma once

#include <QLabel>

namespace numora {

// A picture that reacts to a click, like the lottery logos; shows a hand cursor to say so.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    explicit ClickableImage(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace numora
