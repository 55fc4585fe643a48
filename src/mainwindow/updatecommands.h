#pragma once

#include "update/feedupdate.h"
#include "update/updatestore.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QProgressDialog;

namespace numora {

class MainWindow;

// File menu: Update History and the check for new drawings on start, and what the first start in
// a folder without a store offers.
class UpdateCommands : public QObject {
    Q_OBJECT
public:
    explicit UpdateCommands(MainWindow* window);

    // Fetches the drawings after the last stored one, with progress and Cancel, and stores them
    // as Import History does; then shows the report.
    void Update();
    // Run once the window is up: the starter history (or Update History) for a store created
    // empty, else the check on start when the player asked for it and it did not run today.
    void AfterStart(bool storeCreated);
    // Whether the check on start is wanted; kept in the program's settings.
    static bool CheckOnStartWanted(const QString& executableName);
    static void SetCheckOnStartWanted(const QString& executableName, bool wanted);

signals:
    // The progress window is about to wait (tests cancel it from here).
    void ProgressShown(QProgressDialog* progress);
    // The check on start has ended, with the status bar's line.
    void CheckedOnStart(const QString& statusLine);

private:
    void OfferStart();
    void CheckOnStart();
    void StoreCheck(const FeedOutcome& outcome);
    QList<FeedSource> Sources();
    // Runs `store` on the store's thread; when drawings were stored, the window shows them and
    // History is enabled, and the status line that said the history was empty is cleared.
    UpdateReport StoreAndShow(const std::function<UpdateReport(HistoryStore&)>& store);

    MainWindow* window_;
    QAction* checkAction_;
    QPointer<FeedUpdate> background_;
};

} // namespace numora
