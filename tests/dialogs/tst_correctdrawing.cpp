/*
 * Drives the correcting and deleting of stored drawings through the search dialog, for five games.
 * Setup seeds a temporary store, opens the dialog over it with fake services and counts the
 * HistoryChanged signals. A test then calls ShowTheDrawing before it corrects or deletes, since
 * the buttons for that are on only while a drawing is shown. Results are checked in the store, in
 * the dialog's boxes and buttons, and in the messages the fake prompts recorded; ExpectedAfter
 * works out the wanted rows from those read before the change.
 */
#include "core/correctiontexts.h"
#include "dialogs/correctdrawingdialog.h"
#include "dialogs/searchresultsdialog.h"
#include "tests/dialogs/dialogfixture.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace numora;
using namespace numora::testing;

// The data tables below have columns of these types, whose values pass through Qt's meta-type
// system. The macro has to stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(numora::ProgramId)
Q_DECLARE_METATYPE(numora::Drawing)

namespace {
const QDate Today(2005, 8, 31); // a Wednesday
// All three lie in the week before Today, so no stored drawing is in the future by the fake clock.
const QDate Wednesday(2005, 8, 24), Saturday(2005, 8, 27), Friday(2005, 8, 26);

// The store file's bytes, to see that a refused change left it exactly as it was.
QByteArray FileBytes(const QString& path) {
    // A file that cannot be opened gives an empty array.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A search dialog that may correct and delete, over a store of two drawings of one date (in the
// digit games its Mid-Day and Evening drawing; in the ball games two rows, the first one shown)
// and one of another date.
struct Setup {
    // The order of the steps matters. The clock is set and the store filled before the dialog is
    // made, the backups are removed once seeding is over, and the signal spy comes last, so that
    // it counts only what the test itself causes.
    explicit Setup(ProgramId program) : game(GameFor(program)), folder(game) {
        services.clock.today = Today;
        // Steps back from Wednesday to the nearest day on which this game draws; a game that draws
        // on Wednesdays keeps 8/24.
        QDate day = Wednesday;
        while (!game.IsDrawingDay(day))
            day = day.addDays(-1);
        if (game.IsDigitGame()) {
            // Cuts the sample to the game's number of digits: "0073" stays whole for four digits
            // and becomes "007" for three. It remains text, so the leading zeros survive.
            const auto digits = [&](const QString& text) { return text.left(game.BallCount); };
            shown = DigitDrawing(day, digits("0073"), "Evening");
            other = DigitDrawing(day, digits("1234"), "MidDay");
        } else {
            // One list serves the ball games: the tables below expect bonusball to show 5, 12, 23,
            // 34, 35 and the PowerBall 6, and fiveball the same five balls without it, while
            // sixball needs the sixth value too.
            shown = BallDrawingFor(game, day, {5, 12, 23, 34, 35, 1}, 6);
            other = BallDrawingFor(game, day, {1, 2, 3, 4, 5, 6}, 7);
        }
        // In the digit games the later drawing repeats the number and the time of day of the shown
        // one. Only the date tells them apart, so a change that looked for the row without its
        // date could hit the wrong drawing.
        later = game.IsDigitGame() ? DigitDrawing(Saturday, shown.StrNum, "Evening")
                                   : BallDrawingFor(game, Saturday, {7, 8, 9, 10, 11, 12}, 8);
        // A ball game has no Mid-Day or Evening choice, so the order of adding decides which of
        // the two rows of one date the search shows; there the shown drawing has to go in first.
        if (game.IsDigitGame())
            folder.Add(other);
        folder.Add(shown);
        if (!game.IsDigitGame())
            folder.Add(other);
        folder.Add(later);
        // Read back from the store and not built from the drawings above, so that the list has the
        // store's own row order for ExpectedAfter to keep.
        before = folder.Rows();
        // Without the backup the seeding left, a change that writes one shows.
        for (const QString& name : folder.Dir().entryList({"*.bak"}, QDir::Files))
            QFile::remove(folder.Dir().filePath(name));
        // Passing the entry texts is what gives this dialog its Correct and Delete buttons;
        // lookUpOnlyDialogHasNoChanges builds one without them.
        dialog = new SearchResultsDialog(game, SearchTextsOf(game), EntryTextsOf(game), services.All(),
                                         folder.Dir());
        ShowActive(dialog);
        changed = std::make_unique<QSignalSpy>(dialog.data(), &SearchResultsDialog::HistoryChanged);
    }
    // The body runs before the members are destroyed, so the dialog goes while the services, the
    // game and the folder it was given still exist. If it is gone already, the QPointer is null
    // and the delete does nothing.
    ~Setup() { delete dialog.data(); }

    // Finds `shown` as the player does.
    void ShowTheDrawing() {
        // In a digit game the date alone leaves two drawings to choose from, so Evening is picked
        // as well before the search.
        ClickDate(dialog->Calendar, shown.GameDate);
        if (game.IsDigitGame())
            QTest::mouseClick(dialog->EveningChoice, Qt::LeftButton);
        QTest::mouseClick(dialog->SearchButton, Qt::LeftButton);
    }
    // Call this after ShowTheDrawing: a disabled button ignores the click, and no correction
    // window would open.
    CorrectDrawingDialog* OpenCorrection() {
        QTest::mouseClick(dialog->CorrectDrawing, Qt::LeftButton);
        return dialog->Correction();
    }
    // Types into one box of the correction window as the player does: select what is there, type.
    static void Retype(QLineEdit* box, const QString& text) {
        // With the whole text selected, the first key typed replaces it. An empty text sends no
        // key at all, so the old content then stays in the box, selected.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Copies the earlier rows in their order, putting the replacement where the shown drawing was
    // or, without a replacement, leaving that row out. This relies on the seeded drawings
    // differing from each other, since each row equal to the shown one is treated alike.
    QList<Drawing> ExpectedAfter(const std::optional<Drawing>& replacement) const {
        QList<Drawing> rows;
        for (const Drawing& row : before) {
            if (row != shown)
                rows << row;
            else if (replacement)
                rows << *replacement;
        }
        return rows;
    }

    FakeServices services;
    // Has to be declared ahead of folder: members are initialised in the order of their
    // declaration, and folder is built from game.
    const GameDefinition& game;
    StoreFolder folder;
    Drawing shown, other, later;
    QList<Drawing> before;
    QPointer<SearchResultsDialog> dialog;
    std::unique_ptr<QSignalSpy> changed;
};
} // namespace

class CorrectDrawingTests : public QObject {
    Q_OBJECT

private slots:
    void drawingTexts_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<Drawing>("drawing");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("corrected");
        // Takes the value out of the third ball. Both texts must then put a question mark in its
        // place, as in 5-12-?-34-35, and still list the remaining balls.
        Drawing gap = BallDrawing(Wednesday, {5, 12, 23, 34, 35});
        gap.Ball[2].reset();
        QTest::newRow("bonusball") << ProgramId::Bonusball << BallDrawing(Wednesday, {5, 12, 23, 34, 45}, 6)
                                   << "Delete the drawing of 8/24/2005 (5-12-23-34-45, PowerBall 6) from the "
                                      "drawing history?"
                                   << "The drawing of 8/24/2005 now reads 5-12-23-34-45, PowerBall 6.";
        QTest::newRow("sixball")
            << ProgramId::Sixball << BallDrawing(Friday, {1, 9, 17, 25, 33, 44})
            << "Delete the drawing of 8/26/2005 (1-9-17-25-33-44) from the drawing history?"
            << "The drawing of 8/26/2005 now reads 1-9-17-25-33-44.";
        QTest::newRow("fiveball, a value the row lacks")
            << ProgramId::Fiveball << gap
            << "Delete the drawing of 8/24/2005 (5-12-?-34-35) from the drawing history?"
            << "The drawing of 8/24/2005 now reads 5-12-?-34-35.";
        // The number must be written from its text: as an integer, 0073 would read 73.
        QTest::newRow("fourdigit, leading zeros")
            << ProgramId::Fourdigit << DigitDrawing(Friday, "0073", "Evening")
            << "Delete the Evening drawing of 8/26/2005 (0073) from the "
               "drawing history?"
            << "The Evening drawing of 8/26/2005 now reads 0073.";
        QTest::newRow("threedigit")
            << ProgramId::Threedigit << DigitDrawing(Friday, "505", "MidDay")
            << "Delete the MidDay drawing of 8/26/2005 (505) from the drawing history?"
            << "The MidDay drawing of 8/26/2005 now reads 505.";
    }
    void drawingTexts() {
        QFETCH(ProgramId, program);
        QFETCH(Drawing, drawing);
        QFETCH(QString, question);
        QFETCH(QString, corrected);
        QCOMPARE(DeleteQuestion(GameFor(program), drawing), question);
        QCOMPARE(CorrectedText(GameFor(program), drawing), corrected);
    }

    void buttonsOnlyWhileADrawingIsShown_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<QString>("clearedBox"); // fiveball empties its boxes on every date click
        QTest::newRow("bonusball") << ProgramId::Bonusball << "?";
        QTest::newRow("sixball") << ProgramId::Sixball << "?";
        QTest::newRow("fiveball") << ProgramId::Fiveball << "";
        QTest::newRow("fourdigit") << ProgramId::Fourdigit << "?";
        QTest::newRow("threedigit") << ProgramId::Threedigit << "?";
    }
    // Leads one dialog through a chain of states: just opened, a search that finds nothing, a
    // drawing on show, another date clicked. The digit games then go on to the other drawing of
    // the same date. Each step starts from what the last one left, so the order cannot be changed
    // freely.
    void buttonsOnlyWhileADrawingIsShown() {
        QFETCH(ProgramId, program);
        QFETCH(QString, clearedBox);
        Setup s(program);
        const QString opening = SearchTextsOf(s.game).BoxesCaptionAtOpening;
        // An earlier drawing day of the game without a stored drawing.
        QDate another = s.shown.GameDate.addDays(-1);
        // The seeded drawings lie on the shown date and on the Saturday after it, so any earlier
        // day is without one. The loop settles on a day the game really draws on.
        while (!s.game.IsDrawingDay(another))
            another = another.addDays(-1);
        // Gives 1 or 0 when both buttons agree and -1 when they differ, so a comparison with
        // either value also fails if only one of them was switched.
        const auto buttonsOn = [&s] {
            const bool correct = s.dialog->CorrectDrawing->isEnabled();
            return correct == s.dialog->DeleteDrawing->isEnabled() ? int(correct) : -1;
        };
        QCOMPARE(s.dialog->CorrectDrawing->text(), QStringLiteral("Correct..."));
        QCOMPARE(s.dialog->DeleteDrawing->text(), QStringLiteral("Delete..."));
        // The dialog opens as it always did, the extra buttons off.
        QCOMPARE(buttonsOn(), 0);
        QVERIFY(!s.dialog->SearchButton->isEnabled());
        QVERIFY(s.dialog->Cancel->hasFocus());

        // A date without a drawing shows nothing to change.
        ClickDate(s.dialog->Calendar, another);
        if (s.game.IsDigitGame())
            QTest::mouseClick(s.dialog->EveningChoice, Qt::LeftButton);
        QTest::mouseClick(s.dialog->SearchButton, Qt::LeftButton);
        // Exactly one message so far: the fruitless search told the player, and opening the dialog
        // and choosing a date did not.
        QCOMPARE(s.services.prompts.shown.size(), 1);
        QCOMPARE(buttonsOn(), 0);

        s.ShowTheDrawing();
        QCOMPARE(buttonsOn(), 1);
        // The boxes must be seen filled here, or finding them cleared after the next click would
        // prove nothing.
        QVERIFY(BoxTexts(s.dialog->NumberBoxes) != QStringList(s.dialog->NumberBoxes.size(), clearedBox));
        // Another date: the drawing of the earlier one leaves the boxes, and with it the buttons
        // that would change it.
        ClickDate(s.dialog->Calendar, another);
        QCOMPARE(buttonsOn(), 0);
        QCOMPARE(BoxTexts(s.dialog->NumberBoxes), QStringList(s.dialog->NumberBoxes.size(), clearedBox));
        QCOMPARE(s.dialog->BoxesLabel->text(), opening);

        if (s.game.IsDigitGame()) {
            // The other drawing of the same date: the Evening one on show goes as Mid-Day is chosen.
            s.ShowTheDrawing();
            QCOMPARE(buttonsOn(), 1);
            QTest::mouseClick(s.dialog->MiddayChoice, Qt::LeftButton);
            QCOMPARE(buttonsOn(), 0);
            QCOMPARE(BoxTexts(s.dialog->NumberBoxes), QStringList(s.dialog->NumberBoxes.size(), "?"));
            QCOMPARE(s.dialog->BoxesLabel->text(), opening);
            QVERIFY(s.dialog->SearchButton->isEnabled()); // the Mid-Day drawing is one press away
            QTest::mouseClick(s.dialog->SearchButton, Qt::LeftButton);
            QCOMPARE(buttonsOn(), 1);
            // Each box holds one digit, so joining them gives the stored text, for instance 1, 2,
            // 3 and 4 for "1234".
            QCOMPARE(BoxTexts(s.dialog->NumberBoxes).join(""), s.other.StrNum);
        } else if (!clearedBox.isEmpty()) {
            // The same date again leaves its drawing on show.
            s.ShowTheDrawing();
            // Fiveball is kept out of this branch because a click on the same date empties its
            // boxes too.
            ClickDate(s.dialog->Calendar, s.shown.GameDate);
            QCOMPARE(buttonsOn(), 1);
        }
    }

