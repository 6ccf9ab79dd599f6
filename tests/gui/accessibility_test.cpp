// What assistive tools see: every key named for what it does (following Inv),
// and the display and message box exposing their text.
#include "mainwindow/calculator_window.h"
#include "tests/gui/gui_fixture.h"
#include "mainwindow/keypad_layout.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace kelvo;

class AccessibilityTest : public QObject {
    Q_OBJECT
    test::IsolatedFolders folders_;

    static QString NameOf(CalculatorWindow& w, const QString& control) {
        auto* widget = w.findChild<QWidget*>(control);
        if (!widget) return "<missing>";
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : "<no interface>";
    }

private slots:
    void everyKeyHasAName() {
        CalculatorWindow w;
        for (const KeySpec& key : KeypadKeys()) QVERIFY2(!NameOf(w, key.name).isEmpty(), key.name);
    }

    void keysSayWhatTheyDo_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inverseName");
        QTest::newRow("plus") << "PlusImg" << "Plus" << "Plus";
        QTest::newRow("root") << "SqrImg" << "Square root" << "Square";
        QTest::newRow("store") << "StoImg" << "Store" << "Store";
        QTest::newRow("reciprocal") << "Xup2Img" << "Reciprocal" << "Exchange X and Y";
        QTest::newRow("sine") << "TrigImg0" << "Sine" << "Arc sine";
        QTest::newRow("digit") << "NumberImg7" << "Digit 7" << "Digit 7";
        QTest::newRow("hex digit") << "NumberImg12" << "Digit C" << "Digit C";
        QTest::newRow("roll") << "RDImg" << "Roll stack down" << "Roll stack down";
    }

    void keysSayWhatTheyDo() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, inverseName);
        CalculatorWindow w;
        QCOMPARE(NameOf(w, control), name);
        QTest::mouseClick(w.findChild<QWidget*>("InvImg"), Qt::LeftButton);
        QCOMPARE(NameOf(w, control), inverseName);
    }

    // Tab walks the keys the outline shows, and nothing hidden; the keyboard
    // table keeps working wherever the focus is.
    void tabReachesEveryShownKeyAndTypingStillCalculates() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("InText"));

        QSet<QString> reached;
        for (int presses = 0; presses < 200; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString focused = QApplication::focusWidget()->objectName();
            if (focused == "InText") break;  // once round
            reached.insert(focused);
        }
        for (const char* shown : {"NumberImg0", "PlusImg", "StoImg", "OffImg", "EnterImg", "NumberImg15"})
            QVERIFY2(reached.contains(shown), shown);
        for (const char* hidden : {"ClrRegImg", "SumPlusImg", "SImgS0", "PMImg2", "DisplayWin", "MsgWin1"})
            QVERIFY2(!reached.contains(hidden), hidden);

        w.findChild<QWidget*>("PlusImg")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "12");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "3+");
        QCOMPARE(w.calculator().Stack[0], 15.0);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("PlusImg"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // presses the focused key: + again
        QCOMPARE(w.calculator().Stack[0], 27.0);

        QTest::mouseClick(w.findChild<QWidget*>("SideBarBtn"), Qt::LeftButton);
        w.findChild<QWidget*>("ClrRegImg")->setFocus();
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("ClrRegImg"));
        w.SideBarBtn_Click();  // the side bar closes under the focused key
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("InText"));
    }

    void displayAndMessageBoxExposeTheirText() {
        CalculatorWindow w;
        for (const char* key : {"NumberImg5", "EnterImg", "NumberImg0", "DivideImg"})
            QTest::mouseClick(w.findChild<QWidget*>(key), Qt::LeftButton);
        auto* display = QAccessible::queryAccessibleInterface(w.findChild<QWidget*>("DisplayWin"));
        auto* message = QAccessible::queryAccessibleInterface(w.findChild<QWidget*>("MsgWin1"));
        QVERIFY(display && display->textInterface() && message && message->textInterface());
        QCOMPARE(display->textInterface()->text(0, display->textInterface()->characterCount()), QString("0.00"));
        QCOMPARE(message->textInterface()->text(0, message->textInterface()->characterCount()), QString("Error"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
