#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class NumoraTests : public QObject {
    Q_OBJECT
private slots:
    void answersBeforeAnyWindow_data();
    void answersBeforeAnyWindow();
};

void NumoraTests::answersBeforeAnyWindow_data() {
    QTest::addColumn<QByteArray>("gameFile"); // written as x.toml beside the data, when not empty
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QByteArray good =
        "name = \"X\"\nfamily = \"ball\"\nnumbers = 5\npool = 30\ndata_file = \"X.sqlite\"\n";
    QTest::newRow("a game file that draws no numbers")
        << QByteArray("name = \"X\"\nfamily = \"ball\"\nnumbers = 0\npool = 30\ndata_file = \"X.sqlite\"\n")
        << QStringList{"--game", "x.toml"} << 2 << QString()
        << "numora: x.toml: line 3: numbers = 0: a game draws at least 3 numbers\n";
    QTest::newRow("a game file with another program's data file")
        << QByteArray(good).replace("X.sqlite", "ctlotto.sqlite") << QStringList{"--game=x.toml", "--version"}
        << 2 << QString()
        << "numora: x.toml: its data file \"ctlotto.sqlite\" is the data file of sixball; two games never "
           "share a "
           "data file\n";
    QTest::newRow("a game file that cannot be read")
        << QByteArray() << QStringList{"--game", "missing.toml"} << 2 << QString()
        << "numora: missing.toml: it cannot be read";
    QTest::newRow("no such game")
        << QByteArray() << QStringList{"nosuchgame"} << 2 << QString()
        << "numora: there is no game \"nosuchgame\"; numora --list shows the games\n";
    QTest::newRow("an option before the game") << QByteArray() << QStringList{"--import", "a.csv"} << 2
                                               << QString() << "numora: first name the game";
    QTest::newRow("a good game file, then a command")
        << good << QStringList{"--game", "x.toml", "--bogus"} << 2 << QString()
        << "numora --game x.toml: unknown option \"--bogus\"";
    const QByteArray digits =
        "name = \"D\"\nfamily = \"digit\"\ndigits = 2\ndrawings = [\"Midday\", \"Evening\", \"Night\"]\n"
        "data_file = \"D.sqlite\"\n";
    QTest::newRow("a digit game's file") << digits << QStringList{"--game", "x.toml", "--version"} << 0
                                         << "numora --game x.toml " << QString();
    QTest::newRow("a digit game of six digits")
        << QByteArray(digits).replace("digits = 2", "digits = 6") << QStringList{"--game", "x.toml"} << 2
        << QString() << "numora: x.toml: line 3: digits = 6: a digit game draws 2 to 5 digits\n";
    QTest::newRow("the shipped game") << QByteArray() << QStringList{"megamillions", "--version"} << 0
                                      << "numora megamillions " << QString();
    QTest::newRow("the list names the shipped game")
        << QByteArray() << QStringList{"--list"} << 0 << "Usage: numora NAME [options]" << QString();
}

void NumoraTests::answersBeforeAnyWindow() {
    QFETCH(QByteArray, gameFile);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    if (!gameFile.isEmpty())
        QVERIFY(Write(QDir(dir.path()).filePath("x.toml"), gameFile));
    QProcess numora;
    numora.setWorkingDirectory(dir.path());
    // No display: a window that opened would fail to, and the test would see it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    numora.setProcessEnvironment(environment);
    numora.start(QStringLiteral(NUMORA_PROGRAM), arguments);
    QVERIFY(numora.waitForFinished(30000));
    const QString gotOut = QString::fromUtf8(numora.readAllStandardOutput());
    const QString gotErr = QString::fromUtf8(numora.readAllStandardError());
    QCOMPARE(numora.exitCode(), code);
    QVERIFY2(gotErr.startsWith(err), qPrintable(gotErr));
    if (err.isEmpty())
        QCOMPARE(gotErr, QString());
    QVERIFY2(gotOut.startsWith(out), qPrintable(gotOut));
    if (out.isEmpty())
        QCOMPARE(gotOut, QString());
    if (QTest::currentDataTag() == QByteArray("the list names the shipped game"))
        QVERIFY2(gotOut.contains("  megamillions  ("), qPrintable(gotOut));
}

QTEST_GUILESS_MAIN(NumoraTests)
#include "tst_numora.moc"
