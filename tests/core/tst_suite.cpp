/*
 * Tests the suite-wide helpers for the version text, the search for a help page, the message about
 * a missing page and the opening of a web address. The page tests build a scratch folder tree with
 * Touch, get the list of folders to search from HelpPageFolders and hand it to FindHelpPage. The
 * browser test works on fake services, whose records show what was opened and what the player was
 * told.
 */
#include "core/helppage.h"
#include "core/suite.h"
#include "tests/support/fakeservices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numora;
using numora::testing::FakeServices;

namespace {
// Makes the folders above the file first, because opening a file for writing does not create them.
// The function has to return void, as QVERIFY leaves it with a plain return.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
}
} // namespace

class SuiteTests : public QObject {
    Q_OBJECT

private slots:
    void versionText_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the suite's") << 2 << 1 << "Version 2.1e";
        // Major and minor are separate integers, so 10 stays 10; held as a fraction, 3.10 would
        // print as 3.1.
        QTest::newRow("two-digit minor, not a fraction") << 3 << 10 << "Version 3.10e";
        QTest::newRow("zero minor kept") << 4 << 0 << "Version 4.0e";
    }
    void versionText() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, expected);
        QCOMPARE(AboutVersionText(major, minor), expected);
    }

    void buildCarriesVersionTwoOne() {
        // The programs are released as 2.1; the project version is where that is set.
        QCOMPARE(AboutVersionText(SuiteVersionMajor, SuiteVersionMinor), QStringLiteral("Version 2.1e"));
    }

    void findsPage_data() {
        QTest::addColumn<QStringList>("present"); // files made, relative to the scratch folder
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("expected"); // relative path found; empty for none
        QTest::newRow("beside the program") << QStringList{"bin/numora1.htm"} << "numora1.htm"
                                            << "bin/numora1.htm";
        QTest::newRow("other case on disk") << QStringList{"bin/numora1.htm"} << "NUMORA1.htm"
                                            << "bin/numora1.htm";
        QTest::newRow("installed data folder") << QStringList{"share/numora/numora1.htm"} << "numora1.htm"
                                               << "share/numora/numora1.htm";
        QTest::newRow("program folder wins")
            << QStringList{"bin/numora1.htm", "share/numora/numora1.htm"} << "numora1.htm"
            << "bin/numora1.htm";
        QTest::newRow("nowhere") << QStringList{"bin/other.htm"} << "numora1.htm" << QString();
        // Touch creates every folder above "inside", so numora1.htm becomes a folder here, and a
        // search that asks only whether the name exists would wrongly accept it.
        QTest::newRow("a folder of that name is no page")
            << QStringList{"bin/numora1.htm/inside"} << "numora1.htm" << QString();
    }
    void findsPage() {
        QFETCH(QStringList, present);
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString& file : present)
            Touch(dir.filePath(file));
        // The program folder exists in each row, even where the page lies only under share.
        QDir().mkpath(dir.filePath("bin"));
        const QStringList folders = HelpPageFolders(dir.filePath("bin"));
        const QString found = FindHelpPage(folders, asked);
        // An empty expectation needs its own branch, since filePath of an empty name is the
        // scratch folder itself. The other rows compare canonical paths, so symbolic links in the
        // temporary path make no difference.
        if (expected.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QCOMPARE(QFileInfo(found).canonicalFilePath(),
                     QFileInfo(dir.filePath(expected)).canonicalFilePath());
    }

    void foldersStartBesideTheProgram() {
        QTemporaryDir dir;
        const QStringList folders = HelpPageFolders(dir.filePath("bin"));
        // Further folders may follow; only the first two and their order are fixed. The size check
        // also keeps the two index accesses below in range.
        QVERIFY(folders.size() >= 2);
        QCOMPARE(folders[0], QDir::cleanPath(dir.filePath("bin")));
        QCOMPARE(folders[1], QDir::cleanPath(dir.filePath("share/numora")));
    }

    void missingMessageNamesEveryFolder() {
        const QStringList folders{"/one/place", "/another/place"};
        const QString message = MissingHelpPageMessage("numora1.htm", folders);
        QVERIFY(message.contains("numora1.htm"));
        // The message shows paths in the platform's form, so on Windows "/one/place" has to be
        // looked for with backslashes.
        for (const QString& folder : folders)
            QVERIFY2(message.contains(QDir::toNativeSeparators(folder)), qPrintable(message));
    }

    void openOrTell_data() {
        QTest::addColumn<bool>("browserStarts");
        QTest::newRow("browser starts") << true;
        QTest::newRow("no browser") << false;
    }
    void openOrTell() {
        QFETCH(bool, browserStarts);
        FakeServices services;
        services.browser.starts = browserStarts;
        const QString address = QStringLiteral("https://example.invalid/page");
        QCOMPARE(OpenOrTell(services.All(), nullptr, address), browserStarts);
        // The address is handed to the browser in both rows; only a failed start leads to a
        // message.
        QCOMPARE(services.browser.opened, QStringList{address});
        if (browserStarts) {
            QVERIFY(services.prompts.shown.isEmpty());
        } else {
            QCOMPARE(services.prompts.shown.size(), 1);
            QCOMPARE(services.prompts.shown[0].Text, NoBrowserMessage(address));
            QVERIFY(services.prompts.shown[0].Text.contains(address));
            QCOMPARE(services.prompts.shown[0].Icon, MessageIcon::Warning);
        }
    }
};

QTEST_GUILESS_MAIN(SuiteTests)
#include "tst_suite.moc"