    void correctionStoresTheNewNumbers_data() {
        QTest::addColumn<ProgramId>("program");
        // Counted from 0. In bonusball, box 5 is the PowerBall, which follows the five balls.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("boxesAfter");
        QTest::newRow("bonusball: a ball")
            << ProgramId::Bonusball << 1 << "13" << QStringList{"5", "13", "23", "34", "35", "6"};
        QTest::newRow("bonusball: the PowerBall")
            << ProgramId::Bonusball << 5 << "42" << QStringList{"5", "12", "23", "34", "35", "42"};
        QTest::newRow("sixball: 07 stored as 7")
            << ProgramId::Sixball << 5 << "07" << QStringList{"5", "12", "23", "34", "35", "7"};
        QTest::newRow("fiveball") << ProgramId::Fiveball << 0 << "1"
                                  << QStringList{"1", "12", "23", "34", "35"};
        // The shown number is 0073; a 0 in the last box makes it 0070, and both leading zeros have
        // to stay.
        QTest::newRow("fourdigit") << ProgramId::Fourdigit << 3 << "0" << QStringList{"0", "0", "7", "0"};
        QTest::newRow("threedigit") << ProgramId::Threedigit << 0 << "9" << QStringList{"9", "0", "7"};
    }
    // Corrects one box, saves, and looks for the new numbers in the store, in the search dialog
    // and in the message. Deleting the drawing afterwards shows that the dialog has taken over the
    // corrected numbers.
    void correctionStoresTheNewNumbers() {
        QFETCH(ProgramId, program);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, boxesAfter);
        Setup s(program);
        s.ShowTheDrawing();
        const QStringList shownBoxes = BoxTexts(s.dialog->NumberBoxes);
        // The window is expected to be destroyed on saving; the QPointer then turns null, where a
        // plain pointer would dangle.
        QPointer<CorrectDrawingDialog> correction = s.OpenCorrection();
        QVERIFY(correction);
        QVERIFY(correction->isVisible());
        QCOMPARE(correction->windowModality(), Qt::WindowModal);
        QCOMPARE(BoxTexts(correction->NumberBoxes), shownBoxes); // filled with the stored numbers
        QCOMPARE(correction->Heading->text(), "Correct the numbers of " + DrawingName(s.shown));

