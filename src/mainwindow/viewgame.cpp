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

namespace {
// A ball holding a read-only number box, which a keyboard user can still tab to and read.
BallLabel* NumberBall(QWidget* parent, const QString& name, BallLook look, const GameDefinition& game) {
    auto* ball = new BallLabel(parent, look, 48);
    ball->UseColoursOf(game);
    QLineEdit* box = ball->HostBox(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::TabFocus);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 8);
    return ball;
}
} // namespace

ViewGame::ViewGame(const GameDefinition& game, const BallGameTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ViewGame"));
    setWindowTitle(QStringLiteral("Drawing Results"));
    setAttribute(Qt::WA_DeleteOnClose);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("Label1"));
    TitleLabel->setAlignment(Qt::AlignCenter);
    QFont title = TitleLabel->font();
    title.setBold(true);
    TitleLabel->setFont(title);

    auto* balls = new QHBoxLayout;
    balls->addStretch();
    for (int i = 0; i < game.BallCount; ++i) {
        BallLabel* ball = NumberBall(this, QStringLiteral("Text%1").arg(i + 1), BallLook::Normal, game);
        NumberBoxes << ball->Box();
        balls->addWidget(ball, 0, Qt::AlignTop);
    }
    if (game.HasBonusBall()) {
        BallLabel* ball =
            NumberBall(this, QStringLiteral("Text%1").arg(game.BallCount + 1), BallLook::Bonus, game);
        NumberBoxes << ball->Box();
        BonusCaption = new QLabel(texts.BonusCaption, this);
        BonusCaption->setObjectName(QStringLiteral("Label8"));
        BonusCaption->setAlignment(Qt::AlignCenter);
        auto* pb = new QVBoxLayout;
        pb->setSpacing(0);
        pb->addWidget(ball);
        pb->addWidget(BonusCaption);
        balls->addSpacing(8);
        balls->addLayout(pb);
    }
    balls->addStretch();

    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("Command1"));
    // Enter while reading the numbers must not close the window.
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitleLabel);
    layout->addStretch();
    layout->addLayout(balls);
    layout->addStretch();
    layout->addWidget(CloseButton, 0, Qt::AlignHCenter);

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
    TitleLabel->setText(details.Title);
    for (int i = 0; i < NumberBoxes.size(); ++i) {
        const QString number = i < details.Numbers.size() ? details.Numbers[i] : QStringLiteral("?");
        NumberBoxes[i]->setText(number);
        NumberBoxes[i]->setAccessibleName(BonusCaption && i == NumberBoxes.size() - 1
                                              ? QStringLiteral("PowerBall %1").arg(number)
                                              : QStringLiteral("Number %1").arg(number));
    }
}

} // namespace numora
