/*
 * Builds a dialog that shows one period's prize and odds tables and, for ball games, works out a
 * ticket's value from the figures typed. The constructor makes the widgets, lays them out,
 * connects the signals and then shows a first period. Choosing a period runs ShowPeriod, which
 * refills and resizes both tables and then calls UpdateValue; typing in a field runs UpdateValue
 * alone. An index in the combo box is also an index into periods_, and both methods rely on that.
 * ValueBox stays null outside ball games, so the methods that serve both kinds of game test it
 * first.
 */
#include "prizes/ui/oddswindow.h"

#include "prizes/expectedvalue.h"
#include "prizes/odds.h"
#include "prizes/oddsview.h"
#include "widgets/readablecolours.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <variant>

namespace numora {

namespace {

QTableWidget* MakeTable(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->verticalHeader()->setVisible(false);
    // FitToContents multiplies this one height by the row count, so the rows must keep it. With
    // word wrap off, one line of text plus 6 pixels is enough for a row.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return table;
}

// Fills a table from rows of cells, the first row as the header; odds and amounts stand right-aligned
// so their digits line up. A cell's full text is its tooltip, for a column too narrow to show it.
void FillTable(QTableWidget* table, const QList<QStringList>& rows, const QList<int>& rightColumns) {
    // This drops items and headings but keeps the table's dimensions, so both counts are set anew
    // below; an empty list leaves a table of 0 by 0.
    table->clear();
    table->setColumnCount(rows.isEmpty() ? 0 : int(rows.first().size()));
    // The header list takes no table row: 10 lists make 9 rows, and list r lands in row r - 1. The
    // column count comes from the header alone, so no later list may be longer than it.
    table->setRowCount(rows.isEmpty() ? 0 : int(rows.size() - 1));
    if (rows.isEmpty())
        return;
    table->setHorizontalHeaderLabels(rows.first());
    for (int r = 1; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            if (rightColumns.contains(c))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(rows[r][c]);
            // The table owns the item from here on and deletes it at the next clear().
            table->setItem(r - 1, c, item);
        }
    // FitToContents starts from these widths, so it has to run after the table is filled.
    table->resizeColumnsToContents();
}

// Every row and column shown without scrolling and no wider than the cells need, so the columns of
// figures stay beside their headings; at most `maxWidth` wide, scrolling sideways beyond it.
void FitToContents(QTableWidget* table, int maxWidth) {
    // With a 1 pixel frame and columns of 100 and 80, the width is 2 + 112 + 92 = 206.
    int width = 2 * table->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c) {
        // The 12 pixels are added to the column's present width, so a second call without a refill
        // between would widen the columns again.
        table->setColumnWidth(c, table->columnWidth(c) + 12);
        width += table->columnWidth(c);
    }
    table->horizontalHeader()->setStretchLastSection(width > maxWidth);
    table->setFixedWidth(std::min(width, maxWidth));
    // A 24 pixel header, 9 rows of 20 and a 1 pixel frame make 24 + 180 + 2 = 206. A table cut off
    // at maxWidth also gets the height of its sideways scroll bar, which would otherwise cover the
    // last row.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->rowCount() * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth() +
                          (width > maxWidth ? table->horizontalScrollBar()->sizeHint().height() : 0));
}

QLineEdit* MakeEntry(QWidget* parent, const QString& name, const QString& placeholder, const QString& tip) {
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(name);
    entry->setPlaceholderText(placeholder);
    entry->setToolTip(tip);
    return entry;
}

} // namespace

