#pragma once

#include "core/gamedefinition.h"
#include "store/historyio/importplan.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace numora {

// Shows what a history file holds before anything is stored (how many drawings, first and last
// date, how many stored already, how many rejected, each rejected line with its reason) and, once
// the player pressed Import, what the import did. The dialog stores nothing itself: Import asks
// for it with ImportWanted, and the command answers with ShowReport.
class HistoryImportDialog : public QDialog {
    Q_OBJECT
public:
    // `title`: what the player chose, "Import History" or "Paste Drawings".
    HistoryImportDialog(const GameDefinition& game, const ImportPlan& plan, QWidget* parent = nullptr,
                        const QString& title = QStringLiteral("Import History"));

    QLabel* Summary = nullptr;
    QTreeWidget* RejectedList = nullptr;
    QLabel* Outcome = nullptr;
    QPushButton* ImportButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // After the import: the outcome in place of the question, and the figures as the import found
    // them when given; only Close is left.
    void ShowReport(const QString& outcome, const QStringList& summary = {});

signals:
    void ImportWanted();
};

} // namespace numora
