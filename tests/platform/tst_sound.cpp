#include "platform/sound.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace numora;

namespace {

// A PCM wave file's bytes: 16-bit mono at `byteRate` / 2 samples a second, `dataSize` bytes of
// silence, and `before` (whole chunks) between the format and the data.
QByteArray Wave(quint32 byteRate, quint32 dataSize, const QByteArray& before = {}) {
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + before.size() + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(byteRate / 2) << byteRate << quint16(2)
        << quint16(16);
    out.writeRawData(before.constData(), int(before.size()));
    out.writeRawData("data", 4);
    out << dataSize;
    wav.append(QByteArray(dataSize, '\0'));
    return wav;
}

// A chunk of `size` bytes, with the pad byte the format adds after an odd size.
QByteArray Chunk(const char* id, quint32 size) {
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(id, 4);
    out << size;
    chunk.append(QByteArray(size + (size & 1), 'x'));
    return chunk;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A playable clip of 20 ms, so a test waits little for its end.
QByteArray ShortClip() {
    return Wave(16000, 320);
}

} // namespace

class SoundTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void waveDuration_data();
    void waveDuration();
    void soundFileLookup_data();
    void soundFileLookup();

    void endsAtOnceWithoutAClip_data();
    void endsAtOnceWithoutAClip();
    void playedClipReportsItsEndOnce();
    void goneContextGetsNoCallBack_data();
    void goneContextGetsNoCallBack();

private:
    // The tests play from a fresh working folder, as the programs play from theirs.
    std::unique_ptr<QTemporaryDir> folder_;
    QString before_;
};

void SoundTests::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    before_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_->path()));
}

void SoundTests::cleanup() {
    QDir::setCurrent(before_);
    folder_.reset();
}

void SoundTests::waveDuration_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ms");
    QTest::newRow("a quarter second at 8 kHz") << true << Wave(16000, 4000) << 250;
    QTest::newRow("a second at 44.1 kHz") << true << Wave(88200, 88200) << 1000;
    QTest::newRow("an odd-sized chunk before the data") << true << Wave(16000, 8000, Chunk("LIST", 3)) << 500;
    QTest::newRow("an even-sized chunk before the data")
        << true << Wave(16000, 8000, Chunk("fact", 4)) << 500;
    QTest::newRow("no such file") << false << QByteArray() << -1;
    QTest::newRow("not a wave file at all") << true << QByteArray("not a wave file at all") << -1;
    QTest::newRow("cut off in the header") << true << Wave(16000, 4000).left(10) << -1;
    QTest::newRow("cut off before the data") << true << Wave(16000, 4000).left(36) << -1;
    QTest::newRow("a byte rate of zero") << true << Wave(0, 4000) << -1;
    QByteArray noFormat = Wave(16000, 4000);
    noFormat.remove(12, 24); // the format chunk
    QTest::newRow("data without a format") << true << noFormat << -1;
}

void SoundTests::waveDuration() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(int, ms);
    const QString path = QDir::current().filePath(QStringLiteral("t.wav"));
    if (exists)
        QVERIFY(Write(path, bytes));
    QCOMPARE(WaveDurationMs(path), ms);
}

void SoundTests::soundFileLookup_data() {
    QTest::addColumn<QString>("inFolder"); // a file in the working folder, or none
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found"); // "folder": the file in the folder
    QTest::newRow("the same name in the folder") << "ballpop.wav"
                                                 << "ballpop.wav"
                                                 << "folder";
    QTest::newRow("the folder's copy in other letters") << "BallPop.WAV"
                                                        << "ballpop.wav"
                                                        << "folder";
    QTest::newRow("asked in other letters") << "ballpop.wav"
                                            << "BALLPOP.wav"
                                            << "folder";
    QTest::newRow("a sound the program has no copy of") << "beep.wav"
                                                        << "Beep.wav"
                                                        << "folder";
    QTest::newRow("none in the folder: the built-in one") << ""
                                                          << "ballpop.wav"
                                                          << ":/numora/ballpop.wav";
    QTest::newRow("none in the folder, asked in other letters") << ""
                                                                << "BallPop.wav"
                                                                << ":/numora/ballpop.wav";
    QTest::newRow("another file in the folder") << "other.wav"
                                                << "ballpop.wav"
                                                << ":/numora/ballpop.wav";
    QTest::newRow("neither") << ""
                             << "no-such-file.wav"
                             << "";
}