// The game is kept by reference and the periods as pointers, so what they refer to must outlive
// the window.
OddsWindow::OddsWindow(const GameDefinition& game, const QDate& today, QWidget* parent)
    : QDialog(parent), game_(game), periods_(PricedPeriods(game)) {
    setObjectName(QStringLiteral("frmOdds"));
    setWindowTitle(QStringLiteral("Odds and Prizes"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    MakePeriodView();
    // This comes before LayOut, which places the value box only if it exists by then.
    if (game_.IsBallGame())
        MakeValueFields();
    LayOut();
    connect(PeriodBox, &QComboBox::currentIndexChanged, this, &OddsWindow::ShowPeriod);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    const qsizetype first = DefaultPeriodIndex(periods_, today);
    // Filling the combo box has already selected index 0, so setting 0 again sends no signal; the
    // direct call below makes sure that the first period is shown. The index is set first because
    // UpdateValue reads it from the box.
    PeriodBox->setCurrentIndex(int(first));
    ShowPeriod(int(first));
    // Room for the lines of a worked value below the fields, so typing a jackpot moves nothing.
    const int valueLines = ValueBox ? 6 * fontMetrics().lineSpacing() : 0;
    // The height hint is taken after ShowPeriod, since the tables' fixed sizes and the label texts
    // count in it.
    resize(820, sizeHint().height() + valueLines);
}

void OddsWindow::MakePeriodView() {
    PeriodBox = new QComboBox(this);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    PeriodBox->setAccessibleName(QStringLiteral("Period"));
    // One item per period, in the order of periods_: skipping or sorting items here would make an
    // index pick the wrong period.
    for (const GamePeriod* period : std::as_const(periods_)) {
        const QString span = period->SpanText();
        PeriodBox->addItem(span.isEmpty() ? period->Name : QStringLiteral("%1 (%2)").arg(period->Name, span));
    }
    PeriodBox->setEnabled(periods_.size() > 1);
    HeadingLabel = new QLabel(this);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    HeadingLabel->setWordWrap(true);
    QFont bold = HeadingLabel->font();
    bold.setBold(true);
    HeadingLabel->setFont(bold);
    TierTable = MakeTable(this, QStringLiteral("TierTable"), QStringLiteral("Prize tiers and their odds"));
    PlayTable = MakeTable(this, QStringLiteral("PlayTable"), QStringLiteral("Odds of any prize"));
    SourcesLabel = new QLabel(this);
    SourcesLabel->setObjectName(QStringLiteral("SourcesLabel"));
    SourcesLabel->setWordWrap(true);
    SourcesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
}

void OddsWindow::MakeValueFields() {
    ValueBox = new QGroupBox(QStringLiteral("What a ticket is worth"), this);
    ValueBox->setObjectName(QStringLiteral("ValueBox"));
    JackpotEntry =
        MakeEntry(ValueBox, QStringLiteral("JackpotEntry"), QStringLiteral("for example 500,000,000"),
                  QStringLiteral("The advertised jackpot (the annuity) in dollars"));
    CashFactorEntry =
        MakeEntry(ValueBox, QStringLiteral("CashFactorEntry"), QStringLiteral("1 (the annuity)"),
                  QStringLiteral("The part of the jackpot the cash option pays: above 0, at most 1"));
    TaxEntry = MakeEntry(ValueBox, QStringLiteral("TaxEntry"), QStringLiteral("0"),
                         QStringLiteral("Tax taken from every prize, in percent from 0 to 100"));
    TicketsSoldEntry = MakeEntry(
        ValueBox, QStringLiteral("TicketsSoldEntry"), QStringLiteral("0 (nobody shares)"),
        QStringLiteral("Tickets sold for the drawing, yours among them: other winners share the jackpot"));
    ValueLabel = new QLabel(ValueBox);
    ValueLabel->setObjectName(QStringLiteral("ValueLabel"));
    ValueLabel->setWordWrap(true);
    ValueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ValueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Each change of any field works the value out afresh from all four, so there is no button to
    // press.
    for (QLineEdit* entry : {JackpotEntry, CashFactorEntry, TaxEntry, TicketsSoldEntry})
        connect(entry, &QLineEdit::textChanged, this, &OddsWindow::UpdateValue);

    auto* fields = new QGridLayout;
    // Each logical column takes two grid columns, the label's and the entry's: column 1 uses grid
    // columns 2 and 3. The accessible name is the label without its mnemonic and colon, so
    // "&Jackpot ($):" becomes "Jackpot ($)".
    const auto addField = [&](int row, int column, const QString& text, QLineEdit* entry) {
        auto* label = new QLabel(text, ValueBox);
        label->setBuddy(entry);
        entry->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        fields->addWidget(label, row, column * 2);
        fields->addWidget(entry, row, column * 2 + 1);
    };
    addField(0, 0, QStringLiteral("&Jackpot ($):"), JackpotEntry);
    addField(0, 1, QStringLiteral("Cash &factor:"), CashFactorEntry);
    addField(1, 0, QStringLiteral("Ta&x rate (%):"), TaxEntry);
    addField(1, 1, QStringLiteral("Tickets &sold:"), TicketsSoldEntry);
    // Grid columns 1 and 3 hold the entries, so they share the spare width while the labels keep
    // theirs.
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    auto* box = new QVBoxLayout(ValueBox);
    box->addLayout(fields);
    box->addWidget(ValueLabel);
}

void OddsWindow::LayOut() {
    auto* periodRow = new QHBoxLayout;
    auto* periodLabel = new QLabel(QStringLiteral("&Period:"), this);
    periodLabel->setBuddy(PeriodBox);
    periodRow->addWidget(periodLabel);
    periodRow->addWidget(PeriodBox);
    periodRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(periodRow);
    layout->addWidget(HeadingLabel);
    // Left alignment keeps a table of fixed width at the left edge instead of centred in the row.
    layout->addWidget(TierTable, 0, Qt::AlignLeft);
    layout->addWidget(PlayTable, 0, Qt::AlignLeft);
    layout->addWidget(SourcesLabel);
    if (ValueBox)
        layout->addWidget(ValueBox);
    layout->addStretch();
    layout->addLayout(buttons);
    // The constructor's first ShowPeriod reads width(), so a width must be set by now: 820 leaves
    // the tables 780.
    resize(820, 600);
}

void OddsWindow::ShowPeriod(int index) {
    // With no periods any index ends here, -1 from an empty combo box included, so periods_ is not
    // read.
    if (index < 0 || index >= periods_.size()) {
        HeadingLabel->setText(QStringLiteral("%1 has no prize table.").arg(game_.GameName));
        FillTable(TierTable, {}, {});
        FillTable(PlayTable, {}, {});
        SourcesLabel->clear();
        if (ValueBox)
            ValueBox->setEnabled(false);
        return;
    }
    const GamePeriod& period = *periods_[index];
    const GameOdds odds = OddsOf(game_.Family, period);
    HeadingLabel->setText(OddsHeading(game_, period));
    // The last argument names the columns of figures, counted from 0, that are aligned right.
    FillTable(TierTable, TierRows(game_.Family, odds, TierNotes::Apart), {2, 3});
    FillTable(PlayTable, PlayRows(game_.Family, period.Prizes, odds), {1, 2});
    // The room is worked out when a period is shown, not when the window is resized; a window
    // narrower than 640 still gives the tables 600.
    const int room = std::max(width() - 40, 600);
    FitToContents(TierTable, room);
    FitToContents(PlayTable, room);
    SourcesLabel->setText(
        (TierNoteLines(game_.Family, odds) + SourceLines(period.Prizes)).join(QLatin1Char('\n')));
    TierTable->setAccessibleDescription(HeadingLabel->text());
    // UpdateValue takes its period from PeriodBox, not from `index`, so the two must agree for the
    // value to match the tables.
    if (ValueBox)
        UpdateValue();
}

void OddsWindow::UpdateValue() {
    const int index = PeriodBox->currentIndex();
    if (!ValueBox || index < 0 || index >= periods_.size())
        return;
    const GamePeriod& period = *periods_[index];
    const bool jackpot = HasJackpot(period);
    ValueBox->setEnabled(jackpot);
    // Cleared on every pass, so that only the refusal branch below leaves it set.
    valueRefused_ = false;
    QString text;
    if (!jackpot) {
        text = QStringLiteral("This period's table has no jackpot tier.");
    } else if (JackpotEntry->text().trimmed().isEmpty()) {
        // The other fields are not parsed until there is a jackpot, so a bad tax rate typed first
        // is not refused yet.
        text = QStringLiteral("Type the advertised jackpot to see what a ticket is worth.");
    } else {
        auto parsed = ParseValueAssumptions(JackpotEntry->text(), CashFactorEntry->text(), TaxEntry->text(),
                                            TicketsSoldEntry->text());
        // The parser gives either a message or the assumptions; the message takes the value's
        // place in the label.
        if (const QString* refusal = std::get_if<QString>(&parsed)) {
            valueRefused_ = true;
            text = *refusal;
        } else {
            const ValueAssumptions& assumptions = std::get<ValueAssumptions>(parsed);
            text = TicketValueLines(ValueOfTicket(period, assumptions), assumptions).join(QLatin1Char('\n'));
        }
    }
    // A refusal reads in a warning colour, so a changed figure is never taken for a worked one.
    QPalette palette = ValueBox->palette();
    if (valueRefused_)
        palette.setColor(QPalette::WindowText,
                         ReadableOn(QColor(0xc0, 0x10, 0x10), palette.color(QPalette::Window)));
    ValueLabel->setPalette(palette);
    ValueLabel->setText(text);
}

} // namespace numora
