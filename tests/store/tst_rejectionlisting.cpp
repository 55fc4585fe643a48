// The listing of the lines an import or a ticket check did not take: every line while there is
// room, then only a count, so that no input fills the disk.

#include "store/historyio/rejectionlisting.h"

#include <QBuffer>
#include <QTest>

using namespace numora;

// Qt Test calls the _data slot first and then runs the test slot once for each row it added.
class RejectionListingTests : public QObject {
    Q_OBJECT

private slots:
    void keepsLinesUpToItsBound_data();
    void keepsLinesUpToItsBound();
};

void RejectionListingTests::keepsLinesUpToItsBound_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("length"); // characters a line, its end not counted
    QTest::addColumn<int>("kept");
    QTest::newRow("none") << 0 << 10 << 0;
    QTest::newRow("a few") << 3 << 10 << 3;
    // With its newline such a line takes 1000 bytes, so the rounded-down fit leaves fewer than
    // 1000 bytes over and line fit + 1 finds no room.
    const int length = 999; // 1000 bytes with the line end
    const int fit = int(RejectionListing::MaxBytes / (length + 1));
    QTest::newRow("exactly full") << fit << length << fit;
    QTest::newRow("one more than fits") << fit + 1 << length << fit;
    QTest::newRow("far more than fit") << 3 * fit << length << fit;
}

void RejectionListingTests::keepsLinesUpToItsBound() {
    QFETCH(int, lines);
    QFETCH(int, length);
    QFETCH(int, kept);
    RejectionListing listing;
    QVERIFY(listing.IsOpen());
    for (int i = 0; i < lines; ++i)
        listing.Add(QStringLiteral("line %1: ").arg(i + 1).leftJustified(length, QLatin1Char('.')));
    // Count goes on rising past the bound: after fit + 1 lines it gives fit + 1, and Unlisted
    // gives 1.
    QCOMPARE(listing.Count(), lines);
    QCOMPARE(listing.Unlisted(), lines - kept);

    QBuffer to;
    QVERIFY(to.open(QIODevice::WriteOnly));
    QVERIFY(listing.CopyTo(to, {QStringLiteral("in conflict: the store holds ...")}));
    const QList<QByteArray> written = to.data().split('\n');
    QCOMPARE(written.last(), QByteArray()); // every line ends
    const int more = lines > kept ? 1 : 0;
    // Splitting gives one piece more than there are newlines: 3 kept lines, the closing line, no
    // count and the empty last piece make 5.
    QCOMPARE(written.size(), kept + 1 + more + 1);
    if (kept > 0) {
        QCOMPARE(written.first(),
                 QStringLiteral("line 1: ").leftJustified(length, QLatin1Char('.')).toUtf8());
        // Numbering starts at 1, so the piece at kept - 1 must say kept: the earliest lines stay,
        // not the latest.
        QVERIFY(written.at(kept - 1).startsWith(QStringLiteral("line %1: ").arg(kept).toUtf8()));
    }
    QCOMPARE(written.at(kept), QByteArray("in conflict: the store holds ..."));
    if (more)
        QCOMPARE(written.at(kept + 1), lines - kept == 1
                                           ? QByteArray("... and 1 more line that is not listed here")
                                           : QStringLiteral("... and %1 more lines that are not listed here")
                                                 .arg(lines - kept)
                                                 .toUtf8());
    // The 200 bytes leave room for the closing line and the count, which come on top of the
    // bounded lines.
    QVERIFY(to.data().size() <= RejectionListing::MaxBytes + 200);
}

QTEST_GUILESS_MAIN(RejectionListingTests)
#include "tst_rejectionlisting.moc"
