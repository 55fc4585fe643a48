#include "mainwindow/digitpanel.h"

#include "core/artwork.h"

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

    Headline = MakeHeadline(this, QStringLiteral("Label7"), texts.Headline);
    auto makeBox = [this](const QString& name) {
        auto* box = new BallLabel(this);
        box->setObjectName(name);
        // Quick Pick hides the boxes and shows them one by one; the row must not shift meanwhile.
        KeepPlaceWhenHidden(box);
        return box;
    };
    // One box per digit, named Label1, Label2, then Label3(0), Label3(1), ...
    DigitBoxes << makeBox(QStringLiteral("Label1")) << makeBox(QStringLiteral("Label2"));
    for (int i = 2; i < game.BallCount; ++i)
        DigitBoxes << makeBox(QStringLiteral("Label3(%1)").arg(i - 2));
    Instruction = MakeLabel(this, QStringLiteral("Label8"), texts.Instruction);
    Instruction->setAlignment(Qt::AlignCenter);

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

    NumberList = new QListWidget(this);
    NumberList->setObjectName(QStringLiteral("List1"));
    NumberList->setFont(listFont);
    NumberList->setSelectionMode(QAbstractItemView::SingleSelection);
    SetTip(NumberList, texts.ListTip);

    SortProgress = new QProgressBar(this);
    SortProgress->setObjectName(QStringLiteral("ProgressBar1"));
    SortProgress->setRange(0, profile.Digit.ProgressMaximum);
    SortProgress->setTextVisible(false);
    SortProgress->hide();

    Games = MakeLabel(this, QStringLiteral("Games"), texts.Games);
    History = MakeButton(this, QStringLiteral("History"), texts.History, texts.HistoryTip);
    CheckEntry =
        MakeButton(this, QStringLiteral("CheckEntry"), QStringLiteral("Check #"), texts.CheckEntryTip, false);
    if (!texts.PastYear.isEmpty())
        PastYearButton = MakeButton(this, QStringLiteral("Pastyear"), texts.PastYear, {}, false);
    if (!texts.Overdue.isEmpty())
        Overdue = MakeButton(this, QStringLiteral("Overdue"), texts.Overdue, texts.OverdueTip, false);
    ExitButton = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"));

    SimulatorFrame = MakeFrame(this, QStringLiteral("Frame1"), texts.SimulatorCaption);
    StartButton = MakeButton(SimulatorFrame, QStringLiteral("Command1"), QStringLiteral("Start"),
                             texts.StartTip, false);
    Quit = MakeButton(SimulatorFrame, QStringLiteral("Quit"), QStringLiteral("Stop"), texts.QuitTip, false);
    Continue = MakeButton(SimulatorFrame, QStringLiteral("Continue"), QStringLiteral("Continue"),
                          texts.ContinueTip, false);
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
    Logo = makeImage(QStringLiteral("Image1"), GameLogoPath(game));
    ProgramIcon = makeImage(QStringLiteral("Image2"), ProgramIconPath(game));
    ProgramIcon->setPixmap(
        ProgramIcon->pixmap().scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* left = new QVBoxLayout;
    if (texts.LogosFramed) {
        LogoFrame = MakeFrame(this, QStringLiteral("Frame2"), {});
        auto* logos = new QVBoxLayout(LogoFrame);
        logos->addWidget(Logo);
        logos->addWidget(ProgramIcon);
        left->addWidget(LogoFrame);
    } else {
        left->addWidget(Logo);
        left->addWidget(ProgramIcon);
    }
    auto* sim = new QVBoxLayout(SimulatorFrame);
    sim->addWidget(StartButton);
    sim->addWidget(Quit);
    sim->addWidget(Continue);
    left->addWidget(SimulatorFrame);
    left->addWidget(QuickPick);
    left->addWidget(EnterResults);
    left->addStretch();

    auto* boxes = new QHBoxLayout;
    boxes->addStretch();
    for (BallLabel* box : DigitBoxes)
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
    if (PastYearButton)
        buttons->addWidget(PastYearButton);
    if (Overdue)
        buttons->addWidget(Overdue);
    buttons->addWidget(ExitButton);

    auto* right = new QVBoxLayout;
    right->addWidget(Headline);
    right->addLayout(boxes);
    right->addWidget(Instruction);
    right->addLayout(headers);
    right->addWidget(NumberList, 1);
    right->addWidget(SortProgress);
    right->addWidget(Games);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    if (!texts.CopyrightNotice.isEmpty()) {
        CopyrightLabel = MakeLabel(this, QStringLiteral("Label9"), texts.CopyrightNotice);
        CopyrightLabel->setAlignment(Qt::AlignCenter);
    }
}

} // namespace numora
