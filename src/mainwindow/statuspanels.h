#pragma once

#include <QFrame>
#include <QLabel>

namespace numora {

// The three-panel status bar along the bottom of every main window (objectName "StatusBar1").
// Panel 2 takes the width left over by panels 1 and 3.
class StatusPanels : public QFrame {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget* parent = nullptr);
    QLabel* Panel(int number) const; // 1..3
    // A text too long for its panel is shown cut short with an ellipsis; the whole text stays the
    // panel's tooltip and what a screen reader reads, and PanelText returns it.
    void SetPanelText(int number, const QString& text);
    QString PanelText(int number) const;
    // Re-applies the width rule: panel 2 = bar width - (panel 3 + panel 1) - 40 units.
    void UpdatePanelWidths();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowFitting(int number);

    QLabel* panels_[3];
    QString texts_[3];
};

} // namespace numora
