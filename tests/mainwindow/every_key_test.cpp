// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard column of the key table through the real window offscreen:
// every keyboard key of every row reaches that row, the tool tips name the
// keys, a click on a key gives the keyboard back from a box, and Ctrl+Z
// and Ctrl+Y undo and redo.
#include "engine/key_table.h"
#include "mainwindow/calculator_window.h"
#include "mainwindow/keypad_layout.h"
#include "tests/support/gui_fixture.h"
#include "windows/about_form.h"
#include "windows/register_list_form.h"
#include "windows/tape_form.h"
#include "windows/tape_view.h"

#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include <map>
#include <tuple>

using namespace kelvo;

namespace {

// What a key may change that the window shows or keeps.
auto Shown(CalculatorWindow& w) {
    const Calculator& c = w.calculator();
    const CalculatorState& s = c.State();
    return std::make_tuple(s.stack, s.lastX, s.memory, s.statistics, s.registers, s.pending, s.inverse,
                           c.Text(Box::Display), c.Text(Box::Message), c.Text(Box::AngleMode),
                           c.Text(Box::LengthUnit), c.Text(Box::TemperatureUnit), c.Text(Box::DistanceUnit),
                           c.Text(Box::DecimalPlaces), QApplication::clipboard()->text());
}

// A window with 12 in Y and 3 in X, something in memory and every register,
// a number on the clipboard, and the focus where it opens.
void SetUp(CalculatorWindow& w) {
    QApplication::clipboard()->setText("2.5");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClicks(w.focusWidget(), "12");
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    QTest::keyClicks(w.focusWidget(), "3");
    w.Drive([](Calculator& c) {
        CalculatorState stored = c.State();
        stored.memory = 5;
        stored.registers.fill(7);
        c.Restore(stored);
    });
}

void PressNamed(QWidget* focus, const QString& name) {
    const QKeyCombination key = QKeySequence(name)[0];
    // The keyboards' own keys (Copy, Paste) type no text, which QTest cannot work out.
    if (name == "Copy" || name == "Paste") {
        QTest::sendKeyEvent(QTest::Press, focus, key.key(), QString(), key.keyboardModifiers());
        QTest::sendKeyEvent(QTest::Release, focus, key.key(), QString(), key.keyboardModifiers());
        return;
    }
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
}

QStringList KeyNames(const KeyRow& row) {
    QStringList names = QString(row.pressedBy ? row.pressedBy : "").split("; ", Qt::SkipEmptyParts);
    if (row.typed == '\r') names.append("Return");
    else if (row.typed) names.append(QString(QChar(row.typed)));
    return names;
}

}  // namespace

class EveryKeyTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

    // What each control of the window that is no engine key shows once pressed.
    static const std::map<std::string, std::function<bool(CalculatorWindow&)>>& WindowControls() {
        static const std::map<std::string, std::function<bool(CalculatorWindow&)>> checks = {
            {"OffImg", [](CalculatorWindow& w) { return !w.isVisible(); }},
            {"Label1", [](CalculatorWindow& w) { return test::WindowShown(w, "AboutForm"); }},
            {"TapeCmd", [](CalculatorWindow& w) { return w.TapeOpen() && w.secondaryWindows().Tape().isVisible(); }},
            {"StatBtn", [](CalculatorWindow& w) { return w.StatisticsOpen(); }},
            {"SideBarBtn", [](CalculatorWindow& w) { return w.SideBarOpen(); }},
            {"RegisterList", [](CalculatorWindow& w) {
                 return w.secondaryWindows().HasRegisterList() && w.secondaryWindows().RegisterList().isVisible(); }},
            {"MinBtn", [](CalculatorWindow& w) { return w.windowState().testFlag(Qt::WindowMinimized); }},
            {"MorePlaces", [](CalculatorWindow& w) { return w.calculator().Text(Box::DecimalPlaces) == "3"; }},
            {"FewerPlaces", [](CalculatorWindow& w) { return w.calculator().Text(Box::DecimalPlaces) == "1"; }},
        };
        return checks;
    }