        Setup::Retype(correction->NumberBoxes[box], typed);
        QTest::mouseClick(correction->SaveCorrection, Qt::LeftButton);
        // Comes before the null check because a window closed through deleteLater exists until its
        // deferred deletion is handled.
        FlushDeletes();
        QVERIFY(correction.isNull());

        // Builds the wanted row from the shown one, so that the date and all else stay the same. A
        // digit drawing carries its number twice, as text in StrNum and digit by digit in Ball,
        // and both are set. In a ball game the boxes become integers, with the PowerBall taken
        // from the last box.
        Drawing corrected = s.shown;
        if (s.game.IsDigitGame()) {
            corrected.StrNum = boxesAfter.join(QString());
            for (int i = 0; i < s.game.BallCount; ++i)
                corrected.Ball[i] = boxesAfter[i].toInt();
        } else {
            for (int i = 0; i < s.game.BallCount; ++i)
                corrected.Ball[i] = boxesAfter[i].toInt();
            if (s.game.HasBonusBall())
                corrected.PowerBall = boxesAfter.last().toInt();
        }
        // Compares all rows in order: the corrected one must sit where the old one was, and the
        // other drawing of that date must be untouched.
        QCOMPARE(s.folder.Rows(), s.ExpectedAfter(corrected));
        QCOMPARE(BoxTexts(s.dialog->NumberBoxes), boxesAfter);
        QCOMPARE(s.changed->count(), 1);
        QCOMPARE(s.services.prompts.Texts(), QStringList{CorrectedText(s.game, corrected)});
        // Not every game need keep a backup. Setup removed the ones from seeding, so a backup
        // found here was written by the correction.
        QCOMPARE(s.folder.HasBackup(), s.game.HasBackup());

