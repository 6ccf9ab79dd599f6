// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's face offscreen: every control at its place with its tool
// tip, the key faces and their colours, the Inv face swap, the pressed +/-,
// the outlines and the "Stack" button.
#include "mainwindow/calculator_window.h"
#include "tests/support/gui_fixture.h"
#include "widgets/key_button.h"
#include "assets/key_faces.h"
#include "windows/stack_form.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace kelvo;

namespace {

// Searches every descendant of the window by object name and returns null when no key has that
// name.
KeyButton* KeyNamed(CalculatorWindow& w, const QString& name) { return w.findChild<KeyButton*>(name); }

// The cache key identifies the pixmap's data, so an unchanged key shows that the key kept the very
// same pixmap rather than a redrawn copy.
qint64 FaceOf(CalculatorWindow& w, const QString& name) { return KeyNamed(w, name)->face().cacheKey(); }

// Converting to an image lets two faces be compared pixel by pixel, even when they are separate
// pixmaps with different cache keys.
QImage ImageOf(const QPixmap& face) { return face.toImage(); }

// Colours a face must show: its body fills most of it, and its legend is
// drawn in exactly the legend colour somewhere.
struct Family {
    // The colour of most fully opaque pixels of the face.
    QRgb body;
    // Must appear on at least one fully opaque pixel; it need not be common.
    QRgb legend;
};
// Standard and Trigonometric share a body and differ only in the legend. Pressed keeps the
// Standard legend on a darker body.
const Family Standard{qRgb(178, 90, 90), qRgb(179, 180, 90)};
const Family Trigonometric{qRgb(178, 90, 90), qRgb(0, 92, 194)};
const Family Power{qRgb(179, 179, 0), qRgb(179, 0, 0)};
const Family StackKeys{qRgb(88, 88, 88), qRgb(136, 136, 136)};
const Family Pressed{qRgb(106, 17, 0), qRgb(179, 180, 90)};

}  // namespace

// Lets Family be a QTest data column, which addColumn<Family> and QFETCH need.
Q_DECLARE_METATYPE(Family)

class KeypadTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

