/*
 * Checks that DesktopBrowser passes addresses on to the desktop, without starting a browser. init
 * registers one catcher for the schemes in use, each test calls OpenInBrowser and reads what the
 * catcher collected, and cleanup unregisters it and empties the list.
 */
#include "platform/browser.h"

#include <QDesktopServices>
#include <QDir>
#include <QTest>
#include <QUrl>

using namespace numora;

// Stands in for the system's browser: QDesktopServices hands it every address of its schemes.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Must stay a slot with this name, because QDesktopServices calls it through the string
    // "Open".
    void Open(const QUrl& url) { opened << url; }
};

class BrowserTests : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A test for another scheme must add it both here and in cleanup, or its address would go
        // to the real desktop.
        for (const char* scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "Open");
    }
    void cleanup() {
        for (const char* scheme : {"https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        // The catcher lives as long as the test object, so addresses left here would be counted in
        // the next test.
        catcher_.opened.clear();
    }

    void opensTheAddressGiven_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("web address") << "https://www.ctlottery.org/" << QUrl("https://www.ctlottery.org/");
        QTest::newRow("file address")
            << "file:///usr/share/numora/numora1.htm" << QUrl::fromLocalFile("/usr/share/numora/numora1.htm");
        // A path without a scheme must arrive as a file URL.
        QTest::newRow("plain local path")
            << "/usr/share/numora/numora1.htm" << QUrl::fromLocalFile("/usr/share/numora/numora1.htm");
    }
    void opensTheAddressGiven() {
        QFETCH(QString, address);
        QFETCH(QUrl, expected);
        DesktopBrowser browser;
        QVERIFY(browser.OpenInBrowser(address));
        QCOMPARE(catcher_.opened, QList<QUrl>{expected});
    }

    void eachCallOpensAgain() {
        DesktopBrowser browser;
        QVERIFY(browser.OpenInBrowser("https://www.ctlottery.org/"));
        QVERIFY(browser.OpenInBrowser("https://www.ctlottery.org/"));
        // The same address twice must give two openings, not one.
        QCOMPARE(catcher_.opened.size(), 2);
    }

private:
    UrlCatcher catcher_;
};

QTEST_MAIN(BrowserTests)
#include "tst_browser.moc"