        // The corrected drawing is the one on show now: deleting it next finds it in the store.
        s.services.prompts.yesNoAnswers = {Answer::Yes};
        QTest::mouseClick(s.dialog->DeleteDrawing, Qt::LeftButton);
        // The earlier rows still hold the old numbers, so this drops the shown drawing from them;
        // the store must contain neither its old nor its corrected form.
        QCOMPARE(s.folder.Rows(), s.ExpectedAfter(std::nullopt));
    }

    void correctionUsesTheEntryChecks_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focusBox"); // -1: the focus stays where it was
        QTest::newRow("bonusball 54") << ProgramId::Bonusball << 2 << "54"
                                      << "Ball # 3:  Only Numbers from 1 - 53 are allowed!" << 2;
        QTest::newRow("bonusball box 5 empty") << ProgramId::Bonusball << 4 << ""
                                               << "Ball # 5: Only Numbers from 1 - 53 are allowed!" << 4;
        QTest::newRow("bonusball PowerBall 43")
            << ProgramId::Bonusball << 5 << "43"
            << "PowerBall: Only PowerBall Numbers from 1 - 42 are allowed!" << 5;
        // Box 0 already holds 5, so "05" counts as a duplicate by value although the texts differ.
        // Two boxes are involved, and the focus is moved to neither.
        QTest::newRow("bonusball duplicate")
            << ProgramId::Bonusball << 1 << "05"
            << "You entered a duplicate number - please correct the error" << -1;
        QTest::newRow("sixball 45") << ProgramId::Sixball << 0 << "45"
                                    << "Only Numbers from 1 - 44 are allowed!" << 0;
        QTest::newRow("fiveball 0") << ProgramId::Fiveball << 1 << "0"
                                    << "Ball 2 Error: Only Numbers from 1 - 35 are allowed!" << 1;
        // QString::toInt would read "+4" as 4, which is in range, so a range check on the
        // converted number would not be enough to refuse it.
        QTest::newRow("fiveball a sign") << ProgramId::Fiveball << 3 << "+4"
                                         << "Ball 4 Error: Only Numbers from 1 - 35 are allowed!" << 3;
        QTest::newRow("fourdigit a letter") << ProgramId::Fourdigit << 1 << "x"
                                            << "Only Numbers from 0 - 9 are allowed!" << 1;
        QTest::newRow("threedigit empty") << ProgramId::Threedigit << 2 << ""
                                          << "Only Numbers from 0 - 9 are allowed!" << 2;
    }
    // Types one bad value, tries to save, and expects the game's own entry message, an open window
    // and an unchanged store.
    void correctionUsesTheEntryChecks() {
        QFETCH(ProgramId, program);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, focusBox);
        Setup s(program);
        s.ShowTheDrawing();
        const QByteArray storeBefore = FileBytes(s.folder.StorePath());
        CorrectDrawingDialog* correction = s.OpenCorrection();
        Setup::Retype(correction->NumberBoxes[box], typed);
        // Retype sends no key for an empty text and only selects the old one, so the Delete key
        // has to empty the box.
        if (typed.isEmpty())
            QTest::keyClick(correction->NumberBoxes[box], Qt::Key_Delete);
        // With the focus on Save, a jump to the faulty box shows as a real move, and in the
        // duplicate row Save is where the focus must still be.
        correction->SaveCorrection->setFocus(); // as when the player tabs to Save
        QTest::mouseClick(correction->SaveCorrection, Qt::LeftButton);

        QCOMPARE(s.services.prompts.Texts(), QStringList{message});
        QCOMPARE(s.services.prompts.shown[0].Icon, MessageIcon::None);
        QVERIFY(correction->isVisible());
        // The cast gives both branches of the conditional a common type, as a line edit and a
        // button are different pointer types.
        QCOMPARE(correction->focusWidget(), focusBox >= 0
                                                ? correction->NumberBoxes[focusBox]
                                                : static_cast<QWidget*>(correction->SaveCorrection));
        // Stricter than comparing rows: a write that left the same rows but altered the file would
        // show as well.
        QCOMPARE(FileBytes(s.folder.StorePath()), storeBefore);
        QCOMPARE(s.changed->count(), 0);
        QVERIFY(!s.folder.HasBackup());

        // Cancel leaves the drawing as it was.
        QTest::mouseClick(correction->CancelCorrection, Qt::LeftButton);
        FlushDeletes();
        QVERIFY(!s.dialog->Correction());
        QCOMPARE(s.folder.Rows(), s.before);
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<ProgramId>("program");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("bonusball yes") << ProgramId::Bonusball << Answer::Yes;
        QTest::newRow("bonusball no") << ProgramId::Bonusball << Answer::No;
        QTest::newRow("sixball yes") << ProgramId::Sixball << Answer::Yes;
        QTest::newRow("fiveball yes") << ProgramId::Fiveball << Answer::Yes;
        QTest::newRow("fourdigit yes") << ProgramId::Fourdigit << Answer::Yes;
        QTest::newRow("threedigit no") << ProgramId::Threedigit << Answer::No;
    }
    // After No, everything must be as before: rows, boxes, heading, buttons and the absence of a
    // backup. After Yes, only the shown row may be gone, and the dialog returns to its opening
    // look.
    void deleteAsksFirst() {
        QFETCH(ProgramId, program);
        QFETCH(Answer, answer);
        Setup s(program);
        s.ShowTheDrawing();
        const QStringList shownBoxes = BoxTexts(s.dialog->NumberBoxes);
        const QString heading = s.dialog->BoxesLabel->text();
        s.services.prompts.yesNoAnswers = {answer};
        QTest::mouseClick(s.dialog->DeleteDrawing, Qt::LeftButton);

        // Looks at the first message because a Yes is followed by a second one, which reports the
        // deletion and is checked further down.
        QCOMPARE(s.services.prompts.shown.first().Kind, QStringLiteral("yesno"));
        QCOMPARE(s.services.prompts.shown.first().Text, DeleteQuestion(s.game, s.shown));
        if (answer == Answer::No) {
            QCOMPARE(s.services.prompts.shown.size(), 1);
            QCOMPARE(s.folder.Rows(), s.before);
            QCOMPARE(BoxTexts(s.dialog->NumberBoxes), shownBoxes);
            QCOMPARE(s.dialog->BoxesLabel->text(), heading);
            QVERIFY(s.dialog->DeleteDrawing->isEnabled());
            QCOMPARE(s.changed->count(), 0);
            QVERIFY(!s.folder.HasBackup());
            return;
        }
        QCOMPARE(s.folder.Rows(), s.ExpectedAfter(std::nullopt));
        QCOMPARE(s.services.prompts.LastText(), DeletedText(s.game, s.shown));
        // Here fiveball is expected to show question marks too, unlike after a date click, which
        // leaves its boxes empty.
        QCOMPARE(BoxTexts(s.dialog->NumberBoxes),
                 QStringList(s.dialog->NumberBoxes.size(), QStringLiteral("?")));
        QCOMPARE(s.dialog->BoxesLabel->text(), SearchTextsOf(s.game).BoxesCaptionAtOpening);
        QVERIFY(!s.dialog->CorrectDrawing->isEnabled());
        QVERIFY(!s.dialog->DeleteDrawing->isEnabled());
        QCOMPARE(s.changed->count(), 1);
        QCOMPARE(s.folder.HasBackup(), s.game.HasBackup());
    }

    void failedChangeIsReported_data() {
        QTest::addColumn<bool>("remove");
        QTest::newRow("delete") << true;
        QTest::newRow("correct") << false;
    }
    // Runs a delete or a correction against a store that refuses writing. Both must end in a
    // warning and leave the file, the dialog and the signal count alone.
    void failedChangeIsReported() {
        QFETCH(bool, remove);
        Setup s(ProgramId::Sixball);
        s.ShowTheDrawing();
        // Done only after the drawing is on show, so that the search is over and the refusal meets
        // the change itself.
        s.folder.MakeReadOnly();
        // Must be read after MakeReadOnly, which itself changes a byte of the file.
        const QByteArray storeBefore = FileBytes(s.folder.StorePath());
        const QStringList shownBoxes = BoxTexts(s.dialog->NumberBoxes);
        QPointer<CorrectDrawingDialog> correction;
        if (remove) {
            s.services.prompts.yesNoAnswers = {Answer::Yes};
            QTest::mouseClick(s.dialog->DeleteDrawing, Qt::LeftButton);
        } else {
            correction = s.OpenCorrection();
            // 2 is within 1 to 44 and not among the other balls, so it passes the entry checks and
            // the refusal comes from the store.
            Setup::Retype(correction->NumberBoxes[0], "2");
            QTest::mouseClick(correction->SaveCorrection, Qt::LeftButton);
        }
        // Takes the last message because a delete asks its yes/no question first.
        const FakePrompts::Shown told = s.services.prompts.shown.last();
        QCOMPARE(told.Icon, MessageIcon::Warning);
        QVERIFY2(told.Text.contains("read-only") && told.Text.contains("Nothing was changed."),
                 qPrintable(told.Text));
        QCOMPARE(FileBytes(s.folder.StorePath()), storeBefore);
        QVERIFY(!s.folder.HasBackup());
        QCOMPARE(s.changed->count(), 0);
        QCOMPARE(BoxTexts(s.dialog->NumberBoxes), shownBoxes);
        // The drawing is still in the store, so it stays on show and can still be deleted or
        // corrected.
        QVERIFY(s.dialog->DeleteDrawing->isEnabled());
        if (!remove) {
            QVERIFY(correction && correction->isVisible()); // the numbers stay as typed
            QCOMPARE(correction->NumberBoxes[0]->text(), QStringLiteral("2"));
        }
    }

    // A dialog made without entry texts must not have the two buttons at all. Searching the
    // children by object name as well rules out buttons that exist but are merely hidden or left
    // out of the members.
    void lookUpOnlyDialogHasNoChanges() {
        FakeServices services;
        StoreFolder folder(GameFor(ProgramId::Bonusball));
        SearchResultsDialog dialog(GameFor(ProgramId::Bonusball),
                                   SearchTextsOf(GameFor(ProgramId::Bonusball)), services.All(),
                                   folder.Dir());
        QVERIFY(!dialog.CorrectDrawing);
        QVERIFY(!dialog.DeleteDrawing);
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("CorrectDrawing")));
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("DeleteDrawing")));
    }
};

// These tests show real widgets, which need a QApplication; QTEST_GUILESS_MAIN would create only a
// QCoreApplication.
QTEST_MAIN(CorrectDrawingTests)
#include "tst_correctdrawing.moc"