void SoundTests::soundFileLookup() {
    QFETCH(QString, inFolder);
    QFETCH(QString, asked);
    QFETCH(QString, found);
    if (!inFolder.isEmpty())
        QVERIFY(Write(inFolder, ShortClip()));
    const QString expected = found == "folder" ? QDir::current().filePath(inFolder) : found;
    QCOMPARE(ResolveSoundFile(asked), expected);
}

// With nothing to play the call-back is not held back for any clip, yet it still comes from the
// event loop, after Play has returned, so a caller never runs its next step inside Play.
void SoundTests::endsAtOnceWithoutAClip_data() {
    QTest::addColumn<QByteArray>("bytes"); // written as clip.wav; empty: no file
    QTest::addColumn<bool>("hasOutput");
    QTest::newRow("no such file") << QByteArray() << true;
    QTest::newRow("an unreadable file") << QByteArray("RIFF but nothing more") << true;
    QTest::newRow("a ten-second clip and no audio output") << Wave(16000, 160000) << false;
}

void SoundTests::endsAtOnceWithoutAClip() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hasOutput);
    if (!bytes.isEmpty())
        QVERIFY(Write(QStringLiteral("clip.wav"), bytes));
    EffectSound sound([hasOutput] { return hasOutput; });
    QObject context;
    int calls = 0;
    sound.Play(QStringLiteral("clip.wav"), &context, [&calls] { ++calls; });
    QCOMPARE(calls, 0);
    QVERIFY(context.findChildren<QSoundEffect*>().isEmpty()); // nothing was started
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
}

// Whether the machine has a device or not (the back end then claims to play and never ends), the
// clip's end is reported once, and the player it used is thrown away.
void SoundTests::playedClipReportsItsEndOnce() {
    QVERIFY(Write(QStringLiteral("clip.wav"), ShortClip()));
    EffectSound sound([] { return true; });
    QObject context;
    int calls = 0;
    sound.Play(QStringLiteral("clip.wav"), &context, [&calls] { ++calls; });
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QTRY_VERIFY(context.findChildren<QSoundEffect*>().isEmpty());
    QCoreApplication::processEvents(); // a second report would be queued by now
    QCOMPARE(calls, 1);
}

// A window closed while its sound plays must not be called back. A second clip started after the
// first, on a context that stays, ends no earlier: once it has, the first one's call would have come.
void SoundTests::goneContextGetsNoCallBack_data() {
    QTest::addColumn<QByteArray>("bytes"); // written as clip.wav; empty: no file
    QTest::addColumn<bool>("hasOutput");
    QTest::newRow("no such file") << QByteArray() << true;
    QTest::newRow("no audio output") << ShortClip() << false;
    QTest::newRow("while the clip plays") << ShortClip() << true;
}

void SoundTests::goneContextGetsNoCallBack() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hasOutput);
    if (!bytes.isEmpty())
        QVERIFY(Write(QStringLiteral("clip.wav"), bytes));
    EffectSound sound([hasOutput] { return hasOutput; });
    auto* context = new QObject;
    bool called = false;
    sound.Play(QStringLiteral("clip.wav"), context, [&called] { called = true; });
    delete context;

    QObject stays;
    bool secondEnded = false;
    sound.Play(QStringLiteral("clip.wav"), &stays, [&secondEnded] { secondEnded = true; });
    QTRY_VERIFY(secondEnded);
    QVERIFY(!called);
}

QTEST_MAIN(SoundTests)
#include "tst_sound.moc"
