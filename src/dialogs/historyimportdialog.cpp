#include "dialogs/historyimportdialog.h"

#include "store/historyio/counttext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace numora {

namespace {
// Measures a cell at its column's width, so a wrapped text gets the lines it needs: a tree view asks
// its delegate for a row's height without saying how wide the cells are.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem sized = option;
        sized.rect = QRect(0, 0, view_->header()->sectionSize(index.column()), option.fontMetrics.height());
        return QStyledItemDelegate::sizeHint(sized, index);
    }

private:
    QTreeView* view_;
};
} // namespace

HistoryImportDialog::HistoryImportDialog(const GameDefinition& game, const ImportPlan& plan, QWidget* parent,
                                         const QString& title)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmImportHistory"));
    // The desktop adds the program's name.
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);

    Summary = new QLabel(ImportSummary(plan, game).join(QLatin1Char('\n')), this);
    Summary->setObjectName(QStringLiteral("ImportSummary"));
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Summary);

    RejectedList = new QTreeWidget(this);
    RejectedList->setObjectName(QStringLiteral("ImportRejected"));
    RejectedList->setAccessibleName(QStringLiteral("Rejected lines"));
    RejectedList->setRootIsDecorated(false);
    RejectedList->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Text"), QStringLiteral("Reason")});
    const QList<RejectedRow> rows = ListedRows(plan);
    for (const RejectedRow& row : rows) {
        // Cells copied from a browser are set apart by tabs: shown as arrows, not as escapes.
        const QString text = Printable(QString(row.Text).replace(QLatin1Char('\t'), QStringLiteral(" → ")));
        auto* item = new QTreeWidgetItem({QString::number(row.Line), text, Printable(row.Reason)});
        item->setToolTip(1, text);
        item->setToolTip(2, item->text(2));
        RejectedList->addTopLevelItem(item);
    }
    // The reason is what the player needs: it takes the room the line's text leaves it.
    QHeaderView* header = RejectedList->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    RejectedList->resizeColumnToContents(1);
    RejectedList->setColumnWidth(1, std::min(RejectedList->columnWidth(1), 300));
    // A long reason wraps onto more lines rather than end in "…"; each row is as high as its text,
    // measured again when the columns change width.
    RejectedList->setWordWrap(true);
    RejectedList->setItemDelegate(new WrappingDelegate(RejectedList));
    RejectedList->setUniformRowHeights(false);
    connect(header, &QHeaderView::sectionResized, RejectedList,
            [list = RejectedList] { list->doItemsLayout(); });
    RejectedList->setVisible(!rows.isEmpty());
    layout->addWidget(RejectedList, 1);
    if (const QString moreRejected = MoreRejectedText(plan); !moreRejected.isEmpty()) {
        auto* more = new QLabel(moreRejected, this);
        more->setObjectName(QStringLiteral("ImportMoreRejected"));
        layout->addWidget(more);
    }

    Outcome =
        new QLabel(plan.New.isEmpty() ? QStringLiteral("There is nothing new to import.")
                                      : QStringLiteral("Import %1 into the history?")
                                            .arg(CountText(plan.New.size(), QStringLiteral("new drawing"),
                                                           QStringLiteral("new drawings"))),
                   this);
    Outcome->setObjectName(QStringLiteral("ImportOutcome"));
    layout->addWidget(Outcome);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ImportButton = new QPushButton(QStringLiteral("Import"), this);
    ImportButton->setObjectName(QStringLiteral("ImportButton"));
    ImportButton->setEnabled(!plan.New.isEmpty());
    ImportButton->setDefault(!plan.New.isEmpty());
    CloseButton = new QPushButton(QStringLiteral("Cancel"), this);
    CloseButton->setObjectName(QStringLiteral("ImportClose"));
    buttons->addWidget(ImportButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    connect(ImportButton, &QPushButton::clicked, this, &HistoryImportDialog::ImportWanted);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, rows.isEmpty() ? 260 : 460);
}

void HistoryImportDialog::ShowReport(const QString& outcome, const QStringList& summary) {
    if (!summary.isEmpty())
        Summary->setText(summary.join(QLatin1Char('\n')));
    Outcome->setText(outcome);
    ImportButton->hide();
    CloseButton->setText(QStringLiteral("Close"));
    CloseButton->setDefault(true);
    CloseButton->setFocus();
}

} // namespace numora
