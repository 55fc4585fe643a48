#include "mainwindow/digitpanel.h"

#include "mainwindow/panelparts.h"
#include "widgets/clickableimage.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace numora {

DigitPanel::DigitPanel(const ProgramProfile& profile, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DigitPanel"));
    const GameDefinition& game = profile.Game;
    const WindowTexts& texts = profile.Window;

    Label7 = MakeHeadline(this, QStringLiteral("Label7"), texts.Label7);
    auto makeBox = [this](const QString& name) {
        auto* box = new BallLabel(this);
        box->setObjectName(name);
        // Quick Pick hides the boxes and shows them one by one; the row must not shift meanwhile.
        KeepPlaceWhenHidden(box);
        return box;
    };
    Label1 = makeBox(QStringLiteral("Label1"));
    Label2 = makeBox(QStringLiteral("Label2"));
    // One box per digit: Label1, Label2, then Label3(0), Label3(1), ...
    for (int i = 2; i < game.BallCount; ++i)
        Label3 << makeBox(QStringLiteral("Label3(%1)").arg(i - 2));
    Label8 = MakeLabel(this, QStringLiteral("Label8"), texts.Label8);
    Label8->setAlignment(Qt::AlignCenter);

    // Play 4's columns are counted in characters of a fixed-pitch font; Play 3's list and its one
    // header use the proportional font its gaps were sized for.
    const bool fixedPitch = profile.Digit.ListFixedPitch;
    const QFont listFont =
        QFontDatabase::systemFont(fixedPitch ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    for (const WindowTexts::Header& header : texts.ListHeaders) {
        QLabel* label = MakeLabel(this, header.Name, header.Text);
        if (!fixedPitch)
            label->setFont(listFont);
        ListHeaders << label;
    }

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(listFont);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    SetTip(List1, texts.ListTip);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, profile.Digit.ProgressMaximum);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    Games = MakeLabel(this, QStringLiteral("Games"), texts.Games);
    History = MakeButton(this, QStringLiteral("History"), texts.History, texts.HistoryTip);
    CheckEntry =
        MakeButton(this, QStringLiteral("CheckEntry"), QStringLiteral("Check #"), texts.CheckEntryTip, false);
    if (!texts.PastYear.isEmpty())
        Pastyear = MakeButton(this, QStringLiteral("Pastyear"), texts.PastYear, {}, false);
    if (!texts.Overdue.isEmpty())
        Overdue = MakeButton(this, QStringLiteral("Overdue"), texts.Overdue, texts.OverdueTip, false);
    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"));

    Frame1 = MakeFrame(this, QStringLiteral("Frame1"), texts.Frame1);
    Command1 = MakeButton(Frame1, QStringLiteral("Command1"), QStringLiteral("Start"), texts.StartTip, false);
    Quit = MakeButton(Frame1, QStringLiteral("Quit"), QStringLiteral("Stop"), texts.QuitTip, false);
    Continue =
        MakeButton(Frame1, QStringLiteral("Continue"), QStringLiteral("Continue"), texts.ContinueTip, false);
    QuickPick = MakeButton(this, QStringLiteral("QuickPick"), QStringLiteral("Quick Pick"),
                           texts.QuickPickTip, false);
    EnterResults = MakeButton(this, texts.EnterResultsName, texts.EnterResults, texts.EnterResultsTip);

    auto makeImage = [&](const QString& name, const QString& picture) {
        auto* image = new ClickableImage(this);
        image->setObjectName(name);
        image->setPixmap(QPixmap(picture).scaledToWidth(texts.LogoWidth, Qt::SmoothTransformation));
        image->setAccessibleName(game.GameName);
        SetTip(image, texts.ImageTip);
        return image;
    };
    Image1 =
        makeImage(QStringLiteral("Image1"), QStringLiteral(":/numora/logos/%1.png").arg(game.ExecutableName));
    Image2 =
        makeImage(QStringLiteral("Image2"), QStringLiteral(":/numora/icons/%1.png").arg(game.ExecutableName));
    Image2->setPixmap(Image2->pixmap().scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* left = new QVBoxLayout;
    if (texts.LogosFramed) {
        Frame2 = MakeFrame(this, QStringLiteral("Frame2"), {});
        auto* logos = new QVBoxLayout(Frame2);
        logos->addWidget(Image1);
        logos->addWidget(Image2);
        left->addWidget(Frame2);
    } else {
        left->addWidget(Image1);
        left->addWidget(Image2);
    }
    auto* sim = new QVBoxLayout(Frame1);
    sim->addWidget(Command1);
    sim->addWidget(Quit);
    sim->addWidget(Continue);
    left->addWidget(Frame1);
    left->addWidget(QuickPick);
    left->addWidget(EnterResults);
    left->addStretch();

    auto* boxes = new QHBoxLayout;
    boxes->addStretch();
    boxes->addWidget(Label1);
    boxes->addWidget(Label2);
    for (BallLabel* box : Label3)
        boxes->addWidget(box);
    boxes->addStretch();

    auto* headers = new QHBoxLayout;
    for (QLabel* header : ListHeaders)
        headers->addWidget(header);
    headers->addStretch();

    // The counter has a line of its own so its growing text never pushes the buttons out.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(History);
    buttons->addWidget(CheckEntry);
    if (Pastyear)
        buttons->addWidget(Pastyear);
    if (Overdue)
        buttons->addWidget(Overdue);
    buttons->addWidget(Command2);

    auto* right = new QVBoxLayout;
    right->addWidget(Label7);
    right->addLayout(boxes);
    right->addWidget(Label8);
    right->addLayout(headers);
    right->addWidget(List1, 1);
    right->addWidget(ProgressBar1);
    right->addWidget(Games);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    if (!texts.CopyrightNotice.isEmpty()) {
        Label9 = MakeLabel(this, QStringLiteral("Label9"), texts.CopyrightNotice);
        Label9->setAlignment(Qt::AlignCenter);
    }
}

} // namespace numora
