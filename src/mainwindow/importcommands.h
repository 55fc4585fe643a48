#pragma once

#include <QObject>

namespace numora {

class HistoryImportDialog;
class HistoryStore;
class MainWindow;
struct ImportPlan;

// File menu: Import History..., Paste Drawings and Export History..., after the entries every
// program has.
class ImportCommands : public QObject {
    Q_OBJECT
public:
    explicit ImportCommands(MainWindow* window);

    // Asks for a file, shows what it holds and, on the player's Import, appends the new drawings
    // in one transaction with one backup.
    void Import();
    // The same for the text on the clipboard: rows copied from a results page in a browser or
    // from a spreadsheet.
    void Paste();
    // Asks for a file name and writes the whole history to it as CSV.
    void Export();

signals:
    // The preview is about to wait for the player (tests answer it from here).
    void PreviewShown(HistoryImportDialog* dialog);

private:
    // Shows what the plan holds and stores it when the player says so.
    void Preview(ImportPlan& plan, const QString& title);

    MainWindow* window_;
};

} // namespace numora
