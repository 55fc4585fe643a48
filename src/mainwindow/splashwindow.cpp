#include "mainwindow/splashwindow.h"

#include "core/artwork.h"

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

SplashWindow::SplashWindow(const GameDefinition& game, const WindowTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash1"));
    setWindowTitle(game.AppTitle);
    setAccessibleDescription(tr("Press any key or click to continue."));
    setFixedSize(UnitsToPixels(texts.SplashWidth), UnitsToPixels(texts.SplashHeight));
    // Takes the keyboard focus itself: it has no control that could, and any key dismisses it.
    setFocusPolicy(Qt::StrongFocus);

    Frame = new QFrame(this);
    Frame->setObjectName(QStringLiteral("Frame1"));
    Frame->setFrameShape(QFrame::Box);
    Frame->setStyleSheet(QStringLiteral(
        "#Frame1 { border: 1px solid #8895a0; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #ffffff, stop:1 #e9eef3); }"));
    Frame->installEventFilter(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Frame);

    GameLogo = MakePicture(Frame, "imgLogo", GameLogoPath(game), tr("%1 logo").arg(game.GameName));
    ProgramIcon = MakePicture(Frame, "Image1", ProgramIconPath(game), tr("%1 icon").arg(game.AppTitle));
    SuiteNameLabel = MakeLabel(Frame, "lblWarning", QStringLiteral("Numora"), 26, true, "#1f2d3d");
    AppNameLabel = MakeLabel(Frame, "lblAppName", game.AppTitle, 13, true, "#34495e");
    VersionLabel = MakeLabel(Frame, "lblVersion",
                             QStringLiteral("Version %1.%2").arg(game.VersionMajor).arg(game.VersionMinor), 9,
                             false, "#5d6d7e");
    CopyrightLabel =
        MakeLabel(Frame, "lblCopyright", QStringLiteral("Copyright \u00a9 2026"), 8, false, "#5d6d7e");
    CompanyLabel = MakeLabel(Frame, "lblCompany", QStringLiteral("Numora Software"), 8, false, "#5d6d7e");

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addStretch();
    titles->addWidget(SuiteNameLabel);
    titles->addWidget(AppNameLabel);
    titles->addSpacing(4);
    titles->addWidget(VersionLabel);
    titles->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    top->addWidget(GameLogo);
    top->addLayout(titles, 1);
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);

    auto* notice = new QHBoxLayout;
    notice->setSpacing(4);
    notice->addStretch();
    notice->addWidget(CopyrightLabel);
    notice->addWidget(CompanyLabel);

    auto* inner = new QVBoxLayout(Frame);
    inner->setContentsMargins(10, 8, 12, 6);
    inner->setSpacing(0);
    inner->addLayout(top, 1);
    auto* rule = new QFrame(Frame);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: #d3dae1; border: none;"));
    inner->addWidget(rule);
    inner->addSpacing(3);
    inner->addLayout(notice);

    WaitTimer = new QTimer(this);
    WaitTimer->setObjectName(QStringLiteral("Timer1"));
    WaitTimer->setSingleShot(true);
    WaitTimer->setInterval(WaitMs);
    connect(WaitTimer, &QTimer::timeout, this, &SplashWindow::Finish);
}

void SplashWindow::Start() {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    waiting_ = true;
    show();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    WaitTimer->start();
}

void SplashWindow::Finish() {
    // The main window's first showing may run a nested event loop (a message about its store);
    // the flag keeps a late key, click or timer event from asking for it a second time.
    if (!waiting_)
        return;
    waiting_ = false;
    WaitTimer->stop();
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
    if (watched != Frame)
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
            if (wasPressed && Frame->rect().contains(mouse->position().toPoint()))
                Finish();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace numora
