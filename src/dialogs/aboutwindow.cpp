#include "dialogs/aboutwindow.h"

#include "core/artwork.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace numora {

namespace {

constexpr int IconSize = 32;

QLabel* Text(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    return label;
}

QFont Font(const QString& family, qreal points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

AboutWindow::AboutWindow(const QString& appTitle, const QString& versionText, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmNMR_About"));
    setWindowTitle(abouttext::Caption);
    // A tool window keeps out of the task bar; no minimise or maximise box, only the close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    Frame = new QFrame(this);
    Frame->setObjectName(QStringLiteral("Frame1"));
    Frame->setFrameShape(QFrame::StyledPanel);

    GameLogo = new QLabel(Frame);
    GameLogo->setObjectName(QStringLiteral("imgLogo"));
    GameLogo->setPixmap(QPixmap(SuiteLogoPath()));
    GameLogo->setAccessibleName(tr("Numora logo"));
    GameLogo->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    SuiteNameLabel =
        Text(Frame, "lblWarning", abouttext::SuiteName, Font(QStringLiteral("Verdana"), 18, true));
    SuiteNameLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    SuiteNameLabel->setStyleSheet(QStringLiteral("background: transparent;"));

    ProgramIcon = new QLabel(Frame);
    ProgramIcon->setObjectName(QStringLiteral("Image1"));
    ProgramIcon->setFixedSize(IconSize, IconSize);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setAccessibleName(tr("%1 icon").arg(appTitle));

    AppNameLabel = Text(Frame, "lblAppName", appTitle, Font(QStringLiteral("Arial"), 9.75, true));
    VersionLabel = Text(Frame, "lblVersion", versionText, Font(QStringLiteral("Arial"), 9, true));
    VersionLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    CopyrightLabel = Text(Frame, "lblCopyright", abouttext::Copyright, font());
    CompanyLabel = Text(Frame, "lblCompany", abouttext::Company, font());
    CompanyLabel->setWordWrap(true);

    Cancel = new QPushButton(abouttext::CloseButton, this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setDefault(true);
    connect(Cancel, &QPushButton::clicked, this, &QWidget::close);

    // The suite's name sits over the lower part of the logo.
    auto* logo = new QGridLayout;
    logo->addWidget(GameLogo, 0, 0);
    logo->addWidget(SuiteNameLabel, 0, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* title = new QHBoxLayout;
    title->addWidget(ProgramIcon, 0, Qt::AlignTop);
    title->addWidget(AppNameLabel, 1, Qt::AlignVCenter);

    auto* right = new QVBoxLayout;
    right->addLayout(title);
    right->addWidget(VersionLabel);
    right->addSpacing(12);
    right->addWidget(CopyrightLabel);
    right->addWidget(CompanyLabel);
    right->addStretch();

    auto* inner = new QHBoxLayout(Frame);
    inner->setSpacing(16);
    inner->addLayout(logo);
    inner->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame);
    layout->addLayout(buttons);
    CompanyLabel->setFixedWidth(230);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutWindow::SetProgramIcon(const QIcon& icon) {
    ProgramIcon->setPixmap(icon.pixmap(IconSize, IconSize));
}

void AboutWindow::Present() {
    if (!placed_) {
        placed_ = true;
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

} // namespace numora
