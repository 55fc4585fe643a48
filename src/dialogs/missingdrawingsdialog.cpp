/*
 * Reports which drawings the history lacks, as one summary sentence over a list. ShowReport gets
 * the gaps from MissingDrawings, words them with MissingSummary and MissingLine, and refills the
 * same widgets at each call. The two text functions use no widgets and depend only on their
 * arguments.
 */
#include "dialogs/missingdrawingsdialog.h"

#include "core/dates.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace numora {

// The drawings may come in any order, since one pass finds the earliest and latest date. Both stay
// invalid until a valid date turns up, so a list of undated drawings reads as an empty history. A
// single dated drawing is both first and last.
QString MissingSummary(const QList<Drawing>& drawings, const QList<MissingDrawing>& missing) {
    QDate first, last;
    for (const Drawing& drawing : drawings) {
        if (!drawing.GameDate.isValid())
            continue;
        if (!first.isValid() || drawing.GameDate < first)
            first = drawing.GameDate;
        if (!last.isValid() || drawing.GameDate > last)
            last = drawing.GameDate;
    }
    if (!first.isValid())
        return QStringLiteral("The drawing history holds no drawings yet.");
    const QString range = QStringLiteral("between %1 and %2").arg(DateText(first), DateText(last));
    if (missing.isEmpty())
        return QStringLiteral("No drawings are missing %1.").arg(range);
    if (missing.size() == 1)
        return QStringLiteral("1 drawing is missing %1:").arg(range);
    return QStringLiteral("%1 drawings are missing %2:").arg(GroupedNumberText(missing.size()), range);
}

QString MissingLine(const MissingDrawing& missing) {
    QString line =
        AppLocale().dayName(missing.Date.dayOfWeek()) + QStringLiteral(" ") + DateText(missing.Date);
    // Without an instance the line ends with the date, with no trailing comma.
    if (!missing.Instance.isEmpty())
        line += QStringLiteral(", ") + missing.Instance;
    return line;
}

MissingDrawingsDialog::MissingDrawingsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMissingDrawings"));
    setWindowTitle(QStringLiteral("Missing Drawings"));
    // CustomizeWindowHint turns off the default title bar hints, so the window gets just the title
    // and close button named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing deletes the window, so a plain pointer kept to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("MissingSummary"));
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MissingList = new QListWidget(this);
    MissingList->setObjectName(QStringLiteral("MissingList"));
    MissingList->setAccessibleName(QStringLiteral("Missing drawings"));
    MissingList->setUniformItemSizes(true); // a long gap lists thousands of lines
    MissingList->setMinimumSize(320, 280);
    Summary->setBuddy(MissingList);
    CloseReport = new QPushButton(QStringLiteral("Close"), this);
    CloseReport->setObjectName(QStringLiteral("CloseReport"));
    CloseReport->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseReport);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(MissingList, 1);
    layout->addLayout(buttons);
    connect(CloseReport, &QPushButton::clicked, this, &QWidget::close);
}

void MissingDrawingsDialog::ShowReport(const GameDefinition& game, const QList<Drawing>& drawings,
                                       FirstDrawing firstDrawing) {
    const QList<MissingDrawing> missing = MissingDrawings(game, drawings, firstDrawing);
    // Must come before the list's description is set, which copies this text.
    Summary->setText(MissingSummary(drawings, missing));
    // The list's description is the summary, so a screen reader entering it hears what it holds.
    MissingList->setAccessibleDescription(Summary->text());
    QStringList lines;
    lines.reserve(missing.size());
    for (const MissingDrawing& m : missing)
        lines << MissingLine(m);
    // addItems appends, so without this a second call would list the old drawings as well.
    MissingList->clear();
    MissingList->addItems(lines);
    // The list is made visible before it is given the focus, because a hidden widget cannot take
    // it. With nothing missing the focus goes to the Close button instead.
    MissingList->setVisible(!missing.isEmpty());
    if (!missing.isEmpty()) {
        MissingList->setCurrentRow(0);
        MissingList->setFocus();
    } else {
        CloseReport->setFocus();
    }
}

} // namespace numora
