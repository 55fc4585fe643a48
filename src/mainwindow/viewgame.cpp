#include "mainwindow/viewgame.h"

#include "ballgame/balltexts.h"
#include "mainwindow/windowtexts.h"
#include "widgets/balllabel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace numora {

using namespace ballgame;

namespace {
// A ball holding a read-only number box, which a keyboard user can still tab to and read.
BallLabel* NumberBall(QWidget* parent, const QString& name, BallLook look) {
    auto* ball = new BallLabel(parent, look, 48);
    QLineEdit* box = ball->HostBox(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::TabFocus);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 8);
    return ball;
}
} // namespace

ViewGame::ViewGame(const GameDefinition& game, const ballgame::BallGameTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ViewGame"));
    setWindowTitle(QStringLiteral("Drawing Results"));
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont title = Label1->font();
    title.setBold(true);
    Label1->setFont(title);

    auto* balls = new QHBoxLayout;
    balls->addStretch();
    for (int i = 0; i < game.BallCount; ++i) {
        BallLabel* ball = NumberBall(this, QStringLiteral("Text%1").arg(i + 1), BallLook::Normal);
        Text << ball->Box();
        balls->addWidget(ball, 0, Qt::AlignTop);
    }
    if (game.HasBonusBall()) {
        BallLabel* ball = NumberBall(this, QStringLiteral("Text%1").arg(game.BallCount + 1), BallLook::Bonus);
        Text << ball->Box();
        Label8 = new QLabel(QStringLiteral("PB"), this);
        Label8->setObjectName(QStringLiteral("Label8"));
        Label8->setAlignment(Qt::AlignCenter);
        auto* pb = new QVBoxLayout;
        pb->setSpacing(0);
        pb->addWidget(ball);
        pb->addWidget(Label8);
        balls->addSpacing(8);
        balls->addLayout(pb);
    }
    balls->addStretch();

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Enter while reading the numbers must not close the window.
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addStretch();
    layout->addLayout(balls);
    layout->addStretch();
    layout->addWidget(Command1, 0, Qt::AlignHCenter);

    const QSize designed(UnitsToPixels(texts.ViewGameWidth), UnitsToPixels(texts.ViewGameHeight));
    setFixedSize(designed.expandedTo(sizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    ShowDetails(EmptyDrawingDetails(game));
}

void ViewGame::keyPressEvent(QKeyEvent* event) {
    // Escape has never closed this window; only Close and the title bar do.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ViewGame::ShowDetails(const DrawingDetails& details) {
    Label1->setText(details.Title);
    for (int i = 0; i < Text.size(); ++i) {
        const QString number = i < details.Numbers.size() ? details.Numbers[i] : QStringLiteral("?");
        Text[i]->setText(number);
        Text[i]->setAccessibleName(Label8 && i == Text.size() - 1 ? QStringLiteral("PowerBall %1").arg(number)
                                                                  : QStringLiteral("Number %1").arg(number));
    }
}

} // namespace numora
