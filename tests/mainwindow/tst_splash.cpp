/*
 * Checks the splash window that precedes the main window: its texts, size and pictures for six
 * games, the built-in artwork and sound, and the ways it ends. A SplashWindow asks for nothing
 * until Start, which shows it and starts a single-shot timer of five seconds. The timeout, a key
 * or a left click then emits MainWindowWanted once and hides the splash, and a further Start
 * allows one more request. The tests count that signal with a QSignalSpy and fire the timer by
 * hand, so none of them waits the five seconds.
 */
#include "core/artwork.h"
#include "mainwindow/splashwindow.h"
#include "platform/sound.h"
#include "programs/definitions.h"
#include "tests/support/games.h"

#include <QAbstractButton>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace numora;
using namespace numora::testing;

namespace {

// Points at the object GameNamed refers to; the caller does not own it.
const GameDefinition* DefinitionByName(const QString& exe) {
    return &numora::testing::GameNamed(exe);
}

// The row name equals the exe value, which is also the base name of the icon and logo files that
// artwork() expects.
void AddProgramRows() {
    for (const char* exe : {"bonusball", "fourdigit", "threedigit", "sixball", "fiveball", "powerball"})
        QTest::newRow(exe) << QString::fromLatin1(exe);
}

// The ways a user (or the wait) can end the splash.
enum class Dismiss { Timer, Key, FrameClick, LabelClick, PictureClick };

// Sends one event and leaves the expectations to the caller, so it can also be used on a splash
// that is already hidden. A failing QVERIFY returns from this function only: the test is marked as
// failed, but the caller runs on.
void DoDismiss(SplashWindow& splash, Dismiss how) {
    switch (how) {
    case Dismiss::Timer:
        // Fires the timer now instead of waiting five seconds.
        QVERIFY(QMetaObject::invokeMethod(splash.WaitTimer, "timeout"));
        break;
    case Dismiss::Key:
        QTest::keyClick(&splash, Qt::Key_Space);
        break;
    case Dismiss::FrameClick:
        // Close to the bottom left corner, so that the click falls on the frame and not on a label
        // or picture.
        QTest::mouseClick(splash.Frame, Qt::LeftButton, {}, QPoint(3, splash.Frame->height() - 3));
        break;
    case Dismiss::LabelClick:
        QTest::mouseClick(splash.AppNameLabel, Qt::LeftButton);
        break;
    case Dismiss::PictureClick:
        QTest::mouseClick(splash.GameLogo, Qt::LeftButton);
        break;
    }
}

} // namespace

// Makes Dismiss known to Qt's meta-type system, through which addColumn and QFETCH pass their
// values.
Q_DECLARE_METATYPE(Dismiss)

class SplashTests : public QObject {
    Q_OBJECT
private slots:
    void contents_data();
    void contents();
    void artwork_data();
    void artwork();
    void builtInSound();

    void dismiss_data();
    void dismiss();
    void otherInputKeepsWaiting_data();
    void otherInputKeepsWaiting();
    void nothingBeforeStart();
    void startAgainAsksAgain();
};

void SplashTests::contents_data() {
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("title");
    // One pixel is 1440 / 96 = 15 units: 7380 / 15 = 492, 2355 / 15 = 157, 2235 / 15 = 149 and
    // 2370 / 15 = 158.
    QTest::addColumn<QSize>("pixels");
    // 7380 x 2355 (2235, 2370) units of 1/1440 inch at 96 dpi.
    QTest::newRow("bonusball") << "bonusball"
                               << "PowerBall" << QSize(492, 157);
    QTest::newRow("fourdigit") << "fourdigit"
                               << "CT Pick4 Lottery" << QSize(492, 149);
    QTest::newRow("threedigit") << "threedigit"
                                << "CT Pick3 Lottery" << QSize(492, 158);
    QTest::newRow("sixball") << "sixball"
                             << "CT Lotto Classic" << QSize(492, 149);
    QTest::newRow("fiveball") << "fiveball"
                              << "CT Cash 5" << QSize(492, 149);
    QTest::newRow("powerball") << "powerball"
                               << "Powerball" << QSize(492, 157);
}

