#include "mainwindow/viewgame.h"

#include "ballgame/balltexts.h"
#include "mainwindow/balllabel.h"
#include "mainwindow/windowtexts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace numora {

using namespace ballgame;

namespace {
const QColor kBallText(0, 0, 139);
const QColor kPowerBall(200, 16, 32);

// A filled circle holding a read-only number box.
class NumberCircle : public QWidget {
public:
    NumberCircle(QWidget* parent, const QString& name, QColor circle, QColor text)
        : QWidget(parent), circle_(circle) {
        box = new QLineEdit(this);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->setFocusPolicy(Qt::TabFocus);
        QFont f = box->font();
        f.setBold(true);
        f.setPointSize(16);
        box->setFont(f);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, Qt::transparent);
        p.setColor(QPalette::Text, text);
        box->setPalette(p);
        box->setAutoFillBackground(false);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 8);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(box, 0, Qt::AlignCenter);
        setFixedSize(48, 48);
    }
    QLineEdit* box = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintBallCircle(painter, rect(), circle_);
    }

private:
    QColor circle_;
};
} // namespace

ViewGame::ViewGame(const GameDefinition& game, const ballgame::BallGameTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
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
        auto* circle = new NumberCircle(this, QStringLiteral("Text%1").arg(i + 1), Qt::white, kBallText);
        Text << circle->box;
        balls->addWidget(circle, 0, Qt::AlignTop);
    }
    if (game.HasBonusBall()) {
        auto* circle =
            new NumberCircle(this, QStringLiteral("Text%1").arg(game.BallCount + 1), kPowerBall, Qt::white);
        Text << circle->box;
        Label8 = new QLabel(QStringLiteral("PB"), this);
        Label8->setObjectName(QStringLiteral("Label8"));
        Label8->setAlignment(Qt::AlignCenter);
        auto* pb = new QVBoxLayout;
        pb->setSpacing(0);
        pb->addWidget(circle);
        pb->addWidget(Label8);
        balls->addSpacing(8);
        balls->addLayout(pb);
    }
    balls->addStretch();

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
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
