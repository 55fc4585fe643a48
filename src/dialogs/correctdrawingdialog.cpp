/*
 * Shows a stored drawing's numbers in editable boxes and, on Save, replaces that drawing in the
 * store with the typed one. The constructor fills NumberBoxes from left to right, and Save reads
 * them back in the same order, so a box's index means the same to the texts, the check and the
 * focus handling. stored_ stays as it was at opening: it supplies the date and Instance, tells
 * whether anything changed, and names the drawing to replace. A refused entry or a failed store
 * call leaves the window open with the typed numbers.
 */
#include "dialogs/correctdrawingdialog.h"

#include "core/correctiontexts.h"
#include "core/drawingrules.h"
#include "jobs/storeworker.h"
#include "store/historystore.h"
#include "widgets/ballbox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace numora {

// The game and the entry texts are kept by reference and must outlive the window; the services,
// folder and drawing are held as members of its own.
CorrectDrawingDialog::CorrectDrawingDialog(const GameDefinition& game, const EntryDialogTexts& entryTexts,
                                           const Services& services, QDir dataDir, const Drawing& stored,
                                           const QFont& boxFont, QWidget* parent)
    : QDialog(parent), game_(game), entryTexts_(entryTexts), services_(services),
      dataDir_(std::move(dataDir)), stored_(stored) {
    setObjectName(QStringLiteral("frmCorrectDrawing"));
    setWindowTitle(QStringLiteral("Correct a Drawing"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    // The window deletes itself once closed, so it must be created with new, and its pointer must
    // not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    Heading = new QLabel(CorrectionHeading(stored_), this);
    Heading->setObjectName(QStringLiteral("CorrectHeading"));
    QFont bold = Heading->font();
    bold.setBold(true);
    Heading->setFont(bold);

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    const QStringList values = ResultBoxTexts(game_, stored_);
    for (int i = 0; i < BoxCount(game_); ++i) {
        // Indexes start at 0: with a BallCount of 5, the bonus box is the one at index 5, named
        // Text6.
        const bool bonus = game_.HasBonusBall() && i == game_.BallCount;
        const QString spoken = bonus ? QStringLiteral("PowerBall") : QStringLiteral("Ball %1").arg(i + 1);
        auto* box =
            new BallBox(QStringLiteral("Text%1").arg(i + 1), spoken, bonus, boxFont, BoxLength(game_), this);
        box->UseColoursOf(game_);
        // value() gives an empty text when the list is shorter than the row of boxes, where
        // operator[] would go out of range.
        box->Edit()->setText(values.value(i));
        NumberBoxes << box->Edit();
        boxes->addWidget(box, 0, i, Qt::AlignCenter);
        const QString caption = entryTexts_.BoxCaptions.value(i);
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption, this);
            label->setAlignment(Qt::AlignCenter);
            boxes->addWidget(label, 1, i, Qt::AlignCenter);
        }
    }

    SaveCorrection = new QPushButton(QStringLiteral("Save"), this);
    SaveCorrection->setObjectName(QStringLiteral("SaveCorrection"));
    // Enter in a box saves, as the player expects of a small form.
    SaveCorrection->setDefault(true);
    CancelCorrection = new QPushButton(dialogtext::CancelButton, this);
    CancelCorrection->setObjectName(QStringLiteral("CancelCorrection"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveCorrection);
    buttons->addWidget(CancelCorrection);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Heading, 0, Qt::AlignHCenter);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    connect(SaveCorrection, &QPushButton::clicked, this, &CorrectDrawingDialog::Save);
    connect(CancelCorrection, &QPushButton::clicked, this, &QWidget::close);
    // first() needs a non-empty list, so the game must have at least one box.
    NumberBoxes.first()->setFocus();
    NumberBoxes.first()->selectAll();
}

void CorrectDrawingDialog::Save() {
    QStringList boxes;
    for (const QLineEdit* box : NumberBoxes)
        boxes << box->text();
    // The drawing keeps its Instance, so the choice of drawing is never missing here.
    if (const std::optional<EntryProblem> problem = CheckEntry(game_, entryTexts_, boxes, true)) {
        services_.prompts->Message(this, problem->Message, MessageIcon::None);
        // A negative FocusBox means the problem belongs to no single box, and the focus stays
        // where it is.
        if (problem->FocusBox >= 0) {
            NumberBoxes[problem->FocusBox]->setFocus(Qt::OtherFocusReason);
            NumberBoxes[problem->FocusBox]->selectAll();
        }
        return;
    }
    // Built only from boxes that passed the check. Date and Instance come from the stored drawing,
    // so only the numbers can differ in the comparison below.
    const Drawing corrected = MakeDrawing(game_, stored_.GameDate, boxes, stored_.Instance);
    if (corrected == stored_) {
        close(); // nothing to change
        return;
    }
    // The old drawing is passed along with the new one, so the store knows which entry to replace.
    const StoreResult<StoreDone> replaced =
        WhileTheStoreWorks(this, [&] { return HistoryStore(game_, dataDir_).Replace(stored_, corrected); });
    if (!replaced.Ok()) {
        // Nothing was changed; the numbers stay as typed so the player can try again or cancel.
        services_.prompts->Message(this, replaced.Error, MessageIcon::Warning);
        return;
    }
    // Emitted only after the store reports success, and before the messages, so directly connected
    // slots have run before the player is told.
    emit Corrected(corrected);
    services_.prompts->Message(this, CorrectedText(game_, corrected), MessageIcon::Information);
    // A backup note is an extra warning; the correction itself stands.
    if (!replaced.Value->BackupNote.isEmpty())
        services_.prompts->Message(this, replaced.Value->BackupNote, MessageIcon::Warning);
    close();
}

} // namespace numora
