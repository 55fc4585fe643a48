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

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Label1->setFont(bold);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels(
        {QStringLiteral("Winning #"), QStringLiteral("Dates Won"), QStringLiteral("Drawing")});
    ListView1->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->header()->setStretchLastSection(true);

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListView1, 1);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    resize(340, 300);
}

void ViewDetails::SetDetails(const QString& title, const QList<QStringList>& rows) {
    Label1->setText(title);
    Label1->setAccessibleName(title);
    ListView1->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows) {
        auto* item = new QTreeWidgetItem(row);
        item->setTextAlignment(2, Qt::AlignCenter);
        items << item;
    }
    ListView1->addTopLevelItems(items);
    for (int column = 0; column < 2; ++column)
        ListView1->resizeColumnToContents(column);
    // Room for the three columns beside a vertical scroll bar: a long history must not add a
    // sideways scroll bar that hides part of the Drawing column.
    const QHeaderView* header = ListView1->header();
    // A stretched last column keeps at least the default width, which is wider than its texts.
    const int drawing = std::max(header->sectionSizeHint(2), header->defaultSectionSize());
    ListView1->setMinimumWidth(header->sectionSize(0) + header->sectionSize(1) + drawing +
                               ListView1->verticalScrollBar()->sizeHint().width() +
                               2 * ListView1->frameWidth());
}

} // namespace numora
