// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window offscreen: start-up, clicks on keys by name, typing, and
// the settings round trip through Off.
#include "windows/about_form.h"
#include "mainwindow/calculator_window.h"
#include "tests/support/gui_fixture.h"
#include "windows/stack_form.h"
#include "app/termination.h"

#include <csignal>

#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvo;

// Each test builds its own windows. init removes the settings file before every test function, so
// no test sees another's saved places or position.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

    // The settings file where the manual says it is.
    QString SettingsFile() const { return folders_.configPath() + "/Kelvo's Calculator.ini"; }

    // The display is a line edit; its text is exactly what the user sees, formatting included.
    static QString DisplayText(CalculatorWindow& w) { return w.findChild<QLineEdit*>("DisplayWin")->text(); }

    // A mouse gesture on a control, as the window system delivers it.
    static void Gesture(QWidget* control, const QString& gesture) {
        const QPoint centre = control->rect().center();
        if (gesture == "click") {
            QTest::mouseClick(control, Qt::LeftButton, {}, centre);
        } else if (gesture == "double click") {
            // mouseDClick sends only the double-click event, so a click comes first to match the
            // press, release, double-click, release order a real double click produces.
            QTest::mouseClick(control, Qt::LeftButton, {}, centre);
            QTest::mouseDClick(control, Qt::LeftButton, {}, centre);
        } else if (gesture == "press dragged off") {
            QTest::mousePress(control, Qt::LeftButton, {}, centre);
            // Forty pixels below the centre lies outside the 15 to 17 pixel high controls this is
            // used on, so the release falls elsewhere.
            QTest::mouseMove(control, centre + QPoint(0, 40));
            QTest::mouseRelease(control, Qt::LeftButton, {}, centre + QPoint(0, 40));
        } else if (gesture == "right click") {
            QTest::mouseClick(control, Qt::RightButton, {}, centre);
        } else if (gesture == "middle click") {
            QTest::mouseClick(control, Qt::MiddleButton, {}, centre);
        }
    }

    // Each gesture, and whether it is one click.
    static void AddGestures() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("clicked");
        for (const char* gesture : {"click", "double click"}) QTest::newRow(gesture) << QString(gesture) << true;
        for (const char* gesture : {"press dragged off", "right click", "middle click"})
            QTest::newRow(gesture) << QString(gesture) << false;
    }

