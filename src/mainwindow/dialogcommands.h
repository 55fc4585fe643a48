#pragma once

#include "dialogs/enterresultsdialog.h"
#include "dialogs/missingdrawingsdialog.h"
#include "dialogs/searchresultsdialog.h"

#include <QObject>
#include <QPointer>

namespace numora {

class MainWindow;

// Opens the Enter Results and the search by date dialogs from the main window, one of each at a
// time: asking again brings the open one to the front as it is. Also the missing-drawings report,
// which shows the store as it is at each asking.
class DialogCommands : public QObject {
    Q_OBJECT
public:
    explicit DialogCommands(MainWindow* window);

    EnterResultsDialog* EnterResults() const { return enterResults_; }
    SearchResultsDialog* Search() const { return search_; }
    MissingDrawingsDialog* MissingReport() const { return missing_; }

public slots:
    void ShowEnterResults();
    void ShowSearch();
    // Reads the store and lists the drawings it lacks.
    void ShowMissingDrawings();

private:
    void OnDrawingAppended();

    MainWindow* window_;
    QPointer<EnterResultsDialog> enterResults_;
    QPointer<SearchResultsDialog> search_;
    QPointer<MissingDrawingsDialog> missing_;
};

} // namespace numora
