/*
 * Checks the ball label, the clickable image and the colour helpers, partly by grabbing rendered
 * widgets and reading single pixels, partly by comparing returned values with tables. Slots ending
 * in _data supply the rows for the slot of the same name. Each test makes its own widgets; the
 * logo plate test also changes the application's palette, which the tests share, and puts it back
 * before it checks anything.
 */
#include "widgets/balllabel.h"
#include "widgets/clickableimage.h"
#include "widgets/readablecolours.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using namespace numora;

// Lets BallLook be stored in a QVariant, which the test tables need for addColumn and QFETCH. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(numora::BallLook)

namespace {
// Renders the widget with its children once it is on screen. If the window is not exposed in time
// the image is null, so callers check isNull before reading pixels.
QImage Shown(QWidget& widget) {
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return {};
    return widget.grab().toImage();
}
} // namespace

// QtTest finds tests through the private slots, so a new test or table must be declared here as
// well as defined below.
class WidgetTests : public QObject {
    Q_OBJECT
private slots:
    void ballReadsOutItsNumber();
    void ballLooksTheSameWithABox_data();
    void ballLooksTheSameWithABox();
    void bonusBallStandsApart();
    void gameColoursPaintTheBalls_data();
    void gameColoursPaintTheBalls();

    void imageClick_data();
    void imageClick();

    void contrastRatio_data();
    void contrastRatio();
    void readableOn_data();
    void readableOn();
    void logoPlateUnderADarkPalette();
};

void WidgetTests::ballReadsOutItsNumber() {
    BallLabel ball;
    ball.SetNumber(QStringLiteral("42"));
    QCOMPARE(ball.text(), "42");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&ball);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), "42");
    // The interface fetched earlier is asked again, so the spoken name has to follow the ball's
    // present number and not one remembered from the first question.
    ball.SetNumber(QString());
    QCOMPARE(spoken->text(QAccessible::Name), "");
}

// Main window, drawing window and date dialogs all use this one ball: a ball carrying a box shows
// the same face as one with the number painted on, around the box and through it.
void WidgetTests::ballLooksTheSameWithABox_data() {
    QTest::addColumn<BallLook>("look");
    QTest::newRow("normal") << BallLook::Normal;
    QTest::newRow("bonus") << BallLook::Bonus;
}

void WidgetTests::ballLooksTheSameWithABox() {
    QFETCH(BallLook, look);
    // Neither ball is given a number, so no digits can get in the way of comparing the faces.
    BallLabel painted(nullptr, look, 60);
    BallLabel carrying(nullptr, look, 60);
    QLineEdit* box = carrying.HostBox(QStringLiteral("Text1"));
    QCOMPARE(carrying.Box(), box);
    QCOMPARE(box->objectName(), "Text1");
    // Centred in a 60 by 60 label, a box of 40 by 36 covers x 10 to 49 and y 12 to 47. Of the
    // points sampled below, (30, 8) and (6, 30) then fall outside it and the other two inside,
    // where a box painting its own background would show. Changing either size means choosing the
    // points again.
    box->setFixedSize(40, 36);
    const QImage a = Shown(painted);
    const QImage b = Shown(carrying);
    // Without this check a failed grab would be sampled at positions it does not have.
    QVERIFY(!a.isNull() && !b.isNull());
    QCOMPARE(box->geometry().center(), carrying.rect().center());
    // Above the box, inside the box, and left of it.
    for (const QPoint at : {QPoint(30, 8), QPoint(30, 30), QPoint(24, 40), QPoint(6, 30)})
        QCOMPARE(b.pixelColor(at), a.pixelColor(at));
}

void WidgetTests::bonusBallStandsApart() {
    BallLabel normal(nullptr, BallLook::Normal, 46);
    BallLabel bonus(nullptr, BallLook::Bonus, 46);
    const QImage a = Shown(normal);
    const QImage b = Shown(bonus);
    QVERIFY(!a.isNull() && !b.isNull());
    const QColor face = b.pixelColor(23, 12);
    // Bounds and not exact colours, which leaves room for shading. A red of (200, 16, 32) passes,
    // as 200 is more than twice 16 and twice 32. The colour's name is printed on failure.
    QVERIFY2(face.red() > 2 * face.green() && face.red() > 2 * face.blue(), qPrintable(face.name()));
    const QColor plain = a.pixelColor(23, 12);
    QVERIFY2(plain.red() > 200 && plain.green() > 200 && plain.blue() > 200, qPrintable(plain.name()));
}

// A game file's colours paint the balls of their look, each number in the shared number colour that
// reads better on the face; a game without colours keeps the shared look.
void WidgetTests::gameColoursPaintTheBalls_data() {
    // The ball and bonus columns are what the game file gives; face and number are what the label
    // must make of them.
    QTest::addColumn<BallLook>("look");
    QTest::addColumn<QString>("ball");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("number");
    const QColor darkBlue(0, 0, 139);
    const QColor white(Qt::white);
    QTest::newRow("a light ball") << BallLook::Normal << "#f2f2f2"
                                  << "#e8b000" << QColor("#f2f2f2") << darkBlue;
    QTest::newRow("a gold bonus ball") << BallLook::Bonus << "#f2f2f2"
                                       << "#e8b000" << QColor("#e8b000") << darkBlue;
    QTest::newRow("a dark ball") << BallLook::Normal << "#202060"
                                 << "" << QColor("#202060") << white;
    // The game does give a ball colour here, but a bonus ball must not borrow it: it keeps the
    // shared red.
    QTest::newRow("no bonus colour") << BallLook::Bonus << "#202060"
                                     << "" << QColor(200, 16, 32) << white;
    QTest::newRow("no colours") << BallLook::Normal << ""
                                << "" << QColor(Qt::white) << darkBlue;
}

