#include "mainwindow/digitpanel.h"

#include "core/artwork.h"

#include "mainwindow/panelparts.h"
#include "widgets/clickableimage.h"
#include "widgets/readablecolours.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace numora {

namespace {
// Whether every character the lines use is one advance wide. Asked of the glyphs, not of the font's
// fixed-pitch flag: some Courier look-alikes (Nimbus Mono PS) are fixed-pitch without the flag.
bool OneAdvanceWide(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
    for (const QChar c : QStringLiteral(" /()EMW#1il"))
        if (metrics.horizontalAdvance(c) != advance)
            return false;
    return true;
}
} // namespace

QFont ListFixedPitchFont() {
    // The lines' gaps were counted in characters of Courier New at 9.75 points, 0.6 em wide each;
    // where it is missing, the system's fixed-pitch face of the same size keeps every character,
    // the space included, one advance wide.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    if (!OneAdvanceWide(font)) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(9.75);
    }
    return font;
}

namespace {
// The labels over a list of fixed-pitch lines, each placed at the character column where its
// values start, so that every value stands under its own heading. A heading wider than the columns
// it spans wraps; without columns the labels simply follow one another.
class ColumnHeadings : public QWidget {
public:
    ColumnHeadings(QListWidget* list, QWidget* parent) : QWidget(parent), list_(list) {
        setObjectName(QStringLiteral("ListHeadings"));
        row_ = new QHBoxLayout(this);
        row_->setContentsMargins(0, 0, 0, 0);
        row_->addStretch();
    }

    void Add(QLabel* label, int column) {
        if (column < 0) {
            row_->insertWidget(row_->count() - 1, label);
            return;
        }
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        placed_.append({label, column});
        UpdateHeight();
    }

    // Where the text of a list line starts, and the width of one character of the list's font.
    int ColumnX(int column) const {
        // Item views inset a line's text by the focus frame margin plus one.
        const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
        const qreal advance = QFontMetricsF(list_->font()).horizontalAdvance(QLatin1Char('0'));
        return list_->frameWidth() + margin + qRound(column * advance);
    }

    QSize sizeHint() const override {
        return placed_.isEmpty() ? QWidget::sizeHint() : QSize(ColumnX(40), minimumHeight());
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        for (int i = 0; i < placed_.size(); ++i) {
            const auto [x, width] = Span(i, this->width());
            placed_[i].Label->setGeometry(x, 0, width, height());
        }
    }

private:
    // The columns a heading spans: up to the next heading, the last one to the given right edge.
    std::pair<int, int> Span(int i, int right) const {
        const int x = ColumnX(placed_[i].Column);
        const int end = i + 1 < placed_.size() ? ColumnX(placed_[i + 1].Column) : right;
        return {x, qMax(1, end - x)};
    }

    // As tall as the heading that wraps most; the last one has the rest of the line to itself.
    void UpdateHeight() {
        int height = 0;
        for (int i = 0; i < placed_.size(); ++i)
            height = qMax(height, placed_[i].Label->heightForWidth(Span(i, ColumnX(200)).second));
        setFixedHeight(height);
    }

    struct Placed {
        QLabel* Label;
        int Column;
    };
    QListWidget* list_;
    QHBoxLayout* row_;
    QList<Placed> placed_;
};
} // namespace

DigitPanel::DigitPanel(const ProgramProfile& profile, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DigitPanel"));
    // The steps make the widgets in the order they are read and tabbed through.
    MakeHeadlineAndBoxes(profile);
    QWidget* headings = MakeNumberList(profile);
    MakeButtons(profile.Window);
    MakeImages(profile.Game, profile.Window);
    LayOut(profile.Window, headings);
    if (!profile.Window.CopyrightNotice.isEmpty()) {
        CopyrightLabel = MakeLabel(this, QStringLiteral("Label9"), profile.Window.CopyrightNotice);
        CopyrightLabel->setAlignment(Qt::AlignCenter);
    }
}

void DigitPanel::MakeHeadlineAndBoxes(const ProgramProfile& profile) {
    const WindowTexts& texts = profile.Window;
    Headline = MakeHeadline(this, QStringLiteral("Label7"), texts.Headline);
    ColourHeadline(Headline, profile.Game);
    auto makeBox = [this, &profile](const QString& name) {
        auto* box = new BallLabel(this);
        box->UseColoursOf(profile.Game);
        box->setObjectName(name);
        // Quick Pick hides the boxes and shows them one by one; the row must not shift meanwhile.
        KeepPlaceWhenHidden(box);
        return box;
    };
    // One box per digit, named Label1, Label2, then Label3(0), Label3(1), ...
    DigitBoxes << makeBox(QStringLiteral("Label1")) << makeBox(QStringLiteral("Label2"));
    for (int i = 2; i < profile.Game.BallCount; ++i)
        DigitBoxes << makeBox(QStringLiteral("Label3(%1)").arg(i - 2));
    Instruction = MakeLabel(this, QStringLiteral("Label8"), texts.Instruction);
    Instruction->setAlignment(Qt::AlignCenter);
}

QWidget* DigitPanel::MakeNumberList(const ProgramProfile& profile) {
    const WindowTexts& texts = profile.Window;
    // Play 4's columns are counted in characters of a fixed-pitch font; Play 3's list and its one
    // header use the proportional font its gaps were sized for.
    const bool fixedPitch = profile.Digit.ListFixedPitch;
    const QFont listFont =
        fixedPitch ? ListFixedPitchFont() : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    NumberList = new QListWidget(this);
    NumberList->setObjectName(QStringLiteral("List1"));
    NumberList->setFont(listFont);
    auto* headings = new ColumnHeadings(NumberList, this);
    for (const WindowTexts::Header& header : texts.ListHeaders) {
        QLabel* label = MakeLabel(headings, header.Name, header.Text);
        if (!fixedPitch)
            label->setFont(listFont);
        headings->Add(label, header.Column);
        ListHeaders << label;
    }

    NumberList->setSelectionMode(QAbstractItemView::SingleSelection);
    SetTip(NumberList, texts.ListTip);

    SortProgress = new QProgressBar(this);
    SortProgress->setObjectName(QStringLiteral("ProgressBar1"));
    SortProgress->setRange(0, profile.Digit.ProgressMaximum);
    SortProgress->setTextVisible(false);
    SortProgress->hide();
    return headings;
}

void DigitPanel::MakeButtons(const WindowTexts& texts) {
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
}

void DigitPanel::MakeImages(const GameDefinition& game, const WindowTexts& texts) {
    auto makeImage = [&](const QString& name, const QString& picture) {
        auto* image = new ClickableImage(this);
        image->setObjectName(name);
        image->setPixmap(QPixmap(picture).scaledToWidth(texts.LogoWidth, Qt::SmoothTransformation));
        image->setAccessibleName(game.GameName);
        SetTip(image, texts.ImageTip);
        return image;
    };
    Logo = makeImage(QStringLiteral("Image1"), GameLogoPath(game));
    PutOnLogoPlate(Logo);
    ProgramIcon = makeImage(QStringLiteral("Image2"), ProgramIconPath(game));
    ProgramIcon->setPixmap(
        ProgramIcon->pixmap().scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void DigitPanel::LayOut(const WindowTexts& texts, QWidget* headings) {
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
    right->addWidget(headings);
    right->addWidget(NumberList, 1);
    right->addWidget(SortProgress);
    right->addWidget(Games);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

} // namespace numora
