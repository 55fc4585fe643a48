#pragma once

#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace numora {

// frmNMR_About: the suite's name, the program's title and icon, the version and the copyright
// notice in a small fixed-size tool window. Modeless, built when asked for and discarded when closed.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const QString& appTitle, const QString& versionText, QWidget* parent = nullptr);

    // ProgramIcon shows the icon of the window that opened this one.
    void SetProgramIcon(const QIcon& icon);
    // Where the program keeps its drawing history, as a full path the player can select and copy.
    void SetHistoryFile(const QString& path);
    // Shows the window in the middle of the screen, or brings the open one to the front.
    void Present();

    QFrame* Frame = nullptr;
    QLabel* GameLogo = nullptr;
    QLabel* SuiteNameLabel = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* AppNameLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* CopyrightLabel = nullptr;
    QLabel* CompanyLabel = nullptr;
    QLabel* HistoryFileLabel = nullptr; // empty until SetHistoryFile
    QPushButton* Cancel = nullptr;

private:
    bool placed_ = false;
};

namespace abouttext {
inline const QString Caption = QStringLiteral("About The CT Lottery Numora");
inline const QString SuiteName = QStringLiteral("Numora");
inline const QString CloseButton = QStringLiteral("Close");
inline const QString HistoryFile = QStringLiteral("Drawing history: %1");
inline const QString Copyright = QStringLiteral("Copyright \u00a9 2026 Numora Software.");
inline const QString Company =
    QStringLiteral("An independent program for players; not made by or tied to the lottery operator.");
} // namespace abouttext

} // namespace numora
