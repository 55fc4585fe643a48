#include "mainwindow/ballpanel.h"

#include "core/artwork.h"

#include "core/dates.h"
#include "mainwindow/panelparts.h"
#include "widgets/clickableimage.h"
#include "widgets/readablecolours.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

namespace numora {

namespace {

QTreeWidget* MakeNumberList(QWidget* parent, const QString& name, const QString& tip) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    SetTip(list, tip);
    return list;
}

// The room a column needs to show its heading and each of its widest cells in full, in this
// list's fonts.
int NeededWidth(const QTreeWidget* list, const QString& header, const QStringList& widestCells) {
    const QStyle* style = list->style();
    // Item views inset a cell's text by the focus frame margin plus one on each side.
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int headerMargin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
    int cell = 0;
    for (const QString& text : widestCells)
        cell = qMax(cell, list->fontMetrics().horizontalAdvance(text) + 2 * textMargin);
    const int heading = list->header()->fontMetrics().horizontalAdvance(header) + 2 * headerMargin;
    return qMax(cell, heading) + 4; // a little air, so no text touches the column's edge
}

void ApplyColumns(QTreeWidget* list, int designWidth, const QList<WindowTexts::ListColumn>& rules,
                  const QList<QStringList>& widestCells) {
    list->setColumnCount(int(rules.size()));
    QStringList headers;
    for (const WindowTexts::ListColumn& rule : rules)
        headers << rule.Header;
    list->setHeaderLabels(headers);
    int total = 0;
    for (int c = 0; c < rules.size(); ++c) {
        // The design's share of the width, or more where this font needs it: a count or a date
        // that is cut off cannot be read.
        const int width = qMax(int(designWidth / rules[c].Divisor),
                               NeededWidth(list, rules[c].Header, widestCells.value(c)));
        list->setColumnWidth(c, width);
        total += width;
        list->headerItem()->setTextAlignment(c, rules[c].Centred ? Qt::AlignCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Every column in view beside the scroll bar the rows need, so nothing scrolls sideways.
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setFixedWidth(total + 2 * list->frameWidth() + scrollBar + 2);
}

} // namespace

BallPanel::BallPanel(const GameDefinition& game, const WindowTexts& texts, qint64 widestCount,
                     QWidget* parent)
    : QWidget(parent), texts_(texts) {
    setObjectName(QStringLiteral("BallPanel"));
    // The steps make the widgets in the order they are read and tabbed through.
    MakeHeadlineAndBalls(game, texts);
    MakeListsAndButtons(texts);
    MakeLogo(game, texts);
    LayOut(game);
    // The widest cells: a two-digit number, the largest count a simulation run can reach, a date
    // or "Never".
    widestCells_ = {{QStringLiteral("88")},
                    {GroupedNumberText(widestCount)},
                    {DateText(QDate(2005, 12, 28)), QStringLiteral("Never")}};
    ApplyListColumns();
}

void BallPanel::MakeHeadlineAndBalls(const GameDefinition& game, const WindowTexts& texts) {
    Headline = MakeHeadline(this, QStringLiteral("Label7"), texts.Headline);
    ColourHeadline(Headline, game);
    for (int i = 0; i < game.BallCount; ++i) {
        auto* ball = new BallLabel(this);
        ball->UseColoursOf(game);
        ball->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Balls << ball;
    }
    if (game.HasBonusBall()) {
        auto* powerBall = new BallLabel(this, BallLook::Bonus);
        powerBall->UseColoursOf(game);
        powerBall->setObjectName(QStringLiteral("Label1(%1)").arg(game.BallCount));
        Balls << powerBall;
        BonusCaption = MakeLabel(this, QStringLiteral("Label2"), texts.BonusCaption);
        BonusCaption->setAlignment(Qt::AlignCenter);
    }
    // The picks hide the balls and show them one by one; the row must not shift meanwhile.
    for (BallLabel* ball : Balls)
        KeepPlaceWhenHidden(ball);
    if (BonusCaption)
        KeepPlaceWhenHidden(BonusCaption);
    Instruction = MakeLabel(this, QStringLiteral("Label8"), texts.Instruction);
    Instruction->setAlignment(Qt::AlignCenter);
}

void BallPanel::MakeListsAndButtons(const WindowTexts& texts) {
    NumberList = MakeNumberList(this, QStringLiteral("ListView1"), texts.ListTip);
    if (!texts.BonusListColumns.isEmpty())
        BonusList = MakeNumberList(this, QStringLiteral("ListView2"), texts.ListTip);
    Games = MakeLabel(this, QStringLiteral("Games"), texts.Games);

    History = MakeButton(this, QStringLiteral("History"), texts.History, texts.HistoryTip);
    Overdue = MakeButton(this, QStringLiteral("Overdue"), texts.Overdue, texts.OverdueTip, false);
    ExitButton = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"));

    SimulatorFrame = MakeFrame(this, QStringLiteral("Frame1"), texts.SimulatorCaption);
    StartButton = MakeButton(SimulatorFrame, QStringLiteral("Command1"), QStringLiteral("Start"),
                             texts.StartTip, false);
    Quit = MakeButton(SimulatorFrame, QStringLiteral("Quit"), QStringLiteral("Stop"), texts.QuitTip, false);
    Continue = MakeButton(SimulatorFrame, QStringLiteral("Continue"), QStringLiteral("Continue"),
                          texts.ContinueTip, false);
    PicksFrame = MakeFrame(this, QStringLiteral("Frame2"), texts.PicksCaption);
    QuickPick = MakeButton(PicksFrame, QStringLiteral("QuickPick"), QStringLiteral("Quick Pick"),
                           texts.QuickPickTip, false);
    SuperPick =
        MakeButton(PicksFrame, QStringLiteral("SuperPick"), texts.SuperPick, texts.SuperPickTip, false);
    EntryFrame = MakeFrame(this, QStringLiteral("Frame3"), texts.EntryCaption);
    EnterResults = MakeButton(EntryFrame, texts.EnterResultsName, texts.EnterResults, texts.EnterResultsTip);
}

void BallPanel::MakeLogo(const GameDefinition& game, const WindowTexts& texts) {
    Logo = new ClickableImage(this);
    Logo->setObjectName(QStringLiteral("Image1"));
    Logo->setPixmap(QPixmap(GameLogoPath(game)));
    Logo->setAccessibleName(game.GameName);
    PutOnLogoPlate(Logo);
    SetTip(Logo, texts.ImageTip);
}

// Left: logo and the framed command groups; right: headline, balls, lists and analysis buttons.
void BallPanel::LayOut(const GameDefinition& game) {
    auto* left = new QVBoxLayout;
    left->addWidget(Logo);
    for (auto [frame, buttons] : {std::pair{SimulatorFrame, QList<QPushButton*>{StartButton, Quit, Continue}},
                                  std::pair{PicksFrame, QList<QPushButton*>{QuickPick, SuperPick}},
                                  std::pair{EntryFrame, QList<QPushButton*>{EnterResults}}}) {
        auto* box = new QVBoxLayout(frame);
        for (QPushButton* b : buttons)
            box->addWidget(b);
        left->addWidget(frame);
    }
    left->addStretch();

    auto* balls = new QHBoxLayout;
    balls->addStretch();
    for (int i = 0; i < game.BallCount; ++i)
        balls->addWidget(Balls[i], 0, Qt::AlignTop);
    if (game.HasBonusBall()) {
        auto* pb = new QVBoxLayout;
        pb->setSpacing(0);
        pb->addWidget(Balls.last());
        pb->addWidget(BonusCaption);
        balls->addSpacing(12);
        balls->addLayout(pb);
    }
    balls->addStretch();

    auto* lists = new QHBoxLayout;
    lists->addStretch();
    lists->addWidget(NumberList);
    if (BonusList)
        lists->addWidget(BonusList);
    lists->addStretch();

    // The counter has a line of its own: its text grows with the history and must not push the
    // buttons out of the fixed window.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(History);
    buttons->addWidget(Overdue);
    buttons->addWidget(ExitButton);

    auto* right = new QVBoxLayout;
    right->addWidget(Headline);
    right->addLayout(balls);
    right->addWidget(Instruction);
    right->addLayout(lists, 1);
    right->addWidget(Games);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

void BallPanel::ApplyListColumns() {
    // Both lists share the main list's design width: the PowerBall list's columns follow it, not
    // its own width.
    const int designWidth = UnitsToPixels(texts_.ListWidth);
    ApplyColumns(NumberList, designWidth, texts_.ListColumns, widestCells_);
    if (BonusList)
        ApplyColumns(BonusList, designWidth, texts_.BonusListColumns, widestCells_);
}

} // namespace numora
