#include "mainwindow/viewdetails.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace numora {

ViewDetails::ViewDetails(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ViewDetails"));
    setWindowTitle(QStringLiteral("View Details"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("Label1"));
    TitleLabel->setAlignment(Qt::AlignCenter);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    TitleLabel->setFont(bold);

    DrawingList = new QTreeWidget(this);
    DrawingList->setObjectName(QStringLiteral("ListView1"));
    DrawingList->setColumnCount(3);
    DrawingList->setHeaderLabels(
        {QStringLiteral("Winning #"), QStringLiteral("Dates Won"), QStringLiteral("Drawing")});
    DrawingList->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    DrawingList->setRootIsDecorated(false);
    DrawingList->setItemsExpandable(false);
    DrawingList->setUniformRowHeights(true);
    DrawingList->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawingList->header()->setStretchLastSection(true);

    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("Command1"));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitleLabel);
    layout->addWidget(DrawingList, 1);
    layout->addWidget(CloseButton, 0, Qt::AlignHCenter);
    resize(340, 300);
}

void ViewDetails::SetDetails(const QString& title, const QList<QStringList>& rows) {
    TitleLabel->setText(title);
    TitleLabel->setAccessibleName(title);
    DrawingList->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows) {
        auto* item = new QTreeWidgetItem(row);
        item->setTextAlignment(2, Qt::AlignCenter);
        items << item;
    }
    DrawingList->addTopLevelItems(items);
    for (int column = 0; column < 2; ++column)
        DrawingList->resizeColumnToContents(column);
    // Room for the three columns beside a vertical scroll bar: a long history must not add a
    // sideways scroll bar that hides part of the Drawing column.
    const QHeaderView* header = DrawingList->header();
    // A stretched last column keeps at least the default width, which is wider than its texts.
    const int drawing = std::max(header->sectionSizeHint(2), header->defaultSectionSize());
    DrawingList->setMinimumWidth(header->sectionSize(0) + header->sectionSize(1) + drawing +
                                 DrawingList->verticalScrollBar()->sizeHint().width() +
                                 2 * DrawingList->frameWidth());
}

} // namespace numora
