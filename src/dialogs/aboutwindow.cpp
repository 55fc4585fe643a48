#include "dialogs/aboutwindow.h"

#include "core/artwork.h"

#include <QDir>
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
    // The name is written on the logo's own light plate, so its ink is fixed too: the palette's
    // text colour would vanish there in a dark palette.
    SuiteNameLabel->setStyleSheet(QStringLiteral("background: transparent; color: #1f2d3d;"));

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
    HistoryFileLabel = Text(Frame, "lblHistoryFile", QString(), font());
    HistoryFileLabel->setWordWrap(true);
    HistoryFileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    HistoryFileLabel->hide();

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
    right->addWidget(HistoryFileLabel);
    right->addStretch();

    auto* inner = new QHBoxLayout(Frame);
    inner->setSpacing(16);
    // The name must stay on the plate whatever the height of the text beside it.
    auto* logoColumn = new QVBoxLayout;
    logoColumn->addLayout(logo);
    logoColumn->addStretch();
    inner->addLayout(logoColumn);
    inner->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame);
    layout->addLayout(buttons);
    CompanyLabel->setFixedWidth(230);
    HistoryFileLabel->setFixedWidth(230);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutWindow::SetProgramIcon(const QIcon& icon) {
    ProgramIcon->setPixmap(icon.pixmap(IconSize, IconSize));
}

void AboutWindow::SetHistoryFile(const QString& path) {
    const QString text = abouttext::HistoryFile.arg(QDir::toNativeSeparators(path));
    // A long path has no spaces to break at: a zero-width space after each separator lets it wrap
    // there, while the accessible name keeps the plain path.
    QString wrappable = text;
    wrappable.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
    HistoryFileLabel->setText(wrappable);
    HistoryFileLabel->setAccessibleName(text);
    HistoryFileLabel->setToolTip(text);
    HistoryFileLabel->setVisible(!path.isEmpty());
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