private slots:
    // Rectangles in pixels (twips / 15, a fraction of a pixel dropped), on
    // the window, after the start-up moves of the indicator row.
    void controlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("toolTip");
        // The tip defaults to empty, so a row without one demands an empty tool tip, except for
        // keyboard keys, where an empty prefix lets any tip ending in ")" pass.
        const auto row = [](const char* name, QRect rect, const char* tip = "") {
            QTest::newRow(name) << QString(name) << rect << QString(tip);
        };
        // Title strip.
        row("Label1", {28, 7, 204, 15});
        // The four title buttons are 36 pixels wide and touch: 292 + 36 = 328, 328 + 36 = 364, and
        // so on up to 436.
        row("ConstsBtn", {292, 7, 36, 15});
        row("TapeCmd", {328, 7, 36, 15});
        row("StatBtn", {364, 7, 36, 15});
        row("SideBarBtn", {400, 7, 36, 15});
        row("MinBtn", {451, 7, 22, 15});
        // Display area and indicator row.
        row("MsgWin1", {15, 24, 80, 33});
        row("DisplayWin", {94, 24, 379, 33});
        row("DPFix", {15, 57, 25, 16}, "Sets number of decimal places  0 to 15");
        row("DPScroll", {15, 72, 25, 9}, "One decimal place more or fewer (Alt+Right, Alt+Left)");
        row("InvTxt", {114, 57, 29, 17});
        row("AngMTxt", {141, 57, 57, 17}, "Degrees <> Radians");
        row("InCmTxt", {198, 57, 22, 16}, "Inches <> Centimeters");
        row("FCTxt", {219, 57, 22, 16}, "Fahrenheit <> Celsius");
        row("MKTxt", {240, 57, 22, 16}, "Miles > Kilometers > Nautical Miles");
        row("RegNameTxt", {279, 57, 183, 16});
        // L2 and L3 are 3-pixel strips as tall as the display, one at each end of it.
        row("L2", {20, 24, 3, 33});
        row("L3", {464, 24, 3, 33});
        // Keypad, row by row.
        row("StoImg", {93, 78, 40, 29}, "Store the displayed number in a register.");
        row("TrigImg0", {135, 78, 40, 29});
        row("Xup2Img", {177, 78, 40, 29});
        row("MRImg", {219, 78, 40, 29});
        row("PMImg", {261, 78, 40, 29});
        row("NumberImg1", {309, 78, 40, 29});
        row("NumberImg2", {351, 78, 40, 29});
        row("NumberImg3", {393, 78, 40, 29});
        row("PlusImg", {435, 78, 40, 29});
        row("RclImg", {93, 108, 40, 29}, "Recall a number from a register to the display");
        row("TrigImg1", {135, 108, 40, 29});
        row("XupYImg", {177, 108, 40, 29});
        row("MPlusImg", {219, 108, 40, 29});
        row("ClrImg", {261, 108, 40, 29});
        row("NumberImg4", {309, 108, 40, 29});
        row("NumberImg5", {351, 108, 40, 29});
        row("NumberImg6", {393, 108, 40, 29});
        row("MinusImg", {435, 108, 40, 29});
        row("InvImg", {93, 138, 40, 29});
        row("TrigImg2", {135, 138, 40, 29});
        row("SqrImg", {177, 138, 40, 29});
        row("MClrImg", {219, 138, 40, 29});
        row("CeImg", {261, 138, 40, 29});
        row("NumberImg7", {309, 138, 40, 29});
        row("NumberImg8", {351, 138, 40, 29});
        row("NumberImg9", {393, 138, 40, 29});
        row("MultiplyImg", {435, 138, 40, 29});
        row("OffImg", {93, 168, 40, 29});
        row("LnImg", {135, 168, 40, 29});
        row("LogImg", {177, 168, 40, 29});
        row("PiImg", {219, 168, 40, 29});
        // Enter covers two columns: 88 = 40 + 8 + 40, from 261 to 349.
        row("EnterImg", {261, 168, 88, 29});
        row("DPImg", {351, 168, 40, 29});
        row("NumberImg0", {393, 168, 40, 29});
        row("DivideImg", {435, 168, 40, 29});
        row("NumberImg10", {93, 198, 40, 29});
        row("NumberImg11", {135, 198, 40, 29});
        row("NumberImg12", {177, 198, 40, 29});
        row("NumberImg13", {219, 198, 40, 29});
        row("NumberImg14", {261, 198, 40, 29});
        row("NumberImg15", {304, 198, 40, 29});
        row("PercentImg", {351, 198, 40, 29});
        // Side bar.
        row("ClrRegImg", {498, 78, 88, 29}, "Sets all regestry values to 0");
        row("RDImg", {498, 108, 40, 29}, "Roll Stack Down");
        row("CStkImg", {546, 110, 40, 29}, "Clear stack");
        // Statistics strip.
        row("Frame1", {16, 231, 464, 50});
        // These are window coordinates, although the two keys are children of Frame1, because the
        // test maps each control to the window.
        row("SumPlusImg", {24, 245, 40, 29});
        row("SigmaMinusImg", {68, 245, 40, 29});
        row("Frame2", {16, 286, 464, 53});
    }

    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, toolTip);
        // Each row builds a fresh window, so no earlier row's clicks or moves affect the
        // positions.
        CalculatorWindow w;
        auto* control = w.findChild<QWidget*>(name);
        QVERIFY(control);
        // mapTo turns the control's origin into window coordinates, so nested controls compare
        // against the same frame as top-level ones.
        QCOMPARE(QRect(control->mapTo(&w, QPoint(0, 0)), control->size()), rect);
        // A control a keyboard key presses names the key after the design's
        // tool tip.
        if (FindKey(name.toStdString())) {
            // The design's tip must come first and the text must end in ")", which holds the key's
            // name.
            QVERIFY2(control->toolTip().startsWith(toolTip) && control->toolTip().endsWith(")"),
                     qPrintable(control->toolTip()));
        } else {
            QCOMPARE(control->toolTip(), toolTip);
        }
    }

    void surfaceAndTitleStripLookAsDesigned() {
        CalculatorWindow w;
        QCOMPARE(w.size(), QSize(613, 350));  // the largest outline
        // The window surface is pale yellow; the test checks the palette, not painted pixels.
        QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 255, 192));
        QCOMPARE(w.windowTitle(), QString("Kelvo's Calculator"));
        // The icon must be able to supply a full 48 by 48 pixmap.
        QCOMPARE(w.windowIcon().pixmap(48, 48).size(), QSize(48, 48));

        auto* title = w.findChild<QLabel*>("Label1");
        QCOMPARE(title->text(), QString("Kelvo's Calculator     About     Help"));
        QVERIFY(title->font().bold() && title->font().italic());
        const QHash<QString, QString> captions = {
            {"ConstsBtn", "Const"}, {"TapeCmd", "Tape"}, {"StatBtn", "Stats"}, {"SideBarBtn", "Stack"}, {"MinBtn", "-"}};
        // QHash iterates in no set order. Each caption is checked on its own, so the order does
        // not matter.
        for (auto it = captions.begin(); it != captions.end(); ++it) {
            auto* button = w.findChild<QAbstractButton*>(it.key());
            QCOMPARE(button->text(), it.value());
            QVERIFY2(!button->font().bold() && !button->font().italic(), qPrintable(it.key()));
            // The size is compared exactly, so the font must carry exactly 8.25 points.
            QCOMPARE(button->font().pointSizeF(), 8.25);
        }
        // Both statistics keys belong to Frame1, so they move and hide with it.
        QCOMPARE(w.findChild<QWidget*>("SumPlusImg")->parentWidget()->objectName(), QString("Frame1"));
        QCOMPARE(w.findChild<QWidget*>("SigmaMinusImg")->parentWidget()->objectName(), QString("Frame1"));
    }

    void facesShowTheirFamilyColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("faceId");  // a face no key shows until pressed or Inv
        QTest::addColumn<Family>("family");
        QTest::addColumn<QSize>("size");
        // Ordinary key faces are 44 by 33. Enter and Clear Registers have 100 by 33 faces.
        const QSize key(44, 33);
        for (int i = 0; i <= 15; ++i)
            QTest::addRow("NumberImg%d", i) << QString("NumberImg%1").arg(i) << QString() << Standard << key;
        for (const char* name : {"DPImg", "PMImg", "ClrImg", "CeImg", "PlusImg", "MinusImg", "MultiplyImg",
                                 "DivideImg", "PercentImg", "Xup2Img", "XupYImg", "SqrImg", "LnImg", "LogImg", "PiImg",
                                 "InvImg", "StoImg", "RclImg", "MRImg", "MPlusImg", "MClrImg", "SumPlusImg",
                                 "SigmaMinusImg"})
            QTest::newRow(name) << QString(name) << QString() << Standard << key;
        // These rows have no key name, so the face is fetched by id alone.
        for (const char* id : {"square", "power", "exp", "exchange", "tenpower", "e"})
            QTest::newRow(id) << QString() << QString(id) << Standard << key;
        QTest::newRow("EnterImg") << QString("EnterImg") << QString() << Standard << QSize(100, 33);
        QTest::newRow("ClrRegImg") << QString("ClrRegImg") << QString() << Standard << QSize(100, 33);
        for (const char* name : {"TrigImg0", "TrigImg1", "TrigImg2"})
            QTest::newRow(name) << QString(name) << QString() << Trigonometric << key;
        QTest::newRow("OffImg") << QString("OffImg") << QString() << Power << key;
        QTest::newRow("RDImg") << QString("RDImg") << QString() << StackKeys << key;
        QTest::newRow("CStkImg") << QString("CStkImg") << QString() << StackKeys << key;
        // The dark face +/- shows while held: a darker body with the Standard legend.
        QTest::newRow("plusminus_pressed") << QString() << QString("plusminus_pressed") << Pressed << key;
    }

    void facesShowTheirFamilyColours() {
        QFETCH(QString, name);
        QFETCH(QString, faceId);
        QFETCH(Family, family);
        QFETCH(QSize, size);
        CalculatorWindow w;
        // An empty name selects the face by id from the face store; otherwise the face the named
        // key shows right now is used.
        const QPixmap shown = name.isEmpty() ? KeyFace(faceId) : KeyNamed(w, name)->face();
        // ARGB32 gives each pixel an unpremultiplied alpha, so qAlpha reads the true transparency
        // whatever format the pixmap held.
        const QImage face = shown.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(face.size(), size);
        QHash<QRgb, int> counts;
        bool binaryAlpha = true;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                const QRgb pixel = face.pixel(x, y);
                // Any alpha other than 0 or 255 fails the face: edges must not be blended.
                if (qAlpha(pixel) != 0 && qAlpha(pixel) != 255) binaryAlpha = false;
                // Only fully opaque pixels are counted, masked to RGB, so the legend is compared
                // under the same mask below.
                if (qAlpha(pixel) == 255) ++counts[pixel & 0xffffff];
            }
        }
        QVERIFY2(binaryAlpha, "one transparent colour, no partial transparency");
        // The top-left and bottom-right corners must be transparent, so the face is not a full
        // rectangle.
        QCOMPARE(qAlpha(face.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(face.pixel(face.width() - 1, face.height() - 1)), 0);
        // Starts at black. counts.value(0) is 0 unless black is present, so the first counted
        // colour takes over. On a tie the colour iterated first wins, in no set order.
        QRgb commonest = 0;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it.value() > counts.value(commonest)) commonest = it.key();
        // QColor built from a QRgb ignores its alpha, so the opaque family colour compares equal
        // to the masked key.
        QCOMPARE(QColor(commonest), QColor(family.body));
        QVERIFY2(counts.value(family.legend & 0xffffff) > 0, "legend colour");
    }

    void okFaceAndDenseFacesExist() {
        const QPixmap ok = KeyFace("ok");
        // The OK face is 40 by 30, one pixel wider and taller than a key's rectangle, and is
        // yellow near its top centre.
        QCOMPARE(ok.size(), QSize(40, 30));
        QCOMPARE(QColor(ok.toImage().pixel(20, 4)), QColor(179, 179, 0));
        for (const char* id : {"1", "enter", "sin", "off", "ok", "plusminus_pressed", "exchange"}) {
            const QPixmap normal = KeyFace(id, 1);
            const QPixmap dense = KeyFace(id, 2);
            QVERIFY2(!normal.isNull(), id);
            // The second argument scales the face: at 2 both sides double, for example 44 by 33
            // becomes 88 by 66.
            QCOMPARE(dense.size(), normal.size() * 2);
        }
    }

    // Five keys show their Inv faces while Inv is on; the rest keep theirs.
    void invSwapsFiveFacesBackAndForth() {
        CalculatorWindow w;
        // The two lists pair up by index: SqrImg shows "square", LnImg "exp", LogImg "tenpower",
        // Xup2Img "exchange", PiImg "e".
        const QStringList keys = {"SqrImg", "LnImg", "LogImg", "Xup2Img", "PiImg"};
        const QStringList invFaces = {"square", "exp", "tenpower", "exchange", "e"};
        QHash<QString, qint64> before;
        // XupYImg and TrigImg0 are recorded as well, as two keys that must not change.
        for (const QString& name : keys + QStringList{"XupYImg", "TrigImg0"}) before[name] = FaceOf(w, name);

        QTest::mouseClick(KeyNamed(w, "InvImg"), Qt::LeftButton);
        QVERIFY(w.calculator().State().inverse);
        // The Inv face is compared by pixels, since the face store may hand out a separate pixmap.
        for (int i = 0; i < keys.size(); ++i) QCOMPARE(ImageOf(KeyNamed(w, keys[i])->face()), ImageOf(KeyFace(invFaces[i])));
        // An unchanged key keeps the very same pixmap, not just one that looks alike.
        for (const char* unchanged : {"XupYImg", "TrigImg0"}) QCOMPARE(FaceOf(w, unchanged), before[unchanged]);

        QTest::mouseClick(KeyNamed(w, "InvImg"), Qt::LeftButton);
        QVERIFY(!w.calculator().State().inverse);
        // After Inv goes off, all seven keys are back to their original pixmaps by identity.
        for (auto it = before.begin(); it != before.end(); ++it) QCOMPARE(FaceOf(w, it.key()), it.value());
    }

    // What happens before the press: nothing, a pending Sto, Inv swapping
    // faces, a pending Rcl.
    void plusMinusShowsItsPressedFace_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("pressedLook");
        QTest::newRow("plain") << QStringList{} << true;
        QTest::newRow("after Inv on") << QStringList{"InvImg"} << true;
        QTest::newRow("after Inv on and off") << QStringList{"InvImg", "InvImg"} << true;
        // A pending Sto or Rcl keeps the ordinary face while +/- is held. Once Sto has its two
        // register digits, 1 and 2, the pressed look returns.
        QTest::newRow("Sto waiting") << QStringList{"StoImg"} << false;
        QTest::newRow("Rcl waiting") << QStringList{"RclImg"} << false;
        QTest::newRow("Sto completed") << QStringList{"StoImg", "NumberImg1", "NumberImg2"} << true;
    }

    void plusMinusShowsItsPressedFace() {
        QFETCH(QStringList, before);
        QFETCH(bool, pressedLook);
        CalculatorWindow w;
        for (const QString& key : before) QTest::mouseClick(KeyNamed(w, key), Qt::LeftButton);
        KeyButton* pm = KeyNamed(w, "PMImg");
        // Taken after the preliminary clicks. +/- is not among the five Inv keys, so this is its
        // plain face even with Inv on.
        const QImage ordinary = ImageOf(pm->face());
        const QImage dark = ImageOf(KeyFace("plusminus_pressed"));

        // A press without a release shows the dark face for the whole hold.
        QTest::mousePress(pm, Qt::LeftButton);
        QCOMPARE(ImageOf(pm->face()), pressedLook ? dark : ordinary);
        QTest::mouseRelease(pm, Qt::LeftButton);
        QCOMPARE(ImageOf(pm->face()), ordinary);

        // A second press works the same way.
        QTest::mousePress(pm, Qt::LeftButton);
        // The second press follows the pending state at that moment, so the test does not assume
        // whether the first press ended a pending Sto or Rcl.
        QCOMPARE(ImageOf(pm->face()), w.calculator().RegisterPending() ? ordinary : dark);
        QTest::mouseRelease(pm, Qt::LeftButton);
        QCOMPARE(ImageOf(pm->face()), ordinary);
    }

    void plusMinusSurvivesASecondButtonDuringThePress() {
        CalculatorWindow w;
        KeyButton* pm = KeyNamed(w, "PMImg");
        const qint64 ordinary = pm->face().cacheKey();
        // A right press and release while the left button is held must not leave the pressed face
        // behind after the left release.
        QTest::mousePress(pm, Qt::LeftButton);
        QTest::mousePress(pm, Qt::RightButton);
        QTest::mouseRelease(pm, Qt::RightButton);
        QTest::mouseRelease(pm, Qt::LeftButton);
        QCOMPARE(pm->face().cacheKey(), ordinary);
    }

    // The outline of every combination of open strips.
    void outlineFollowsTheOpenStrips_data() {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<bool>("sideBar");
        // The base outline is 475 wide from x = 8. The side bar widens it to 605, ending at x =
        // 612; statistics deepen it to 350. The order of opening does not matter.
        QTest::newRow("start") << QStringList{} << QRect(8, 0, 475, 232) << false;
        QTest::newRow("statistics") << QStringList{"StatBtn"} << QRect(8, 0, 475, 350) << false;
        QTest::newRow("side bar") << QStringList{"SideBarBtn"} << QRect(8, 0, 605, 232) << true;
        QTest::newRow("side bar, then statistics") << QStringList{"SideBarBtn", "StatBtn"} << QRect(8, 0, 605, 350)
                                                   << true;
        QTest::newRow("statistics, then side bar") << QStringList{"StatBtn", "SideBarBtn"} << QRect(8, 0, 605, 350)
                                                   << true;
        // A second click on a strip's button closes that strip again.
        QTest::newRow("statistics closed again") << QStringList{"SideBarBtn", "StatBtn", "StatBtn"}
                                                 << QRect(8, 0, 605, 232) << true;
        QTest::newRow("side bar closed again") << QStringList{"SideBarBtn", "StatBtn", "SideBarBtn"}
                                               << QRect(8, 0, 475, 350) << false;
    }

    void outlineFollowsTheOpenStrips() {
        QFETCH(QStringList, buttons);
        QFETCH(QRect, bounds);
        QFETCH(bool, sideBar);
        CalculatorWindow w;
        for (const QString& button : buttons) QTest::mouseClick(w.findChild<QAbstractButton*>(button), Qt::LeftButton);
        const QRegion mask = w.mask();
        QCOMPARE(mask.boundingRect(), bounds);
        // QRect::bottom is top + height - 1, so this is 231 with statistics closed and 349 with
        // them open.
        const int bottom = bounds.bottom();
        // Corners cut by the 25-pixel ellipse; edges and middle inside.
        QVERIFY(!mask.contains(QPoint(8, 0)));
        // The keypad's right edge is x = 482, since 8 + 475 - 1 = 482. The corners are tested
        // there even when the side bar is open.
        QVERIFY(!mask.contains(QPoint(482, 0)));
        QVERIFY(!mask.contains(QPoint(8, bottom)));
        QVERIFY(!mask.contains(QPoint(482, bottom)));
        QVERIFY(mask.contains(QPoint(20, 0)));
        // Mid-height, y = 116, both side edges of the keypad are inside, and the column just left
        // of it is outside.
        QVERIFY(mask.contains(QPoint(8, 116)));
        QVERIFY(mask.contains(QPoint(482, 116)));
        QVERIFY(mask.contains(QPoint(470, bottom)));
        QVERIFY(!mask.contains(QPoint(7, 116)));
        QVERIFY(!mask.contains(QPoint(245, bottom + 1)));
        // The gap between the columns and the side bar itself.
        for (int x = 483; x < 488; ++x) QVERIFY(!mask.contains(QPoint(x, 116)));
        // 488 is the side bar's first column and 612 its last; both are inside only when it is
        // open.
        QCOMPARE(mask.contains(QPoint(488, 116)), sideBar);
        QCOMPARE(mask.contains(QPoint(612, 116)), sideBar);
        QVERIFY(!mask.contains(QPoint(613, 116)));
        // Twelve pixels above the bottom, inside the side bar: 219 with statistics closed, 337
        // with them open.
        QCOMPARE(mask.contains(QPoint(550, bottom - 12)), sideBar);
        // Nothing below the outline shows.
        QVERIFY(!mask.intersects(QRect(0, 408, 926, 115)));
    }

    void stackButtonShowsTheStackWindowEveryTime() {
        CalculatorWindow w;
        auto* button = w.findChild<QAbstractButton*>("SideBarBtn");
        // The stack window is hidden before every click. The click then shows it again, both when
        // it opens the side bar and when it closes it.
        for (bool open : {true, false, true}) {
            if (QWidget* stack = test::MadeWindow(w, "StackForm")) stack->hide();
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(w.SideBarOpen(), open);
            QVERIFY(w.secondaryWindows().Stack().isVisible());
        }
    }

    void stackWindowClosedByTheUserComesBackWithTheStack() {
        CalculatorWindow w;
        // 4 Enter 2 leaves X = 2 and Y = 4.
        for (const char* key : {"NumberImg4", "EnterImg", "NumberImg2"}) QTest::mouseClick(KeyNamed(w, key), Qt::LeftButton);
        w.secondaryWindows().Stack().close();  // deletes it
        // Runs the pending deferred deletes, so the closed window is really gone before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::MadeWindow(w, "StackForm"));
        QTest::mouseClick(w.findChild<QAbstractButton*>("SideBarBtn"), Qt::LeftButton);
        // The rebuilt window is filled from the current stack, X in STLbl0 and Y in STLbl1, rather
        // than starting empty.
        QCOMPARE(test::LabelText(w.secondaryWindows().Stack(), "STLbl0"), QString("2"));
        QCOMPARE(test::LabelText(w.secondaryWindows().Stack(), "STLbl1"), QString("4"));
    }

    void sideBarKeysWork() {
        CalculatorWindow w;
        QTest::mouseClick(w.findChild<QAbstractButton*>("SideBarBtn"), Qt::LeftButton);
        for (const char* key : {"NumberImg1", "EnterImg", "NumberImg2", "EnterImg", "NumberImg3"})
            QTest::mouseClick(KeyNamed(w, key), Qt::LeftButton);
        // The stack after 1 Enter 2 Enter 3, with whatever Enter copies.
        const std::array<double, 4> before = w.calculator().State().stack;
        QTest::mouseClick(KeyNamed(w, "RDImg"), Qt::LeftButton);
        // Rolling down shifts every entry one place toward index 0 and wraps the first to the end.
        QCOMPARE(w.calculator().State().stack, (std::array<double, 4>{before[1], before[2], before[3], before[0]}));
        QTest::mouseClick(KeyNamed(w, "CStkImg"), Qt::LeftButton);
        QCOMPARE(w.calculator().State().stack, (std::array<double, 4>{}));

        // Register 7 is set through Restore, without keys, so the test does not depend on the Sto
        // key sequence.
        CalculatorState stored = w.calculator().State();
        stored.registers[7] = 5;
        w.calculator().Restore(stored);
        QTest::mouseClick(KeyNamed(w, "ClrRegImg"), Qt::LeftButton);
        QCOMPARE(w.calculator().Registers()[7].value, 0.0);
    }
};

// Creates the application object the widgets need. The .moc include is required because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(KeypadTest)
#include "keypad_test.moc"
