#pragma once

#include <QObject>

namespace numora {

class HistoryImportDialog;
class MainWindow;

// File menu: Import History... and Export History..., after the entries every program has.
class ImportCommands : public QObject {
    Q_OBJECT
public:
    explicit ImportCommands(MainWindow* window);

    // Asks for a file, shows what it holds and, on the player's Import, appends the new drawings
    // in one transaction with one backup.
    void Import();
    // Asks for a file name and writes the whole history to it as CSV.
    void Export();

signals:
    // The preview is about to wait for the player (tests answer it from here).
    void PreviewShown(HistoryImportDialog* dialog);

private:
    MainWindow* window_;
};

} // namespace numora
