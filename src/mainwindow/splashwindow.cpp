#include "mainwindow/splashwindow.h"

#include "mainwindow/windowtexts.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace numora {

namespace {

constexpr int WaitMs = 5000;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int pointSize, bool bold,
                  const char* colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    return label;
}

QLabel* MakePicture(QWidget* parent, const char* name, const QString& path, const QString& accessibleName) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setPixmap(QPixmap(path));
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("background: transparent;"));
    picture->setAccessibleName(accessibleName);
    return picture;
}

} // namespace

QString ProgramIconPath(const GameDefinition& game) {
    return QStringLiteral(":/numora/icons/%1.png").arg(game.ExecutableName);
}

QString GameLogoPath(const GameDefinition& game) {
    return QStringLiteral(":/numora/logos/%1.png").arg(game.ExecutableName);
}

SplashWindow::SplashWindow(const GameDefinition& game, const WindowTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash1"));
    setWindowTitle(game.AppTitle);
    setAccessibleDescription(tr("Press any key or click to continue."));
    setFixedSize(UnitsToPixels(texts.SplashWidth), UnitsToPixels(texts.SplashHeight));
    // Takes the keyboard focus itself: it has no control that could, and any key dismisses it.
    setFocusPolicy(Qt::StrongFocus);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setStyleSheet(QStringLiteral(
        "#Frame1 { border: 1px solid #8895a0; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #ffffff, stop:1 #e9eef3); }"));
    Frame1->installEventFilter(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Frame1);

    imgLogo = MakePicture(Frame1, "imgLogo", GameLogoPath(game), tr("%1 logo").arg(game.GameName));
    Image1 = MakePicture(Frame1, "Image1", ProgramIconPath(game), tr("%1 icon").arg(game.AppTitle));
    lblWarning = MakeLabel(Frame1, "lblWarning", QStringLiteral("Numora"), 26, true, "#1f2d3d");
    lblAppName = MakeLabel(Frame1, "lblAppName", game.AppTitle, 13, true, "#34495e");
    lblVersion = MakeLabel(Frame1, "lblVersion",
                           QStringLiteral("Version %1.%2").arg(game.VersionMajor).arg(game.VersionMinor), 9,
                           false, "#5d6d7e");
    lblCopyright =
        MakeLabel(Frame1, "lblCopyright", QStringLiteral("Copyright \u00a9 2026"), 8, false, "#5d6d7e");
    lblCompany = MakeLabel(Frame1, "lblCompany", QStringLiteral("Numora Software"), 8, false, "#5d6d7e");

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addStretch();
    titles->addWidget(lblWarning);
    titles->addWidget(lblAppName);
    titles->addSpacing(4);
    titles->addWidget(lblVersion);
    titles->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    top->addWidget(imgLogo);
    top->addLayout(titles, 1);
    top->addWidget(Image1, 0, Qt::AlignTop);

    auto* notice = new QHBoxLayout;
    notice->setSpacing(4);
    notice->addStretch();
    notice->addWidget(lblCopyright);
    notice->addWidget(lblCompany);

    auto* inner = new QVBoxLayout(Frame1);
    inner->setContentsMargins(10, 8, 12, 6);
    inner->setSpacing(0);
    inner->addLayout(top, 1);
    auto* rule = new QFrame(Frame1);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: #d3dae1; border: none;"));
    inner->addWidget(rule);
    inner->addSpacing(3);
    inner->addLayout(notice);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(WaitMs);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::Finish);
}

void SplashWindow::Start() {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    waiting_ = true;
    show();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    Timer1->start();
}

void SplashWindow::Finish() {
    // The main window's first showing may run a nested event loop (a message about its store);
    // the flag keeps a late key, click or timer event from asking for it a second time.
    if (!waiting_)
        return;
    waiting_ = false;
    Timer1->stop();
    emit MainWindowWanted();
    hide();
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    Finish();
}

// A click anywhere on the frame, which covers the window: the labels on it pass their mouse
// events up to it. It counts when the button is released over the frame, as a click does.
bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Frame1)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            framePressed_ = true;
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const bool wasPressed = framePressed_;
            framePressed_ = false;
            if (wasPressed && Frame1->rect().contains(mouse->position().toPoint()))
                Finish();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace numora
