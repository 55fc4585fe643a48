/*
 * Gives the dialog tests a temporary store of one game and functions that work widgets through
 * simulated clicks and keys. StoreFolder keeps no HistoryStore between calls, so Rows reports what
 * the file holds at that moment, including changes a dialog has made.
 */
#include "tests/dialogs/dialogfixture.h"

#include "programs/definitions.h"
#include "store/historystore.h"
#include "tests/support/seedstore.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTableView>
#include <QTest>

namespace numora::testing {

StoreFolder::StoreFolder(const GameDefinition& game) : game_(game) {
    // Opening is enough to create the file; the local store is gone again when the constructor
    // ends.
    HistoryStore store(game_, Dir());
    if (store.Open() == StoreOpening::Failed)
        qFatal("The test store could not be created: %s", qPrintable(store.OpenMessage()));
}

QString StoreFolder::StorePath() const {
    return Dir().filePath(game_.StoreFileName());
}

bool StoreFolder::HasBackup() const {
    return !Dir().entryList({QStringLiteral("*.bak"), QStringLiteral("*.BAK")}, QDir::Files).isEmpty();
}

void StoreFolder::Add(const Drawing& drawing) {
    const QString error = SeedStore(game_, Dir(), {drawing});
    if (!error.isEmpty())
        qFatal("The test drawing could not be stored: %s", qPrintable(error));
}

QList<Drawing> StoreFolder::Rows() {
    HistoryStore store(game_, Dir());
    if (store.Open() == StoreOpening::Failed)
        return {};
    // A failed open or read gives an empty list, just as a store without rows does.
    return store.ReadAll().Value.value_or(QList<Drawing>());
}

void StoreFolder::MakeReadOnly() {
    QFile file(StorePath());
    // ReadWrite keeps the content, where WriteOnly alone would truncate the file. One byte
    // changes, so a test that compares bytes must take its copy after this call.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(18) || file.write("\x03", 1) != 1)
        qFatal("The test store could not be marked read-only");
}

void ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
}

void ClickDate(QCalendarWidget* calendar, const QDate& date) {
    // Makes the day's cell the view's current one, which is where the click below lands. The click
    // is still needed, because setSelectedDate does not emit the calendar's clicked signal.
    calendar->setSelectedDate(date);
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(view);
    const QModelIndex cell = view->currentIndex();
    QVERIFY(cell.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
}

void TypeInto(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
}

QStringList BoxTexts(const QList<QLineEdit*>& boxes) {
    QStringList texts;
    for (const QLineEdit* box : boxes)
        texts << box->text();
    return texts;
}

QStringList CaptionsUnderBoxes(QWidget* dialog) {
    // The boxes sit in the one grid of the dialog, each with its caption in the row beneath.
    const QList<QGridLayout*> grids = dialog->findChildren<QGridLayout*>();
    if (grids.size() != 1)
        return {QStringLiteral("(not one grid of boxes)")};
    QStringList captions;
    for (int column = 0; column < grids.first()->columnCount(); ++column) {
        QLayoutItem* item = grids.first()->itemAtPosition(1, column);
        // An empty cell has no item and a cell may hold another kind of widget; both add "" so
        // that the list stays in step with the columns.
        const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        captions << (label ? label->text() : QString());
    }
    return captions;
}

} // namespace numora::testing
