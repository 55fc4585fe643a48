#include "dialogs/aboutwindow.h"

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

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/numora/logos/suite.png")));
    imgLogo->setAccessibleName(tr("Numora logo"));
    imgLogo->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    lblWarning = Text(Frame1, "lblWarning", abouttext::SuiteName, Font(QStringLiteral("Verdana"), 18, true));
    lblWarning->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    lblWarning->setStyleSheet(QStringLiteral("background: transparent;"));

    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(IconSize, IconSize);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAccessibleName(tr("%1 icon").arg(appTitle));

    lblAppName = Text(Frame1, "lblAppName", appTitle, Font(QStringLiteral("Arial"), 9.75, true));
    lblVersion = Text(Frame1, "lblVersion", versionText, Font(QStringLiteral("Arial"), 9, true));
    lblVersion->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lblCopyright = Text(Frame1, "lblCopyright", abouttext::Copyright, font());
    lblCompany = Text(Frame1, "lblCompany", abouttext::Company, font());
    lblCompany->setWordWrap(true);

    Cancel = new QPushButton(abouttext::CloseButton, this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setDefault(true);
    connect(Cancel, &QPushButton::clicked, this, &QWidget::close);

    // The suite's name sits over the lower part of the logo.
    auto* logo = new QGridLayout;
    logo->addWidget(imgLogo, 0, 0);
    logo->addWidget(lblWarning, 0, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* title = new QHBoxLayout;
    title->addWidget(Image1, 0, Qt::AlignTop);
    title->addWidget(lblAppName, 1, Qt::AlignVCenter);

    auto* right = new QVBoxLayout;
    right->addLayout(title);
    right->addWidget(lblVersion);
    right->addSpacing(12);
    right->addWidget(lblCopyright);
    right->addWidget(lblCompany);
    right->addStretch();

    auto* inner = new QHBoxLayout(Frame1);
    inner->setSpacing(16);
    inner->addLayout(logo);
    inner->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    lblCompany->setFixedWidth(230);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutWindow::SetProgramIcon(const QIcon& icon) {
    Image1->setPixmap(icon.pixmap(IconSize, IconSize));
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
