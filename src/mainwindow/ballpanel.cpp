#include "mainwindow/ballpanel.h"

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

    Label7 = MakeHeadline(this, QStringLiteral("Label7"), texts.Label7);
    for (int i = 0; i < game.BallCount; ++i) {
        auto* ball = new BallLabel(this);
        ball->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1 << ball;
    }
    if (bonus) {
        auto* powerBall = new BallLabel(this, BallLook::Bonus);
        powerBall->setObjectName(QStringLiteral("Label1(%1)").arg(game.BallCount));
        Label1 << powerBall;
        Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("PB"));
        Label2->setAlignment(Qt::AlignCenter);
    }
    // The picks hide the balls and show them one by one; the row must not shift meanwhile.
    for (BallLabel* ball : Label1)
        KeepPlaceWhenHidden(ball);
    if (Label2)
        KeepPlaceWhenHidden(Label2);
    Label8 = MakeLabel(this, QStringLiteral("Label8"), texts.Label8);
    Label8->setAlignment(Qt::AlignCenter);
    ListView1 = MakeNumberList(this, QStringLiteral("ListView1"), texts.ListTip);
    if (!texts.BonusListColumns.isEmpty())
        ListView2 = MakeNumberList(this, QStringLiteral("ListView2"), texts.ListTip);
    Games = MakeLabel(this, QStringLiteral("Games"), texts.Games);

    History = MakeButton(this, QStringLiteral("History"), texts.History, texts.HistoryTip);
    Overdue = MakeButton(this, QStringLiteral("Overdue"), texts.Overdue, texts.OverdueTip, false);
    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"));

    Frame1 = MakeFrame(this, QStringLiteral("Frame1"), texts.Frame1);
    Command1 = MakeButton(Frame1, QStringLiteral("Command1"), QStringLiteral("Start"), texts.StartTip, false);
    Quit = MakeButton(Frame1, QStringLiteral("Quit"), QStringLiteral("Stop"), texts.QuitTip, false);
    Continue =
        MakeButton(Frame1, QStringLiteral("Continue"), QStringLiteral("Continue"), texts.ContinueTip, false);
    Frame2 = MakeFrame(this, QStringLiteral("Frame2"), texts.Frame2);
    QuickPick = MakeButton(Frame2, QStringLiteral("QuickPick"), QStringLiteral("Quick Pick"),
                           texts.QuickPickTip, false);
    SuperPick = MakeButton(Frame2, QStringLiteral("SuperPick"), texts.SuperPick, texts.SuperPickTip, false);
    Frame3 = MakeFrame(this, QStringLiteral("Frame3"), texts.Frame3);
    EnterResults = MakeButton(Frame3, texts.EnterResultsName, texts.EnterResults, texts.EnterResultsTip);

    Image1 = new ClickableImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/numora/logos/%1.png").arg(game.ExecutableName)));
    Image1->setAccessibleName(game.GameName);
    SetTip(Image1, texts.ImageTip);

    // Left: logo and the framed command groups; right: headline, balls, lists and analysis buttons.
    auto* left = new QVBoxLayout;
    left->addWidget(Image1);
    for (auto [frame, buttons] : {std::pair{Frame1, QList<QPushButton*>{Command1, Quit, Continue}},
                                  std::pair{Frame2, QList<QPushButton*>{QuickPick, SuperPick}},
                                  std::pair{Frame3, QList<QPushButton*>{EnterResults}}}) {
        auto* box = new QVBoxLayout(frame);
        for (QPushButton* b : buttons)
            box->addWidget(b);
        left->addWidget(frame);
    }
    left->addStretch();

    auto* balls = new QHBoxLayout;
    balls->addStretch();
    for (int i = 0; i < game.BallCount; ++i)
        balls->addWidget(Label1[i], 0, Qt::AlignTop);
    if (bonus) {
        auto* pb = new QVBoxLayout;
        pb->setSpacing(0);
        pb->addWidget(Label1.last());
        pb->addWidget(Label2);
        balls->addSpacing(12);
        balls->addLayout(pb);
    }
    balls->addStretch();

    auto* lists = new QHBoxLayout;
    lists->addStretch();
    lists->addWidget(ListView1);
    if (ListView2)
        lists->addWidget(ListView2);
    lists->addStretch();

    // The counter has a line of its own: its text grows with the history and must not push the
    // buttons out of the fixed window.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(History);
    buttons->addWidget(Overdue);
    buttons->addWidget(Command2);

    auto* right = new QVBoxLayout;
    right->addWidget(Label7);
    right->addLayout(balls);
    right->addWidget(Label8);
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
        QFontMetrics(ListView1->font()).horizontalAdvance(DateText(QDate(2005, 12, 28))) + 16;
    const int listWidth = qMax(UnitsToPixels(texts.ListWidth), int(dateWidth * dateDivisor) + 1);
    ListView1->setFixedWidth(listWidth);
    if (ListView2)
        ListView2->setFixedWidth(listWidth);
    ApplyListColumns();
}

void BallPanel::ApplyListColumns() {
    // The list has a fixed width; before it is shown its width() is not settled yet.
    const int w =
        ListView1->maximumWidth() < QWIDGETSIZE_MAX ? ListView1->maximumWidth() : ListView1->width();
    ApplyColumns(ListView1, w, texts_.ListColumns);
    // The PowerBall list takes its widths from the main list, not from itself.
    if (ListView2)
        ApplyColumns(ListView2, w, texts_.BonusListColumns);
}

} // namespace numora