void WidgetTests::gameColoursPaintTheBalls() {
    QFETCH(BallLook, look);
    QFETCH(QString, ball);
    QFETCH(QString, bonus);
    QFETCH(QColor, face);
    QFETCH(QColor, number);
    GameDefinition game;
    game.BallColour = ball;
    game.BonusColour = bonus;
    BallLabel label(nullptr, look, 46);
    QLineEdit* box = label.HostBox(QStringLiteral("Text1"));
    // Called after the box is hosted, so the colours must reach a box that already exists; its
    // text has to match the painted number.
    label.UseColoursOf(game);
    QCOMPARE(label.Face(), face);
    QCOMPARE(label.NumberColour(), number);
    QCOMPARE(box->palette().color(QPalette::Text), number);
}

// The logos react to a left click completed over them, as a button does.
void WidgetTests::imageClick_data() {
    // The button travels through the table as an int and is cast back to Qt::MouseButton in the
    // test.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releasedOver");
    QTest::addColumn<bool>("clicked");
    QTest::newRow("left click") << int(Qt::LeftButton) << true << true;
    QTest::newRow("right click") << int(Qt::RightButton) << true << false;
    QTest::newRow("left button released beside it") << int(Qt::LeftButton) << false << false;
}

void WidgetTests::imageClick() {
    QFETCH(int, button);
    QFETCH(bool, releasedOver);
    QFETCH(bool, clicked);
    ClickableImage image;
    image.setFixedSize(80, 40);
    QCOMPARE(image.cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy spy(&image, &ClickableImage::clicked);
    const auto which = Qt::MouseButton(button);
    QTest::mousePress(&image, which, {}, QPoint(40, 20));
    // The second position is 40 pixels past the right edge of the 80 wide image. The release still
    // goes to the image, as Qt sends it to the widget on which the button was pressed.
    QTest::mouseRelease(&image, which, {}, releasedOver ? QPoint(40, 20) : QPoint(120, 20));
    QCOMPARE(spy.size(), clicked ? 1 : 0);
}

QTEST_MAIN(WidgetTests)
void WidgetTests::contrastRatio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    // Swapping the colours must not turn 21 into 1/21: the lighter one counts as the upper term
    // whichever argument it is.
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
    QTest::newRow("dark red on dark grey") << QColor(0xb7, 0x1c, 0x1c) << QColor(0x35, 0x35, 0x35) << 1.87;
}

void WidgetTests::contrastRatio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected ratios are rounded to two decimals, hence the tolerance: red on white is 1.05 /
    // 0.2626, about 3.998, and is listed as 4.00.
    QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
}

void WidgetTests::readableOn_data() {
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    // Red reaches only about 4.0 on white and 3.6 on the dark base, so it must change, darker on
    // the first and lighter on the second. On black it has about 5.25 and stays as it is.
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << false;
    QTest::newRow("red on a dark base") << QColor(Qt::red) << QColor(0x2a, 0x2a, 0x2a) << false;
    QTest::newRow("red on black") << QColor(Qt::red) << QColor(Qt::black) << true;
    QTest::newRow("dark blue on white") << QColor(0, 0, 139) << QColor(Qt::white) << true;
}

// The colour reaches 4.5:1, keeps its hue, and is left alone when it already reads.
void WidgetTests::readableOn() {
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor readable = ReadableOn(wanted, background);
    QVERIFY2(ContrastRatio(readable, background) >= 4.5, qPrintable(readable.name()));
    QCOMPARE(readable == wanted, kept);
    // Rules out falling back to plain black or white: those have no hue and report -1, while red
    // reports 0.
    QCOMPARE(readable.toHsl().hslHue(), wanted.toHsl().hslHue());
}

// A logo's coloured name is drawn for a light ground; under a dark palette the plate keeps it.
void WidgetTests::logoPlateUnderADarkPalette() {
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    QApplication::setPalette(dark);
    QLabel logo;
    QPixmap transparent(60, 30);
    // With nothing drawn in the pixmap, the pixel read at the centre shows the ground behind it
    // and not the logo.
    transparent.fill(Qt::transparent);
    logo.setPixmap(transparent);
    PutOnLogoPlate(&logo);
    logo.resize(80, 40);
    const QImage shown = logo.grab().toImage();
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave the
    // dark palette to later tests.
    QApplication::setPalette(before);
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), LogoPlateColour());
    // The same dark red has a ratio of only 1.87 on the dark grey used as window colour above, so
    // the plate must be what makes it readable.
    QVERIFY(ContrastRatio(QColor(0xb7, 0x1c, 0x1c), LogoPlateColour()) >= 4.5);
}

#include "tst_widgets.moc"