void SplashTests::contents() {
    QFETCH(QString, exe);
    QFETCH(QString, title);
    QFETCH(QSize, pixels);
    const GameDefinition* game = DefinitionByName(exe);
    QVERIFY(game);
    SplashWindow splash(*game, WindowTextsOf(*game));

    QCOMPARE(splash.objectName(), QStringLiteral("frmSplash1"));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblAppName"))->text(), title);
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 2.1"));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblWarning"))->text(), QStringLiteral("Numora"));
    QVERIFY(splash.SuiteNameLabel->font().bold());
    QVERIFY(splash.SuiteNameLabel->font().pointSize() > splash.AppNameLabel->font().pointSize());
    QVERIFY(!splash.findChild<QLabel*>(QStringLiteral("lblCopyright"))->text().isEmpty());
    QVERIFY(!splash.findChild<QLabel*>(QStringLiteral("lblCompany"))->text().isEmpty());
    QVERIFY(splash.findChildren<QAbstractButton*>().isEmpty());

    // A splash: no title bar, no close box, no task bar entry.
    QCOMPARE(splash.windowType(), Qt::SplashScreen);
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));

    // Pictures say what they show to a screen reader.
    for (const char* name : {"imgLogo", "Image1"}) {
        auto* picture = splash.findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(picture, name);
        QVERIFY2(!picture->pixmap().isNull(), name);
        QVERIFY2(!picture->accessibleName().isEmpty(), name);
    }
    // Equal sizes mean that the icon is shown as it is in its file, unscaled.
    QCOMPARE(splash.ProgramIcon->pixmap().size(), QPixmap(ProgramIconPath(*game)).size());

    // Size and position are only expected to hold after Start, so the geometry checks come behind
    // it.
    splash.Start();
    QCOMPARE(splash.size(), pixels);
    // A minimum and a maximum equal to the size keep the window from being resized.
    QCOMPARE(splash.minimumSize(), pixels);
    QCOMPARE(splash.maximumSize(), pixels);
    auto* frame = splash.findChild<QFrame*>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), splash.rect());
    // Every label fits inside the window it was laid out for.
    for (QLabel* label : splash.findChildren<QLabel*>()) {
        QVERIFY2(frame->contentsRect().contains(label->geometry()), qPrintable(label->objectName()));
        // A label narrower than its size hint would cut off its text even where it lies inside the
        // frame.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center rounds to whole pixels, so two centred rectangles of odd and even size can
    // differ by one.
    QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);
}

void SplashTests::artwork_data() {
    QTest::addColumn<QString>("exe");
    AddProgramRows();
}

// The artwork is compiled into the library; this also proves it reaches an executable linking it.
void SplashTests::artwork() {
    QFETCH(QString, exe);
    const GameDefinition* game = DefinitionByName(exe);
    QVERIFY(game);
    // A path that begins with ":/" is looked up in the resources compiled into the program, not on
    // disk; a picture left out of them gives a null pixmap below.
    QCOMPARE(ProgramIconPath(*game), QStringLiteral(":/numora/icons/%1.png").arg(exe));
    QCOMPARE(GameLogoPath(*game), QStringLiteral(":/numora/logos/%1.png").arg(exe));

    const QPixmap icon(ProgramIconPath(*game));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.width(), icon.height());
    QVERIFY(icon.width() >= 32);
    const QPixmap logo(GameLogoPath(*game));
    QVERIFY(!logo.isNull());
    QVERIFY(logo.width() <= 200 && logo.height() <= 120);
}

void SplashTests::builtInSound() {
    const QString builtIn = QStringLiteral(":/numora/ballpop.wav");
    QVERIFY(QFile::exists(builtIn));
    const int ms = WaveDurationMs(builtIn);
    QVERIFY2(ms >= 100 && ms <= 400, qPrintable(QString::number(ms)));

    // With no copy in the working directory, the programs fall back to the built-in one.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty.path()));
    const QString resolved = ResolveSoundFile(QStringLiteral("ballpop.wav"));
    // The working directory belongs to the whole process. It is put back before the comparison,
    // because a failing QCOMPARE returns at once and would leave the later tests in a directory
    // that is about to be deleted.
    QDir::setCurrent(before);
    QCOMPARE(resolved, builtIn);
}

void SplashTests::dismiss_data() {
    QTest::addColumn<Dismiss>("how");
    QTest::newRow("five seconds pass") << Dismiss::Timer;
    QTest::newRow("key press") << Dismiss::Key;
    QTest::newRow("click on the frame") << Dismiss::FrameClick;
    QTest::newRow("click on a label") << Dismiss::LabelClick;
    QTest::newRow("click on the logo") << Dismiss::PictureClick;
}