private slots:
    void everyKeyboardKeyPressesItsRow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("keyName");
        for (const KeyRow& row : KeyTable())
            for (const QString& name : KeyNames(row))
                QTest::newRow(qPrintable(QString("%1 by %2").arg(row.control, name))) << row.control << name;
    }

    // Pressed from the keyboard, a key of the engine leaves the window as a
    // press of its row does; a control of the window does what it does.
    void everyKeyboardKeyPressesItsRow() {
        QFETCH(QString, control);
        QFETCH(QString, keyName);
        const KeyRow& row = *FindKey(control.toStdString());
        CalculatorWindow typed;
        SetUp(typed);
        const auto before = Shown(typed);
        PressNamed(typed.focusWidget(), keyName);
        if (!row.handler) {
            const auto check = WindowControls().find(row.control);
            QVERIFY2(check != WindowControls().end(), "nobody said what this control does");
            QVERIFY(check->second(typed));
            return;
        }
        const auto afterKey = Shown(typed);
        CalculatorWindow pressed;
        SetUp(pressed);
        pressed.Drive(row.handler);
        QVERIFY(afterKey == Shown(pressed));
        // Redo has nothing to redo here; every other key changes something.
        if (control != "RedoKey") QVERIFY(afterKey != before);
    }

    // Shift makes the symbol on most layouts; the key is the symbol's still.
    void symbolsTypedWithShiftAreTheirKeys() {
        CalculatorWindow w;
        SetUp(w);
        QTest::keyClick(w.focusWidget(), Qt::Key_Percent, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(w.calculator().State().stack[0], 0.36);  // 3 % of 12
        QTest::keyClick(w.focusWidget(), Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(w.calculator().State().stack[0], 0.36);  // Alt+Shift+S is no key
    }

    void toolTipsNameTheKeyboardKeys() {
        CalculatorWindow w;
        const std::pair<const char*, const char*> cases[] = {
            {"TrigImg0", "Sine (Alt+S)"},
            {"NumberImg7", "Digit 7 (7)"},
            {"NumberImg12", "Digit C (Alt+Shift+C)"},
            {"CeImg", "Clear entry (Esc or Del)"},
            {"StoImg", "Store the displayed number in a register. (Alt+O)"},
            {"OffImg", "Off (Ctrl+Q)"},
            {"TapeCmd", "Tape (F3)"},
            {"Label1", "About (F1)"},
            // The boxes' tool tips name their keys after their own texts.
            {"AngMTxt", "Degrees <> Radians (Alt+D)"},
            {"InCmTxt", "Inches <> Centimeters (Alt+H)"},
            {"FCTxt", "Fahrenheit <> Celsius (Alt+F)"},
            {"MKTxt", "Miles > Kilometers > Nautical Miles (Alt+K)"},
            {"DPScroll", "One decimal place more or fewer (Alt+Right, Alt+Left)"},
            {"DPFix", "Sets number of decimal places  0 to 15"},
        };
        for (const auto& [control, toolTip] : cases)
            QCOMPARE(w.findChild<QWidget*>(control)->toolTip(), QString(toolTip));
        QCOMPARE(w.findChild<QWidget*>("AngMTxt")->accessibleDescription(),
                 QString("Switches between degrees and radians (Alt+D)"));
        QCOMPARE(w.findChild<QWidget*>("RclImg")->toolTip(),
                 QString("Recall a number from a register to the display (Alt+R)"));
        for (const KeySpec& spec : KeypadKeys()) {
            const KeyRow& key = RowOf(spec.key);
            const QString keys = QString::fromStdString(KeyboardKeys(key));
            QVERIFY2(w.findChild<QWidget*>(key.control)->toolTip().endsWith("(" + keys + ")"), key.control);
        }
    }

    // Key 12, a click on In converts it and takes the typing into the box;
    // a click on a key gives the keyboard back, the box keeping its text.
    void aClickOnAKeyGivesTheKeyboardBack() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        QTest::keyClicks(w.focusWidget(), "12");
        auto* length = w.findChild<QLineEdit*>("InCmTxt");
        QTest::mouseClick(length, Qt::LeftButton);
        QCOMPARE(length->text(), QString("Cm"));
        QTest::keyClicks(QApplication::focusWidget(), "9");
        QCOMPARE(length->text(), QString("Cm9"));  // typing after a click edits the box
        test::ClickChild(w, "EnterImg");
        QTest::keyClicks(QApplication::focusWidget(), "98.6");
        QCOMPARE(length->text(), QString("Cm9"));
        QCOMPARE(w.calculator().Text(Box::Display), std::string("98.6"));
        QCOMPARE(w.calculator().State().stack[1], 30.48);
    }

    void ctrlZUndoesAndCtrlYRedoesWithALineOnTheTape() {
        CalculatorWindow w;
        SetUp(w);
        QTest::keyClick(w.focusWidget(), Qt::Key_Plus);
        QCOMPARE(w.calculator().State().stack[0], 15.0);
        QTest::keyClick(w.focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.calculator().State().stack[0], 3.0);
        QCOMPARE(w.calculator().State().stack[1], 12.0);
        QCOMPARE(w.findChild<QLineEdit*>("DisplayWin")->text(), QString("3"));
        QTest::keyClick(w.focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.calculator().State().stack[0], 15.0);
        QTest::keyClick(w.focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.calculator().State().stack[0], 15.0);  // nothing left to redo
        // The tape keeps what it printed.
        QCOMPARE(w.secondaryWindows().Tape().View().toPlainText(),
                 QString("\n>              12.00\n+               3.00\n=              15.00"
                         "\nUndo               3\nRedo           15.00"));
    }
};

QTEST_MAIN(EveryKeyTest)
#include "every_key_test.moc"