private slots:
    void init() {
        // Runs before every test function, not once per class.
        QFile::remove(SettingsFile());
    }

    void firstRunStartsWithDefaults() {
        CalculatorWindow w;
        QCOMPARE(DisplayText(w), QString("0.00"));
        QCOMPARE(w.findChild<QLineEdit*>("DPFix")->text(), QString("2"));
        QCOMPARE(w.findChild<QLineEdit*>("MsgWin1")->text(), QString(""));
        QCOMPARE(w.pos(), QPoint(7, 7));  // 100 twips
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // The keypad's outline, pixels 8 to 483 across, with no strip open.
        QCOMPARE(w.mask().boundingRect(), QRect(8, 0, 475, 232));
    }

    void clickedKeysDriveTheCalculator() {
        CalculatorWindow w;
        // Digits show as typed, "12". Enter then formats the number to the default two places and
        // pushes a copy into Y.
        test::ClickChild(w, "NumberImg1");
        test::ClickChild(w, "NumberImg2");
        QCOMPARE(DisplayText(w), QString("12"));
        test::ClickChild(w, "EnterImg");
        QCOMPARE(DisplayText(w), QString("12.00"));
        QCOMPARE(w.calculator().State().stack[1], 12.0);
        QCOMPARE(test::LabelText(w.secondaryWindows().Stack(), "STLbl1"), QString("12"));
    }

    // The window is shown and activated so that some key holds focus and receives the typed keys.
    void typedKeysReachTheCalculatorFromTheFocusedKey() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        QWidget* input = QApplication::focusWidget();
        QVERIFY(input);
        QTest::keyClicks(input, "12+3");
        QTest::keyClick(input, Qt::Key_Return);
        // The typed result must equal clicking the same keys in a second window, rather than a
        // fixed number.
        CalculatorWindow clicked;
        for (const char* key : {"NumberImg1", "NumberImg2", "PlusImg", "NumberImg3", "EnterImg"}) test::ClickChild(clicked, key);
        QCOMPARE(w.calculator().State().stack, clicked.calculator().State().stack);

        const auto before = w.calculator().State().stack;
        // Whatever these two characters do, they must leave the stack as it was.
        QTest::keyClicks(input, "%A");
        QCOMPARE(w.calculator().State().stack, before);
    }

    void typingIntoTheDecimalPlacesBoxChangesTheDisplay() {
        CalculatorWindow w;
        auto* dpFix = w.findChild<QLineEdit*>("DPFix");
        dpFix->selectAll();
        // Typing 1 then 6 over the selection makes "16", which is held at the maximum of 15
        // places.
        QTest::keyClicks(dpFix, "16");
        QCOMPARE(dpFix->text(), QString("15"));
        QCOMPARE(DisplayText(w), QString("0.000000000000000"));
    }

    void offSavesPlacesAndPositionForTheNextStart() {
        {
            CalculatorWindow w;
            w.calculator().SetDecimalPlacesText("5");
            w.move(300, 200);
            // Off saves the settings. The block then destroys the window before the file is read.
            w.SwitchOff();
        }
        QSettings store(SettingsFile(), QSettings::IniFormat);
        QCOMPARE(store.value("DecimalPlaces/Default").toString(), QString("5"));
        // The position is saved in twips, 15 to a pixel: 300 x 15 = 4500 and 200 x 15 = 3000.
        QCOMPARE(store.value("Position/UserX").toString(), QString("4500"));
        QCOMPARE(store.value("Position/UserY").toString(), QString("3000"));

        CalculatorWindow next;
        QCOMPARE(DisplayText(next), QString("0.00000"));
        QCOMPARE(next.pos(), QPoint(300, 200));
    }

    void closingOtherwiseKeepsTheSettings() {
        {
            CalculatorWindow w;
            w.calculator().SetDecimalPlacesText("7");
            // A plain close does not save the seven places, so the next window shows the default
            // two.
            w.close();
        }
        CalculatorWindow next;
        QCOMPARE(DisplayText(next), QString("0.00"));
    }

    void terminationSignalClosesAndSavesTheRegisters() {
        QFile::remove("CalcRegs.CARE");
        {
            CalculatorWindow w;
            w.show();
            // The termination handler ends the session through the window, not by a bare close.
            EndOnTerminationSignals(w, [&w] { w.EndForSession(); });
            CalculatorState start = w.calculator().State();
            start.stack[0] = 42;
            w.calculator().Restore(start);
            // The first pass presses Sto, then 0. The second finds Store still pending and adds
            // only 3, so X = 42 goes into register 03.
            for (const int digit : {0, 3})
                w.Drive([digit](Calculator& c) {
                    if (c.State().pending != PendingRegister::Store) c.Store();
                    c.Digit(digit);
                });
            std::raise(SIGTERM);
            // Turns the event loop until the signal's handling hides the window, up to QTRY's
            // default timeout.
            QTRY_VERIFY(!w.isVisible());
        }
        QFile file("CalcRegs.CARE");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved text must hold 42 just after a CRLF line end and a space.
        QVERIFY(file.readAll().contains("\r\n 42 "));
    }

    // A left click converts once; a double click is one click, and a press
    // released elsewhere or made with another button converts nothing.
    void indicatorBoxesConvertOnceAClick_data() {
        AddGestures();
    }
    void indicatorBoxesConvertOnceAClick() {
        QFETCH(QString, gesture);
        QFETCH(bool, clicked);
        struct Box {
            const char* name;
            QString afterOneClick;
            double xAfterOneClick;
        };
        // 10 degrees = pi/18 rad = 0.17453292519943295...; 10 in = 25.4 cm;
        // 10 F = (10 - 32) x 5/9 C = -12.2222...; 10 mi = 16.09344 km. Each
        // within 1e-12 of its size: the calculator's pi has 15 digits.
        const Box boxes[] = {{"AngMTxt", "Radians", 0.17453292519943295},
                             {"InCmTxt", "Cm", 25.4},
                             {"FCTxt", "C", -12.222222222222222},
                             {"MKTxt", "Km", 16.09344}};
        for (const Box& box : boxes) {
            CalculatorWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // 1 0 Enter makes X = 10 for every box.
            for (const char* key : {"NumberImg1", "NumberImg0", "EnterImg"}) test::ClickChild(w, key);
            auto* control = w.findChild<QLineEdit*>(box.name);
            const QString before = control->text();
            Gesture(control, gesture);
            QCOMPARE(control->text(), clicked ? box.afterOneClick : before);
            const double expected = clicked ? box.xAfterOneClick : 10.0;
            // The tolerance is relative: 1e-12 of the expected value.
            QVERIFY2(std::abs(w.calculator().State().stack[0] - expected) <= 1e-12 * std::abs(expected),
                     qPrintable(QString("%1: %2").arg(box.name).arg(w.calculator().State().stack[0], 0, 'g', 17)));
        }
    }

    void titleLineOpensAboutOnALeftClickOnly_data() {
        AddGestures();
    }
    void titleLineOpensAboutOnALeftClickOnly() {
        QFETCH(QString, gesture);
        QFETCH(bool, clicked);
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Gesture(w.findChild<QWidget*>("Label1"), gesture);
        // Only a click or a double click on the title line shows the About window.
        QCOMPARE(test::WindowShown(w, "AboutForm"), clicked);
    }

    void damagedSettingsFallBack_data() {
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("userX");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("left");
        // Places above 15 fall to 15, while a readable X of 1500 twips still gives 100 pixels.
        QTest::newRow("places above 15") << "40" << "1500" << "0.000000000000000" << 100;
        // Unreadable places give a display of "0". An unreadable X, or one far off screen, falls
        // back to 4830 twips, which is 322 pixels.
        QTest::newRow("letters") << "abc" << "xyz" << "0" << 4830 / 15;
        QTest::newRow("far away") << "3" << "1E30" << "0.000" << 4830 / 15;
    }

    void damagedSettingsFallBack() {
        QFETCH(QString, places);
        QFETCH(QString, userX);
        QFETCH(QString, display);
        QFETCH(int, left);
        {
            // The block ends before the window starts, so QSettings writes the damaged values when
            // it is destroyed.
            QSettings store(SettingsFile(), QSettings::IniFormat);
            store.setValue("DecimalPlaces/Default", places);
            store.setValue("Position/UserX", userX);
        }
        CalculatorWindow w;
        QCOMPARE(DisplayText(w), display);
        QCOMPARE(w.x(), left);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