void SplashTests::dismiss() {
    QFETCH(Dismiss, how);
    SplashWindow splash(BonusballDefinition(), WindowTextsOf(BonusballDefinition()));
    QSignalSpy wanted(&splash, &SplashWindow::MainWindowWanted);
    bool visibleWhenAsked = false;
    // Sender and receiver live in one thread, so the lambda runs during the emit and records
    // whether the splash was visible at that very moment.
    connect(&splash, &SplashWindow::MainWindowWanted, this, [&] { visibleWhenAsked = splash.isVisible(); });

    splash.Start();
    QVERIFY(splash.isVisible());
    QCOMPARE(splash.findChild<QTimer*>(QStringLiteral("Timer1")), splash.WaitTimer);
    QVERIFY(splash.WaitTimer->isActive());
    QCOMPARE(splash.WaitTimer->interval(), 5000);
    QVERIFY(splash.WaitTimer->isSingleShot());
    QCOMPARE(wanted.count(), 0);

    DoDismiss(splash, how);
    QCOMPARE(wanted.count(), 1);
    // The main window is asked for while the splash still shows, so the screen is never empty.
    QVERIFY(visibleWhenAsked);
    QVERIFY(!splash.isVisible());
    // The timer has to be stopped on the other ways out too; otherwise it would still run out
    // after a key or a click.
    QVERIFY(!splash.WaitTimer->isActive());

    // Whatever comes after, including a late timer event, asks no second time.
    for (Dismiss later :
         {Dismiss::Timer, Dismiss::Key, Dismiss::FrameClick, Dismiss::LabelClick, Dismiss::PictureClick})
        DoDismiss(splash, later);
    QCOMPARE(wanted.count(), 1);
    QVERIFY(!splash.isVisible());
}

void SplashTests::otherInputKeepsWaiting_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("right click") << 0;
    QTest::newRow("press, then release outside the window") << 1;
}

void SplashTests::otherInputKeepsWaiting() {
    QFETCH(int, kind);
    SplashWindow splash(SixballDefinition(), WindowTextsOf(SixballDefinition()));
    QSignalSpy wanted(&splash, &SplashWindow::MainWindowWanted);
    splash.Start();
    if (kind == 0) {
        QTest::mouseClick(splash.Frame, Qt::RightButton, {}, QPoint(20, 20));
    } else {
        QTest::mousePress(splash.Frame, Qt::LeftButton, {}, QPoint(20, 20));
        // The frame fills the splash, so 40 pixels beyond the splash's width lies outside it. The
        // press alone, or a release out there, must not count as a click.
        QTest::mouseRelease(splash.Frame, Qt::LeftButton, {}, QPoint(splash.width() + 40, 20));
    }
    QCOMPARE(wanted.count(), 0);
    QVERIFY(splash.isVisible());
    QVERIFY(splash.WaitTimer->isActive());
}

void SplashTests::nothingBeforeStart() {
    SplashWindow splash(FourdigitDefinition(), WindowTextsOf(FourdigitDefinition()));
    QSignalSpy wanted(&splash, &SplashWindow::MainWindowWanted);
    QVERIFY(!splash.WaitTimer->isActive());
    QTest::keyClick(&splash, Qt::Key_Return);
    // Even a timeout is ignored before Start, so the request depends on the window having been
    // started and not just on the event.
    QVERIFY(QMetaObject::invokeMethod(splash.WaitTimer, "timeout"));
    QCOMPARE(wanted.count(), 0);
}

void SplashTests::startAgainAsksAgain() {
    SplashWindow splash(FiveballDefinition(), WindowTextsOf(FiveballDefinition()));
    QSignalSpy wanted(&splash, &SplashWindow::MainWindowWanted);
    splash.Start();
    QTest::keyClick(&splash, Qt::Key_Escape);
    QCOMPARE(wanted.count(), 1);

    splash.Start();
    QVERIFY(splash.isVisible());
    QVERIFY(splash.WaitTimer->isActive());
    QVERIFY(QMetaObject::invokeMethod(splash.WaitTimer, "timeout"));
    QCOMPARE(wanted.count(), 2);
    // The second Start allowed one more request and the timeout used it up, so this key leaves the
    // count at 2.
    QTest::keyClick(&splash, Qt::Key_Escape);
    QCOMPARE(wanted.count(), 2);
}

QTEST_MAIN(SplashTests)
#include "tst_splash.moc"
