#include "mainwindow/ballpanel.h"

#include "core/artwork.h"

#include "core/dates.h"
#include "mainwindow/panelparts.h"
#include "widgets/clickableimage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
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

void ApplyColumns(QTreeWidget* list, int width, const QList<WindowTexts::ListColumn>& rules) {
    list->setColumnCount(int(rules.size()));
    QStringList headers;
    for (const WindowTexts::ListColumn& rule : rules)
        headers << rule.Header;
    list->setHeaderLabels(headers);
    for (int c = 0; c < rules.size(); ++c) {
        list->setColumnWidth(c, int(width / rules[c].Divisor));
        list->headerItem()->setTextAlignment(c, rules[c].Centred ? Qt::AlignCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace

BallPanel::BallPanel(const GameDefinition& game, const WindowTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
    setObjectName(QStringLiteral("BallPanel"));
    const bool bonus = game.HasBonusBall();

    Headline = MakeHeadline(this, QStringLiteral("Label7"), texts.Headline);
    for (int i = 0; i < game.BallCount; ++i) {
        auto* ball = new BallLabel(this);
        ball->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Balls << ball;
    }
    if (bonus) {
        auto* powerBall = new BallLabel(this, BallLook::Bonus);
        powerBall->setObjectName(QStringLiteral("Label1(%1)").arg(game.BallCount));
        Balls << powerBall;
        BonusCaption = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("PB"));
        BonusCaption->setAlignment(Qt::AlignCenter);
    }
    // The picks hide the balls and show them one by one; the row must not shift meanwhile.
    for (BallLabel* ball : Balls)
        KeepPlaceWhenHidden(ball);
    if (BonusCaption)
        KeepPlaceWhenHidden(BonusCaption);
    Instruction = MakeLabel(this, QStringLiteral("Label8"), texts.Instruction);
    Instruction->setAlignment(Qt::AlignCenter);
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

    Logo = new ClickableImage(this);
    Logo->setObjectName(QStringLiteral("Image1"));
    Logo->setPixmap(QPixmap(GameLogoPath(game)));
    Logo->setAccessibleName(game.GameName);
    SetTip(Logo, texts.ImageTip);

    // Left: logo and the framed command groups; right: headline, balls, lists and analysis buttons.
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
    if (bonus) {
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

    // The design width, widened where this system's font needs more room for a date in the
    // narrowest date column, so no date is cut off.
    // The last column of each list holds the dates; the narrowest of them decides.
    double dateDivisor = texts.ListColumns.last().Divisor;
    if (!texts.BonusListColumns.isEmpty())
        dateDivisor = qMax(dateDivisor, texts.BonusListColumns.last().Divisor);
    const int dateWidth =
        QFontMetrics(NumberList->font()).horizontalAdvance(DateText(QDate(2005, 12, 28))) + 16;
    const int listWidth = qMax(UnitsToPixels(texts.ListWidth), int(dateWidth * dateDivisor) + 1);
    NumberList->setFixedWidth(listWidth);
    if (BonusList)
        BonusList->setFixedWidth(listWidth);
    ApplyListColumns();
}

void BallPanel::ApplyListColumns() {
    // The list has a fixed width; before it is shown its width() is not settled yet.
    const int w =
        NumberList->maximumWidth() < QWIDGETSIZE_MAX ? NumberList->maximumWidth() : NumberList->width();
    ApplyColumns(NumberList, w, texts_.ListColumns);
    // The PowerBall list takes its widths from the main list, not from itself.
    if (BonusList)
        ApplyColumns(BonusList, w, texts_.BonusListColumns);
}

} // namespace numora
