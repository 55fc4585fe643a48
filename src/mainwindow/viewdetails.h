#pragma once

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

namespace numora {

// Every stored drawing of one straight number: its number, date and drawing (Mid-Day or Evening).
// Modeless; closing it destroys it with its rows.
class ViewDetails : public QDialog {
    Q_OBJECT
public:
    explicit ViewDetails(QWidget* owner);

    // Replaces the title line and the rows.
    void SetDetails(const QString& title, const QList<QStringList>& rows);

    QLabel* TitleLabel = nullptr;
    QTreeWidget* DrawingList = nullptr;
    QPushButton* CloseButton = nullptr;
};

} // namespace numora
