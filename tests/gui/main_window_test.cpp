// The main window offscreen: start-up, clicks on keys by name, typing, and
// the settings round trip through Off.
#include "mainwindow/calculator_window.h"
#include "tests/gui/gui_fixture.h"
#include "mainwindow/settings.h"
#include "windows/stack_form.h"
#include "mainwindow/termination.h"

#include <csignal>

#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvo;

// Builds real main windows, mostly without showing them, and checks how the keys, the typed input
// and the saved settings reach the calculator.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

    static QString DisplayText(CalculatorWindow& w) { return w.findChild<QLineEdit*>("DisplayWin")->text(); }

private slots:
    // Runs before every test, so each window starts from first-run defaults unless the test itself
    // writes the settings file.
    void init() {
        QFile::remove(CalculatorSettings::FilePath());
    }

    // The window is only constructed, never shown, since the defaults are read when it is built.
    void firstRunStartsWithDefaults() {
        CalculatorWindow w;
        QCOMPARE(DisplayText(w), QString("0.00"));
        QCOMPARE(w.findChild<QLineEdit*>("DPFix")->text(), QString("2"));
        QCOMPARE(w.findChild<QLineEdit*>("MsgWin1")->text(), QString(""));
        QCOMPARE(w.pos(), QPoint(7, 7));  // 100 twips
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.RegionPoints.Left, 8);
        QCOMPARE(w.RegionPoints.Right, 483);
        QCOMPARE(w.RegionCorner, 25);
    }

    void clickedKeysDriveTheCalculator() {
        CalculatorWindow w;
        test::ClickChild(w, "NumberImg1");
        test::ClickChild(w, "NumberImg2");
        // Digits are shown exactly as typed until Enter formats them with the two default places.
        QCOMPARE(DisplayText(w), QString("12"));
        test::ClickChild(w, "EnterImg");
        QCOMPARE(DisplayText(w), QString("12.00"));
        // Enter copies 12 into Stack[1], so X and Y both hold 12.
        QCOMPARE(w.calculator().Stack[1], 12.0);
        QCOMPARE(w.secondaryWindows().Stack().StackLabel(1), QString("12"));
    }

    void typedKeysReachTheCalculatorThroughTheInputBox() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* input = w.findChild<QLineEdit*>("InText");
        // The input box is hidden, and typed text reaches the calculator through it; the Return
        // key here acts as the Enter key does.
        QTest::keyClicks(input, "12+3");
        QTest::keyClick(input, Qt::Key_Return);
        CalculatorWindow clicked;
        for (const char* key : {"NumberImg1", "NumberImg2", "PlusImg", "NumberImg3", "EnterImg"}) test::ClickChild(clicked, key);
        // The whole stack must match a second window driven by clicking the same keys, so typing
        // and clicking cannot drift apart.
        QCOMPARE(w.calculator().Stack, clicked.calculator().Stack);

        const auto before = w.calculator().Stack;
        // Characters that no key takes are dropped without touching the stack.
        QTest::keyClicks(input, "%A");
        QCOMPARE(w.calculator().Stack, before);
    }

    void typingIntoTheDecimalPlacesBoxChangesTheDisplay() {
        CalculatorWindow w;
        auto* dpFix = w.findChild<QLineEdit*>("DPFix");
        dpFix->selectAll();
        // Typing "2" and then "0" asks for 20 places, which the box clamps to 15, and the display
        // then shows 15 zeros.
        QTest::keyClicks(dpFix, "20");
        QCOMPARE(dpFix->text(), QString("15"));
        QCOMPARE(DisplayText(w), QString("0.000000000000000"));
    }

    void offSavesPlacesAndPositionForTheNextStart() {
        {
            CalculatorWindow w;
            w.calculator().SetDPFixText("5");
            w.move(300, 200);
            w.OffImg_Click();
        }
        QSettings store(CalculatorSettings::FilePath(), QSettings::IniFormat);
        QCOMPARE(store.value("DecimalPlaces/Default").toString(), QString("5"));
        // Positions are stored at 15 times the pixel value: 300 becomes 4500 and 200 becomes 3000.
        QCOMPARE(store.value("Position/UserX").toString(), QString("4500"));
        QCOMPARE(store.value("Position/UserY").toString(), QString("3000"));

        CalculatorWindow next;
        QCOMPARE(DisplayText(next), QString("0.00000"));
        QCOMPARE(next.pos(), QPoint(300, 200));
    }

    // Only Off saves: a plain close leaves the file that init removed still absent, so the next
    // window is back to two places.
    void closingOtherwiseKeepsTheSettings() {
        {
            CalculatorWindow w;
            w.calculator().SetDPFixText("7");
            w.close();
        }
        CalculatorWindow next;
        QCOMPARE(DisplayText(next), QString("0.00"));
    }

    void terminationSignalClosesAndSavesTheRegisters() {
        // Removes any earlier registers file, so the later read can only see what this run writes.
        QFile::remove("CalcRegs.CARE");
        CalculatorWindow w;
        w.show();
        CloseOnTerminationSignals(w);
        w.calculator().Registers[3].Value = 42;
        // The signal is raised inside the test process, and the handler installed just above must
        // close the window through the event loop.
        std::raise(SIGTERM);
        // QTRY_VERIFY keeps processing events until the window is hidden or its timeout runs out.
        QTRY_VERIFY(!w.isVisible());
        QFile file("CalcRegs.CARE");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file in the working directory must hold the value 42 stored in register 3, framed by
        // a CRLF and a space.
        QVERIFY(file.readAll().contains("\r\n 42 "));
    }

    void damagedSettingsFallBack_data() {
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("userX");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("left");
        // 40 places is clamped to 15, while a valid position of 1500 still gives a left edge of
        // 1500 / 15 = 100.
        QTest::newRow("places above 15") << "40" << "1500" << "0.000000000000000" << 100;
        // Letters for the places give a display with no decimals at all, and letters for the
        // position give the fallback left edge.
        QTest::newRow("letters") << "abc" << "xyz" << "0" << 4830 / 15;
        // 1E30 can be read as a number but is rejected as a position, which gives the same
        // fallback as the letters.
        QTest::newRow("far away") << "3" << "1E30" << "0.000" << 4830 / 15;
    }

    void damagedSettingsFallBack() {
        QFETCH(QString, places);
        QFETCH(QString, userX);
        QFETCH(QString, display);
        QFETCH(int, left);
        {
            // The scope ends before the window is built, so the QSettings object is destroyed and
            // its values written out before the window reads them.
            QSettings store(CalculatorSettings::FilePath(), QSettings::IniFormat);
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
