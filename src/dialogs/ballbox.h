#pragma once

#include <QFont>
#include <QLineEdit>
#include <QWidget>

namespace numora {

// One number box of the date dialogs: a borderless, centred text box inside a circle outline.
// The bonus ball's box is white on a red disc to set it apart.
class BallBox : public QWidget {
    Q_OBJECT
public:
    BallBox(const QString& name, const QString& accessibleName, bool bonus, const QFont& font, int maxLength,
            QWidget* parent = nullptr);

    QLineEdit* Edit() const { return edit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* edit_;
    bool bonus_;
};

// The look the boxes share.
QFont BoxFont(const QString& family, qreal points, bool bold);
QColor BoxTextColour();
QColor BonusColour();

} // namespace numora
